// The opening scenes and the other opening's: what their catalogue rows cannot say. Popups
// and the lines that carry them, the avatar's name before name entry, the open-ended first
// scene of the other opening, the sequences and scenes both versions share, and the
// closing fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "coordscript/story_view.h"
#include "script/text/names.h"
#include "script/text/opening.h"
#include "tests/scene_staging.h"
#include "tests/text_measure.h"

namespace coord::testing {
namespace {

// The order matters, because the popup test compares its list in the order the scenes are played.
// Adding a scene also affects the expected popups and the count of avatar lines.
const std::vector<std::string> kScenes = {"0_1", "0_2", "0_3", "0_3s", "n0_1", "n0_2", "n0_3"};

// A record as text, every key that is present and nothing else, so records compare whole.
std::string describe(STORY_COMMANDID id, const StoryCommandParams& p) {
  // The command id goes in front so that equal records under different commands still differ. The
  // call is qualified because the name describe in this inner namespace hides the one in
  // coord::testing.
  return std::to_string(static_cast<int>(id)) + " " + testing::describe(p);
}

// Groups a scene's commands by sequence number and keeps the order of issue within each sequence,
// so callers can pick a command by its index.
std::map<int, std::vector<RecordedCommand>> bySequence(std::string_view fid) {
  std::map<int, std::vector<RecordedCommand>> out;
  for (const auto& c : playScene(fid)->commands) out[c.seq].push_back(c);
  return out;
}

// Comparing texts instead of records lets a failed check print both sides readably.
std::vector<std::string> describeAll(const std::vector<RecordedCommand>& cmds) {
  std::vector<std::string> out;
  for (const auto& c : cmds) out.push_back(describe(c.id, c.params));
  return out;
}

// ---- popups, and the lines that carry a popup record ----

struct PopupRecord {
  std::string fid;
  int seq;
  STORY_COMMANDID id;
  int id1;
  std::optional<std::string_view> text1;
  std::optional<int> emotion;  // the popup record's own character {emotion}

