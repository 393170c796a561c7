// storyhost play: every scene's golden trace, the trace's shape, and the exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/held_modules.h"
#include "tests/storyhost_run.h"

namespace coord::testing {
namespace {

// A file that cannot be opened reads as empty, so the golden test checks that the trace exists
// before it calls this.
std::string readFile(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every scene's whole JSON Lines trace, call for call and log line for log line: a
// changed emotion, name or wait anywhere shows here with its line. After a deliberate
// change of a scene, `./dev golden` writes them all afresh; git diff shows what moved.
class GoldenTrace : public ::testing::TestWithParam<std::string> {};

// Runs once for each scene id that `heldScenes` gives. The traces are compared whole first; only
// when they differ are they walked line by line to find where.
TEST_P(GoldenTrace, PlayMatchesTheKeptTrace) {
  const std::string& fid = GetParam();
  // `COORD_SOURCE_DIR` has to be a string literal, since it is joined to the next literal at
  // compile time.
  const std::string path = COORD_SOURCE_DIR "/tests/golden/" + fid + ".jsonl";
  ASSERT_TRUE(std::filesystem::exists(path)) << fid << " has no golden trace (./dev golden writes it)";
  auto r = runStoryhost("play " + fid + " --json");
  // Not an assertion, so a scene that fails half way still gets its trace compared and the report
  // shows where it stopped.
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string want = readFile(path);
  if (r.out == want) return;
  // The first line that differs, rather than two whole traces.
  std::istringstream got(r.out), kept(want);
  std::string g, k;
  // Both sides are read in every round, even when one has ended. With three lines kept and two
  // played, round 3 reports the kept line against "(end)".
  for (int n = 1;; ++n) {
    const bool moreGot = static_cast<bool>(std::getline(got, g));
    const bool moreKept = static_cast<bool>(std::getline(kept, k));
    if (!moreGot && !moreKept) break;
    // Comparing the strings alone is not enough: once one side has ended, its string can still
    // equal the other's next line, for instance when that line is blank. The two flags catch the
    // extra line.
    if (g != k || moreGot != moreKept) {
      ADD_FAILURE() << fid << " line " << n << "\n  kept:   " << (moreKept ? k : "(end)")
                    << "\n  played: " << (moreGot ? g : "(end)") << "\n(./dev golden after a deliberate change)";
      break;
    }
  }
}

// The scene id becomes the end of the test's name, as in
// `AllScenes/GoldenTrace.PlayMatchesTheKeptTrace/0_7`. googletest therefore needs the ids to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllScenes, GoldenTrace, ::testing::ValuesIn(heldScenes()),
                         [](const auto& p) { return p.param; });

// No golden trace outlives its scene.
TEST(GoldenTraces, EveryFileNamesAHeldScene) {
  const auto held = heldScenes();
  for (const auto& e : std::filesystem::directory_iterator(COORD_SOURCE_DIR "/tests/golden")) {
    const auto stem = e.path().stem().string();
    EXPECT_EQ(e.path().extension(), ".jsonl") << e.path();
    EXPECT_NE(std::find(held.begin(), held.end(), stem), held.end()) << e.path() << ": no such scene";
  }
}

TEST(StoryhostPlay, JsonLinesFollowTheHostsCallOrder) {
  auto r = runStoryhost("play 0_7 --json");
  std::istringstream in(r.out);
  std::string line;
  std::vector<nlohmann::ordered_json> rows;
  while (std::getline(in, line)) rows.push_back(nlohmann::ordered_json::parse(line));
  // Guards the fixed indexes and `back()` below, which must not be used on an empty vector.
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0], (nlohmann::ordered_json{{"log", "StoryView_enter()"}}));
  EXPECT_EQ(rows[1], (nlohmann::ordered_json{{"call", "getIDs"}}));
  // Objects of `ordered_json` compare with their key order, so `call` has to be printed before
  // `seq`.
  EXPECT_EQ(rows[2], (nlohmann::ordered_json{{"call", "openSequence"}, {"seq", 1}}));
  EXPECT_EQ(rows.back(), (nlohmann::ordered_json{{"call", "finishStory"}}));
  int opened = 0;
  for (const auto& j : rows) {
    if (j.value("call", "") == "openSequence") {
      // Sequences must open as 1, 2, 3 and so on, with no gap and no repeat. The final count is
      // checked after the loop.
      EXPECT_EQ(j["seq"], ++opened);
    }
    if (j.value("call", "") != "exeStoryCommand") continue;
    // Sub-records in the order data, character, animation, subparameter.
    std::vector<std::string> keys;
    for (auto it = j["params"].begin(); it != j["params"].end(); ++it) keys.push_back(it.key());
    static const std::vector<std::string> order = {"data", "character", "animation", "subparameter"};
    // `at` only moves forward through `order`. For the keys data, animation it goes from 0 to 2,
    // stepping over the absent character. For animation, data it stands at 2, finds no data
    // further on and runs to 4, the size of `order`, which fails.
    std::size_t at = 0;
    for (const auto& k : keys) {
      while (at < order.size() && order[at] != k) ++at;
      EXPECT_LT(at, order.size()) << j.dump();
    }
    if (j["command"] == "PLAYSERIF" && j["params"].contains("animation") && j["params"]["animation"].contains("time")) {
      // The parser takes a number with a decimal point as a float, so 500 passes here and 500.0
      // would not.
      EXPECT_TRUE(j["params"]["animation"]["time"].is_number_integer());
    }
  }
  EXPECT_EQ(opened, 26);
}

