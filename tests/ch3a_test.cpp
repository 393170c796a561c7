// Chapter 3, stages 3-1 to 3-6: the staging the catalogue rows cannot see. Each scene is
// played on a stage model (who stands where, in which variant); every record that
// leaves the usual shape is collected, and the collections must be exactly the scenes'
// known departures.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter3.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch3 = coord::text::chapter3;

// The strings are the keys of everything below: the findings, the expected last stage and the
// titles. A scene added here also needs a row in the last-stage and title tables, because both are
// read with at(), which throws on a missing key.
const std::vector<std::string> kScenes = {"3_1", "3_1b", "3_2", "3_2b", "3_3", "3_3b",
                                          "3_4", "3_4b", "3_5", "3_5b", "3_6", "3_6b"};

// One display name a character, in both scenes of its stage.
std::string_view displayName(int id) {
  switch (id) {
    case 1: return ch3::kStage4RivalName;
    case 2: return ch3::kStage1RivalName;
    case 4: return ch3::kStage2RivalName;
    case 5: return text::kName5;
    case 21: return ch3::kStage3RivalName;
    case 22: return ch3::kStage5RivalName;
    case 23: return ch3::kStage5AssistantName;
    case 25: return ch3::kStage6RivalName;
    default: return {};
  }
}

// The variants the main stages dress ids 1, 2 and 4 in; id 25 changes its own in 3-6.
std::set<std::optional<int>> variantsOf(const std::string& fid, int id) {
  // The set lists the values a record's type may hold. A set with nullopt means the record must
  // carry no type at all, which is not the same as type 0. So id 25 needs 1 or 2 in 3_6 but no
  // type in 3_6b.
  if (id == 1 || id == 4) return {6};
  if (id == 2) return {5};
  if (id == 25 && fid == "3_6") return {1, 2};
  return {std::nullopt};
}

// Two kinds of result are kept apart. Entries in errors break a rule outright and fail the first
// test one by one, while the string sets hold allowed departures as "3_1#18"-style keys, some with
// a suffix, to be compared with fixed lists.
struct Findings {
  std::vector<std::string> errors;
  std::set<std::string> linesWithoutAfterclose, turnDepartures, offPlace, unknownNames, thoughts, sounds,
      usernames, breakOffs, stagedData, reSets, entryEmotions, laterFades, exitsWithoutPos, crowded;
  // An entry without a variant is stored as 0, so the vector has one element for each placed
  // entry, re-sets included.
  std::vector<int> variants25;  // the variants of id 25's entries, in order
  std::map<int, int> lastStage;
};

