// The current time in whole seconds, which a test can pin.
#pragma once

#include <optional>

namespace coord::platform {

// Seconds since the epoch, or the pinned second.
long long currentSeconds();

// Pins the clock at `second`; std::nullopt lets it run again.
void pinSeconds(std::optional<long long> second);

}  // namespace coord::platform
