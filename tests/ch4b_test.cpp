// Chapter 4, stages 4-4 to 4-9: what the catalogue rows cannot see. Each scene is played
// on a stage model (who stands on which side, in which variant); the cast figures, the
// turns and every record that leaves the usual shape are gathered and compared with the
// scenes' known figures and departures.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "script/text/chapter4.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch4 = coord::text::chapter4;

// The third character of each fid is the stage digit. The last test picks the stage title by
// fid[2], so a two-digit stage would not fit.
const std::vector<std::string> kScenes = {"4_4", "4_4b", "4_5", "4_5b", "4_6", "4_6b",
                                          "4_7", "4_7b", "4_8", "4_8b", "4_9", "4_9b"};

// The display name each speaker carries once introduced.
std::string_view ownName(int id) {
  // The id settles the name without the fid, because the rivals 4, 3 and 2 each speak in a single
  // stage here: 4-4, 4-8 and 4-9.
  switch (id) {
    case 5: return text::kName5;
    case 4: return ch4::kStage4RivalName;
    case 30: return text::kName30;
    case 31: return text::kName31;
    case 32: return text::kName32;
    case 3: return ch4::kStage8RivalName;
    case 2: return ch4::kStage9RivalName;
    default: return {};
  }
}

// Only these cast members have an appearance variant here.
bool hasVariant(int id) { return id == 4 || id == 32 || id == 3 || id == 2; }

// Tallies for one speaker in one scene. They are compared as short strings, so the ascending key
// order of the maps is part of the comparison.
struct SpeakerFigures {
  int lines = 0;
  std::map<int, int> emotions;  // 0: no emotion key
  std::map<int, int> balloons;  // seq -> style
};

// errors must stay empty; the rest is compared with fixed figures. openTurns holds bare seqs
// because it is checked scene by scene, while the string sets include the fid because they are
// merged over the scenes first.
struct Findings {
  std::vector<std::string> errors;
  std::map<int, SpeakerFigures> speakers;  // 0: narration
  std::set<int> openTurns;                 // seqs of lines with afterclose false
  std::set<std::string> unknownNames, linesWithoutNamepos, linesWithoutAfterclose, turnDepartures;
  std::set<std::string> fadedEntries, entryEmotions, lookChanges, exitsWithoutPos, stagingWithData;
  std::set<std::string> usernames, usernamesFirst, ideographicEnds, soundLines, unseenSpeaker;
  // Every line lands in one of the two, a line without text in oneRow, so their sum is the number
  // of lines.
  int oneRow = 0, twoRows = 0;
  std::map<int, int> lastStage;  // id -> pos
};

