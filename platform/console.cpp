// The console behind debugLog: standard output unless the host installs a sink.
#include <cstdio>

#include "coordscript/log.h"

namespace coord {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

namespace detail {
void printLogLine(std::string_view line) {
  if (auto& s = sink()) {
    s(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}
}  // namespace detail

void setLogSink(LogSink s) { sink() = std::move(s); }

}  // namespace coord
