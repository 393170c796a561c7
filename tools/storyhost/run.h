// The console host as a function, so that a test or a fuzz target can run it in process.
#pragma once

#include <memory>
#include <streambuf>

namespace storyhost {

// Runs one command line (argv[0] is the program's name) and answers its exit status:
// 0 done, 1 an error of the package or lost output, 2 a usage error. Writes to standard
// output and standard error; never ends the process.
int run(int argc, char** argv);

// While one lives, std::cout writes to file descriptor 1 through the console host's own
// buffer, which keeps the reason of a failed write (outputError); the program makes one
// around run. A run in process without it writes wherever std::cout writes.
class OwnOutput {
 public:
  OwnOutput();
  ~OwnOutput();
  OwnOutput(const OwnOutput&) = delete;
  OwnOutput& operator=(const OwnOutput&) = delete;

 private:
  struct Buffer;
  std::unique_ptr<Buffer> mBuffer;
  std::streambuf* mBefore;
};

// The errno of the first write to standard output that failed under OwnOutput; 0 if none.
int outputError();

}  // namespace storyhost
