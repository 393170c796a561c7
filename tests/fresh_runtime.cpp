// The tests' and fuzz targets' reset of the package's state; not part of the library, so
// that no host can destroy a view from under its own call.
#include "tests/fresh_runtime.h"

#include <utility>

#include "script/runtime.h"

namespace coord::testing {

// The fresh state is whole before the old one goes, in case an end reaches the package.
void resetRuntime() { delete std::exchange(gRuntime, new Runtime); }

}  // namespace coord::testing
