// debugLog: the package's only log. Formats printf-style ("%d", "%s", "%%") and hands
// one line to the console sink. A call whose arguments do not fit its format throws a
// ScriptError and prints nothing.
// Threads: one call of the package at a time, from any thread, with each call finished
// before the next begins (the game's own mutex or task queue gives that); the README's
// host contract says why.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace coord {

// One log argument: nothing, a whole number (signed or not), a number or a text.
using LogArg = std::variant<std::monostate, long long, unsigned long long, double, std::string_view>;

// Where the lines go. The default sink writes each line to standard output; a host may
// install its own (an empty function restores the default). A sink may call setLogSink
// itself: the replacement takes effect once the sink's call returns.
using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);

}  // namespace coord

// The inline fast path behind debugLog; nothing in it is for a host to call.
#include "coordscript/detail/log.h"

namespace coord {

// Formats one line and hands it to the sink; the fixed lines and the one-number lines
// that every sequence writes go the short way.
template <class... Args>
[[gnu::always_inline]] inline void debugLog(std::string_view format, const Args&... args) {
  detail::writeLog<detail::ToConsole>(format, args...);
}

// A format given as a C string. A null one is a call without a format: it fails with
// "bad argument #1 to 'debugLog' (string expected, got no value)" and prints nothing.
template <class P, class... Args>
  requires(std::is_null_pointer_v<P> || (std::is_pointer_v<P> && std::is_convertible_v<P, const char*>))
[[gnu::always_inline]] inline void debugLog(const P& format, const Args&... args) {
  if constexpr (std::is_null_pointer_v<P>) {
    detail::noFormat();
  } else {
    if (!format) detail::noFormat();
    debugLog(std::string_view(format), args...);
  }
}

}  // namespace coord
