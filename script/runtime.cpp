// The one instance of the package's state, and the accessors that reach it.
#include "script/runtime.h"

namespace coord {

// Never deleted (see runtime()); still reachable at exit, so no leak is reported.
Runtime* gRuntime = nullptr;

namespace detail {
LogSinkSlot* gLogSinkSlot = nullptr;
LogSinkSlot& makeLogSinkSlot() { return runtime().log; }
}  // namespace detail

Runtime& makeRuntime() {
  if (!gRuntime) {
    gRuntime = new Runtime;
    detail::gLogSinkSlot = &gRuntime->log;
  }
  return *gRuntime;
}

namespace platform {
ModuleLoader& ModuleLoader::global() { return runtime().loader; }
}  // namespace platform

}  // namespace coord
