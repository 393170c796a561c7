// Formatted printing to the console: one line per call.
#pragma once

#include <string_view>

namespace coord::platform {
void consolePrint(std::string_view line);
}
