// The package's pseudo-random generator, seeded on request.
#pragma once

#include <random>

namespace coord::platform {

class Random {
 public:
  void seed(long long seed);
  // A whole number drawn uniformly from lo to hi, both included (lo <= hi).
  long long draw(long long lo, long long hi);

 private:
  std::mt19937_64 mGenerator;
};

}  // namespace coord::platform
