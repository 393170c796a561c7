// How each group of scenes opens, and what happens to the whole view after the opening:
// the opening's commands in their order, the filler record, the titles, pauses, mid-scene
// backgrounds, music and whole-view fades, and the closing fade. The catalogue rows only
// count these; the staging rows (tests/catalogue/staging/) hold the cast's comings and goings.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter1.h"
#include "script/text/chapter2.h"
#include "script/text/chapter3.h"
#include "script/text/chapter4.h"
#include "script/text/chapter5.h"
#include "script/text/chapter6.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch1 = coord::text::chapter1;
namespace ch2 = coord::text::chapter2;
namespace ch3 = coord::text::chapter3;
namespace ch4 = coord::text::chapter4;
namespace ch5 = coord::text::chapter5;
namespace ch6 = coord::text::chapter6;

bool onRoute(const std::string& fid) { return fid.ends_with("sp"); }

const std::vector<std::string> kChapter1Stages3To9Scenes = {"1_3b", "1_4", "1_4b", "1_5", "1_5b", "1_6", "1_6b", "1_7",
                                                            "1_7b", "1_8", "1_8b", "1_9", "1_9b", "1_3sp", "1_3bsp"};
const std::vector<std::string> kChapter2Stages1To7Scenes = {"2_1", "2_1b", "2_2", "2_2b", "2_3", "2_3b", "2_4",
                                                            "2_4b", "2_5", "2_5b", "2_6", "2_6b", "2_7", "2_7b"};
const std::vector<std::string> kChapter2Stages8To10Scenes = {"2_8",   "2_8b",   "2_9",   "2_9b",   "2_10",  "2_10b",
                                                             "2_1sp", "2_1bsp", "2_2sp", "2_2bsp", "2_3sp", "2_3bsp"};
const std::vector<std::string> kChapter3Stages1To6Scenes = {"3_1", "3_1b", "3_2", "3_2b", "3_3", "3_3b",
                                                            "3_4", "3_4b", "3_5", "3_5b", "3_6", "3_6b"};
const std::vector<std::string> kChapter4Stages1To3And10Scenes = {
    "4_1", "4_1b", "4_2", "4_2b", "4_3", "4_3b", "4_10",
    "4_10b", "4_1sp", "4_1bsp", "4_2sp", "4_2bsp", "4_3sp", "4_3bsp"};
const std::vector<std::string> kChapter4Stages4To9Scenes = {"4_4", "4_4b", "4_5", "4_5b", "4_6", "4_6b",
                                                            "4_7", "4_7b", "4_8", "4_8b", "4_9", "4_9b"};
const std::vector<std::string> kChapter6Stages1To6Scenes = {"6_1", "6_1b", "6_2", "6_2b", "6_3", "6_3b",
                                                            "6_4", "6_4b", "6_5", "6_5b", "6_6", "6_6b"};
const std::vector<std::string> kChapter6Stages7To10Scenes = {
    "6_7", "6_7b", "6_8", "6_8b", "6_9", "6_9b", "6_10",
    "6_10b", "6_1sp", "6_1bsp", "6_2sp", "6_2bsp", "6_3sp", "6_3bsp"};

// Openings, pauses and mid-scene backgrounds, which the rows only count.
TEST(OpeningsAndViewChanges, Chapter1Stages3To9AndRoute3) {
  const std::map<std::string, std::string_view> titles = {
      {"1_3b", ch1::kStage3Title}, {"1_4", ch1::kStage4Title},  {"1_4b", ch1::kStage4Title},
      {"1_5", ch1::kStage5Title},  {"1_5b", ch1::kStage5Title}, {"1_6", ch1::kStage6Title},
      {"1_6b", ch1::kStage6Title}, {"1_7", ch1::kStage7Title},  {"1_7b", ch1::kStage7Title},
      {"1_8", ch1::kStage8Title},  {"1_8b", ch1::kStage8bTitle}, {"1_9", ch1::kStage9Title},
      {"1_9b", ch1::kStage9Title}, {"1_3sp", ch1::kSp3Title},   {"1_3bsp", ch1::kSp3Title},
  };
  for (const auto& fid : kChapter1Stages3To9Scenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    std::vector<std::string> pauses, backgrounds;
    for (const auto& c : view->commands) {
      if (c.seq == 1) first.push_back(c);
      else if (c.id == STORY_COMMANDID::DELAY) {
        EXPECT_TRUE(c.params.animation && c.params.animation->time == 1.0 && !c.params.animation->type) << fid;
        pauses.push_back(at(fid, c.seq));
      } else if (c.id == STORY_COMMANDID::VIEWSETBG) {
        EXPECT_FALSE(c.params.character) << fid << ": a mid-scene background with a filler";
        EXPECT_TRUE(isFade(c.params.animation, 2)) << fid;
        backgrounds.push_back(at(fid, c.seq));
      }
    }
    ASSERT_EQ(first.size(), 5u) << fid;
    const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWSETMAINTITLE,
                                     STORY_COMMANDID::VIEWSETTITLE, STORY_COMMANDID::SOUND_BGM,
                                     STORY_COMMANDID::VIEWANIMATION};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    const auto& filler = first[0].params.character;
    ASSERT_TRUE(filler) << fid;
    if (onRoute(fid)) {
      EXPECT_TRUE(filler->type == 0 && !filler->pos) << fid << ": the route's filler";
    } else {
      EXPECT_TRUE(filler->pos == 0 && !filler->type) << fid << ": the main stages' filler";
    }
    EXPECT_FALSE(filler->id || filler->namepos || filler->name || filler->emotion || filler->balloon) << fid;
    EXPECT_TRUE(isFade(first[0].params.animation, 2)) << fid;
    EXPECT_TRUE(isFade(first[4].params.animation, 2)) << fid;
    EXPECT_EQ(first[1].params.data->text, std::string_view(ch1::kTitle)) << fid;
    EXPECT_EQ(first[2].params.data->text, titles.at(fid)) << fid;
    using Places = std::vector<std::string>;
    EXPECT_EQ(pauses, fid == "1_3b" ? Places({"1_3b#6", "1_3b#11"}) : Places()) << fid;
    EXPECT_EQ(backgrounds, fid == "1_6" ? Places({"1_6#8", "1_6#10"}) : Places()) << fid;
  }
}