// Replays the stage changes and lines in order and asserts nothing itself; the stage test reports
// the errors. View fades and backgrounds are passed over here and checked in the last test.
Findings analyse(const std::string& fid) {
  Findings f;
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };

  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
    if (entry || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      if (!p.character || !p.character->id) {
        fail(c.seq, "a stage change names nobody");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      if (p.data) f.stagingWithData.insert(here);
      // Checks only whether the key is there. Its value is held against the stage later, on lines
      // and exits.
      if (ch.type.has_value() != hasVariant(id)) fail(c.seq, "variant key of " + std::to_string(id));
      if (ch.namepos || ch.name || ch.balloon) fail(c.seq, "a line key on a stage change");
      if (entry) {
        if (p.animation) {
          // An entry may appear at once or fade in with type 2 and no time. Either is fine, but
          // the fading ones are listed.
          if (p.animation->type != 2 || p.animation->time) fail(c.seq, "an entry with another animation");
          f.fadedEntries.insert(here + " " + std::to_string(id));
        }
        if (ch.emotion) {
          // It names the emotion of that character's next line.
          std::optional<int> next;
          // Stops at the character's first line from here, so later changes of emotion do not
          // matter. If no line follows, next stays empty and the comparison fails: an entry
          // emotion needs a line to announce.
          for (std::size_t j = i + 1; j < cmds.size(); ++j)
            if (cmds[j].id == STORY_COMMANDID::PLAYSERIF && speakerOf(cmds[j].params) == id) {
              next = cmds[j].params.character->emotion;
              break;
            }
          if (next != ch.emotion) fail(c.seq, "entry emotion is not the next line's");
          f.entryEmotions.insert(here + " " + std::to_string(id));
        }
        // pos is optional, and an absent one differs from both 1 and 2. The continue is needed
        // because *ch.pos is read below.
        if (ch.pos != 1 && ch.pos != 2) {
          fail(c.seq, "an entry off the two sides");
          continue;
        }
        // Setting someone who already stands is a change of look and needs the same side and
        // another variant. Character 32 does this at 4_7#53 (type 2) and 4_7#65 (type 1). Whether
        // the side is taken is asked for newcomers alone.
        if (const Stand* s = stage.find(id)) {
          if (s->pos != *ch.pos || s->type == ch.type) fail(c.seq, "enters while on stage");
          f.lookChanges.insert(here + " " + std::to_string(id) + " type" + std::to_string(ch.type.value_or(0)));
        } else if (stage.taken(id, *ch.pos)) {
          fail(c.seq, "side taken for " + std::to_string(id));
        }
        // Done even after a look or side error, so that the lines that follow are compared with
        // the latest entry.
        stage.set(id, {*ch.pos, ch.type});
      } else {
        if (p.animation) fail(c.seq, "an exit with an animation");
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        // A missing side is allowed and collected, as at 4_7b#10; a wrong one is an error.
        if (!ch.pos)
          f.exitsWithoutPos.insert(here);
        else if (*ch.pos != was->pos)
          fail(c.seq, "leaves from another side");
        // Unlike the side, the variant has to be repeated: leaving without the type one stands in
        // is an error.
        if (ch.type != was->type) fail(c.seq, "leaves in another variant");
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    const int speaker = speakerOf(p);
    // The entry is created on first use and counted before the checks, so a line that breaks a
    // rule still shows in the figures, and a speaker missing from the table is noticed as
    // unlisted.
    auto& fig = f.speakers[speaker];
    ++fig.lines;
    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (p.animation) fail(c.seq, "a line with an animation");
    // 4_4#10, one of the sound lines, is the single line allowed to have a clip.
    if (p.data && p.data->file && here != "4_4#10") fail(c.seq, "a line with a clip");

    if (!p.data || !p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      if (!*p.data->afterclose) f.openTurns.insert(c.seq);
      // afterclose should be the opposite of turnStaysOpen, so equal values are the departure.
      // 4_8#21 is one: it is not among the open turns, so its afterclose is true, and its being
      // collected means that turnStaysOpen returned true as well.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }

    if (txt.find('\n') != std::string_view::npos)
      ++f.twoRows;
    else
      ++f.oneRow;
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    // A subset of usernames. 4_8#7 is in the larger set only, as its placeholder comes later in
    // the text.
    if (txt.starts_with("${username}")) f.usernamesFirst.insert(here);
    // U+3000 is the full-width space. Trimming the texts would empty this set.
    if (txt.ends_with("\u3000")) f.ideographicEnds.insert(here);
    if (txt.starts_with("――")) f.soundLines.insert(here);

    // Narration has no character record. It is filed under emotion 0, so its row reads "-x1", and
    // it leaves before the record is read.
    if (!p.character) {
      ++fig.emotions[0];
      continue;  // narration
    }
    const auto& ch = *p.character;
    // 0 stands for a missing key. Speakers 30, 31 and 32 have none on any line, so all their lines
    // are counted there.
    fig.emotions[ch.emotion.value_or(0)]++;
    if (ch.balloon) fig.balloons[c.seq] = *ch.balloon;
    // Id 99 has no place on stage and must not carry pos, namepos, emotion, balloon or type. A
    // name is optional but has to be the unknown one, as at 4_6#16 and 4_6#18; those lines are
    // collected.
    if (speaker == 99) {
      if (stage.has(99)) fail(c.seq, "id 99 on stage");
      if (ch.pos || ch.namepos || ch.emotion || ch.balloon || ch.type) fail(c.seq, "id 99's line shape");
      if (ch.name) {
        if (*ch.name != text::kUnknownName) fail(c.seq, "id 99's display name");
        f.unseenSpeaker.insert(here);
      }
      continue;
    }
    const Stand* s = stage.find(speaker);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(speaker));
      continue;
    }
    // An optional compared with a value: a missing pos is unequal and so an error, while a missing
    // namepos is merely collected below, as at 4_5#3.
    if (ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    if (!ch.namepos)
      f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != s->pos)
      fail(c.seq, "name plate on the other side");
    // Follows the look changes, since stage.set replaced the variant: from 4_7#53 on, character 32
    // has to speak with type 2 until it is set anew.
    if (ch.type != s->type) fail(c.seq, "line variant differs from the stage's");
    if (speaker == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name) {
      fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      f.unknownNames.insert(here);
    } else if (*ch.name != ownName(speaker)) {
      fail(c.seq, "display name of " + std::to_string(speaker));
    }
  }
  // places() gives id and side without the variant, the form in which the expected ends are
  // written.
  f.lastStage = stage.places();
  return f;
}