  // Equality takes in all six fields, so one comparison of two vectors checks content, count and
  // order.
  bool operator==(const PopupRecord&) const = default;
};

// googletest prints records through this operator when the lists differ. A missing text shows as
// "-" and a missing emotion as 0.
std::ostream& operator<<(std::ostream& o, const PopupRecord& r) {
  return o << at(r.fid, r.seq) << " cmd " << static_cast<int>(r.id) << " popup " << r.id1 << " "
           << r.text1.value_or("-") << " emotion " << r.emotion.value_or(0);
}

TEST(OpeningScenes, PopupsReachTheHostWhereAndAsWritten) {
  using enum STORY_COMMANDID;
  // Rows follow the order of kScenes and then the sequence number, since the comparison at the end
  // is ordered.
  const std::vector<PopupRecord> expected = {
      {"0_1", 26, VIEWSHOWPOPUP, 2, std::nullopt, std::nullopt},
      {"0_2", 13, VIEWSHOWPOPUP, 3, "open", std::nullopt},
      {"0_2", 15, VIEWSHOWPOPUP, 3, "close", std::nullopt},
      {"0_3", 6, VIEWSHOWPOPUP, 1, std::nullopt, 1},
      {"0_3s", 3, VIEWSHOWPOPUP, 1, std::nullopt, std::nullopt},
      {"n0_1", 26, VIEWSHOWPOPUP, 2, std::nullopt, std::nullopt},
      {"n0_3", 15, PLAYSERIF, 3, "open", std::nullopt},
      {"n0_3", 17, PLAYSERIF, 3, "close", std::nullopt},
      {"n0_3", 18, VIEWSHOWPOPUP, 1, std::nullopt, 1},
  };
  std::vector<PopupRecord> seen;
  for (const auto& fid : kScenes) {
    for (const auto& c : playScene(fid)->commands) {
      const auto& p = c.params;
      // A command counts when it is a popup command or carries a subparameter. The second half is
      // what catches the two PLAYSERIF lines of n0_3, sequences 15 and 17.
      if (c.id != VIEWSHOWPOPUP && !p.subparameter) continue;
      // The id is asserted here because it is dereferenced when the record is stored below.
      ASSERT_TRUE(p.subparameter && p.subparameter->id1) << at(fid, c.seq) << ": popup without an id";
      std::optional<int> emotion;
      // On a spoken line the character record is the speaker's, so an emotion is taken from popup
      // commands alone.
      if (c.id == VIEWSHOWPOPUP) {
        EXPECT_FALSE(p.data || p.animation) << at(fid, c.seq);
        if (p.character) {
          // The record is compared with one that has emotion 1 and nothing else, so any further
          // key makes the texts differ.
          EXPECT_EQ(describe(c.id, {.character = p.character}), describe(c.id, {.character = StoryCharacter{.emotion = 1}}))
              << at(fid, c.seq) << ": the popup's character record holds the emotion alone";
          emotion = p.character->emotion;
        }
      }
      seen.push_back({fid, c.seq, c.id, *p.subparameter->id1, p.subparameter->text1, emotion});
    }
  }
  EXPECT_EQ(seen, expected);
}

// ---- who speaks, and under which name ----

TEST(OpeningScenes, SpeakersCarryTheirNamesBeforeNameEntry) {
  // The count keeps the avatar checks from passing unnoticed if those lines vanish or lose their
  // speaker id.
  int avatarLines = 0;
  for (const auto& fid : kScenes) {
    for (const auto& c : playScene(fid)->commands) {
      if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
      const auto& ch = c.params.character;
      const std::string where = at(fid, c.seq);
      if (!ch) {
        // Narration here is always a sound text.
        EXPECT_TRUE(c.params.data->text->starts_with("\u2015\u2015")) << where;
        continue;
      }
      // The switch below dereferences the id, so a record without one has to stop the test here.
      ASSERT_TRUE(ch->id) << where;
      EXPECT_FALSE(ch->type) << where;
      switch (*ch->id) {
        case -999:
          ++avatarLines;
          EXPECT_EQ(ch->name, std::string_view(text::kAvatarName)) << where;
          EXPECT_EQ(ch->namepos, 1) << where;
          EXPECT_FALSE(c.params.data->file) << where << ": the avatar is never voiced";
          break;
        case 6:
          EXPECT_EQ(ch->name, std::string_view(text::kName6)) << where;
          break;
        // Two different ids speak under the same unknown name, both at name position 2.
        case 4:
        case 99:
          EXPECT_EQ(ch->name, std::string_view(text::kUnknownName)) << where;
          EXPECT_EQ(ch->namepos, 2) << where;
          break;
        // Any other speaker fails the test, so a new one in these scenes needs a case of its own.
        default:
          ADD_FAILURE() << where << ": speaker " << *ch->id;
      }
    }
  }
  EXPECT_EQ(avatarLines, 42);
}

// Compares the single command of sequence 5 in 0_3 with the single command of sequence 2 in 0_3s:
// the part after the question's first line break must be the whole of the repeated line.
TEST(OpeningScenes, NameEntrySceneRepeatsTheLastRowOfTheQuestion) {
  auto asked = bySequence("0_3")[5];
  auto again = bySequence("0_3s")[2];
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(again.size(), 1u);
  const std::string_view question = *asked[0].params.data->text;
  const std::string_view repeated = *again[0].params.data->text;
  // If the question had no line break, find would give npos, and npos + 1 wraps to 0, so the full
  // question would be compared.
  EXPECT_EQ(question.substr(question.find('\n') + 1), repeated);
  EXPECT_EQ(repeated.find('\n'), std::string_view::npos);
}

// ---- the other opening's first scene, through the runner ----

TEST(OpeningScenes, OtherOpeningHomeSceneWaitsOpenlyAndEndsOnAnOpenLine) {
  // The scene is driven by hand here because the test also looks at view->calls, the calls
  // recorded beside the commands.
  auto view = std::make_shared<RecordingView>("n0_1");
  StoryView_enter(view);
  // The last line is sequence 27, so the loop goes one further to show that finishing 28 adds no
  // command.
  for (long long s = 1; s <= 28; ++s) StoryView_finishSequence(s);

  std::vector<RecordedCommand> at19, last;
  for (const auto& c : view->commands) {
    if (c.seq == 19) at19.push_back(c);
    if (c.seq == 27) last.push_back(c);
  }
  ASSERT_EQ(at19.size(), 1u);
  EXPECT_EQ(at19[0].id, STORY_COMMANDID::DELAY);
  const auto& wait = at19[0].params;
  // With no animation record, the delay carries no time at all.
  EXPECT_FALSE(wait.data || wait.character || wait.animation || wait.subparameter) << "an empty record";

  ASSERT_EQ(last.size(), 1u);
  ASSERT_EQ(last[0].id, STORY_COMMANDID::PLAYSERIF);
  // The flag must be present and false; a missing one would not compare equal.
  EXPECT_EQ(last[0].params.data->afterclose, false);
  EXPECT_FALSE(last[0].params.character->balloon);
  ASSERT_FALSE(view->calls.empty());
  // The story has to end with this call even though the last line stays open.
  EXPECT_EQ(view->calls.back().what, "finishStory");
  EXPECT_EQ(view->commands.back().seq, 27) << "nothing after the last line";
}

// ---- sequences the two versions share ----

struct Shared {
  std::string fid;
  int seq;
  std::string fromFid;
  int fromSeq;
  // Edits a copy of the source sequence into what the other scene should show; null means that the
  // two are the same.
  std::function<void(std::vector<RecordedCommand>&)> change;  // what the copy does differently
};

// Drops the voice file of the first command only, so it suits sequences whose first command is the
// line.
void noVoice(std::vector<RecordedCommand>& cmds) { cmds[0].params.data->file.reset(); }

// Each row takes a sequence of one scene, applies the row's change to it and expects the result in
// another scene. Whatever the change leaves alone must match exactly, so an edit to a shared
// sequence has to be made in both scenes.
TEST(OpeningScenes, OtherOpeningRepeatsTheOpeningWhereItShowsTheSameMoment) {
  std::vector<Shared> table;
  // Together with the next loop this covers sequences 1 to 26 except 19. The test above checks 19
  // and the last line, 27, on their own.
  for (int s : {1, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26})
    table.push_back({"n0_1", s, "0_1", s, nullptr});
  for (int s : {2, 5, 6, 7}) table.push_back({"n0_1", s, "0_1", s, noVoice});
  // From here the numbering shifts by 31: sequence 2 of n0_2 answers to 33 of 0_1, and 8 to 39.
  table.push_back({"n0_2", 2, "0_1", 33, [](auto& c) {
                     c[0].params.character->emotion = 10;
                     c[0].params.character->balloon = 6;
                   }});
  table.push_back({"n0_2", 3, "0_1", 34, [](auto& c) {
                     c[0].params.data->file.reset();
                     c[0].params.data->afterclose = true;
                   }});
  for (int s : {4, 5, 6}) table.push_back({"n0_2", s, "0_1", s + 31, nullptr});
  table.push_back({"n0_2", 7, "0_1", 38, [](auto& c) { c[0].params.data->afterclose = true; }});
  table.push_back({"n0_2", 8, "0_1", 39, nullptr});
  table.push_back({"n0_3", 1, "0_2", 1, nullptr});
  table.push_back({"n0_3", 18, "0_3", 6, nullptr});
  // The name-entry scene opens as the scene before it, under a title of its own.
  table.push_back({"0_3s", 1, "0_3", 1, [](auto& c) { c[2].params.data->text = text::opening::kTitleNameEntry; }});

  // Every scene is played once up front, since many rows read the same ones.
  std::map<std::string, std::map<int, std::vector<RecordedCommand>>> played;
  for (const auto& fid : kScenes) played[fid] = bySequence(fid);
  for (const auto& row : table) {
    // This has to be a copy, or the change would alter the source for later rows.
    auto want = played[row.fromFid][row.fromSeq];
    // Looking up an unknown sequence in the map yields an empty list. Without this check two such
    // lists would compare equal, and a change would index into nothing.
    ASSERT_FALSE(want.empty()) << at(row.fromFid, row.fromSeq);
    if (row.change) row.change(want);
    EXPECT_EQ(describeAll(played[row.fid][row.seq]), describeAll(want))
        << at(row.fid, row.seq) << " against " << at(row.fromFid, row.fromSeq);
  }
}

// ---- the other opening's street and tips scenes, and the closing fades ----

TEST(AlternativeStreetScene, EqualsTheOpeningButForTheAvatarsFirstLine) {
  auto opening = playScene("0_4");
  auto alternative = playScene("n0_5");
  const auto& a = opening->commands;
  const auto& b = alternative->commands;
  // Both lists are walked with one index, so their lengths must agree first.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A shifted sequence would make the remaining comparisons meaningless, so this stops the test,
    // while a differing id or record is only noted.
    ASSERT_EQ(a[i].seq, b[i].seq) << "command " << i;
    EXPECT_EQ(a[i].id, b[i].id) << "#" << a[i].seq;
    if (a[i].seq != 2) {
      EXPECT_EQ(testing::describe(a[i].params), testing::describe(b[i].params)) << "#" << a[i].seq;
    }
  }

