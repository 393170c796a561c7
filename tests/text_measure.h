// Texts measured as the reader sees them: in code points, with or without the colour
// tags and the "${username}" the host replaces. The one place the tests count characters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace coord::testing {

// Code points of UTF-8 text: every byte but the continuation bytes.
inline std::size_t codePoints(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The same count as an int, for tables that hold lengths as plain numbers.
inline int codePointCount(std::string_view s) { return static_cast<int>(codePoints(s)); }

// The text without its colour tags.
inline std::string withoutTags(std::string_view s) {
  static const std::regex tag("</?[a-z]+>");
  return std::regex_replace(std::string(s), tag, "");
}

// Code points of a row as the reader sees it: without colour tags and "${username}".
inline std::size_t shownLength(std::string_view row) {
  static const std::regex hidden("</?[a-z]+>|\\$\\{username\\}");
  return codePoints(std::regex_replace(std::string(row), hidden, ""));
}

// The longest row of a text as the reader sees it.
inline std::size_t longestShownRow(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t from = 0; from <= text.size();) {
    const auto cut = std::min(text.find('\n', from), text.size());
    longest = std::max(longest, shownLength(text.substr(from, cut - from)));
    from = cut + 1;
  }
  return longest;
}

// Code points per row, tags and placeholders counted as written.
inline std::vector<int> rowLengths(std::string_view text) {
  std::vector<int> rows;
  for (std::size_t from = 0;;) {
    const auto cut = text.find('\n', from);
    rows.push_back(codePointCount(text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from)));
    if (cut == std::string_view::npos) return rows;
    from = cut + 1;
  }
}

// The text decoded, for comparing characters by position.
inline std::u32string decoded(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : static_cast<char32_t>(b & (0x3F >> (n - 1)));
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace coord::testing