// Openings, mid-scene fades, pauses and backgrounds, which the rows only count.
TEST(OpeningsAndViewChanges, Chapter2Stages1To7) {
  const std::map<std::string, std::string_view> titles = {
      {"2_1", ch2::kStage1Title}, {"2_1b", ch2::kStage1Title}, {"2_2", ch2::kStage2Title},
      {"2_2b", ch2::kStage2Title}, {"2_3", ch2::kStage3Title}, {"2_3b", ch2::kStage3Title},
      {"2_4", ch2::kStage4Title}, {"2_4b", ch2::kStage4Title}, {"2_5", ch2::kStage5Title},
      {"2_5b", ch2::kStage5Title}, {"2_6", ch2::kStage6Title}, {"2_6b", ch2::kStage6Title},
      {"2_7", ch2::kStage7Title}, {"2_7b", ch2::kStage7Title},
  };
  // Everything between the opening and the closing that is neither a line nor a stage
  // change, with its record.
  const std::map<std::string, std::vector<std::string>> middles = {
      {"2_1", {"#10 DELAY animation{time=1;}"}},
      {"2_1b", {"#12 DELAY animation{time=1;}"}},
      {"2_2", {"#5 DELAY animation{time=1;}"}},
      {"2_4", {"#9 VIEWANIMATION animation{type=3;}", "#10 VIEWANIMATION animation{type=2;}"}},
      {"2_4b", {"#19 VIEWANIMATION animation{type=3;time=1;}", "#20 VIEWANIMATION animation{type=2;}"}},
      {"2_5", {"#6 VIEWSETBG data{file=bg_chp002_001_02.png;}animation{type=2;}"}},
  };
  for (const auto& fid : kChapter2Stages1To7Scenes) {
    int n = 0;
    auto view = playScene(fid, &n);
    std::vector<RecordedCommand> first;
    std::vector<std::string> middle;
    for (const auto& c : view->commands) {
      if (c.seq == 1) {
        first.push_back(c);
      } else if (c.seq < n && c.id != STORY_COMMANDID::PLAYSERIF && c.id != STORY_COMMANDID::CHARACTER_SET &&
                 c.id != STORY_COMMANDID::CHARACTER_UNSET) {
        const char* kind = c.id == STORY_COMMANDID::DELAY           ? "DELAY"
                           : c.id == STORY_COMMANDID::VIEWANIMATION ? "VIEWANIMATION"
                           : c.id == STORY_COMMANDID::VIEWSETBG     ? "VIEWSETBG"
                                                                    : "OTHER";
        middle.push_back("#" + std::to_string(c.seq) + " " + kind + " " + describe(c.params));
      }
    }
    const auto it = middles.find(fid);
    EXPECT_EQ(middle, it == middles.end() ? std::vector<std::string>{} : it->second) << fid;

    std::vector<STORY_COMMANDID> order = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWSETMAINTITLE,
                                          STORY_COMMANDID::VIEWSETTITLE, STORY_COMMANDID::SOUND_BGM,
                                          STORY_COMMANDID::VIEWANIMATION};
    if (fid == "2_6b")
      order.insert(order.begin() + 3, {STORY_COMMANDID::CHARACTER_SET, STORY_COMMANDID::CHARACTER_SET});
    ASSERT_EQ(first.size(), order.size()) << fid;
    for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening " << k;
    const auto& bg = first[0].params;
    EXPECT_FALSE(bg.animation) << fid << ": the opening background does not fade";
    if (fid == "2_4") {
      ASSERT_TRUE(bg.character) << fid;
      EXPECT_EQ(describe({.character = bg.character}), "character{type=0;}") << fid;
    } else {
      EXPECT_FALSE(bg.character) << fid << ": the opening background carries no filler";
    }
    EXPECT_EQ(first[1].params.data->text, std::string_view(ch2::kTitle)) << fid;
    EXPECT_EQ(first[2].params.data->text, titles.at(fid)) << fid;
    EXPECT_EQ(describe(first.back().params), "animation{type=2;}") << fid;
  }
}

