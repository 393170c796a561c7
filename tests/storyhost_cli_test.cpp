// The console host's command line: numbers read as decimal, output that could not be
// written reported as a failure, help and usage, --quiet, and the discovery lists; and,
// in process, the numbers it prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/storyhost_run.h"
#include "tools/storyhost/storyhost.h"

namespace {

using Json = nlohmann::ordered_json;
using coord::testing::HostRun;
using ::testing::HasSubstr;
using ::testing::Not;
HostRun storyhost(const std::string& args) { return coord::testing::runStoryhost(args); }

TEST(StoryhostCli, NumbersAreDecimalWithOrWithoutLeadingZeros) {
  struct Case {
    const char* args;
    const char* same;  // the command it must answer like
  };
  const Case cases[] = {
      {"stage 100 2001 010", "stage 100 2001 10"},
      {"stage 100 2001 08", "stage 100 2001 8"},
      {"stage 100 2001 -010", "stage 100 2001 -10"},
      {"stage 100 02001 10", "stage 100 2001 10"},
      {"map 0101 10", "map 101 10"},
      {"outing 1 011", "outing 1 11"},
      {"lines 04 GACHA", "lines 4 GACHA"},
  };
  for (const auto& c : cases) {
    const HostRun r = storyhost(c.args);
    const HostRun want = storyhost(c.same);
    EXPECT_EQ(r.status, want.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, want.out) << c.args;
    EXPECT_EQ(r.err, want.err) << c.args;
  }
  EXPECT_NE(storyhost("stage 100 02001 10").out, "null\n");
}

// Whatever a command printed, a standard output that took none of it is a failure.
// Every command says why, with the reason of the write that failed.
TEST(StoryhostCli, LostOutputFailsTheCommand) {
  constexpr const char* kFull = "storyhost: cannot write standard output: No space left on device";
  const struct {
    const char* args;
    const char* err;
  } cases[] = {
      {"play 0_7 >&-", "storyhost: cannot write standard output: Bad file descriptor"},
      {"scenes >&-", "storyhost: cannot write standard output: Bad file descriptor"},
      {"play 0_7 > /dev/full", kFull},
      {"play 0_7 --json > /dev/full", kFull},
      {"worldmap > /dev/full", kFull},
      {"map 101 10 -q > /dev/full", kFull},
      {"stage 100 2001 10 > /dev/full", kFull},
      {"scenes > /dev/full", kFull},
      {"help > /dev/full", kFull},
      {"--version > /dev/full", kFull},
  };
  for (const auto& c : cases) {
    const HostRun r = storyhost(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_THAT(r.err, HasSubstr(c.err)) << c.args;
  }
}

TEST(StoryhostCli, ABrokenPipeWithSigpipeIgnoredFailsTheCommand) {
  char errPath[] = "/tmp/storyhost-pipe-XXXXXX";
  const int errFd = mkstemp(errPath);
  ASSERT_GE(errFd, 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // As under a parent that ignores SIGPIPE: writes to a pipe nobody reads fail with EPIPE.
    signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (pipe(fds) != 0) _exit(99);
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    execl(STORYHOST_PATH, STORYHOST_PATH, "play", "e9_4", static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(errFd);
  std::ifstream e(errPath);
  std::stringstream err;
  err << e.rdbuf();
  std::remove(errPath);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_THAT(err.str(), HasSubstr("cannot write standard output: Broken pipe"));
}

TEST(StoryhostCli, HelpVersionAndUsage) {
  const HostRun help = storyhost("help");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Scene ids:"));
  for (const char* command : {"play", "worldmap", "map", "stage", "lines", "offsets", "outing", "scenes", "worlds",
                              "characters"})
    EXPECT_THAT(help.out, HasSubstr(std::string("\n  ") + command)) << command;
  EXPECT_EQ(storyhost("--help").out, help.out);

  const HostRun version = storyhost("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, ::testing::MatchesRegex("storyhost [0-9]+\\.[0-9]+\\.[0-9]+\n"));

  struct Case {
    const char* args;
    int status;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"help play", 0, "Usage: storyhost play [OPTIONS] FID", ""},
      {"help dance", 2, "", "unknown command 'dance'"},
      {"dance", 2, "", "unknown command 'dance'"},
      // After a usage error, the usage of the command at fault.
      {"map 101", 2, "", "DIFFICULTY is required\nUsage: storyhost map [OPTIONS] WORLD DIFFICULTY\n"},
      {"play", 2, "", "Usage: storyhost play [OPTIONS] FID"},
      {"lines x GACHA", 2, "", "Usage: storyhost lines [OPTIONS] NPCID GROUP"},
      {"play 0_7 --json --trace", 2, "", "Usage: storyhost play"},
      // An explicitly empty SVG path is a usage error, not a silent skip.
      {"map 101 10 --svg ''", 2, "", "--svg: an empty path"},
  };
  for (const auto& c : cases) {
    const HostRun r = storyhost(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_THAT(r.out, HasSubstr(c.out)) << c.args;
    EXPECT_THAT(r.err, HasSubstr(c.err)) << c.args;
  }
}

TEST(StoryhostCli, QuietLeavesOutTheLogLinesOnly) {
  for (const char* args : {"worldmap", "map 101 10", "stage 101 2072 20", "lines 4 GACHA", "offsets 1", "outing 1 3"}) {
    const HostRun loud = storyhost(args);
    const HostRun quiet = storyhost(std::string(args) + " --quiet");
    EXPECT_EQ(quiet.status, 0) << args;
    EXPECT_NE(loud.err, "") << args;
    EXPECT_EQ(quiet.err, "") << args;
    EXPECT_EQ(quiet.out, loud.out) << args;
  }
  const HostRun json = storyhost("play 0_7 --json -q");
  EXPECT_EQ(json.status, 0);
  EXPECT_THAT(json.out, Not(HasSubstr("{\"log\":")));
  EXPECT_THAT(json.out, HasSubstr("{\"call\":\"finishStory\"}"));
}

TEST(StoryhostCli, ScenesListsEveryHeldSceneWithItsStage) {
  const HostRun r = storyhost("scenes");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::istringstream in(r.out);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "scene      stages     world  step");
  int rows = 0;
  while (std::getline(in, line) && !line.ends_with("scenes held.")) ++rows;
  EXPECT_EQ(rows, 186);
  EXPECT_EQ(line, "186 scenes held.");
  EXPECT_THAT(r.out, HasSubstr("\n0_7        2001       100    before the battle\n"));
  // A HARD stage gives its EASY stage's record, and so its scenes.
  EXPECT_THAT(r.out, HasSubstr("\n1_3b       2007/2072  101    after a won battle\n"));
  EXPECT_THAT(r.out, HasSubstr("\n1_3sp      2017       101    before the battle\n"));
  EXPECT_THAT(r.out, HasSubstr("\ne9_4b      2209/2213  30006  after a won battle\n"));
  EXPECT_THAT(r.out, HasSubstr("\ncapsule_1  -          -      named by no stage\n"));
  EXPECT_THAT(r.out, HasSubstr("\nn0_3       -          -      named by no stage\n"));
  // The events 30001 to 30005 name scenes the package does not hold.
  std::getline(in, line);
  EXPECT_THAT(line, ::testing::StartsWith("78 scenes named by stage records are not held: e1_1 e1_1b"));
  EXPECT_THAT(line, HasSubstr(" e4_1 "));
  EXPECT_THAT(line, Not(HasSubstr("e9_")));
}

TEST(StoryhostCli, WorldsAndCharactersListWhatCanBeAskedFor) {
  const HostRun worlds = storyhost("worlds");
  ASSERT_EQ(worlds.status, 0) << worlds.err;
  EXPECT_EQ(worlds.err, "");
  EXPECT_THAT(worlds.out, HasSubstr("\n100    "));
  EXPECT_THAT(worlds.out, HasSubstr("       EASY (10): 2001-2004\n"));
  EXPECT_THAT(worlds.out, HasSubstr("       EASY (10): 2005-2017, 2120-2134\n"));
  EXPECT_THAT(worlds.out, ::testing::ContainsRegex("\n107    [^\n]*\n       no map module\n"));

  const HostRun characters = storyhost("characters");
  ASSERT_EQ(characters.status, 0) << characters.err;
  EXPECT_EQ(characters.err, "");
  EXPECT_THAT(characters.out, ::testing::StartsWith("id   name          line groups (number of lines)\n"));
  // Names as the scenes give them, padded by the columns they take.
  EXPECT_THAT(characters.out, HasSubstr("\n4    アキラ        GACHA 4, "));
  EXPECT_THAT(characters.out, HasSubstr("\n5    ミルル        EVENT_TOP 3\n"));
  // A character who only battles goes by its rival name.
  EXPECT_THAT(characters.out, HasSubstr("\n41   ローズ        none\n"));
  EXPECT_THAT(characters.out, HasSubstr("PUZBOX 3"));
  EXPECT_THAT(characters.out, Not(HasSubstr("\n43   ")));  // no module for 43
  EXPECT_THAT(characters.out,
              ::testing::EndsWith("\nIn the story without a character module: 43 ミラージュ, 99 (the incidental speaker).\n"));
  // The list's groups are the ones `lines` answers.
  EXPECT_EQ(Json::parse(storyhost("lines 4 GACHA").out)["seriflist"].size(), 4u);
}

// A whole number prints as an integer only where it fits one; any other value keeps its
// own form (JSON has no NaN or infinity: those print as null), and none is cast out of
// range on the way.
TEST(StoryhostCli, NumbersPrintAsIntegersOnlyWhereTheyFit) {
  struct Case {
    double value;
    const char* printed;
    bool integer;
  };
  const Case cases[] = {
      {2, "2", true},
      {-0.0, "0", true},
      {1.5, "1.5", false},
      {-993, "-993", true},
      {0x1p62, "4611686018427387904", true},
      {-0x1p63, "-9223372036854775808", true},  // LLONG_MIN itself
      {0x1p63, "9.223372036854776e+18", false},  // one past LLONG_MAX
      {-0x1p64, "-1.8446744073709552e+19", false},
      {1e300, "1e+300", false},
      {std::numeric_limits<double>::infinity(), "null", false},
      {-std::numeric_limits<double>::infinity(), "null", false},
      {std::nan(""), "null", false},
  };
  for (const auto& c : cases) {
    const auto j = storyhost::number(c.value);
    EXPECT_EQ(j.dump(), c.printed) << c.value;
    EXPECT_EQ(j.is_number_integer(), c.integer) << c.value;
  }
}

}  // namespace
