/*
 * Trims the text and reads it first as a long long, then as a double, keeping apart a text that is
 * no number (nullopt) and a number without a usable whole value (an empty whole).
 */
#include "script/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace coord {

std::optional<NumberText> readNumberText(std::string_view text) {
  constexpr std::string_view space = " \f\n\r\t\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view t = text.substr(first, text.find_last_not_of(space) - first + 1);
  if (t.front() == '+') {  // from_chars takes no '+'
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-') return std::nullopt;
  }
  // from_chars would also take "inf", "nan" and their kin.
  const auto form = t.find_first_not_of("0123456789+-.eE");
  if (form != std::string_view::npos) return std::nullopt;
  const char* end = t.data() + t.size();
  long long n = 0;
  // from_chars moves p past every matching digit even on overflow, so p == end means digits only;
  // "1e3" stops at the 'e' and goes on to the double.
  if (auto [p, ec] = std::from_chars(t.data(), end, n); p == end) {
    if (ec == std::errc()) return NumberText{n};
    return NumberText{};  // a whole number past the range of long long
  }
  double d = 0;
  const auto [p, ec] = std::from_chars(t.data(), end, d);
  // Out of range still counts as a number: "1e999" passes here and gets an empty whole below.
  if (p != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return std::nullopt;
  // The upper bound is exclusive because 2^63 does not fit long long and casting it would be
  // undefined. "1e3" gives 1000, "1.5" an empty whole.
  if (ec != std::errc() || std::trunc(d) != d || !(d >= -0x1p63 && d < 0x1p63)) return NumberText{};
  return NumberText{static_cast<long long>(d)};
}

}  // namespace coord