// Openings, pauses and the view's fades inside a scene, which the rows only count.
TEST(OpeningsAndViewChanges, Chapter2Stages8To10AndRoute) {
  const std::map<std::string, std::string_view> titles = {
      {"2_8", ch2::kStage8Title},   {"2_8b", ch2::kStage8Title},   {"2_9", ch2::kStage9Title},
      {"2_9b", ch2::kStage9Title},  {"2_10", ch2::kStage10Title},  {"2_10b", ch2::kStage10Title},
      {"2_1sp", ch2::kSp1Title},    {"2_1bsp", ch2::kSp1Title},    {"2_2sp", ch2::kSp2Title},
      {"2_2bsp", ch2::kSp2Title},   {"2_3sp", ch2::kSp3Title},     {"2_3bsp", ch2::kSp3Title},
  };
  std::vector<std::string> midScene;
  for (const auto& fid : kChapter2Stages8To10Scenes) {
    int n = 0;
    auto view = playScene(fid, &n);
    std::vector<std::string> opening;
    for (const auto& c : view->commands) {
      const bool openingSeq = c.seq == 1 || (fid == "2_10b" && c.seq == 2);
      if (openingSeq) {
        opening.push_back(describe(c.params));
        continue;
      }
      if (c.seq == n) continue;
      if (c.id == STORY_COMMANDID::VIEWANIMATION || c.id == STORY_COMMANDID::DELAY ||
          c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::SOUND_BGM)
        midScene.push_back(at(fid, c.seq) + " " + describe(c.params));
    }
    const std::string title = "data{text=" + std::string(titles.at(fid)) + ";}";
    const std::string main = "data{text=" + std::string(ch2::kTitle) + ";}";
    const std::string bgRecord = std::string(fid == "2_1sp" ? "animation{type=2;}" : "");
    ASSERT_EQ(opening.size(), 5u) << fid;
    EXPECT_TRUE(opening[0].starts_with("data{file=bg_") && opening[0].ends_with(";}" + bgRecord)) << opening[0];
    EXPECT_EQ(opening[0].find("character"), std::string::npos) << fid << ": no filler record";
    EXPECT_EQ(opening[1], main) << fid;
    EXPECT_EQ(opening[2], title) << fid;
    EXPECT_TRUE(opening[3].starts_with("data{file=bgm_")) << fid;
    EXPECT_EQ(opening[4], "animation{type=2;}") << fid;
  }
  EXPECT_EQ(midScene, (std::vector<std::string>{
                          "2_9#4 animation{time=1;}",
                          "2_9#15 animation{time=1;}",
                          "2_10b#9 animation{type=3;}",
                          "2_10b#10 data{file=bg_regular_002_02.png;}",
                          "2_10b#11 animation{type=2;}",
                          "2_1sp#7 animation{type=3;}",
                          "2_1sp#8 data{file=bg_regular_006_02.png;}",
                          "2_1sp#8 data{file=bgm_lab;}",
                          "2_1sp#8 animation{type=2;}",
                          "2_1sp#44 animation{type=3;time=1;}",
                          "2_1sp#45 animation{type=2;}",
                          "2_3sp#44 animation{type=3;}",
                          "2_3sp#45 data{file=bg_regular_006_03.png;}",
                          "2_3sp#45 animation{type=2;}",
                          "2_3bsp#13 data{file=bg_regular_006_03.png;}animation{type=3;}",
                          "2_3bsp#14 animation{type=2;}",
                      }));
}

// Openings, the mid-scene background of 3-1 and the title separators.
TEST(OpeningsAndViewChanges, Chapter3Stages1To6) {
  const std::map<std::string, std::string_view> titles = {
      {"3_1", ch3::kStage1Title}, {"3_1b", ch3::kStage1Title}, {"3_2", ch3::kStage2Title},
      {"3_2b", ch3::kStage2Title}, {"3_3", ch3::kStage3Title}, {"3_3b", ch3::kStage3Title},
      {"3_4", ch3::kStage4Title}, {"3_4b", ch3::kStage4Title}, {"3_5", ch3::kStage5Title},
      {"3_5b", ch3::kStage5Title}, {"3_6", ch3::kStage6Title}, {"3_6b", ch3::kStage6Title},
  };
  const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWANIMATION,
                                   STORY_COMMANDID::VIEWSETMAINTITLE, STORY_COMMANDID::VIEWSETTITLE,
                                   STORY_COMMANDID::SOUND_BGM};
  for (const auto& fid : kChapter3Stages1To6Scenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    std::vector<std::string> later;  // backgrounds and whole-view fades after the opening
    for (const auto& c : view->commands) {
      if (c.seq == 1) first.push_back(c);
      else if (c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::VIEWANIMATION ||
               c.id == STORY_COMMANDID::SOUND_BGM)
        later.push_back(at(fid, c.seq) + " " + describe(c.params));
    }
    ASSERT_EQ(first.size(), 5u) << fid;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    EXPECT_EQ(describe(first[0].params).substr(describe(first[0].params).find("character")), "character{type=0;}")
        << fid << ": the filler";
    EXPECT_TRUE(isFade(first[1].params.animation, 2)) << fid;
    EXPECT_EQ(first[2].params.data->text, std::string_view(ch3::kTitle)) << fid;
    EXPECT_EQ(first[3].params.data->text, titles.at(fid)) << fid;
    const std::string title(titles.at(fid));
    const bool wide = fid.starts_with("3_5");
    EXPECT_EQ(title.find("\u3000") != std::string::npos, wide) << title;
    EXPECT_EQ(title.find(' ') != std::string::npos, !wide) << title;

    const int n = view->commands.back().seq;
    std::vector<std::string> expected;
    if (fid == "3_1") {
      expected = {"3_1#5 animation{type=3;}", "3_1#6 data{file=bg_chp003_001_01.png;}", "3_1#7 animation{type=2;}",
                  "3_1#7 data{file=bgm_ch_3;}", "3_1#18 data{file=bgm_parade;}"};
    }
    expected.push_back(at(fid, n) + " animation{type=3;}");
    EXPECT_EQ(later, expected) << fid;
  }
}

