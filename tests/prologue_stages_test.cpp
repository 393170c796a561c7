// The prologue stage scenes: staging and agreements that their catalogue rows cannot
// express (who stands where, fades on the swaps, balloons, display names, and the texts
// the stage records repeat).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "script/text/names.h"
#include "script/text/prologue.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace text = coord::text;
namespace pro = coord::text::prologue;

const std::vector<std::string> kScenes = {"0_7", "0_7b", "0_8", "0_8b", "0_9", "0_9b", "0_10", "0_10b"};

bool isLine(const RecordedCommand& c) { return c.id == STORY_COMMANDID::PLAYSERIF; }
std::optional<int> speaker(const RecordedCommand& c) {
  if (c.params.character && c.params.character->id) return *c.params.character->id;
  return std::nullopt;
}

// ---- the stage: who stands where ----

struct Standing {
  int id;
  int pos;
  std::optional<int> type;
};

struct StageCase {
  std::string fid;
  std::set<int> lookChanges;  // sequences that set a character already standing (its look only)
  std::vector<Standing> atEnd;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.fid; }

class PrologueStage : public ::testing::TestWithParam<StageCase> {};

// Plays the scene on a model of the stage: nobody is put where someone stands, nobody is
// taken off who is not there, and every speaker stands where its line says.
TEST_P(PrologueStage, KeepsOneCharacterASideAndSpeakersOnStage) {
  const auto& tc = GetParam();
  auto view = playScene(tc.fid);
  Stage stage;
  std::set<int> lookChanges;
  for (const auto& c : view->commands) {
    const std::string here = at(tc.fid, c.seq);
    if (c.id == STORY_COMMANDID::CHARACTER_SET) {
      const auto& ch = *c.params.character;
      ASSERT_TRUE(ch.id && ch.pos) << here;
      if (const Stand* s = stage.find(*ch.id)) {
        // A look change keeps the variant the character came on with.
        EXPECT_EQ(s->pos, *ch.pos) << here << ": set again at another side";
        EXPECT_FALSE(c.params.animation) << here << ": a look change fades";
        lookChanges.insert(c.seq);
        continue;
      }
      for (const auto& [id, s] : stage.standing())
        EXPECT_NE(s.pos, *ch.pos) << here << ": " << *ch.id << " put on " << id;
      stage.set(*ch.id, {*ch.pos, ch.type});
    } else if (c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const auto& ch = *c.params.character;
      ASSERT_TRUE(ch.id) << here;
      const auto gone = stage.unset(*ch.id);
      ASSERT_TRUE(gone) << here << ": " << *ch.id << " taken off but not on stage";
      if (ch.pos) {
        EXPECT_EQ(*ch.pos, gone->pos) << here;
      }
    } else if (isLine(c) && speaker(c)) {
      const auto& ch = *c.params.character;
      const Stand* s = stage.find(*ch.id);
      ASSERT_TRUE(s) << here << ": " << *ch.id << " speaks off stage";
      EXPECT_EQ(ch.pos, s->pos) << here;
      EXPECT_EQ(ch.namepos, s->pos) << here;
      EXPECT_EQ(ch.type, s->type) << here << ": the line shows another look";
    }
  }
  EXPECT_EQ(lookChanges, tc.lookChanges) << tc.fid;
  ASSERT_EQ(stage.standing().size(), tc.atEnd.size()) << tc.fid;
  for (const auto& want : tc.atEnd) {
    const Stand* s = stage.find(want.id);
    ASSERT_TRUE(s) << tc.fid << ": " << want.id << " not on stage at the end";
    EXPECT_EQ(s->pos, want.pos) << tc.fid;
    EXPECT_EQ(s->type, want.type) << tc.fid;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PrologueStage,
    ::testing::Values(StageCase{"0_7", {}, {{-999, 1, {}}, {9, 2, {}}}},
                      StageCase{"0_7b", {}, {{-999, 1, {}}, {9, 2, {}}}},
                      StageCase{"0_8", {}, {{-999, 1, {}}, {10, 2, {}}}},
                      StageCase{"0_8b", {}, {{-999, 1, {}}, {10, 2, {}}}},
                      StageCase{"0_9", {}, {{-999, 1, {}}, {4, 2, 2}}},
                      StageCase{"0_9b", {4}, {{-999, 1, {}}, {4, 2, 2}}},
                      StageCase{"0_10", {}, {{-999, 1, {}}, {4, 2, {}}}},
                      StageCase{"0_10b", {16}, {{-999, 1, {}}, {4, 2, {}}}}),
    [](const auto& p) { return "s" + p.param.fid; });

// ---- fades on the comings and goings ----

// After the opening every entry fades in and every exit fades out, except in these
// sequences, whose CHARACTER_SET / CHARACTER_UNSET records carry no animation at all.
TEST(PrologueStages, EntriesAndExitsFadeExceptWhereTheSceneCutsThem) {
  const std::map<std::string, std::set<int>> unfaded = {
      {"0_7", {4, 5, 11, 12, 14, 15, 18, 19, 22, 23}},
      {"0_7b", {}},
      {"0_8", {8}},
      {"0_8b", {}},
      {"0_9", {4, 7}},  // #4: character 4 leaves at once; #7: the avatar is there at once
      {"0_9b", {4}},
      {"0_10", {}},
      {"0_10b", {16}},
  };
  for (const auto& fid : kScenes) {
    std::set<int> cut;
    for (const auto& c : playScene(fid)->commands) {
      const bool set = c.id == STORY_COMMANDID::CHARACTER_SET, unset = c.id == STORY_COMMANDID::CHARACTER_UNSET;
      if (!set && !unset) continue;
      if (!c.params.animation) {
        if (c.seq > 1) cut.insert(c.seq);
        continue;
      }
      EXPECT_EQ(c.params.animation->type, set ? 2 : 3) << at(fid, c.seq);
      EXPECT_FALSE(c.params.animation->time) << at(fid, c.seq);
    }
    EXPECT_EQ(cut, unfaded.at(fid)) << fid;
  }
}

TEST(PrologueStages, MiruruHandsTheLeftBackToTheAvatarWithinOneSequence) {
  auto view = playScene("0_8");
  std::vector<RecordedCommand> s8;
  for (const auto& c : view->commands)
    if (c.seq == 8) s8.push_back(c);
  ASSERT_EQ(s8.size(), 2u);
  EXPECT_EQ(s8[0].id, STORY_COMMANDID::CHARACTER_UNSET);
  EXPECT_EQ(s8[0].params.character->id, 5);
  EXPECT_EQ(s8[0].params.character->pos, 1);
  EXPECT_EQ(s8[1].id, STORY_COMMANDID::CHARACTER_SET);
  EXPECT_EQ(s8[1].params.character->id, -999);
  EXPECT_EQ(s8[1].params.character->pos, 1);
}

// ---- balloons: afterclose ----

// The balloon closes unless the same speaker's line comes next with only entries and
// exits between; the scenes depart from that in the places listed.
TEST(PrologueStages, AftercloseFollowsTheRuleBarTheListedLines) {
  struct Departure {
    std::string fid;
    int seq;
    std::optional<bool> value;
  };
  const std::vector<Departure> departures = {
      {"0_7", 21, false},       // the avatar's resolve hangs over the swap to Saki
      {"0_10", 44, std::nullopt},
      {"0_10", 57, true},       // Rena's two lines are spoken apart
      {"0_10", 73, false},      // the theme waits for the avatar's answer
  };
  for (const auto& fid : kScenes) {
    const auto cmds = playScene(fid)->commands;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      if (!isLine(cmds[i])) continue;
      std::optional<bool> want = !turnStaysOpen(cmds, i);
      for (const auto& d : departures)
        if (d.fid == fid && d.seq == cmds[i].seq) want = d.value;
      EXPECT_EQ(cmds[i].params.data->afterclose, want) << at(fid, cmds[i].seq);
    }
  }
}

