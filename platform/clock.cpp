/*
 * Reads the system clock unless a pinned second overrides it.
 */
#include "platform/clock.h"

#include <chrono>

namespace coord::platform {

long long Clock::seconds() const {
  // Tests presence, not value: a pin at 0 holds.
  if (mPinned) return *mPinned;
  using std::chrono::system_clock;
  // The cast drops the fraction: 1.9 s gives 1.
  return std::chrono::duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace coord::platform
