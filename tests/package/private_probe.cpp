// A host's source that reaches for one of the package's private headers. Linked with
// the package's library or the console host's alone, it must not compile.
#include "script/serif/scene.h"