const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

// "1x1 3x5": emotion value x lines ("-" for lines without one); "4:3 6:3": seq:balloon.
std::string emotionsOf(const SpeakerFigures& s) {
  // The map runs in ascending order, so lines without an emotion come first, as in "-x3 1x3 3x3".
  // tellp() is 0 while nothing has been written, which leaves out the space before the first item.
  std::ostringstream o;
  for (const auto& [e, n] : s.emotions) o << (o.tellp() ? " " : "") << (e ? std::to_string(e) : "-") << 'x' << n;
  return o.str();
}
// A speaker without balloon keys gives an empty string, written "" in the table.
std::string balloonsOf(const SpeakerFigures& s) {
  std::ostringstream o;
  for (const auto& [seq, b] : s.balloons) o << (o.tellp() ? " " : "") << seq << ':' << b;
  return o.str();
}

// The counts in emotions add up to lines: "1x1 3x5 6x1 8x4 10x4" is 1 + 5 + 1 + 4 + 4 = 15.
struct CastRow {
  const char* fid;
  int id;  // 0: narration
  int lines;
  const char* emotions;
  const char* balloons;
};

TEST(Chapter4Middle, CastSpeaksWithTheCataloguedEmotionsAndBalloons) {
  // Rows are for those who speak, not for those who stand: in 4_5b the avatar is on stage at the
  // end but has no line, so it has no row.
  const CastRow rows[] = {
      {"4_4", -999, 15, "1x1 3x5 6x1 8x4 10x4", "4:3 6:3 11:6 20:6 34:6"},
      {"4_4", 5, 2, "8x2", ""},
      {"4_4", 4, 9, "1x1 4x2 6x2 10x1 12x3", "19:8"},
      {"4_4", 99, 2, "-x2", ""},
      {"4_4", 0, 1, "-x1", ""},
      {"4_4b", -999, 5, "1x1 2x2 10x2", ""},
      {"4_4b", 4, 3, "4x2 5x1", ""},
      {"4_4b", 5, 1, "4x1", ""},
      {"4_5", -999, 14, "1x2 3x8 6x2 10x2", "3:5 6:6 11:3 17:3 20:10"},
      {"4_5", 5, 2, "4x1 10x1", "7:6"},
      {"4_5", 30, 19, "-x19", ""},
      {"4_5", 99, 1, "-x1", ""},
      {"4_5b", 30, 3, "-x3", ""},
      {"4_6", -999, 15, "1x1 3x7 6x1 8x2 10x4", "3:3 12:3 15:10 22:6 25:10"},
      {"4_6", 5, 5, "8x2 10x2 15x1", ""},
      {"4_6", 31, 10, "-x10", "30:11"},
      {"4_6", 99, 4, "-x4", ""},
      {"4_6b", -999, 2, "1x1 2x1", ""},
      {"4_6b", 31, 5, "-x5", "3:12"},
      {"4_7", -999, 19, "-x3 1x3 3x3 6x5 8x3 10x2", "57:10"},
      {"4_7", 5, 11, "1x2 6x7 12x2", "3:9 10:10 21:8 36:8"},
      {"4_7", 32, 13, "-x13", "14:6 16:3 18:6 22:2 60:3"},
      {"4_7b", 5, 3, "7x1 12x2", ""},
      {"4_7b", 32, 5, "-x5", "3:8"},
      {"4_7b", -999, 2, "6x2", ""},
      {"4_7b", 99, 1, "-x1", ""},
      {"4_8", -999, 18, "1x3 3x9 4x1 6x3 8x2", "11:10 23:3"},
      {"4_8", 5, 6, "1x1 4x1 7x1 8x2 12x1", "10:7"},
      {"4_8", 3, 11, "1x6 4x2 5x1 18x2", "18:11 22:11"},
      {"4_8", 99, 1, "-x1", ""},
      {"4_8b", -999, 5, "1x1 2x1 3x3", ""},
      {"4_8b", 3, 5, "1x2 4x1 9x2", ""},
      {"4_8b", 5, 1, "1x1", ""},
      {"4_9", -999, 16, "3x7 4x1 6x3 8x1 10x4", "5:10 12:6 26:3 29:6 41:6"},
      {"4_9", 5, 6, "1x1 8x1 10x1 12x2 15x1", "4:8 34:12"},
      {"4_9", 2, 18, "1x9 4x4 5x1 10x1 12x3", "17:5 40:7"},
      {"4_9", 0, 1, "-x1", ""},
      {"4_9b", -999, 2, "1x1 4x1", ""},
      {"4_9b", 2, 4, "1x2 4x2", ""},
  };
  // Remembers which speakers have a row, for the check in the other direction after the loop.
  std::map<std::string, std::set<int>> listed;
  for (const auto& r : rows) {
    listed[r.fid].insert(r.id);
    const auto& sp = findings().at(r.fid).speakers;
    auto it = sp.find(r.id);
    // An ASSERT, because the checks below dereference the iterator. It ends the test, so later
    // rows are not compared in that run.
    ASSERT_NE(it, sp.end()) << r.fid << " speaker " << r.id;
    EXPECT_EQ(it->second.lines, r.lines) << r.fid << " speaker " << r.id;
    EXPECT_EQ(emotionsOf(it->second), r.emotions) << r.fid << " speaker " << r.id;
    EXPECT_EQ(balloonsOf(it->second), r.balloons) << r.fid << " speaker " << r.id;
  }
  // The rows can only show that listed speakers exist; this finds speakers who have lines but no
  // row.
  for (const auto& [fid, f] : findings())
    for (const auto& [id, s] : f.speakers) EXPECT_TRUE(listed[fid].count(id)) << fid << ": unlisted speaker " << id;
}

