// The one instance of the package's state, and the accessors that reach it.
#include "script/runtime.h"

#include <utility>

#include "script/fresh_runtime.h"

namespace coord {
namespace {

// Never deleted (see runtime()); still reachable at exit, so no leak is reported.
Runtime* gRuntime = nullptr;

}  // namespace

Runtime& runtime() {
  if (!gRuntime) gRuntime = new Runtime;
  return *gRuntime;
}

namespace detail {
LogSinkSlot& logSinkSlot() { return runtime().log; }
}  // namespace detail

namespace platform {
ModuleLoader& ModuleLoader::global() { return runtime().loader; }
}  // namespace platform

namespace testing {
// The fresh state is whole before the old one goes, in case an end reaches the package.
void resetRuntime() { delete std::exchange(gRuntime, new Runtime); }
}  // namespace testing

}  // namespace coord