// Openings: which commands in which order, the filler record, and the titles.
TEST(OpeningsAndViewChanges, Chapter3Stages7To10AndRoute) {
  using ID = STORY_COMMANDID;
  const std::vector<ID> titlesFirst = {ID::VIEWSETBG, ID::VIEWANIMATION, ID::VIEWSETMAINTITLE, ID::VIEWSETTITLE,
                                       ID::SOUND_BGM};
  const std::vector<ID> musicFirst = {ID::VIEWSETBG, ID::VIEWANIMATION, ID::SOUND_BGM, ID::VIEWSETMAINTITLE,
                                      ID::VIEWSETTITLE};
  const std::vector<ID> castBeforeMusic = {ID::VIEWSETBG,     ID::VIEWANIMATION, ID::VIEWSETMAINTITLE,
                                           ID::VIEWSETTITLE,  ID::CHARACTER_SET, ID::CHARACTER_SET,
                                           ID::SOUND_BGM};
  struct Case {
    std::string fid;
    std::string_view title;
    const std::vector<ID>* order;
    bool filler;
  };
  const Case cases[] = {
      {"3_7", ch3::kStage7Title, &titlesFirst, true},    {"3_7b", ch3::kStage7Title, &titlesFirst, true},
      {"3_8", ch3::kStage8Title, &titlesFirst, false},   {"3_8b", ch3::kStage8Title, &titlesFirst, true},
      {"3_9", ch3::kStage9Title, &titlesFirst, true},    {"3_9b", ch3::kStage9Title, &titlesFirst, true},
      {"3_10", ch3::kStage10Title, &castBeforeMusic, true}, {"3_10b", ch3::kStage10Title, &musicFirst, true},
      {"3_1sp", ch3::kSp1Title, &titlesFirst, false},    {"3_1bsp", ch3::kSp1Title, &musicFirst, false},
      {"3_2sp", ch3::kSp2Title, &titlesFirst, false},    {"3_2bsp", ch3::kSp2Title, &musicFirst, false},
      {"3_3sp", ch3::kSp3Title, &titlesFirst, false},    {"3_3bsp", ch3::kSp3Title, &musicFirst, false},
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    std::vector<ID> first;
    for (const auto& r : view->commands) {
      if (r.seq != 1) continue;
      first.push_back(r.id);
      const auto& p = r.params;
      switch (r.id) {
        case ID::VIEWSETBG:
          EXPECT_EQ(p.character.has_value(), c.filler) << c.fid;
          if (p.character) {
            EXPECT_EQ(p.character->type, 0) << c.fid;
            EXPECT_FALSE(p.character->id || p.character->pos) << c.fid;
          }
          EXPECT_FALSE(p.animation) << c.fid;
          break;
        case ID::VIEWANIMATION:
          EXPECT_TRUE(p.animation && p.animation->type == 2 && !p.animation->time && !p.data) << c.fid;
          break;
        case ID::VIEWSETMAINTITLE:
          EXPECT_EQ(p.data->text, std::string_view(ch3::kTitle)) << c.fid;
          break;
        case ID::VIEWSETTITLE:
          EXPECT_EQ(p.data->text, c.title) << c.fid;
          break;
        default:
          break;
      }
    }
    EXPECT_EQ(first, *c.order) << c.fid;
  }
}

// Openings: the commands in their order, and the opening background's filler.
TEST(OpeningsAndViewChanges, Chapter4Stages1To3And10AndRoute) {
  using C = STORY_COMMANDID;
  const std::vector<C> fadeThenTitles = {C::VIEWSETBG, C::VIEWANIMATION, C::VIEWSETMAINTITLE, C::VIEWSETTITLE,
                                         C::SOUND_BGM};
  const std::vector<C> musicBeforeTitles = {C::VIEWSETBG, C::VIEWANIMATION, C::SOUND_BGM, C::VIEWSETMAINTITLE,
                                            C::VIEWSETTITLE};
  const std::vector<C> musicBeforeFade = {C::VIEWSETBG, C::SOUND_BGM, C::VIEWANIMATION, C::VIEWSETMAINTITLE,
                                          C::VIEWSETTITLE};
  const std::vector<C> noFade = {C::VIEWSETBG, C::VIEWSETMAINTITLE, C::VIEWSETTITLE, C::SOUND_BGM};
  for (const auto& fid : kChapter4Stages1To3And10Scenes) {
    const auto& want = fid == "4_1" || fid == "4_3bsp" ? fadeThenTitles
                       : fid == "4_10"                 ? musicBeforeFade
                       : fid == "4_3b"                 ? noFade
                                                       : musicBeforeTitles;
    std::vector<C> opening;
    for (const auto& c : playScene(fid)->commands) {
      if (c.seq != 1) continue;
      opening.push_back(c.id);
      if (c.id != C::VIEWSETBG) continue;
      // The main stages' opening background carries the filler holding type 0 alone, the
      // route's none; neither fades by itself.
      const auto& filler = c.params.character;
      if (onRoute(fid)) {
        EXPECT_FALSE(filler) << fid << ": the opening background's filler";
      } else {
        ASSERT_TRUE(filler) << fid << ": the opening background's filler";
        EXPECT_EQ(describe({.character = filler}), "character{type=0;}") << fid;
      }
      EXPECT_FALSE(c.params.animation) << fid << ": a background with its own fade";
    }
    EXPECT_EQ(opening, want) << fid;
  }
}