// ---- display names ----

TEST(PrologueStages, EachCharacterKeepsOneNameOnceIntroduced) {
  // Lines up to `unknownUntil` carry "???"; later ones the character's name in that look.
  struct Naming {
    std::string fid;
    int id;
    std::string_view name;
    int unknownUntil = 0;
  };
  const std::vector<Naming> names = {
      {"0_7", 9, text::kName9, 6},           {"0_7", 5, text::kName5},
      {"0_7b", 9, text::kName9},             {"0_7b", 5, text::kName5},
      {"0_8", 10, text::kName10},            {"0_8", 5, text::kName5},
      {"0_8b", 10, text::kName10},           {"0_9", 10, text::kName10},
      {"0_9", 4, text::kName4Disguised},     {"0_9", 5, text::kName5},
      {"0_9b", 4, text::kName4Disguised},    {"0_9b", 5, text::kName5},
      {"0_10", 3, text::kName3, 16},         {"0_10", 4, text::kName4, 49},
      {"0_10", 2, text::kName2, 44},         {"0_10", 1, text::kName1},
      {"0_10b", 1, text::kName1},            {"0_10b", 2, text::kName2},
      {"0_10b", 3, text::kName3},            {"0_10b", 4, text::kName4},
  };
  for (const auto& fid : kScenes) {
    for (const auto& c : playScene(fid)->commands) {
      if (!isLine(c) || !speaker(c)) continue;
      const int id = *speaker(c);
      const auto& name = c.params.character->name;
      if (id == -999) {
        EXPECT_FALSE(name) << at(fid, c.seq) << ": the avatar is named after name entry";
        continue;
      }
      auto it = std::find_if(names.begin(), names.end(), [&](const Naming& n) { return n.fid == fid && n.id == id; });
      ASSERT_NE(it, names.end()) << at(fid, c.seq) << ": unexpected speaker " << id;
      std::string_view want = c.seq <= it->unknownUntil ? std::string_view(text::kUnknownName) : it->name;
      EXPECT_EQ(name, want) << at(fid, c.seq);
    }
  }
}