  // #2: its own text, and balloon 3 on top of the same record.
  auto second = [](const auto& cmds) {
    auto it = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return c.seq == 2; });
    return *it;
  };
  // Both are copies, so the edits below leave the recorded commands alone.
  RecordedCommand x = second(a), y = second(b);
  ASSERT_EQ(x.id, STORY_COMMANDID::PLAYSERIF);
  // Lengths are counted in code points because a byte count would depend on the encoding.
  EXPECT_EQ(codePoints(*x.params.data->text), 15u);
  EXPECT_EQ(codePoints(*y.params.data->text), 12u);
  EXPECT_FALSE(x.params.character->balloon.has_value());
  EXPECT_EQ(y.params.character->balloon, 3);
  // Once the two known differences are levelled, any other differing key shows up in the last
  // comparison.
  x.params.data->text = y.params.data->text;
  x.params.character->balloon = 3;
  EXPECT_EQ(testing::describe(x.params), testing::describe(y.params));
}

TEST(AlternativeTipsScene, HandsTheHostBothPopupRecords) {
  auto view = playScene("n0_4");
  std::vector<RecordedCommand> carrying;  // every command with a subparameter
  for (const auto& c : view->commands)
    if (c.params.subparameter) carrying.push_back(c);
  // The indexes 0 and 1 below rely on this.
  ASSERT_EQ(carrying.size(), 2u);

  // The avatar's request for tips, a line whose record names popup 1 without an argument.
  EXPECT_EQ(carrying[0].seq, 6);
  EXPECT_EQ(carrying[0].id, STORY_COMMANDID::PLAYSERIF);
  ASSERT_TRUE(carrying[0].params.character);
  EXPECT_EQ(carrying[0].params.character->id, -999);
  // Only the subparameter is described, so the line's own text and speaker stay out of the
  // comparison.
  EXPECT_EQ(testing::describe({.subparameter = carrying[0].params.subparameter}), "subparameter{id1=1;}");

  // Right after it, popup 5 with nothing but its id.
  EXPECT_EQ(carrying[1].seq, 7);
  EXPECT_EQ(carrying[1].id, STORY_COMMANDID::VIEWSHOWPOPUP);
  // The whole record is described here, so any key beside the popup id would fail.
  EXPECT_EQ(testing::describe(carrying[1].params), "subparameter{id1=5;}");
}

TEST(OpeningClosingFades, OnlyOpeningFiveTakesTwoSeconds) {
  const struct {
    const char* fid;
    // Empty means that the closing record must have no time; a time of any value would then fail.
    std::optional<double> time;
  } cases[] = {{"0_4", {}}, {"0_5", 2.0}, {"0_5b", {}}, {"0_6", {}}, {"n0_4", {}}, {"n0_5", {}}};
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    // The fade is expected as the very last command, so anything issued after it breaks this test.
    const auto& last = view->commands.back();
    ASSERT_TRUE(last.params.animation) << c.fid;
    EXPECT_EQ(last.params.animation->type, 3) << c.fid;
    EXPECT_EQ(last.params.animation->time, c.time) << c.fid;
  }
}

}  // namespace
}  // namespace coord::testing