TEST(Chapter4Middle, TurnsStayOpenExactlyWhereCatalogued) {
  const std::map<std::string, std::set<int>> open = {
      {"4_4", {3, 13, 26, 27, 28, 29, 31, 32, 35}},
      {"4_4b", {3, 5, 9}},
      {"4_5", {12, 14, 19, 21, 22, 24, 28, 29, 32, 35, 38, 39}},
      {"4_5b", {3, 4}},
      {"4_6", {3, 8, 23, 26, 28, 32, 35}},
      {"4_6b", {7, 8}},
      {"4_7", {7, 9, 29, 34, 35, 36, 37, 39, 40, 41, 42, 45, 47, 52, 57, 58, 61}},
      {"4_7b", {4}},
      {"4_8", {5, 9, 18, 25, 28, 30, 37, 42}},
      {"4_8b", {5, 7, 9, 11}},
      {"4_9", {3, 5, 6, 13, 16, 17, 37, 44, 45, 46, 48, 49, 50, 52}},
      {"4_9b", {3, 6}},
  };
  // A line without afterclose is not in openTurns, so this comparison alone would not notice a
  // lost key; the list of lines without afterclose does.
  for (const auto& [fid, f] : findings()) EXPECT_EQ(f.openTurns, open.at(fid)) << fid;
  // 4-8's rival closes a turn and opens a new one in another balloon; its sound line
  // carries no afterclose at all.
  EXPECT_EQ(gather(findings(), &Findings::turnDepartures), std::set<std::string>{"4_8#21"});
  EXPECT_EQ(gather(findings(), &Findings::linesWithoutAfterclose), std::set<std::string>{"4_8#12"});
}

