#include "platform/console.h"

#include <cstdio>
#include <utility>

namespace coord::platform {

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

void installSink(LogSinkSlot& slot, LogSink sink) {
  // A sink replacing itself is still running: it must not be destroyed under its call.
  if (slot.running) {
    slot.pending = std::move(sink);
    return;
  }
  LogSink old = std::exchange(slot.sink, std::move(sink));
}

}  // namespace coord::platform