// Openings, pauses, mid-scene backgrounds and the command totals, which the rows only count.
TEST(OpeningsAndViewChanges, Chapter4Stages4To9) {
  using Id = STORY_COMMANDID;
  const std::vector<Id> usual = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::SOUND_BGM, Id::VIEWSETMAINTITLE,
                                 Id::VIEWSETTITLE};
  const std::map<std::string, std::vector<Id>> unusual = {
      {"4_8b", {Id::VIEWSETBG, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE, Id::VIEWSETTITLE, Id::SOUND_BGM}},
      {"4_9b", {Id::VIEWSETBG, Id::SOUND_BGM, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE, Id::VIEWSETTITLE}},
  };
  const std::map<char, std::string_view> titles = {{'4', ch4::kStage4Title}, {'5', ch4::kStage5Title},
                                                   {'6', ch4::kStage6Title}, {'7', ch4::kStage7Title},
                                                   {'8', ch4::kStage8Title}, {'9', ch4::kStage9Title}};
  std::map<Id, int> totals;
  int sequences = 0;
  std::vector<std::string> pauses, backgrounds;
  for (const auto& fid : kChapter4Stages4To9Scenes) {
    auto view = playScene(fid);
    std::vector<Id> first;
    std::map<int, std::vector<Id>> bySeq;
    for (const auto& c : view->commands) {
      ++totals[c.id];
      bySeq[c.seq].push_back(c.id);
      if (c.seq == 1) {
        first.push_back(c.id);
        if (c.id == Id::VIEWSETBG) {
          const auto& filler = c.params.character;
          if (fid == "4_8b") {
            EXPECT_FALSE(filler) << fid;
          } else {
            EXPECT_TRUE(filler && filler->type == 0 && !filler->id && !filler->pos) << fid << ": the filler";
          }
          EXPECT_FALSE(c.params.animation) << fid;
        }
        if (c.id == Id::VIEWANIMATION) {
          EXPECT_EQ(describe(c.params), "animation{type=2;}") << fid;
        }
        if (c.id == Id::VIEWSETMAINTITLE) {
          EXPECT_EQ(c.params.data->text, std::string_view(ch4::kTitle)) << fid;
        }
        if (c.id == Id::VIEWSETTITLE) {
          EXPECT_EQ(c.params.data->text, titles.at(fid[2])) << fid;
        }
        continue;
      }
      if (c.id == Id::DELAY) {
        EXPECT_EQ(describe(c.params), "animation{time=1;}") << fid;
        pauses.push_back(at(fid, c.seq));
      } else if (c.id == Id::VIEWSETBG) {
        EXPECT_FALSE(c.params.character || c.params.animation) << fid << ": a mid-scene background with more";
        backgrounds.push_back(at(fid, c.seq));
      } else if (c.id == Id::VIEWANIMATION) {
        EXPECT_TRUE(describe(c.params) == "animation{type=2;}" || describe(c.params) == "animation{type=3;}") << fid;
      }
    }
    sequences += static_cast<int>(bySeq.size());
    EXPECT_EQ(first, unusual.count(fid) ? unusual.at(fid) : usual) << fid;
    EXPECT_EQ(bySeq.rbegin()->second, std::vector<Id>{Id::VIEWANIMATION}) << fid << ": the closing fade";
    // Sequence 2 only sets the first cast.
    for (Id id : bySeq[2]) EXPECT_EQ(id, Id::CHARACTER_SET) << fid;
    for (const auto& [seq, ids] : bySeq) {
      if (ids.size() != 2 || seq == 2) continue;
      EXPECT_TRUE((ids == std::vector<Id>{Id::VIEWSETBG, Id::VIEWANIMATION} && fid == "4_4b") ||
                  (ids == std::vector<Id>{Id::PLAYSERIF, Id::CHARACTER_UNSET} && at(fid, seq) == "4_7b#19") ||
                  at(fid, seq) == "4_7#23" || at(fid, seq) == "4_7#24")
          << at(fid, seq) << ": two commands";
    }
  }
  EXPECT_EQ(pauses, (std::vector<std::string>{"4_4#16", "4_8b#16"}));
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"4_4#9", "4_4b#8", "4_4b#15", "4_7#5"}));
  EXPECT_EQ(sequences, 365);
  const std::map<Id, int> expected = {
      {Id::PLAYSERIF, 266},       {Id::CHARACTER_SET, 52}, {Id::VIEWANIMATION, 30},
      {Id::CHARACTER_UNSET, 27},  {Id::VIEWSETBG, 16},     {Id::SOUND_BGM, 12},
      {Id::VIEWSETMAINTITLE, 12}, {Id::VIEWSETTITLE, 12},  {Id::DELAY, 2},
  };
  EXPECT_EQ(totals, expected);
}

