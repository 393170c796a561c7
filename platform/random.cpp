#include "platform/random.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace coord::platform {

void Random::seed(long long seed) { mGenerator.seed(static_cast<std::uint64_t>(seed)); }

long long Random::draw(long long lo, long long hi) {
  if (hi < lo) throw std::invalid_argument("Random::draw: empty range");
  // Our own rejection step rather than std::uniform_int_distribution, whose mapping
  // differs between standard libraries: a seed gives the same draw everywhere.
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  if (span == 0) return static_cast<long long>(mGenerator());  // the whole range
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = max - (max % span + 1) % span;  // highest draw kept
  std::uint64_t x = mGenerator();
  while (x > limit) x = mGenerator();
  return static_cast<long long>(static_cast<std::uint64_t>(lo) + x % span);
}

}  // namespace coord::platform
