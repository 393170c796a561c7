#include "platform/clock.h"

#include <chrono>

namespace coord::platform {
namespace {
std::optional<long long> mPinned;
}  // namespace

long long currentSeconds() {
  if (mPinned) return *mPinned;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void pinSeconds(std::optional<long long> second) { mPinned = second; }

}  // namespace coord::platform