// Openings, waits and mid-scene fades, which the rows only count.
TEST(OpeningsAndViewChanges, Chapter5Stages1To6) {
  using Id = STORY_COMMANDID;
  const std::vector<Id> fadeFirst = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::SOUND_BGM, Id::VIEWSETMAINTITLE,
                                     Id::VIEWSETTITLE};
  const std::vector<Id> musicFirst = {Id::VIEWSETBG, Id::SOUND_BGM, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE,
                                      Id::VIEWSETTITLE};
  struct Case {
    std::string fid;
    std::string_view title;
    const std::vector<Id>* opening;
    std::vector<std::string> waits;      // DELAYs of one second
    std::vector<std::string> viewFades;  // VIEWANIMATIONs after the opening, closing one aside
  };
  const Case cases[] = {
      {"5_1", ch5::kStage1Title, &fadeFirst, {"5_1#16"}, {}},
      {"5_1b", ch5::kStage1Title, &fadeFirst, {"5_1b#11"}, {}},
      {"5_2", ch5::kStage2Title, &fadeFirst, {}, {}},
      {"5_2b", ch5::kStage2Title, &fadeFirst, {}, {}},
      {"5_3", ch5::kStage3Title, &fadeFirst, {}, {}},
      {"5_3b", ch5::kStage3Title, &fadeFirst, {}, {}},
      {"5_4", ch5::kStage4Title, &fadeFirst, {}, {"5_4#24 out", "5_4#25 in"}},
      {"5_4b", ch5::kStage4Title, &fadeFirst, {}, {}},
      {"5_5", ch5::kStage5Title, &fadeFirst, {}, {}},
      {"5_5b", ch5::kStage5Title, &musicFirst, {}, {}},
      {"5_6", ch5::kStage6Title, &fadeFirst, {}, {"5_6#20 out", "5_6#21 in over 1s"}},
      {"5_6b", ch5::kStage6Title, &musicFirst, {}, {}},
  };
  for (const auto& c : cases) {
    int n = 0;
    auto view = playScene(c.fid, &n);
    std::vector<RecordedCommand> first;
    std::vector<std::string> waits, fades;
    std::map<int, int> perSeq;
    for (const auto& cmd : view->commands) {
      ++perSeq[cmd.seq];
      if (cmd.seq == 1) {
        first.push_back(cmd);
        continue;
      }
      const auto& a = cmd.params.animation;
      if (cmd.id == Id::DELAY) {
        EXPECT_TRUE(a && a->time == 1.0 && !a->type && !cmd.params.data && !cmd.params.character) << c.fid;
        waits.push_back(at(c.fid, cmd.seq));
      } else if (cmd.id == Id::VIEWANIMATION && cmd.seq != n) {
        ASSERT_TRUE(a && a->type) << c.fid;
        std::string what = at(c.fid, cmd.seq) + (*a->type == 2 ? " in" : " out");
        if (a->time) what += " over " + std::to_string(static_cast<int>(*a->time)) + "s";
        EXPECT_FALSE(cmd.params.data || cmd.params.character) << what;
        fades.push_back(what);
      }
    }
    for (const auto& w : waits) EXPECT_EQ(perSeq[std::stoi(w.substr(w.find('#') + 1))], 1) << w << " stands alone";
    for (const auto& w : fades) EXPECT_EQ(perSeq[std::stoi(w.substr(w.find('#') + 1))], 1) << w << " stands alone";
    EXPECT_EQ(waits, c.waits) << c.fid;
    EXPECT_EQ(fades, c.viewFades) << c.fid;

    ASSERT_EQ(first.size(), 5u) << c.fid;
    std::vector<Id> order;
    for (const auto& cmd : first) order.push_back(cmd.id);
    EXPECT_EQ(order, *c.opening) << c.fid << ": opening order";
    // The opening background carries the filler holding type 0 alone.
    const auto& bg = first[0].params;
    ASSERT_TRUE(bg.character) << c.fid;
    EXPECT_EQ(describe({.character = bg.character}), "character{type=0;}") << c.fid;
    EXPECT_FALSE(bg.animation) << c.fid;
    for (const auto& cmd : first) {
      if (cmd.id == Id::VIEWANIMATION) { EXPECT_TRUE(isFade(cmd.params.animation, 2)) << c.fid; }
      if (cmd.id == Id::VIEWSETMAINTITLE) { EXPECT_EQ(cmd.params.data->text, std::string_view(ch5::kTitle)) << c.fid; }
      if (cmd.id == Id::VIEWSETTITLE) { EXPECT_EQ(cmd.params.data->text, c.title) << c.fid; }
    }
    // The closing fade names no background and takes no time.
    const auto& last = view->commands.back();
    EXPECT_EQ(describe(last.params), "animation{type=3;}") << c.fid;
  }
}

