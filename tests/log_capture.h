// The package's debug log, caught for the life of one object: to read what a call logged,
// or only to keep a test's output quiet. Every test catches the log with it, but
// tests/sequence_alloc.cpp, whose sink stores nothing, since a capture would allocate.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coordscript/log.h"

namespace coord::testing {

class LogCapture {
 public:
  LogCapture() {
    setLogSink([this](std::string_view l) { mLines.emplace_back(l); });
  }
  ~LogCapture() { setLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // The lines logged since the last take.
  std::vector<std::string> take() { return std::exchange(mLines, {}); }

 private:
  std::vector<std::string> mLines;
};

}  // namespace coord::testing
