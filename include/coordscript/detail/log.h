// The inside of debugLog, included by coordscript/log.h: the inline fast path that keeps
// the lines of every story sequence cheap. A host calls none of it; include
// coordscript/log.h, not this.
#pragma once

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace coord::detail {

// Hands a finished line to the package's console (the host's sink, or standard output).
// The one call out of line: where the lines go is the package's own business.
void printLogLine(std::string_view line);
struct ToConsole {
  static void print(std::string_view line) { printLogLine(line); }
};

// Any line but the short forms below: checks the arguments against the format, then
// prints. A call whose arguments do not fit throws a ScriptError and prints nothing.
void debugLogArgs(std::string_view format, std::initializer_list<LogArg> args);

[[noreturn]] void noFormat();

template <class T>
inline constexpr bool kLogsAsInteger = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

// A whole number as the log takes it: unsigned values stay unsigned, so none wraps.
template <class T>
[[gnu::always_inline]] inline auto logWhole(T v) {
  if constexpr (std::is_enum_v<T>)
    return logWhole(static_cast<std::underlying_type_t<T>>(v));
  else if constexpr (std::is_unsigned_v<T>)
    return static_cast<unsigned long long>(v);
  else
    return static_cast<long long>(v);
}

// The forms of the lines every story sequence writes: a fixed text, or one "%d" with a
// whole number. Built in the caller, so that a literal format is looked through at
// compile time; any other form goes to debugLogArgs.
template <class Out>
[[gnu::always_inline]] inline void logFixed(std::string_view format) {
  if (format.find('%') == std::string_view::npos) return Out::print(format);
  debugLogArgs(format, {});
}

template <class Out, class I>
[[gnu::always_inline]] inline void logInteger(std::string_view format, I value) {
  constexpr std::size_t kLine = 240, kNumber = 20;  // kNumber: the length of LLONG_MIN or ULLONG_MAX
  const std::size_t at = format.find('%');
  if (at != std::string_view::npos && at + 1 < format.size() && format[at + 1] == 'd' &&
      format.find('%', at + 2) == std::string_view::npos && format.size() - 2 + kNumber <= kLine) {
    char line[kLine];
    format.copy(line, at);
    char* end = std::to_chars(line + at, line + at + kNumber, value).ptr;
    end += format.copy(end, format.size() - at - 2, at + 2);
    return Out::print(std::string_view(line, static_cast<std::size_t>(end - line)));
  }
  debugLogArgs(format, {LogArg(value)});
}

// One argument of debugLog as the log takes it: integers and enumerations as whole
// numbers (unsigned ones unsigned), other numbers as they are, texts as views (a null
// text as no value).
template <class A>
[[gnu::always_inline]] inline LogArg logArg(const A& a) {
  using T = std::decay_t<A>;
  if constexpr (std::is_same_v<T, bool>) {
    static_assert(!std::is_same_v<T, bool>, "debugLog takes numbers and texts");
    return {};
  } else if constexpr (kLogsAsInteger<T>) {
    return logWhole(a);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(a);
  } else if constexpr (std::is_same_v<T, LogArg> || std::is_same_v<T, std::monostate>) {
    return a;
  } else if constexpr (std::is_null_pointer_v<T>) {
    return std::monostate{};
  } else if constexpr (std::is_pointer_v<T> && !std::is_array_v<std::remove_cvref_t<A>>) {
    // A null text is a missing argument, not an empty one.
    return a ? LogArg(std::string_view(a)) : LogArg(std::monostate{});
  } else {
    return std::string_view(a);
  }
}

// Formats one line and hands it to Out::print; the fixed lines and the one-number lines
// that every sequence writes go the short way.
template <class Out, class... Args>
[[gnu::always_inline]] inline void writeLog(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    logFixed<Out>(format);
  } else if constexpr (sizeof...(Args) == 1 && (kLogsAsInteger<Args> && ...)) {
    logInteger<Out>(format, logWhole(args)...);
  } else {
    debugLogArgs(format, {logArg(args)...});
  }
}

}  // namespace coord::detail
