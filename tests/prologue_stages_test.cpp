// The prologue stage scenes: what their catalogue and staging rows cannot express (the
// avatar's swap with Miruru, the texts the stage records repeat, character 4's looks and
// the long scene of stage 0-4).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/text/names.h"
#include "script/text/prologue.h"
#include "tests/scene_staging.h"
#include "tests/text_measure.h"

namespace coord::testing {
namespace {

namespace text = coord::text;
namespace pro = coord::text::prologue;

bool isLine(const RecordedCommand& c) { return c.id == STORY_COMMANDID::PLAYSERIF; }
// Gives nothing for a line without a character record, such as narration, and for a record without
// an id. Check the result before dereferencing it where such lines can occur.
std::optional<int> speaker(const RecordedCommand& c) {
  if (c.params.character && c.params.character->id) return *c.params.character->id;
  return std::nullopt;
}

// ---- the swaps ----

// Miruru steps off the left and the avatar takes it in the same sequence.
TEST(PrologueStages, MiruruHandsTheLeftBackToTheAvatarWithinOneSequence) {
  auto view = playScene("0_8");
  std::vector<RecordedCommand> s8;
  for (const auto& c : view->commands)
    if (c.seq == 8) s8.push_back(c);
  // Exactly two commands, in this order: position 1 is vacated before it is taken again, and no
  // line is spoken in between.
  ASSERT_EQ(s8.size(), 2u);
  EXPECT_EQ(s8[0].id, STORY_COMMANDID::CHARACTER_UNSET);
  EXPECT_EQ(s8[0].params.character->id, 5);
  EXPECT_EQ(s8[0].params.character->pos, 1);
  EXPECT_EQ(s8[1].id, STORY_COMMANDID::CHARACTER_SET);
  EXPECT_EQ(s8[1].params.character->id, -999);
  EXPECT_EQ(s8[1].params.character->pos, 1);
}

// ---- what the stage records repeat ----

struct StageTexts {
  // One stage: the scenes before and after its battle, and the shared texts both must agree with.
  // Lengths are in code points, and nameLength leaves out the stage prefix, so a title made of
  // "0-1 " and five characters has the length 5.
  std::string before, after;
  std::string_view title;
  int nameLength;
  std::string_view colour, phrase;
  int phraseLength;
  int themeRow;  // 0: the first row, 1: the second
  int rival;
  std::string_view rivalName;
  int rivalNameLength;
  // Empty means that the character record must carry no type at all, not that the type goes
  // unchecked.
  std::optional<int> rivalType;
};

// Each stage is checked in two steps. First the shared texts are measured and both of its scenes
// must show the titles; then the scene before the battle is searched for the tagged phrase and its
// speaker.
TEST(PrologueStages, TitlesAndThemeLinesAgreeWithTheSharedTexts) {
  const std::vector<StageTexts> stages = {
      {"0_7", "0_7b", pro::kStage1Title, 5, pro::kStage1Colour, pro::kStage1Phrase, 13, 0, 9, text::kName9, 2, {}},
      {"0_8", "0_8b", pro::kStage2Title, 4, pro::kStage2Colour, pro::kStage2Phrase, 10, 0, 10, text::kName10, 2, {}},
      {"0_9", "0_9b", pro::kStage3Title, 4, pro::kStage3Colour, pro::kStage3Phrase, 10, 0, 4, pro::kStage3Rival, 2, 2},
      {"0_10", "0_10b", pro::kStage4Title, 3, pro::kStage4Colour, pro::kStage4Phrase, 8, 1, 4, pro::kStage4Rival, 3, {}},
  };
  EXPECT_EQ(codePointCount(pro::kTitle), 4);
  // Counts the stages as the loop goes, so the rows above must stay in stage order: the third row
  // has to carry a title that starts with "0-3 ".
  int label = 0;
  for (const auto& s : stages) {
    ++label;
    const std::string prefix = "0-" + std::to_string(label) + " ";
    ASSERT_TRUE(s.title.starts_with(prefix)) << s.title;
    EXPECT_EQ(codePointCount(s.title.substr(prefix.size())), s.nameLength) << s.title;
    EXPECT_EQ(codePointCount(s.phrase), s.phraseLength) << s.phrase;
    EXPECT_EQ(codePointCount(s.rivalName), s.rivalNameLength) << s.rivalName;
    for (const auto& fid : {s.before, s.after}) {
      // Comparing whole lists with a list of one catches a title that is missing, repeated or
      // wrong in a single check.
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
    // Counts the tagged lines, since the checks inside the loop would pass unnoticed if no line
    // had a tag.
    int found = 0;
    for (const auto& c : playScene(s.before)->commands) {
      if (!isLine(c) || c.params.data->text->find('<') == std::string_view::npos) continue;
      ++found;
      const std::string_view t = *c.params.data->text;
      // The break splits the line into its two rows, and themeRow picks the one that must hold the
      // phrase. Stage 0-4 is the only one here with the phrase in its second row.
      const auto cut = t.find('\n');
      ASSERT_NE(cut, std::string_view::npos) << s.before << ": the theme line has one break";
      const std::string_view row = s.themeRow == 0 ? t.substr(0, cut) : t.substr(cut + 1);
      EXPECT_NE(row.find(tagged), std::string_view::npos) << at(s.before, c.seq) << ": " << t;
      // In this scene the phrase must open the line, which is stricter than merely lying within
      // the first row.
      if (s.before == "0_7") {
        EXPECT_TRUE(t.starts_with(tagged)) << t;
      }
      // The theme line belongs to the rival, so id, displayed name and type must all match. Stages
      // 0-3 and 0-4 share id 4 and differ in name and type.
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
  // The expected type of each scene. An empty one requires the type to be absent from every record
  // of character 4, so a disguise left over in stage 0-4 fails.
  const std::map<std::string, std::optional<int>> look = {
      {"0_9", 2}, {"0_9b", 2}, {"0_10", std::nullopt}, {"0_10b", std::nullopt}};
  for (const auto& [fid, type] : look) {
    // Guards against a scene in which character 4 does not appear, where the loop would have
    // checked nothing.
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
  // The commands are copied out of the view, so the iterators taken below do not depend on a
  // handle that ends with this statement.
  auto cmds = playScene("0_10")->commands;
  std::vector<STORY_COMMANDID> opening;
  for (const auto& c : cmds)
    if (c.seq == 1) opening.push_back(c.id);
  // The full list of sequence 1 in order. It holds no SOUND_BGM, and the next check places the
  // first music at sequence 12, after the narration at 10.
  EXPECT_EQ(opening, (std::vector<STORY_COMMANDID>{STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWSETMAINTITLE,
                                                   STORY_COMMANDID::VIEWSETTITLE, STORY_COMMANDID::CHARACTER_SET,
                                                   STORY_COMMANDID::VIEWANIMATION}));
  auto firstBgm = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return c.id == STORY_COMMANDID::SOUND_BGM; });
  ASSERT_NE(firstBgm, cmds.end());
  EXPECT_EQ(firstBgm->seq, 12);

  // The narration at #10 is a sound text heard on the empty stage.
  auto narration = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return isLine(c) && !c.params.character; });
  // Narration is recognised by its missing character record, so this finds the first line that
  // nobody on stage speaks.
  ASSERT_NE(narration, cmds.end());
  EXPECT_EQ(narration->seq, 10);
  EXPECT_TRUE(narration->params.data->text->starts_with("\u2015\u2015")) << *narration->params.data->text;
  EXPECT_FALSE(narration->params.data->file);

  // After the theme line (#73): one line by the avatar, then the closing fade alone.
  std::vector<int> after;
  // Puts two kinds of value into one list: a line is noted by its speaker's id, any other command
  // by its own number. A single comparison then covers both the order and the absence of anything
  // else. A line without a speaker must not occur here, as its id is dereferenced.
  for (const auto& c : cmds)
    if (c.seq > 73) after.push_back(isLine(c) ? *speaker(c) : static_cast<int>(c.id));
  EXPECT_EQ(after, (std::vector<int>{-999, static_cast<int>(STORY_COMMANDID::VIEWANIMATION)}));
}

}  // namespace
}  // namespace coord::testing
