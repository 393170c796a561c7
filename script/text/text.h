// Texts shared between modules, and joining them at compile time.
// A shared text is a `Text` constant; cat<...> joins texts and literals into one
// constant string_view, so a line that embeds a shared phrase still reads as one line:
//   cat<"<deeppink>", kPhrase, "</deeppink>で勝負！">
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace coord::text {

template <std::size_t N>
struct Text {
  char chars[N]{};
  constexpr Text() = default;
  constexpr Text(const char (&s)[N]) { std::copy_n(s, N, chars); }  // NOLINT: literals convert
  constexpr std::string_view view() const { return {chars, N - 1}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
};

template <Text... Parts>
struct Joined {
  static constexpr auto make() {
    std::array<char, ((sizeof(Parts.chars) - 1) + ... + 0) + 1> out{};
    std::size_t k = 0;
    ((k = static_cast<std::size_t>(std::copy_n(Parts.chars, sizeof(Parts.chars) - 1, out.begin() + k) - out.begin())),
     ...);
    return out;
  }
  static constexpr auto storage = make();
};

template <Text... Parts>
inline constexpr std::string_view cat{Joined<Parts...>::storage.data(), Joined<Parts...>::storage.size() - 1};

// The same join as a Text constant, for a shared text built from other shared texts.
template <Text... Parts>
constexpr auto join() {
  Text<((sizeof(Parts.chars) - 1) + ... + 0) + 1> out;
  std::copy_n(Joined<Parts...>::storage.data(), sizeof(out.chars), out.chars);
  return out;
}

}  // namespace coord::text
