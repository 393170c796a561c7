// What every map module builds the same way: a stage's three steps, and the HARD ids
// that stand for EASY stages.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "coordscript/map_enum.h"
#include "script/map/map_module.h"

namespace coord::map {

// The scene before the battle, the battle, and the scene after a won battle.
inline std::shared_ptr<StageInfo> stage(DisplayPrm displayprm, std::string_view before, BattleInfo battle,
                                        std::string_view after, std::optional<PvpPrm> pvpprm = std::nullopt) {
  constexpr int kStory = static_cast<int>(SQ_TYPE::STORY);
  constexpr int kBattle = static_cast<int>(SQ_TYPE::BATTLE);
  constexpr int kWon = 1;
  return std::make_shared<StageInfo>(StageInfo{
      .displayprm = displayprm,
      .seqs = {{.id = 1, .seqtype = kStory, .storyInfo = StoryInfo{.fid = before}},
               {.id = 2, .seqtype = kBattle, .battleInfo = battle},
               {.id = 3, .seqtype = kStory, .storyInfo = StoryInfo{.fid = after},
                .condition = std::vector<SeqCondition>{
                    {.type = static_cast<int>(SQ_COND_TYPE::BATTLE_RESULT), .prm = kWon}}}},
      .pvpprm = pvpprm,
  });
}

// Each of the `count` HARD ids from `firstHard` is the very record of the EASY id at the
// same place from `firstEasy`; the EASY records must be in place.
inline void shareHardIds(MapModule& m, long long firstEasy, long long firstHard, int count) {
  for (int k = 0; k < count; ++k) m.stageinfo[firstHard + k] = m.stageinfo.at(firstEasy + k);
}

}  // namespace coord::map
