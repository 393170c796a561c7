// An after-battle scene opens where its before-battle scene ended: the same picture, the
// same music, and in sequence 2 the same people in the same places and looks, except where
// the cast comes back otherwise.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

struct Ends {
  std::string firstBackground, lastBackground, firstMusic, lastMusic;
  std::multiset<std::string> atEnd, setFirst;  // "id@pos/type": who stands at the end; whom sequence 2 sets
};

std::string standing(int id, const Stand& s) {
  return std::to_string(id) + "@" + std::to_string(s.pos) + (s.type ? "/" + std::to_string(*s.type) : "");
}

Ends endsOf(const std::string& fid) {
  Ends e;
  Stage stage;
  for (const auto& c : playScene(fid)->commands) {
    const auto& p = c.params;
    if (c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::SOUND_BGM) {
      auto& first = c.id == STORY_COMMANDID::VIEWSETBG ? e.firstBackground : e.firstMusic;
      auto& last = c.id == STORY_COMMANDID::VIEWSETBG ? e.lastBackground : e.lastMusic;
      if (first.empty()) first = *p.data->file;
      last = *p.data->file;
    } else if (c.id == STORY_COMMANDID::CHARACTER_SET) {
      const Stand s{p.character->pos.value_or(0), p.character->type};
      if (c.seq == 2) e.setFirst.insert(standing(*p.character->id, s));
      stage.set(*p.character->id, s);
    } else if (c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      stage.unset(*p.character->id);
    }
  }
  for (const auto& [id, s] : stage.standing()) e.atEnd.insert(standing(id, s));
  return e;
}

TEST(AfterBattleScenes, OpenWhereTheirBeforeBattleSceneEnded) {
  // The after-battle scenes whose sequence 2 sets another cast than the one left standing:
  // 6-4's pair returns in turns, 6-5's traveller later; 6-8's rival comes back in her own
  // look. 6-10's sister is set again though 6_10b ends without her.
  const std::map<std::string, std::multiset<std::string>> departures = {
      {"6_4b", {"44@2", "45@1"}}, {"6_5b", {"-999@1"}}, {"6_8b", {"-999@1", "42@2"}}};
  for (const std::string stage : {"6_1", "6_2", "6_3", "6_4", "6_5", "6_6", "6_7", "6_8", "6_9", "6_10", "6_1sp",
                                  "6_2sp", "6_3sp"}) {
    const std::string after = stage.ends_with("sp") ? stage.substr(0, stage.size() - 2) + "bsp" : stage + "b";
    const Ends before = endsOf(stage), next = endsOf(after);
    EXPECT_EQ(next.firstBackground, before.lastBackground) << after;
    EXPECT_EQ(next.firstMusic, before.lastMusic) << after;
    const auto it = departures.find(after);
    EXPECT_EQ(next.setFirst, it != departures.end() ? it->second : before.atEnd) << after << ": sequence 2";
  }
}

}  // namespace
}  // namespace coord::testing