// Openings, sounds beside lines, and the one three-command sequence.
TEST(OpeningsAndViewChanges, Chapter5Stages7To10AndRoute) {
  using Id = STORY_COMMANDID;
  const std::vector<Id> bgFirst = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::SOUND_BGM, Id::VIEWSETMAINTITLE,
                                   Id::VIEWSETTITLE};
  const std::vector<Id> musicFirst = {Id::VIEWSETBG, Id::SOUND_BGM, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE,
                                      Id::VIEWSETTITLE};
  const std::vector<Id> musicLast = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE, Id::VIEWSETTITLE,
                                     Id::SOUND_BGM};
  struct Case {
    std::string place;
    std::vector<Id> ids;
  };
  const std::vector<Case> cases = {
      {"5_7#1", bgFirst},     {"5_7b#1", bgFirst},     {"5_8#1", bgFirst},       {"5_8b#1", bgFirst},
      {"5_9#1", musicFirst},  {"5_9b#1", musicFirst},  {"5_10#1", musicFirst},   {"5_10b#1", musicFirst},
      {"5_1sp#1", bgFirst},   {"5_1bsp#1", musicLast}, {"5_2sp#1", musicLast},   {"5_2bsp#1", musicLast},
      {"5_3sp#1", musicLast}, {"5_3bsp#1", musicLast},
      {"5_8#13", {Id::VIEWANIMATION}},
      {"5_8#14", {Id::VIEWSETBG, Id::VIEWANIMATION}},
      {"5_8b#11", {Id::SOUND_SE, Id::PLAYSERIF}},
      {"5_10b#16", {Id::CHARACTER_UNSET, Id::CHARACTER_UNSET, Id::VIEWANIMATION}},
      {"5_10b#17", {Id::VIEWSETBG, Id::VIEWANIMATION}},
      {"5_10b#18", {Id::SOUND_BGM, Id::PLAYSERIF}},
      {"5_1sp#12", {Id::DELAY}},
      {"5_1sp#18", {Id::DELAY}},
  };
  for (const auto& c : cases) {
    const std::string fid = c.place.substr(0, c.place.find('#'));
    const int seq = std::stoi(c.place.substr(c.place.find('#') + 1));
    auto view = playScene(fid);
    std::vector<Id> ids;
    std::vector<const RecordedCommand*> got;
    for (const auto& r : view->commands)
      if (r.seq == seq) {
        ids.push_back(r.id);
        got.push_back(&r);
      }
    EXPECT_EQ(ids, c.ids) << c.place;
    if (ids != c.ids) continue;
    for (const auto* r : got) {
      const auto& p = r->params;
      if (r->id == Id::DELAY) { EXPECT_TRUE(p.animation && p.animation->time == 1.0 && !p.animation->type) << c.place; }
      if (r->id == Id::VIEWSETBG) {
        // Only the opening backgrounds of the main path carry the filler, and not 5-9's after-battle one.
        const bool filler = seq == 1 && !onRoute(fid) && fid != "5_9b";
        EXPECT_EQ(p.character.has_value(), filler) << c.place;
        if (filler) { EXPECT_EQ(describe({.character = p.character}), "character{type=0;}") << c.place; }
      }
      if (r->id == Id::SOUND_SE) { EXPECT_EQ(p.data->file, std::string_view("s_as_108614")) << c.place; }
      if (r->id == Id::VIEWANIMATION && seq != 1) {
        const bool fadeOut = p.animation && p.animation->type == 3;
        std::optional<std::string_view> file;
        if (p.data) file = p.data->file;
        if (fadeOut) { EXPECT_EQ(file, fid == "5_8" ? "bg_chp005_001_01.png" : "bg_regular_007_01.png") << c.place; }
      }
    }
  }
}

// Openings, closings and the changes of picture in between.
TEST(OpeningsAndViewChanges, Chapter6Stages1To6) {
  const std::map<std::string, std::string_view> titles = {
      {"6_1", ch6::kStage1Title}, {"6_1b", ch6::kStage1Title}, {"6_2", ch6::kStage2Title},
      {"6_2b", ch6::kStage2Title}, {"6_3", ch6::kStage3Title}, {"6_3b", ch6::kStage3Title},
      {"6_4", ch6::kStage4Title}, {"6_4b", ch6::kStage4Title}, {"6_5", ch6::kStage5Title},
      {"6_5b", ch6::kStage5Title}, {"6_6", ch6::kStage6Title}, {"6_6b", ch6::kStage6Title},
  };
  const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWANIMATION,
                                   STORY_COMMANDID::SOUND_BGM, STORY_COMMANDID::VIEWSETMAINTITLE,
                                   STORY_COMMANDID::VIEWSETTITLE};
  const std::string fadeOut = " animation{type=3;}", fadeIn = " animation{type=2;}";
  const std::map<std::string, std::set<std::string>> changes = {
      {"6_1", {"6_1#8" + fadeOut, "6_1#9 data{file=bg_regular_006_01.png;}", "6_1#10" + fadeIn}},
      {"6_2", {"6_2#15" + fadeOut, "6_2#16" + fadeIn}},
      {"6_3", {"6_3#16" + fadeOut, "6_3#17 data{file=bg_chp006_002_01.png;}", "6_3#18" + fadeIn}},
      {"6_4", {"6_4#51" + fadeOut, "6_4#52" + fadeIn}},
      {"6_5",
       {"6_5#34" + fadeOut, "6_5#35 data{file=bg_chp005_001_02.png;}", "6_5#36" + fadeIn, "6_5#43" + fadeOut,
        "6_5#44 data{file=bg_chp006_002_01.png;}", "6_5#45" + fadeIn}},
  };
  for (const auto& fid : kChapter6Stages1To6Scenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    for (const auto& c : view->commands)
      if (c.seq == 1) first.push_back(c);
    ASSERT_EQ(first.size(), 5u) << fid;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    EXPECT_TRUE(first[0].params.character && !first[0].params.character->id && first[0].params.character->type == 0 &&
                !first[0].params.character->pos)
        << fid << ": the filler";
    EXPECT_TRUE(isFade(first[1].params.animation, 2)) << fid;
    EXPECT_EQ(first[3].params.data->text, std::string_view(ch6::kTitle)) << fid;
    EXPECT_EQ(first[4].params.data->text, titles.at(fid)) << fid;

    std::set<std::string> later;  // backgrounds, music and whole-view fades after the opening
    for (const auto& c : view->commands)
      if (c.seq > 1 && (c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::SOUND_BGM ||
                        c.id == STORY_COMMANDID::VIEWANIMATION))
        later.insert(at(fid, c.seq) + " " + describe(c.params));
    std::set<std::string> expected;
    if (auto it = changes.find(fid); it != changes.end()) expected = it->second;
    expected.insert(at(fid, view->commands.back().seq) + fadeOut);
    EXPECT_EQ(later, expected) << fid;
  }
}

