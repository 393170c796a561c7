// What the fuzz targets share: the input read as lines of small commands, the log
// captured line by line, and a check that stops the run on a broken promise.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coordscript/log.h"

namespace coord::fuzz {

// A broken promise: say which, then stop so that libFuzzer keeps the input.
[[noreturn]] inline void broken(std::string_view what) {
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  __builtin_trap();
}
inline void check(bool ok, std::string_view what) {
  if (!ok) broken(what);
}

// The input as lines; "\n" and "\0" written out inside a line stand for those bytes,
// so that seeds stay readable text.
inline std::vector<std::string> lines(const uint8_t* data, size_t size) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      out.emplace_back();
    } else if (c == '\\' && i + 1 < size && (data[i + 1] == 'n' || data[i + 1] == '0')) {
      out.back().push_back(data[++i] == 'n' ? '\n' : '\0');
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

// Splits at the first `sep`: the part before it, and `rest` keeps what follows.
inline std::string_view field(std::string_view& rest, char sep = ' ') {
  const auto at = rest.find(sep);
  std::string_view f = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return f;
}

// A whole number: decimal where the text is one, otherwise its bytes, so that every
// value of long long can be reached by mutating either form.
inline long long number(std::string_view text) {
  long long n = 0;
  if (auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
      ec == std::errc() && p == text.data() + text.size())
    return n;
  unsigned long long bits = 0;
  if (!text.empty()) std::memcpy(&bits, text.data(), text.size() < sizeof bits ? text.size() : sizeof bits);
  return static_cast<long long>(bits);
}

// Whether an error says `message`. what() is a C string, so a message quoting a name
// with a NUL in it ends there.
inline bool says(const std::exception& e, const std::string& message) {
  return std::string_view(e.what()) == std::string_view(message.c_str());
}

// The log lines written since the last take(); lines written while `quiet` is set
// (the harness's own calls from inside a package call) are not kept.
class LogCapture {
 public:
  void install() {
    setLogSink([this](std::string_view line) {
      ++mWritten;
      if (mQuiet == 0) mLines.emplace_back(line);
    });
  }
  std::vector<std::string> take() { return std::exchange(mLines, {}); }
  // Puts back lines taken before a nested call, which took only its own.
  void restore(std::vector<std::string> lines) { mLines = std::move(lines); }
  std::size_t written() const { return mWritten; }
  struct Quiet {
    explicit Quiet(LogCapture& c) : log(c) { ++log.mQuiet; }
    ~Quiet() { --log.mQuiet; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    LogCapture& log;
  };

 private:
  std::vector<std::string> mLines;
  std::size_t mWritten = 0;
  int mQuiet = 0;
};

// The expected log lines of one call against the captured ones.
inline void expectLines(const std::vector<std::string>& got, const std::vector<std::string>& want,
                        std::string_view call) {
  if (got == want) return;
  std::string what(call);
  what += ": log lines differ\n  want:";
  for (const auto& l : want) what += " [" + l + "]";
  what += "\n  got: ";
  for (const auto& l : got) what += " [" + l + "]";
  broken(what);
}

}  // namespace coord::fuzz