TEST(StoryhostPlay, ExitStatuses) {
  struct Case {
    const char* args;
    int status;
    const char* err;
  };
  // A scene that is not held gives 1, a command line that cannot be read gives 2. The quotes keep
  // three words together as one FID, as the message shows. Twenty nines exceed the largest 64-bit
  // integer, 9223372036854775807, and `1x` shows that digits followed by something else are
  // refused rather than read as 1.
  const Case cases[] = {
      {"play 0_7", 0, ""},
      {"play e4_1", 1, "no scene \"e4_1\""},
      {"play 'no such scene'", 1, "no scene \"no such scene\""},
      {"play", 2, "FID is required"},
      {"play 0_7 --loud", 2, "--loud"},
      {"dance", 2, "dance"},
      {"", 2, "A subcommand is required"},
      {"map 99999999999999999999 10", 2, "WORLD: out of range"},
      {"lines 1x GACHA", 2, "NPCID: not a whole number"},
  };
  for (const auto& c : cases) {
    auto r = runStoryhost(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
  }
}

TEST(StoryhostPlay, ReadableOutputShowsCallsAndLogLines) {
  auto r = runStoryhost("play 0_7 --trace");
  // With `--trace` the log lines appear on standard output among the calls, told apart by the
  // words `log` and `view` at the start.
  EXPECT_NE(r.out.find("log  StoryView_enter()"), std::string::npos);
  EXPECT_NE(r.out.find("view getIDs -> \"0_7\""), std::string::npos);
  EXPECT_NE(r.out.find("view exeStoryCommand SOUND_BGM {\"data\":{\"file\":\"bgm_ch_tutorial\"}}"), std::string::npos);
  EXPECT_NE(r.out.find("view finishStory"), std::string::npos);
}

std::size_t countOf(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Without a flag the scene prints as a script: a line per command, no calls, no log.
TEST(StoryhostPlay, ScriptFormReadsLikeTheScene) {
  auto r = runStoryhost("play 0_7");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The number stands only on the first line of a sequence; its other commands are indented under
  // it. A line of speech with a break in it continues on a deeper indented row, with the voice at
  // its end. `${username}` is printed as it stands, not replaced by a name.
  const std::string expectedStart =
      "   1  [background bg_tutorial_001_01.png]\n"
      "      [main title \"最初の扉\"]\n"
      "      [title \"0-1 最初の一着\"]\n"
      "      [ミルル enters right, fading in]\n"
      "      [${username} enters left, trouble, fading in]\n"
      "      [music bgm_ch_tutorial]\n"
      "      [fade in]\n"
      "   2  ${username} (trouble): ここが……コーデバトルの会場？\n"
      "   3  ミルル (normal1): そうだよ！ほら、みんな\n"
      "        自分だけの一着で来てるでしょ？  [voice 5_31]\n"
      "   4  [ミルル leaves]\n";
  EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
  EXPECT_TRUE(r.out.ends_with("  26  [fade out from bg_tutorial_001_01.png]\n      -- end of 0_7 (26 sequences)\n"))
      << r.out;
  EXPECT_EQ(r.out.find("seq1"), std::string::npos);
  EXPECT_EQ(r.out.find("StoryView_"), std::string::npos);
  EXPECT_EQ(r.out.find("openSequence"), std::string::npos);
  // 32 commands, 14 of them lines.
  EXPECT_LE(countOf(r.out, "\n"), 2u * 32u);
}

// Every command is one line of the script (a line's second row aside), in the order the
// view received them.
TEST(StoryhostPlay, ScriptFormHasALinePerCommand) {
  for (const char* fid : {"0_7", "capsule_1", "e9_4", "n0_1", "1_1sp"}) {
    // The JSON trace of the same scene supplies the number of commands that the script has to
    // match.
    const auto json = runStoryhost(std::string("play ") + fid + " --json");
    const auto script = runStoryhost(std::string("play ") + fid);
    ASSERT_EQ(script.status, 0) << fid << script.err;
    std::size_t rows = 0;
    std::istringstream in(script.out);
    std::string line;
    // Eight leading spaces mark the second row of a line of speech, and the closing `-- end` row
    // is no command. A command without a number has only six spaces before its bracket, so it is
    // still counted.
    while (std::getline(in, line))
      if (!line.starts_with("        ") && !line.starts_with("      -- end")) ++rows;
    EXPECT_EQ(rows, countOf(json.out, "\"call\":\"exeStoryCommand\"")) << fid;
  }
}

TEST(StoryhostPlay, ScriptFormStageDirections) {
  struct Case {
    const char* fid;
    const char* line;
  };
  // Rows that begin with a number also fix the sequence in which the command comes first, while
  // rows that begin with a bracket may match anywhere in the script. The entry with three lines
  // needs them directly after each other.
  const Case cases[] = {
      {"capsule_1", "      [hide the header]\n"},
      {"capsule_1", "  11  [load animation kav/puzzlebox/vUI_puzzlebox_tutorial.kav]\n"
                    "      [show animation kav/puzzlebox/vUI_puzzlebox_tutorial.kav]\n"
                    "      [animation: play from scene_1_in_start to scene_1_loop_end]\n"},
      {"capsule_1", "[animation: hide eff_box_3]\n"},
      {"capsule_1", "[animation: play eff_box_2 from 0]\n"},
      {"capsule_1", "  24  [wait 2 s]\n"},
      {"capsule_1", "  25  [unload animation kav/puzzlebox/vUI_puzzlebox_tutorial.kav]\n"},
      {"capsule_1", "  28  [popup 4 \"PuzBoxRewardKey\"]\n"},
      {"0_2", "[popup 3 \"open\"]\n"},
      {"n0_1", "  19  [wait]\n"},
      {"e9_3", "[${username} changes clothes: 9 items]\n"},
      {"e9_4", "[${username} changes clothes: 5 items]\n"},
      {"e9_4", "[${username} in own clothes again]\n"},
      {"5_8b", "  11  [sound s_as_108614]\n"},
  };
  for (const auto& c : cases) {
    const auto r = runStoryhost(std::string("play ") + c.fid);
    EXPECT_EQ(r.status, 0) << c.fid << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << c.fid << " lacks: " << c.line;
  }
}

TEST(StoryhostPlay, ScriptFormOfAMissingSceneFailsWithNothingPrinted) {
  const auto r = runStoryhost("play e4_1");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The message names the command that lists the valid ids, so that a mistyped scene can be looked
  // up.
  EXPECT_NE(r.err.find("no scene \"e4_1\" (storyhost scenes lists them)"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace coord::testing
