// The current time in whole seconds, which a test can pin.
#pragma once

#include <optional>

namespace coord::platform {

class Clock {
 public:
  // Seconds since the epoch, or the pinned second.
  long long seconds() const;
  // Pins the clock at `second`; std::nullopt lets it run again.
  void pin(std::optional<long long> second) { mPinned = second; }

 private:
  std::optional<long long> mPinned;
};

}  // namespace coord::platform
