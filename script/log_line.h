// The package's own log lines: debugLog with a literal format that is checked against
// its arguments when the package is compiled. A format that does not fit its arguments
// (a "%d" for a text, a conversion too many or too few, a "%x") does not compile here,
// where a host's debugLog call with the same format throws when it runs.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "coordscript/log.h"
#include "platform/console.h"
#include "script/runtime.h"

namespace coord {
namespace detail {

// What an argument of type T may fill: 'd' a whole number (%d or %s), 's' a text (%s),
// 'f' another number (%s; %d only when whole, which is known only when it runs).
template <class T>
consteval char logArgKind() {
  if constexpr (kLogsAsInteger<T>)
    return 'd';
  else if constexpr (std::is_floating_point_v<T>)
    return 'f';
  else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>)
    return 's';
  else
    return '?';
}

// Not constexpr: reached while a format is checked, it stops the compile, and the
// compiler's message shows why (in the expansion of misfit<true>).
void logFormatDoesNotFit(const char* why);

template <bool kStop>
constexpr const char* misfit(const char* why) {
  if constexpr (kStop) logFormatDoesNotFit(why);
  return why;
}

// Why a format does not fit arguments of the kinds given (one logArgKind each), or null
// when it fits; kStop stops the compile there instead.
template <bool kStop = false>
constexpr const char* logFormatMisfit(std::string_view format, std::string_view kinds) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i == format.size()) return misfit<kStop>("the format ends in a lone '%'");
    const char conv = format[i];
    if (conv == '%') continue;
    if (conv != 'd' && conv != 's') return misfit<kStop>("a conversion other than %d, %s and %%");
    if (next == kinds.size()) return misfit<kStop>("more conversions than arguments");
    const char kind = kinds[next++];
    if (kind == '?') return misfit<kStop>("an argument that is no number and no text");
    if (conv == 'd' && kind != 'd') return misfit<kStop>("%d for an argument that is no whole number");
  }
  return next == kinds.size() ? nullptr : misfit<kStop>("more arguments than conversions");
}

}  // namespace detail

template <class... Args>
class LogFormat {
 public:
  template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
  consteval LogFormat(const S& format) : mText(format) {
    constexpr char kinds[] = {detail::logArgKind<Args>()..., '\0'};
    detail::logFormatMisfit<true>(mText, std::string_view(kinds, sizeof...(Args)));
  }

  constexpr std::string_view text() const { return mText; }

 private:
  std::string_view mText;
};

// The package's console, reached inline: every story sequence writes two lines.
struct PackageConsole {
  [[gnu::always_inline]] static void print(std::string_view line) { platform::writeLine(runtime().log, line); }
};

// One line of the package's log, as debugLog writes it.
template <class... Args>
[[gnu::always_inline]] inline void logLine(LogFormat<std::type_identity_t<Args>...> format, const Args&... args) {
  detail::writeLog<PackageConsole>(format.text(), args...);
}

}  // namespace coord
