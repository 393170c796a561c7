// The one failure type of the package: a script error carrying its message.
// Every fault the package raises to the host (an undefined enumerator, a write to an
// enumeration, a missing module, a missing scene script) is a ScriptError.
#pragma once

#include <stdexcept>
#include <string>

namespace coord {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace coord
