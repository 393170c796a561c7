// Wrong input, as a newcomer tries it: every case says what is wrong and exits non-zero.
// The console host's answers (its exit status, what it still prints, its one line on
// standard error) and the argument checks of ./dev, which come before it installs or
// builds anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/storyhost_run.h"

namespace {

using coord::testing::HostRun;
using ::testing::HasSubstr;

struct Case {
  const char* args;
  int status;
  const char* out;  // what standard output holds: exactly, or "*" for anything
  const char* err;  // the first line of standard error, exactly
};

void check(const Case& c, const HostRun& r) {
  EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
  if (std::string(c.out) != "*") {
    EXPECT_EQ(r.out, c.out) << c.args;
  }
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err) << c.args << "\n" << r.err;
}

constexpr const char* kSeriflistEmpty = "{\n  \"seriflist\": []\n}\n";

// With --quiet the package's log lines are left out, so what is on standard error is the
// console host's own line alone.
TEST(StoryhostWrongInput, SaysWhatIsWrongAndExitsNonZero) {
  const Case cases[] = {
      // No such scene, world or character: in the user's words, nothing printed.
      {"play 9_99", 1, "", "storyhost: no scene \"9_99\" (storyhost scenes lists them)"},
      {"play ''", 1, "", "storyhost: no scene \"\" (storyhost scenes lists them)"},
      {"play e4_1", 1, "", "storyhost: no scene \"e4_1\" (storyhost scenes lists them)"},
      {"map 999 10", 1, "", "storyhost: no world 999 (storyhost worlds lists them)"},
      {"map 107 10", 1, "", "storyhost: world 107 is on the world map but has no map"},
      {"map -5 10", 1, "", "storyhost: no world -5 (storyhost worlds lists them)"},
      {"stage 999 2005 10", 1, "", "storyhost: no world 999 (storyhost worlds lists them)"},
      {"lines 999 GACHA", 1, "", "storyhost: no character 999 (storyhost characters lists them)"},
      {"offsets 999", 1, "", "storyhost: no character 999 (storyhost characters lists them)"},
      {"offsets 43", 1, "", "storyhost: character 43 speaks in the story but has no character module"},
      {"lines 99 GACHA", 1, "", "storyhost: character 99 is the story's incidental speaker, which has no character module"},
      {"offsets -999", 1, "", "storyhost: character -999 is the player's avatar, which has no character module"},
      // The package found nothing: its answer printed all the same, and what it lacks said.
      {"map 101 15", 1, "null\n", "storyhost: no map info for world 101 at difficulty 15 (10 EASY, 20 HARD)"},
      {"map 102 30", 1, "null\n", "storyhost: no map info for world 102 at difficulty 30 (10 EASY, 20 HARD)"},
      {"stage 101 9999 10", 1, "null\n", "storyhost: no stage 9999 in world 101 (storyhost worlds lists them)"},
      {"stage 101 2005 77", 1, "*",
       "storyhost: no difficulty 77 (10 EASY, 20 HARD); the record is stage 2005's with 77 written in"},
      {"lines 4 gacha", 1, kSeriflistEmpty, "storyhost: no line group \"gacha\" (groups are upper case: GACHA)"},
      {"lines 4 NOPE", 1, kSeriflistEmpty,
       "storyhost: no line group \"NOPE\" (storyhost characters lists each character's groups)"},
      {"lines 3 PUZBOX", 1, kSeriflistEmpty,
       "storyhost: character 3 has no PUZBOX lines (storyhost characters lists each character's groups)"},
      {"outing 9", 1, "{}\n", "storyhost: no outing result type 9 (1 NORMAL, 2 SRARE, 3 LIMIT)"},
      {"outing 1 0", 1, "null\n", "storyhost: no position 0 in the NORMAL table (positions 1 to 27)"},
      {"outing 1 -3", 1, "null\n", "storyhost: no position -3 in the NORMAL table (positions 1 to 27)"},
      {"outing 1 999", 1, "{}\n", "storyhost: no position 999 in the NORMAL table (positions 1 to 27)"},
      {"outing 3 12", 1, "{}\n", "storyhost: no position 12 in the LIMIT table (positions 1 to 11)"},
      // A drawing that cannot be written: nothing printed before the reason.
      {"map 101 10 --svg /nonexistent/dir/m.svg", 1, "",
       "storyhost: could not write /nonexistent/dir/m.svg: No such file or directory"},
      {"map 101 10 --svg /proc/m.svg", 1, "", "storyhost: could not write /proc/m.svg: No such file or directory"},
      {"map 101 10 --svg .", 1, "", "storyhost: could not write .: Is a directory"},
      {"map 102 30 --svg /nonexistent/m.svg", 1, "null\n",
       "storyhost: no map info for world 102 at difficulty 30 (10 EASY, 20 HARD); /nonexistent/m.svg not written"},
      // Command lines that do not fit their command.
      {"play", 2, "", "storyhost: FID is required"},
      {"play 0_7 extra", 2, "", "storyhost: The following argument was not expected: extra"},
      {"play 0_7 --bogus", 2, "", "storyhost: The following argument was not expected: --bogus"},
      {"play 0_7 --trace --json", 2, "", "storyhost: --trace excludes --json"},
      {"map 101 abc", 2, "", "storyhost: DIFFICULTY: not a whole number: abc"},
      {"map 101 99999999999999999999", 2, "",
       "storyhost: DIFFICULTY: out of range: 99999999999999999999 (from -9223372036854775808 to 9223372036854775807)"},
      {"map 9223372036854775808 10", 2, "",
       "storyhost: WORLD: out of range: 9223372036854775808 (from -9223372036854775808 to 9223372036854775807)"},
      {"stage 101 -9223372036854775809 10", 2, "",
       "storyhost: STAGEID: out of range: -9223372036854775809 (from -9223372036854775808 to 9223372036854775807)"},
      {"map 1e3 10", 2, "", "storyhost: WORLD: not a whole number: 1e3"},
      {"offsets x", 2, "", "storyhost: NPCID: not a whole number: x"},
      {"map 101", 2, "", "storyhost: DIFFICULTY is required"},
      {"stage 101 2005", 2, "", "storyhost: DIFFICULTY is required"},
      {"lines 4", 2, "", "storyhost: GROUP is required"},
      {"outing", 2, "", "storyhost: TYPE is required"},
      {"map 101 10 --svg ''", 2, "", "storyhost: --svg: an empty path"},
      {"", 2, "", "storyhost: A subcommand is required"},
      {"bogus", 2, "", "storyhost: unknown command 'bogus'"},
      {"help bogus", 2, "", "storyhost: unknown command 'bogus'"},
      {"scenes extra", 2, "", "storyhost: The following argument was not expected: extra"},
  };
  for (const auto& c : cases) {
    // Usage errors come before any option is read, so --quiet changes nothing there.
    check(c, coord::testing::runStoryhost(std::string(c.args) + (c.status == 2 || !*c.args ? "" : " --quiet")));
  }
}