// ---- what the stage records repeat ----

struct StageTexts {
  std::string before, after;
  std::string_view title;
  int nameLength;
  std::string_view colour, phrase;
  int phraseLength;
  int themeRow;  // 0: the first row, 1: the second
  int rival;
  std::string_view rivalName;
  int rivalNameLength;
  std::optional<int> rivalType;
};

TEST(PrologueStages, TitlesAndThemeLinesAgreeWithTheSharedTexts) {
  const std::vector<StageTexts> stages = {
      {"0_7", "0_7b", pro::kStage1Title, 5, pro::kStage1Colour, pro::kStage1Phrase, 13, 0, 9, text::kName9, 2, {}},
      {"0_8", "0_8b", pro::kStage2Title, 4, pro::kStage2Colour, pro::kStage2Phrase, 10, 0, 10, text::kName10, 2, {}},
      {"0_9", "0_9b", pro::kStage3Title, 4, pro::kStage3Colour, pro::kStage3Phrase, 10, 0, 4, pro::kStage3Rival, 2, 2},
      {"0_10", "0_10b", pro::kStage4Title, 3, pro::kStage4Colour, pro::kStage4Phrase, 8, 1, 4, pro::kStage4Rival, 3, {}},
  };
  EXPECT_EQ(codePointCount(pro::kTitle), 4);
  int label = 0;
  for (const auto& s : stages) {
    ++label;
    const std::string prefix = "0-" + std::to_string(label) + " ";
    ASSERT_TRUE(s.title.starts_with(prefix)) << s.title;
    EXPECT_EQ(codePointCount(s.title.substr(prefix.size())), s.nameLength) << s.title;
    EXPECT_EQ(codePointCount(s.phrase), s.phraseLength) << s.phrase;
    EXPECT_EQ(codePointCount(s.rivalName), s.rivalNameLength) << s.rivalName;
    for (const auto& fid : {s.before, s.after}) {
      std::vector<std::string_view> mains, titles;
      for (const auto& c : playScene(fid)->commands) {
        if (c.id == STORY_COMMANDID::VIEWSETMAINTITLE) mains.push_back(*c.params.data->text);
        if (c.id == STORY_COMMANDID::VIEWSETTITLE) titles.push_back(*c.params.data->text);
      }
      EXPECT_EQ(mains, std::vector<std::string_view>{pro::kTitle.view()}) << fid;
      EXPECT_EQ(titles, std::vector<std::string_view>{s.title}) << fid;
    }
    // The one tagged line of the before-battle scene.
    const std::string tagged = "<" + std::string(s.colour) + ">" + std::string(s.phrase) + "</" + std::string(s.colour) + ">";
    int found = 0;
    for (const auto& c : playScene(s.before)->commands) {
      if (!isLine(c) || c.params.data->text->find('<') == std::string_view::npos) continue;
      ++found;
      const std::string_view t = *c.params.data->text;
      const auto cut = t.find('\n');
      ASSERT_NE(cut, std::string_view::npos) << s.before << ": the theme line has one break";
      const std::string_view row = s.themeRow == 0 ? t.substr(0, cut) : t.substr(cut + 1);
      EXPECT_NE(row.find(tagged), std::string_view::npos) << at(s.before, c.seq) << ": " << t;
      if (s.before == "0_7") {
        EXPECT_TRUE(t.starts_with(tagged)) << t;
      }
      const auto& ch = *c.params.character;
      EXPECT_EQ(ch.id, s.rival) << s.before;
      EXPECT_EQ(ch.name, s.rivalName) << s.before;
      EXPECT_EQ(ch.type, s.rivalType) << s.before;
    }
    EXPECT_EQ(found, 1) << s.before;
  }
}

