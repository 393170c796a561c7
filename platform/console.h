// The console behind debugLog: a sink the host installed, or standard output. The slot
// holding the sink is the caller's (the package keeps one, runtime().log); every
// function here works on the slot it is handed.
#pragma once

#include <optional>
#include <string_view>

#include "coordscript/log.h"

namespace coord::platform {

// The installed sink, empty for standard output. While the sink runs, a replacement
// waits in `pending` until its outermost call returns.
struct LogSinkSlot {
  LogSink sink;
  int running = 0;
  std::optional<LogSink> pending;
};

void printToStdout(std::string_view line);
void installPendingSink(LogSinkSlot& slot);

// One call of the slot's sink: a sink that replaces itself is not destroyed under it.
class SinkCall {
 public:
  explicit SinkCall(LogSinkSlot& slot) : mSlot(slot) { ++mSlot.running; }
  ~SinkCall() {
    if (--mSlot.running == 0 && mSlot.pending) installPendingSink(mSlot);
  }
  SinkCall(const SinkCall&) = delete;
  SinkCall& operator=(const SinkCall&) = delete;

 private:
  LogSinkSlot& mSlot;
};

// Hands one finished line to the slot's sink, or to standard output.
[[gnu::always_inline]] inline void writeLine(LogSinkSlot& slot, std::string_view line) {
  if (!slot.sink) return printToStdout(line);
  SinkCall call(slot);
  slot.sink(line);
}

// Installs `sink` in the slot (an empty one restores standard output); from inside the
// slot's sink, once that call returns.
void installSink(LogSinkSlot& slot, LogSink sink);

}  // namespace coord::platform
