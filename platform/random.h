// The package's pseudo-random generator: one generator, seeded on request.
#pragma once

namespace coord::platform {

void seedRandom(long long seed);

// A whole number drawn uniformly from lo to hi, both included (lo <= hi).
long long randomInt(long long lo, long long hi);

}  // namespace coord::platform
