// The console behind debugLog: standard output unless the host installs a sink.
#include <cstdio>

#include "coordscript/log.h"

namespace coord {

namespace detail {
void printToStdout(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}
}  // namespace detail

void setLogSink(LogSink s) { detail::logSink() = std::move(s); }

}  // namespace coord
