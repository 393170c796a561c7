// The console behind debugLog: standard output unless the host installs a sink.
#include <cstdio>

#include "coordscript/log.h"
#include "platform/console.h"

namespace coord::platform {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void consolePrint(std::string_view line) {
  if (auto& s = sink()) {
    s(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace coord::platform

namespace coord {
void setLogSink(LogSink s) { platform::sink() = std::move(s); }
}  // namespace coord
