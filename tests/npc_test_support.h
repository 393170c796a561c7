// Small helpers shared by the character-line and outing tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coordscript/log.h"

namespace coord::testing {

// Collects debug-log lines for the life of the object.
class LogCapture {
 public:
  LogCapture() {
    setLogSink([this](std::string_view l) { mLines.emplace_back(l); });
  }
  ~LogCapture() { setLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> take() { return std::exchange(mLines, {}); }

 private:
  std::vector<std::string> mLines;
};

// Characters per row, counted in code points.
inline std::vector<int> rowLengths(std::string_view text) {
  std::vector<int> rows{0};
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n')
      rows.push_back(0);
    else if ((c & 0xC0) != 0x80)
      ++rows.back();
  }
  return rows;
}

}  // namespace coord::testing
