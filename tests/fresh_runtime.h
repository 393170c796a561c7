// For tests and fuzz targets: start again from the package's state at first use, as a
// process of its own would, without running one.
#pragma once

namespace coord::testing {

// Puts a fresh state in place of the runtime and then destroys the old one, with what
// it held (the view and scene, the map module, the character modules, every module the
// loader kept or was given by define, the log sink). Afterwards no scene is held and
// the counter is 0, no map module and no character is loaded, the loader knows only the
// built-in modules, the log goes to standard output, the clock runs and the generator
// is as at start. What the old state's ends call reaches the fresh one. Never call it
// from inside an entry point, a view's call or a log sink.
void resetRuntime();

}  // namespace coord::testing
