// The one instance of the package's state, and the accessors that reach it.
#include "script/runtime.h"

#include <utility>

#include "script/fresh_runtime.h"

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

namespace testing {
// The fresh state is whole before the old one goes, in case an end reaches the package.
void resetRuntime() {
  auto* fresh = new Runtime;
  detail::gLogSinkSlot = &fresh->log;
  delete std::exchange(gRuntime, fresh);
}
}  // namespace testing

}  // namespace coord
