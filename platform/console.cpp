// The console behind debugLog: standard output unless the host installs a sink.
#include <cstdio>
#include <utility>

#include "coordscript/log.h"

namespace coord {

namespace detail {
void printToStdout(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void installPendingSink(LogSinkSlot& slot) {
  LogSink next = std::move(*slot.pending);
  slot.pending.reset();
  // The old sink ends once the new one is in place, in case its end writes a line.
  LogSink old = std::exchange(slot.sink, std::move(next));
}
}  // namespace detail

void setLogSink(LogSink s) {
  auto& slot = detail::logSinkSlot();
  // A sink replacing itself is still running: it must not be destroyed under its call.
  if (slot.running) {
    slot.pending = std::move(s);
    return;
  }
  LogSink old = std::exchange(slot.sink, std::move(s));
}

}  // namespace coord