TEST(Chapter4Middle, StageStaysConsistentAndLeavesTheUsualShapeOnlyWhereKnown) {
  // Id to side. In 4_7b the avatar has gone and character 5 is alone on side 1. In 4_8b character
  // 3 leaves side 2 at #13 and 5 takes it at #14.
  const std::map<std::string, std::map<int, int>> last = {
      {"4_4", {{-999, 1}, {4, 2}}},  {"4_4b", {{-999, 1}, {4, 2}}},
      {"4_5", {{-999, 1}, {30, 2}}}, {"4_5b", {{-999, 1}, {30, 2}}},
      {"4_6", {{-999, 1}, {31, 2}}}, {"4_6b", {{-999, 1}, {31, 2}}},
      {"4_7", {{-999, 1}, {32, 2}}}, {"4_7b", {{5, 1}}},
      {"4_8", {{-999, 1}, {3, 2}}},  {"4_8b", {{-999, 1}, {5, 2}}},
      {"4_9", {{-999, 1}, {2, 2}}},  {"4_9b", {{-999, 1}, {2, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
  struct Case {
    const char* what;
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // Exact lists, gathered over all the scenes: a record that regains the usual shape fails the
  // test as a new departure does.
  const std::vector<Case> cases = {
      {"entries that fade in",
       &Findings::fadedEntries,
       {"4_4#2 -999", "4_4#12 5", "4_4#18 4",  "4_5#2 -999",  "4_5#2 5",   "4_5#9 30",  "4_5b#2 -999", "4_5b#2 30",
        "4_6#2 -999", "4_6#2 5",  "4_6#21 31", "4_6b#2 -999", "4_6b#2 31", "4_7#13 32", "4_7b#2 5",    "4_7b#2 32",
        "4_8#2 -999", "4_8#2 5",  "4_8b#14 5", "4_9#2 -999",  "4_9#2 5",   "4_9#10 2"}},
      {"entries with an emotion",
       &Findings::entryEmotions,
       {"4_4#2 -999", "4_4#12 5", "4_4#18 4", "4_6#2 -999", "4_7b#2 5", "4_8#2 -999", "4_8#2 5", "4_9#2 5"}},
      {"look changes", &Findings::lookChanges, {"4_7#53 32 type2", "4_7#65 32 type1"}},
      {"exits without a side", &Findings::exitsWithoutPos, {"4_7b#10"}},
      {"stage changes with line keys", &Findings::stagingWithData, {"4_8b#13", "4_8b#14"}},
      {"lines without a name plate side", &Findings::linesWithoutNamepos, {"4_5#3"}},
      {"lines under \"???\"",
       &Findings::unknownNames,
       {"4_4#19", "4_5#10", "4_5#12", "4_7#14", "4_7#16", "4_7#18", "4_8#18", "4_8#19", "4_9#11"}},
      {"the unseen speaker", &Findings::unseenSpeaker, {"4_6#16", "4_6#18"}},
      {"sound lines",
       &Findings::soundLines,
       {"4_4#5", "4_4#7", "4_4#10", "4_5#5", "4_6#10", "4_6#13", "4_7b#19", "4_8#12", "4_9#28"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
  // The 4-8 exit keeps the keys it was given.
  auto view = playScene("4_8b");
  // describe writes out the whole parameter record, so an extra or lost key shows. The emotion on
  // the exit at #13 is checked here alone, since analyse looks at emotions on entries and lines.
  for (const auto& c : view->commands)
    if (c.seq == 13) {
      EXPECT_EQ(describe(c.params), "data{afterclose=1;}character{id=3;pos=2;emotion=10;type=4;}");
    } else if (c.seq == 14) {
      EXPECT_EQ(describe(c.params), "data{afterclose=0;}character{id=5;pos=2;}animation{type=2;}");
    }
}

TEST(Chapter4Middle, TextsHaveTheirRowsPlaceholdersAndEnds) {
  int one = 0, two = 0;
  for (const auto& [fid, f] : findings()) {
    one += f.oneRow;
    two += f.twoRows;
  }
  // 124 and 142 make 266, the PLAYSERIF total of the last test. A line break added to a one-row
  // text moves it from the first count to the second, while a new line changes the total too.
  EXPECT_EQ(one, 124);
  EXPECT_EQ(two, 142);
  EXPECT_EQ(gather(findings(), &Findings::usernames), (std::set<std::string>{"4_4#13", "4_4b#13", "4_6#5", "4_6#11", "4_6#19",
                                                                 "4_8#7", "4_8#20", "4_8#36", "4_9#3", "4_9#8"}));
  EXPECT_EQ(gather(findings(), &Findings::usernamesFirst),
            (std::set<std::string>{"4_4#13", "4_4b#13", "4_6#5", "4_6#11", "4_6#19", "4_9#3"}));
  EXPECT_EQ(gather(findings(), &Findings::ideographicEnds), (std::set<std::string>{"4_6#29", "4_7#63", "4_9#37"}));
}

// Openings, pauses, mid-scene backgrounds and the command totals, which the rows only count.
TEST(Chapter4Middle, OpeningsPausesAndBackgroundsKeepTheirShape) {
  using Id = STORY_COMMANDID;
  // Ten of the twelve scenes open like this; the two in unusual have the same five commands in
  // another order.
  const std::vector<Id> usual = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::SOUND_BGM, Id::VIEWSETMAINTITLE,
                                 Id::VIEWSETTITLE};
  const std::map<std::string, std::vector<Id>> unusual = {
      {"4_8b", {Id::VIEWSETBG, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE, Id::VIEWSETTITLE, Id::SOUND_BGM}},
      {"4_9b", {Id::VIEWSETBG, Id::SOUND_BGM, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE, Id::VIEWSETTITLE}},
  };
  // Keyed by the stage digit, so a scene and its after-battle scene share a title: "4_7b"[2] is
  // '7'.
  const std::map<char, std::string_view> titles = {{'4', ch4::kStage4Title}, {'5', ch4::kStage5Title},
                                                   {'6', ch4::kStage6Title}, {'7', ch4::kStage7Title},
                                                   {'8', ch4::kStage8Title}, {'9', ch4::kStage9Title}};
  // Totals, sequences, pauses and backgrounds run over all the scenes; first and bySeq start
  // afresh for each one.
  std::map<Id, int> totals;
  int sequences = 0;
  std::vector<std::string> pauses, backgrounds;
  for (const auto& fid : kScenes) {
    auto view = playScene(fid);
    std::vector<Id> first;
    // Ordered by seq, which lets rbegin() below find the closing sequence.
    std::map<int, std::vector<Id>> bySeq;
    for (const auto& c : view->commands) {
      ++totals[c.id];
      bySeq[c.seq].push_back(c.id);
      if (c.seq == 1) {
        first.push_back(c.id);
        if (c.id == Id::VIEWSETBG) {
          const auto& filler = c.params.character;
          // 4_8b opens with no character record; the other scenes have the filler, with type 0 and
          // neither id nor pos.
          if (fid == "4_8b") {
            EXPECT_FALSE(filler) << fid;
          } else {
            EXPECT_TRUE(filler && filler->type == 0 && !filler->id && !filler->pos) << fid << ": the filler";
          }
          EXPECT_FALSE(c.params.animation) << fid;
        }
        if (c.id == Id::VIEWANIMATION) {
          // Comparing the whole description also rules out further keys, such as a time on the
          // opening fade.
          EXPECT_EQ(describe(c.params), "animation{type=2;}") << fid;
        }
        if (c.id == Id::VIEWSETMAINTITLE) {
          EXPECT_EQ(c.params.data->text, std::string_view(ch4::kTitle)) << fid;
        }
        if (c.id == Id::VIEWSETTITLE) {
          EXPECT_EQ(c.params.data->text, titles.at(fid[2])) << fid;
        }
        // The opening is done with here, so its background is not listed among the mid-scene ones,
        // though it is already in totals: 12 openings and 4 later backgrounds make the 16 expected
        // below.
        continue;
      }
      if (c.id == Id::DELAY) {
        EXPECT_EQ(describe(c.params), "animation{time=1;}") << fid;
        pauses.push_back(at(fid, c.seq));
      } else if (c.id == Id::VIEWSETBG) {
        EXPECT_FALSE(c.params.character || c.params.animation) << fid << ": a mid-scene background with more";
        backgrounds.push_back(at(fid, c.seq));
      } else if (c.id == Id::VIEWANIMATION) {
        // Within a scene the view may fade in (2) or out (3), in both cases without a time.
        EXPECT_TRUE(describe(c.params) == "animation{type=2;}" || describe(c.params) == "animation{type=3;}") << fid;
      }
    }
    // Taken before the bySeq[2] below, because operator[] would add an empty entry for a scene
    // without that sequence and raise the count.
    sequences += static_cast<int>(bySeq.size());
    EXPECT_EQ(first, unusual.count(fid) ? unusual.at(fid) : usual) << fid;
    // The last sequence must hold a view animation and nothing else.
    EXPECT_EQ(bySeq.rbegin()->second, std::vector<Id>{Id::VIEWANIMATION}) << fid << ": the closing fade";
    // Sequence 2 only sets the first cast.
    for (Id id : bySeq[2]) EXPECT_EQ(id, Id::CHARACTER_SET) << fid;
    for (const auto& [seq, ids] : bySeq) {
      // Sequence 2 is exempt because it may set two characters at once. Other pairs are known by
      // place: background and fade in 4_4b, a line and an exit at 4_7b#19, and the pairs at 4_7#23
      // and 4_7#24.
      if (ids.size() != 2 || seq == 2) continue;
      EXPECT_TRUE((ids == std::vector<Id>{Id::VIEWSETBG, Id::VIEWANIMATION} && fid == "4_4b") ||
                  (ids == std::vector<Id>{Id::PLAYSERIF, Id::CHARACTER_UNSET} && at(fid, seq) == "4_7b#19") ||
                  at(fid, seq) == "4_7#23" || at(fid, seq) == "4_7#24")
          << at(fid, seq) << ": two commands";
    }
  }
  // The vectors keep the order of kScenes and of the commands, so the order of these entries
  // matters, unlike in the sets above.
  EXPECT_EQ(pauses, (std::vector<std::string>{"4_4#16", "4_8b#16"}));
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"4_4#9", "4_4b#8", "4_4b#15", "4_7#5"}));
  EXPECT_EQ(sequences, 365);
  const std::map<Id, int> expected = {
      {Id::PLAYSERIF, 266},       {Id::CHARACTER_SET, 52}, {Id::VIEWANIMATION, 30},
      {Id::CHARACTER_UNSET, 27},  {Id::VIEWSETBG, 16},     {Id::SOUND_BGM, 12},
      {Id::VIEWSETMAINTITLE, 12}, {Id::VIEWSETTITLE, 12},  {Id::DELAY, 2},
  };
  // Map equality also fails for a kind of command that expected does not list, so a new kind in
  // these scenes needs an entry.
  EXPECT_EQ(totals, expected);
}

}  // namespace
}  // namespace coord::testing
