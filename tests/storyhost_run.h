// Runs the console host (or another program) apart and captures what it prints.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace coord::testing {

struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `program` with `args`, both passed to the shell as they stand; tests give only
// fixed words.
inline HostRun runProgram(const std::string& program, const std::string& args) {
  char errPath[] = "/tmp/storyhost-err-XXXXXX";
  int fd = mkstemp(errPath);
  if (fd >= 0) close(fd);
  std::string command = program + " " + args + " 2>" + errPath;
  HostRun r;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::ifstream e(errPath);
  std::stringstream ss;
  ss << e.rdbuf();
  r.err = ss.str();
  std::remove(errPath);
  return r;
}

inline HostRun runStoryhost(const std::string& args) { return runProgram(STORYHOST_PATH, args); }

}  // namespace coord::testing
