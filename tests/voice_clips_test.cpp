// Voice clips: the character clips count on without gaps through the scenes in play order,
// and the stage clips of chapter 6's special route count from one per stage and character.
// The catalogue rows hold each scene's clips; this holds how they number.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/held_modules.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

std::vector<std::string> playOrder() {
  std::vector<std::string> order = {"0_1", "0_2", "0_3", "0_3s", "0_4", "0_5", "0_5b", "0_6"};
  for (int s = 7; s <= 10; ++s) {
    order.push_back("0_" + std::to_string(s));
    order.push_back("0_" + std::to_string(s) + "b");
  }
  for (int c = 1; c <= 6; ++c) {
    for (int s = 1; s <= 10; ++s) {
      order.push_back(std::to_string(c) + "_" + std::to_string(s));
      order.push_back(std::to_string(c) + "_" + std::to_string(s) + "b");
    }
    for (int k = 1; k <= 3; ++k) {
      order.push_back(std::to_string(c) + "_" + std::to_string(k) + "sp");
      order.push_back(std::to_string(c) + "_" + std::to_string(k) + "bsp");
    }
  }
  return order;
}

// Numbers the count skips on purpose.
bool unused(int character, int n) { return (character == 2 && n == 56) || (character == 7 && (n == 5 || n == 6)); }

TEST(VoiceClips, CountOnWithoutGapsInPlayOrder) {
  auto held = heldScenes();
  auto isHeld = [&](const std::string& fid) { return std::find(held.begin(), held.end(), fid) != held.end(); };
  static const std::regex voice("([0-9]+)_([0-9]+)");
  struct Last {
    int n = 0;
    bool contiguous = true;  // every scene since the last clip is held
  };
  std::map<int, Last> last;
  bool allHeldSoFar = true;
  for (const auto& fid : playOrder()) {
    if (!isHeld(fid)) {
      for (auto& [id, l] : last) l.contiguous = false;
      allHeldSoFar = false;
      continue;
    }
    auto view = playScene(fid);
    for (const auto& c : view->commands) {
      if (c.id != STORY_COMMANDID::PLAYSERIF || !c.params.data || !c.params.data->file) continue;
      std::string file(*c.params.data->file);
      std::smatch m;
      if (!std::regex_match(file, m, voice)) continue;
      int id = std::stoi(m[1]), n = std::stoi(m[2]);
      ASSERT_TRUE(c.params.character && c.params.character->id) << fid << " #" << c.seq << ": clip without speaker";
      EXPECT_EQ(*c.params.character->id, id) << fid << " #" << c.seq << ": clip " << file << " of another speaker";
      auto [it, fresh] = last.try_emplace(id, Last{0, allHeldSoFar});
      auto& l = it->second;
      int expected = l.n + 1;
      while (unused(id, expected)) ++expected;
      if (l.contiguous) {
        EXPECT_EQ(n, expected) << fid << " #" << c.seq << ": clip " << file;
      } else {
        EXPECT_GT(n, l.n) << fid << " #" << c.seq << ": clip " << file;
      }
      l = {n, true};
    }
  }
}

// "<stage>_<character>_<n>": n runs from 1 per stage and character over the stage's two
// scenes in play order, the stage part is the scene's own, the character part the speaker.
TEST(VoiceClips, OfChapter6sRouteStagesCountFromOnePerStageAndCharacter) {
  static const std::regex clip("([0-9]+)_([0-9]+)_([0-9]+)");
  std::map<std::pair<int, int>, int> last;  // (stage, character) -> n
  // The route's scenes in play order, with their stage id.
  const std::pair<std::string, int> scenes[] = {{"6_1sp", 2175}, {"6_1bsp", 2175}, {"6_2sp", 2176},
                                                {"6_2bsp", 2176}, {"6_3sp", 2177}, {"6_3bsp", 2177}};
  for (const auto& [fid, stage] : scenes) {
    auto view = playScene(fid);
    for (const auto& c : view->commands) {
      if (c.id != STORY_COMMANDID::PLAYSERIF || !c.params.data || !c.params.data->file) continue;
      const std::string file(*c.params.data->file);
      std::smatch m;
      ASSERT_TRUE(std::regex_match(file, m, clip)) << at(fid, c.seq) << ": " << file;
      EXPECT_EQ(std::stoi(m[1]), stage) << at(fid, c.seq) << ": " << file << " names another stage";
      const int id = std::stoi(m[2]);
      EXPECT_EQ(c.params.character->id, id) << at(fid, c.seq) << ": " << file << " of another speaker";
      int& n = last[{stage, id}];
      EXPECT_EQ(std::stoi(m[3]), n + 1) << at(fid, c.seq) << ": " << file;
      n = std::stoi(m[3]);
    }
  }
  const std::map<std::pair<int, int>, int> counts = {
      {{2175, 1}, 4},  {{2175, 3}, 12}, {{2175, 4}, 13}, {{2176, 1}, 10}, {{2176, 3}, 9},
      {{2176, 4}, 13}, {{2177, 1}, 2},  {{2177, 2}, 17}, {{2177, 3}, 8},  {{2177, 4}, 9},
  };
  EXPECT_EQ(last, counts);
}

}  // namespace
}  // namespace coord::testing