// Character 4 wears its disguise through stage 0-3 and its own look through 0-4.
TEST(PrologueStages, CharacterFourShowsOneLookPerStage) {
  const std::map<std::string, std::optional<int>> look = {
      {"0_9", 2}, {"0_9b", 2}, {"0_10", std::nullopt}, {"0_10b", std::nullopt}};
  for (const auto& [fid, type] : look) {
    int records = 0;
    for (const auto& c : playScene(fid)->commands) {
      if (!c.params.character || c.params.character->id != 4) continue;
      ++records;
      EXPECT_EQ(c.params.character->type, type) << at(fid, c.seq);
    }
    EXPECT_GT(records, 0) << fid;
  }
}

// ---- the long scene of stage 0-4 ----

TEST(PrologueStages, StageFourOpensWithoutMusicAndEndsOnTheAvatarsAnswer) {
  auto cmds = playScene("0_10")->commands;
  std::vector<STORY_COMMANDID> opening;
  for (const auto& c : cmds)
    if (c.seq == 1) opening.push_back(c.id);
  EXPECT_EQ(opening, (std::vector<STORY_COMMANDID>{STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWSETMAINTITLE,
                                                   STORY_COMMANDID::VIEWSETTITLE, STORY_COMMANDID::CHARACTER_SET,
                                                   STORY_COMMANDID::VIEWANIMATION}));
  auto firstBgm = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return c.id == STORY_COMMANDID::SOUND_BGM; });
  ASSERT_NE(firstBgm, cmds.end());
  EXPECT_EQ(firstBgm->seq, 12);

  // The narration at #10 is a sound text heard on the empty stage.
  auto narration = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return isLine(c) && !c.params.character; });
  ASSERT_NE(narration, cmds.end());
  EXPECT_EQ(narration->seq, 10);
  EXPECT_TRUE(narration->params.data->text->starts_with("\u2015\u2015")) << *narration->params.data->text;
  EXPECT_FALSE(narration->params.data->file);

  // After the theme line (#73): one line by the avatar, then the closing fade alone.
  std::vector<int> after;
  for (const auto& c : cmds)
    if (c.seq > 73) after.push_back(isLine(c) ? *speaker(c) : static_cast<int>(c.id));
  EXPECT_EQ(after, (std::vector<int>{-999, static_cast<int>(STORY_COMMANDID::VIEWANIMATION)}));
}

}  // namespace
}  // namespace coord::testing