// Openings, the changes of picture and music, and the closing fade.
TEST(OpeningsAndViewChanges, Chapter6Stages7To10AndRoute) {
  const std::map<std::string, std::string_view> titles = {
      {"6_7", ch6::kStage7Title},   {"6_7b", ch6::kStage7Title},  {"6_8", ch6::kStage8Title},
      {"6_8b", ch6::kStage8Title},  {"6_9", ch6::kStage9Title},   {"6_9b", ch6::kStage9Title},
      {"6_10", ch6::kStage10Title}, {"6_10b", ch6::kStage10Title}, {"6_1sp", ch6::kSp1Title},
      {"6_1bsp", ch6::kSp1Title},   {"6_2sp", ch6::kSp2Title},    {"6_2bsp", ch6::kSp2Title},
      {"6_3sp", ch6::kSp3Title},    {"6_3bsp", ch6::kSp3Title},
  };
  const std::map<std::string, std::vector<std::string>> changes = {
      {"6_7",
       {"6_7#43 animation{type=3;}", "6_7#44 data{file=bg_chp006_002_02.png;}", "6_7#45 animation{type=2;}",
        "6_7#52 animation{type=3;}", "6_7#53 data{file=bg_chp006_002_01.png;}", "6_7#54 animation{type=2;}"}},
      {"6_9", {"6_9#19 animation{type=3;}", "6_9#20 animation{type=2;}"}},
      {"6_10",
       {"6_10#8 animation{type=3;}", "6_10#9 data{file=bg_regular_006_02.png;}", "6_10#10 animation{type=2;}",
        "6_10#59 animation{type=3;}", "6_10#60 data{file=bg_chp006_001_03.png;}", "6_10#61 animation{type=2;}",
        "6_10#67 animation{type=3;}", "6_10#68 data{file=bg_regular_006_02.png;}", "6_10#69 animation{type=2;}",
        "6_10#84 animation{type=3;}", "6_10#85 data{file=bg_regular_001_03.png;}", "6_10#86 animation{type=2;}",
        "6_10#87 data{file=bgm_start;}"}},
      {"6_1sp",
       {"6_1sp#6 animation{type=3;}", "6_1sp#7 data{file=bg_regular_006_01.png;}", "6_1sp#8 animation{type=2;}"}},
  };
  const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWANIMATION,
                                   STORY_COMMANDID::SOUND_BGM, STORY_COMMANDID::VIEWSETMAINTITLE,
                                   STORY_COMMANDID::VIEWSETTITLE};
  for (const auto& fid : kChapter6Stages7To10Scenes) {
    const bool route = onRoute(fid);
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    std::vector<std::string> later;
    for (const auto& c : view->commands) {
      if (c.seq == 1) first.push_back(c);
      else if (c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::VIEWANIMATION ||
               c.id == STORY_COMMANDID::SOUND_BGM)
        later.push_back(at(fid, c.seq) + " " + describe(c.params));
    }
    ASSERT_EQ(first.size(), 5u) << fid;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    // The main path's opening background carries the filler record; the special route's none.
    EXPECT_EQ(first[0].params.character.has_value(), !route) << fid;
    if (!route) { EXPECT_EQ(describe({.character = first[0].params.character}), "character{type=0;}") << fid; }
    EXPECT_EQ(describe(first[1].params), "animation{type=2;}") << fid;
    EXPECT_EQ(first[3].params.data->text, std::string_view(ch6::kTitle)) << fid;
    EXPECT_EQ(first[4].params.data->text, titles.at(fid)) << fid;

    const int n = view->commands.back().seq;
    auto expected = changes.count(fid) ? changes.at(fid) : std::vector<std::string>{};
    expected.push_back(at(fid, n) + " animation{type=3;}");
    EXPECT_EQ(later, expected) << fid;
  }
}

}  // namespace
}  // namespace coord::testing
