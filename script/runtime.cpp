// The one instance of the package's state.
#include "script/runtime.h"

namespace coord {

// Never deleted (see runtime()); still reachable at exit, so no leak is reported.
Runtime* gRuntime = nullptr;

Runtime& makeRuntime() {
  if (!gRuntime) gRuntime = new Runtime;
  return *gRuntime;
}

}  // namespace coord