// Without --quiet the package's log lines come first, and the line that says what was
// not found is the last.
TEST(StoryhostWrongInput, TheReasonIsTheLastLineAfterTheLog) {
  for (const char* args : {"map 101 15", "outing 1 0", "lines 4 gacha", "offsets 43"}) {
    const HostRun loud = coord::testing::runStoryhost(args);
    const HostRun quiet = coord::testing::runStoryhost(std::string(args) + " --quiet");
    EXPECT_EQ(loud.status, 1) << args;
    EXPECT_EQ(loud.out, quiet.out) << args;
    ASSERT_FALSE(quiet.err.empty()) << args;
    EXPECT_TRUE(loud.err.ends_with(quiet.err)) << args << "\n" << loud.err;
    EXPECT_GT(loud.err.size(), quiet.err.size()) << args;
  }
}

// --quiet is taken by every command, also those that print no log line.
TEST(StoryhostWrongInput, EveryCommandTakesQuiet) {
  for (const char* args : {"scenes", "worlds", "characters", "worldmap", "help", "help map", "play 0_7",
                           "map 101 10", "stage 101 2005 10", "lines 4 GACHA", "offsets 1", "outing 1 1"}) {
    const HostRun r = coord::testing::runStoryhost(std::string(args) + " --quiet");
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_EQ(r.err, "") << args;
    EXPECT_NE(r.out, "") << args;
  }
}

// ./dev refuses an argument its command does not take before it installs or builds
// anything (the timeout would stop a build that started by mistake).
TEST(DevWrongInput, RefusesArgumentsBeforeBuilding) {
  const Case cases[] = {
      {"bogus", 2, "", "dev: unknown command 'bogus'"},
      {"install", 2, "", "dev: install needs a PREFIX, the folder to install into"},
      {"install a b", 2, "", "dev: install takes one PREFIX, not 2 arguments"},
      {"test a b", 2, "", "dev: test takes at most one NAME, not 2 arguments"},
      {"sanitize extra", 2, "", "dev: sanitize takes no arguments ('extra')"},
      {"fuzz abc", 2, "", "dev: fuzz: SECONDS is a whole number from 1 to 999999, not 'abc'"},
      {"fuzz -5", 2, "", "dev: fuzz: SECONDS is a whole number from 1 to 999999, not '-5'"},
      {"fuzz 0", 2, "", "dev: fuzz: SECONDS is a whole number from 1 to 999999, not '0'"},
      {"fuzz 99999999999999999999", 2, "",
       "dev: fuzz: SECONDS is a whole number from 1 to 999999, not '99999999999999999999'"},
      {"fuzz 10 20", 2, "", "dev: fuzz takes at most one SECONDS, not 2 arguments"},
      {"help extra", 2, "", "dev: help takes no arguments ('extra')"},
  };
  for (const auto& c : cases) {
    const HostRun r = coord::testing::runProgram("timeout 20 " COORD_SOURCE_DIR "/dev", c.args);
    check(c, r);
    EXPECT_THAT(r.err, HasSubstr("\nusage: ./dev COMMAND")) << c.args;
  }
}

}  // namespace
