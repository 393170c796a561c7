// storyhost play: the golden trace of a real scene, and the exit statuses.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/storyhost_run.h"

namespace coord::testing {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The whole JSON Lines trace of "0_7", call for call. Regenerate after a deliberate
// change of the scene with: storyhost play 0_7 --json > tests/golden/0_7.jsonl
TEST(StoryhostPlay, GoldenTraceOfScene0_7) {
  auto r = runStoryhost("play 0_7 --json");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, readFile(COORD_SOURCE_DIR "/tests/golden/0_7.jsonl"));
}

TEST(StoryhostPlay, JsonLinesFollowTheHostsCallOrder) {
  auto r = runStoryhost("play 0_7 --json");
  std::istringstream in(r.out);
  std::string line;
  std::vector<nlohmann::ordered_json> rows;
  while (std::getline(in, line)) rows.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0], (nlohmann::ordered_json{{"log", "StoryView_enter()"}}));
  EXPECT_EQ(rows[1], (nlohmann::ordered_json{{"call", "getIDs"}}));
  EXPECT_EQ(rows[2], (nlohmann::ordered_json{{"call", "openSequence"}, {"seq", 1}}));
  EXPECT_EQ(rows.back(), (nlohmann::ordered_json{{"call", "finishStory"}}));
  int opened = 0;
  for (const auto& j : rows) {
    if (j.value("call", "") == "openSequence") {
      EXPECT_EQ(j["seq"], ++opened);
    }
    if (j.value("call", "") != "exeStoryCommand") continue;
    // Sub-records in the order data, character, animation, subparameter.
    std::vector<std::string> keys;
    for (auto it = j["params"].begin(); it != j["params"].end(); ++it) keys.push_back(it.key());
    static const std::vector<std::string> order = {"data", "character", "animation", "subparameter"};
    std::size_t at = 0;
    for (const auto& k : keys) {
      while (at < order.size() && order[at] != k) ++at;
      EXPECT_LT(at, order.size()) << j.dump();
    }
    if (j["command"] == "PLAYSERIF" && j["params"].contains("animation") && j["params"]["animation"].contains("time")) {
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
  const Case cases[] = {
      {"play 0_7", 0, ""},
      {"play e4_1", 1, "module 'serif.serifdata_e4_1' not found"},
      {"play 'no such scene'", 1, "not found"},
      {"play", 2, "FID is required"},
      {"play 0_7 --loud", 2, "--loud"},
      {"dance", 2, "dance"},
      {"", 2, "A subcommand is required"},
      {"map 99999999999999999999 10", 2, "WORLD: not a whole number"},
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
  EXPECT_NE(r.out.find("log  StoryView_enter()"), std::string::npos);
  EXPECT_NE(r.out.find("view getIDs -> \"0_7\""), std::string::npos);
  EXPECT_NE(r.out.find("view exeStoryCommand SOUND_BGM {\"data\":{\"file\":\"bgm_ch_tutorial\"}}"), std::string::npos);
  EXPECT_NE(r.out.find("view finishStory"), std::string::npos);
}

}  // namespace
}  // namespace coord::testing
