// debugLog: the package's only log. Formats printf-style ("%d", "%s", "%%") and hands
// one line to the console sink. A call whose arguments do not fit its format throws a
// ScriptError and prints nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

namespace coord {

// One log argument: nothing, a whole number, a number or a text.
using LogArg = std::variant<std::monostate, long long, double, std::string_view>;

void debugLogArgs(std::string_view format, std::initializer_list<LogArg> args);

template <class... Args>
void debugLog(std::string_view format, const Args&... args) {
  [[maybe_unused]] auto arg = [](const auto& a) -> LogArg {
    using T = std::decay_t<decltype(a)>;
    if constexpr (std::is_same_v<T, bool>) {
      static_assert(!std::is_same_v<T, bool>, "debugLog takes numbers and texts");
      return {};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<long long>(a);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(a);
    } else if constexpr (std::is_same_v<T, LogArg> || std::is_same_v<T, std::monostate>) {
      return a;
    } else if constexpr (std::is_null_pointer_v<T>) {
      return std::monostate{};
    } else if constexpr (std::is_pointer_v<T> && !std::is_array_v<std::remove_cvref_t<decltype(a)>>) {
      // A null text is a missing argument, not an empty one.
      return a ? LogArg(std::string_view(a)) : LogArg(std::monostate{});
    } else {
      return std::string_view(a);
    }
  };
  debugLogArgs(format, {arg(args)...});
}

// Where the lines go. The default sink writes each line to standard output; a host may
// install its own (an empty function restores the default).
using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);

}  // namespace coord