// Walks the commands once, in order, and keeps the stage model in step, so each line is judged
// against who stands there at that moment. A broken rule is noted and the walk goes on, which lets
// one run report all the trouble in a scene.
Findings analyse(const std::string& fid) {
  Findings f;
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;
  // perSeq counts commands of every kind and linesPerSeq counts spoken lines alone. The loop at
  // the end compares the two.
  std::map<int, int> perSeq, linesPerSeq;
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };

  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    ++perSeq[c.seq];
    // Entries and exits share the checks on id, variant, fade and data, then part ways. Both must
    // pass through here before a later line is looked at, or the model would lag behind the scene.
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      if (!p.character || !p.character->id) {
        fail(c.seq, "a stage change names nobody");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      if (ch.namepos || ch.name || ch.balloon || ch.itemparts) fail(c.seq, "a stage change with line keys");
      // The one data key a stage change may carry is afterclose. Its value becomes part of the
      // key, as in "3_4b#7 false", so a flipped flag shows up as well as a new one.
      if (p.data) {
        if (p.data->text || p.data->file || !p.data->afterclose) fail(c.seq, "a stage change with more data");
        else f.stagedData.insert(here + (*p.data->afterclose ? " true" : " false"));
      }
      if (!variantsOf(fid, id).count(ch.type)) fail(c.seq, "variant of " + std::to_string(id));
      // Fades belong to entries and must be of type 2. Sequence 2 is where the opening cast comes
      // on: there the fade is required, and from any other sequence it is collected, such as
      // 3_1#8.
      if (p.animation) {
        if (!entry || !isFade(p.animation, 2)) fail(c.seq, "an exit or an odd fade");
        else if (c.seq != 2) f.laterFades.insert(here);
      } else if (entry && c.seq == 2) {
        fail(c.seq, "an opening entry without its fade");
      }
      if (entry) {
        if (ch.emotion) f.entryEmotions.insert(here + " " + std::to_string(id) + " e" + std::to_string(*ch.emotion));
        // Without a place there is nothing to put on the stage, so the model is left alone and
        // later lines of this id may be reported as off stage too.
        if (!ch.pos) {
          fail(c.seq, "an entry without a place");
          continue;
        }
        // Recorded before the re-set branch below, which ends in continue. That is how the two
        // re-sets in 3_6, at 28 and 35, add 2 and 1 after the first entry's 1.
        if (id == 25) f.variants25.push_back(ch.type.value_or(0));
        // A SET for someone already standing counts as a change of variant, not a second entry.
        // The place has to stay the same, and the new type is written into the stand so that later
        // lines and the exit are compared with it.
        if (Stand* s = stage.find(id)) {
          if (s->pos != *ch.pos) fail(c.seq, "moves while set: " + std::to_string(id));
          f.reSets.insert(here);
          s->type = ch.type;
          continue;
        }
        if (stage.taken(id, *ch.pos)) fail(c.seq, "place taken for " + std::to_string(id));
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        stage.set(id, {*ch.pos, ch.type});
      } else {
        // unset hands back the stand the character had, which gives the exit something to be
        // compared with. An exit of someone who is not set has no such stand and ends the checks
        // here.
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        // A missing place and a differing place are both tolerated but go to different
        // collections; a differing variant, checked next, is an error.
        if (!ch.pos) f.exitsWithoutPos.insert(here);
        else if (*ch.pos != was->pos) f.offPlace.insert(here);
        if (ch.type != was->type) fail(c.seq, "leaves in another variant");
        if (ch.emotion) fail(c.seq, "an exit with an emotion");
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    ++linesPerSeq[c.seq];
    // A missing text becomes an empty view, so the prefix and suffix tests below simply do not
    // match.
    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (p.animation) fail(c.seq, "a line with an animation");
    if (!p.data || !p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      // afterclose is expected to be the opposite of turnStaysOpen: true when the turn ends, false
      // when it goes on. Equal values therefore mark a departure, for example a turn closed
      // although the rule would keep it open.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
      if (!p.character || p.character->id != -999) fail(c.seq, "a thought of another speaker");
    }
    // The order matters for a line with the dash at both ends: it counts as a sound line and not
    // as one that breaks off.
    if (txt.starts_with("――")) f.sounds.insert(here);
    else if (txt.ends_with("――")) f.breakOffs.insert(here);
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    if (!p.character) {
      if (!txt.starts_with("――")) fail(c.seq, "narration that is no sound line");
      continue;
    }
    const auto& ch = *p.character;
    const int id = ch.id.value_or(0);
    // Id 99 speaks without standing anywhere. It has to be handled before the stage lookup below,
    // which would report it as off stage.
    if (id == 99) {
      if (ch.pos || ch.namepos || ch.name || ch.emotion || ch.balloon || ch.type) fail(c.seq, "id 99 beyond its id");
      if (stage.has(99)) fail(c.seq, "id 99 on stage");
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // The model does not follow a line's pos: a speaker stays where the entry put them. A line
    // spoken elsewhere is thus collected, and so is a later exit from that other place.
    if (!ch.pos || !ch.namepos) fail(c.seq, "a line without pos or namepos");
    else if (*ch.pos != s->pos) f.offPlace.insert(here);
    // The name plate follows the side the speaker stands on.
    if (ch.namepos && *ch.namepos != (s->pos == 2 ? 2 : 1)) fail(c.seq, "name plate on the wrong side");
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    // The comparison works both ways: the avatar and ids 1 to 6 must have an emotion and all
    // others must not. Id 5 without one fails, and so does id 21 with one.
    if (ch.emotion.has_value() != (id == -999 || (id >= 1 && id <= 6))) fail(c.seq, "emotion presence");
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name) {
      fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      f.unknownNames.insert(here);
    } else if (*ch.name != displayName(id)) {
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  // Unequal counts mean the sequence holds something besides lines. At 3_1#18 a sound line shares
  // its number with the change to bgm_parade.png's counterpart in music, so perSeq is 2 against 1
  // line. Several lines alone under one number would not count as crowded.
  for (const auto& [seq, n] : linesPerSeq)
    if (perSeq[seq] != n) f.crowded.insert(at(fid, seq));
  f.lastStage = stage.places();
  return f;
}

// The tests share these findings by reference, keyed by scene id, so each test can read them
// without playing the scenes itself.
const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter3Early, StageStaysConsistentAndEndsAsCast) {
  // Each row maps id to place for everyone not unset by the last command. The avatar is missing
  // from 3_5b, where 23 holds place 1 instead.
  const std::map<std::string, std::map<int, int>> last = {
      {"3_1", {{-999, 1}, {2, 2}}},  {"3_1b", {{-999, 1}, {5, 2}}}, {"3_2", {{-999, 1}, {4, 2}}},
      {"3_2b", {{-999, 1}, {4, 2}}}, {"3_3", {{-999, 1}, {21, 2}}}, {"3_3b", {{-999, 1}, {5, 2}}},
      {"3_4", {{-999, 1}, {1, 2}}},  {"3_4b", {{-999, 1}, {1, 2}}}, {"3_5", {{-999, 1}, {22, 2}}},
      {"3_5b", {{23, 1}, {22, 2}}},  {"3_6", {{-999, 1}, {25, 2}}}, {"3_6b", {{-999, 1}, {25, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    // ADD_FAILURE does not stop the test, so the errors of all scenes are printed together.
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
  // The mirror girl turns to her second look and back without leaving.
  EXPECT_EQ(findings().at("3_6").variants25, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(findings().at("3_6b").variants25, (std::vector<int>{0}));
}

TEST(Chapter3Early, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  // The pointer to member names the set a row is about, which lets one loop check every
  // collection.
  struct Case {
    const char* what;
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // Expected sets are compared for equality. A new departure fails, and so does a listed one that
  // has gone, so an edit to a scene that moves sequence numbers means updating these rows.
  const std::vector<Case> cases = {
      {"lines without afterclose",
       &Findings::linesWithoutAfterclose,
       {"3_1#18", "3_1#21", "3_1b#9", "3_3#6", "3_3b#10"}},
      {"sound lines", &Findings::sounds, {"3_1#18", "3_1#21", "3_1b#9", "3_3#6", "3_3b#10"}},
      // New turns of the same speaker, and turns kept open for someone else.
      {"turns against the rule",
       &Findings::turnDepartures,
       {"3_1#9", "3_1#25", "3_1#26", "3_2#23", "3_3b#8", "3_4#35", "3_6b#8", "3_6b#13"}},
      // The avatar runs to the middle of the stage for one line and leaves from there.
      {"records away from the speaker's place", &Findings::offPlace, {"3_5#15", "3_5#17"}},
      {"exits without a place", &Findings::exitsWithoutPos, {"3_1b#8"}},
      {"lines under \"???\"", &Findings::unknownNames, {"3_5#12", "3_6#9"}},
      {"thoughts",
       &Findings::thoughts,
       {"3_1#3",  "3_1#4",  "3_1#26", "3_1#34", "3_1b#14", "3_2#12", "3_2#16", "3_2#23", "3_2#28", "3_2b#8",
        "3_3#21", "3_3#36", "3_3#39", "3_3b#6", "3_4#11",  "3_4#19", "3_4#24", "3_4#29", "3_5#16", "3_5#46",
        "3_5#50", "3_5#51", "3_5#52", "3_5b#6", "3_6#11",  "3_6#17", "3_6#18", "3_6#37", "3_6b#8"}},
      {"lines with the player's name", &Findings::usernames, {"3_1#9", "3_3#28", "3_3b#12", "3_4b#8", "3_5#8"}},
      {"lines that break off", &Findings::breakOffs, {"3_6#19"}},
      {"stage changes that close or keep the turn",
       &Findings::stagedData,
       {"3_1b#8 true", "3_1b#10 true", "3_3b#9 true", "3_4b#6 true", "3_4b#7 false", "3_4b#11 false"}},
      {"re-sets of a standing character", &Findings::reSets, {"3_6#28", "3_6#35"}},
      {"entries with an emotion",
       &Findings::entryEmotions,
       {"3_1#2 -999 e3", "3_1#23 2 e18", "3_3#2 -999 e3", "3_4#2 -999 e6", "3_5#2 -999 e10"}},
      {"entries that fade in after the opening",
       &Findings::laterFades,
       {"3_1#8", "3_1#23", "3_1b#10", "3_2#6", "3_3#10", "3_4#16", "3_5#11", "3_6#8"}},
      {"sequences with a line and more", &Findings::crowded, {"3_1#18"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
  // "${username}" twice in Miruru's wake-up call.
  auto view = playScene("3_1");
  // find and rfind differ when the placeholder occurs at least twice. With one occurrence they
  // agree, and with none both are npos, so either case fails.
  for (const auto& c : view->commands)
    if (c.seq == 9) {
      const std::string t(*c.params.data->text);
      EXPECT_NE(t.find("${username}"), t.rfind("${username}")) << t;
    }
}

// Openings, the mid-scene background of 3-1 and the title separators.
TEST(Chapter3Early, OpeningsAndTheBackgroundChangeKeepTheirShape) {
  const std::map<std::string, std::string_view> titles = {
      {"3_1", ch3::kStage1Title}, {"3_1b", ch3::kStage1Title}, {"3_2", ch3::kStage2Title},
      {"3_2b", ch3::kStage2Title}, {"3_3", ch3::kStage3Title}, {"3_3b", ch3::kStage3Title},
      {"3_4", ch3::kStage4Title}, {"3_4b", ch3::kStage4Title}, {"3_5", ch3::kStage5Title},
      {"3_5b", ch3::kStage5Title}, {"3_6", ch3::kStage6Title}, {"3_6b", ch3::kStage6Title},
  };
  const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWANIMATION,
                                   STORY_COMMANDID::VIEWSETMAINTITLE, STORY_COMMANDID::VIEWSETTITLE,
                                   STORY_COMMANDID::SOUND_BGM};
  for (const auto& fid : kScenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    std::vector<std::string> later;  // backgrounds and whole-view fades after the opening
    for (const auto& c : view->commands) {
      // Sequence 1 is the opening and is kept whole for the order check. Of the rest, only
      // backgrounds, view fades and music are kept, in the order they play.
      if (c.seq == 1) first.push_back(c);
      else if (c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::VIEWANIMATION ||
               c.id == STORY_COMMANDID::SOUND_BGM)
        later.push_back(at(fid, c.seq) + " " + describe(c.params));
    }
    // This has to be an ASSERT, since the checks below index first up to 4.
    ASSERT_EQ(first.size(), 5u) << fid;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    // The comparison starts at "character", which leaves out whatever describe prints before it.
    // What remains must be exactly a character with type 0 and no other key.
    EXPECT_EQ(describe(first[0].params).substr(describe(first[0].params).find("character")), "character{type=0;}")
        << fid << ": the filler";
    EXPECT_TRUE(isFade(first[1].params.animation, 2)) << fid;
    EXPECT_EQ(first[2].params.data->text, std::string_view(ch3::kTitle)) << fid;
    EXPECT_EQ(first[3].params.data->text, titles.at(fid)) << fid;
    const std::string title(titles.at(fid));
    // The two checks together demand one kind of separator: the 3_5 titles have the ideographic
    // space U+3000 and no ASCII space, and the other titles the reverse.
    const bool wide = fid.starts_with("3_5");
    EXPECT_EQ(title.find("\u3000") != std::string::npos, wide) << title;
    EXPECT_EQ(title.find(' ') != std::string::npos, !wide) << title;

    const int n = view->commands.back().seq;
    std::vector<std::string> expected;
    // In 3_1 the view fades out at 5, the background is swapped at 6 and the view fades in at 7
    // with new music, so the swap happens while nothing is visible.
    if (fid == "3_1") {
      expected = {"3_1#5 animation{type=3;}", "3_1#6 data{file=bg_chp003_001_01.png;}", "3_1#7 animation{type=2;}",
                  "3_1#7 data{file=bgm_ch_3;}", "3_1#18 data{file=bgm_parade;}"};
    }
    // Each scene must end with a fade-out of type 3 in its last sequence. It is appended last
    // because the vectors are compared in order.
    expected.push_back(at(fid, n) + " animation{type=3;}");
    EXPECT_EQ(later, expected) << fid;
  }
}

// Names that must stay apart for the scenes to read right.
TEST(Chapter3Early, DisplayNamesStayApart) {
  // The string_view casts make these compare the characters, not the addresses of the constants.
  EXPECT_NE(std::string_view(ch3::kStage4RivalName), std::string_view(text::kName1));
  EXPECT_NE(std::string_view(ch3::kStage1RivalName), std::string_view(text::kName2));
  EXPECT_NE(std::string_view(ch3::kStage2RivalName), std::string_view(text::kName4));
  EXPECT_NE(std::string_view(ch3::kStage5RivalName), std::string_view(ch3::kStage5AssistantName));
}

}  // namespace
}  // namespace coord::testing
