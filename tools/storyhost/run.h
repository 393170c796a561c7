// The console host as a function, so that a test or a fuzz target can run it in process.
#pragma once

namespace storyhost {

// Runs one command line (argv[0] is the program's name) and answers its exit status:
// 0 done, 1 an error of the package or lost output, 2 a usage error. Writes to standard
// output and standard error; never ends the process.
int run(int argc, char** argv);

}  // namespace storyhost
