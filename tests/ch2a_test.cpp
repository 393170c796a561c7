// Chapter 2, stages 2-1 to 2-7: the staging the catalogue rows cannot see. Each scene is
// played on a stage model (who stands where, in which variant); every record that leaves
// the usual shape is collected, and the collections must be exactly the known departures.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter2.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch2 = coord::text::chapter2;

// The tests loop over these ids. `last` and `titles` are read with at(), which throws on a missing
// key, so a new id needs a row in both. `twoRows` is walked by its own keys, so a scene left out
// of it is not compared at all.
const std::vector<std::string> kScenes = {"2_1", "2_1b", "2_2", "2_2b", "2_3", "2_3b", "2_4",
                                          "2_4b", "2_5", "2_5b", "2_6", "2_6b", "2_7", "2_7b"};

// The role look and role name a character wears in one stage's pair of scenes.
struct Role {
  int id;
  // Compared with the `type` of the character's entry and exit records; its lines are then held to
  // the type stored at the entry.
  int variant;
  std::string_view name;
};
// The prefix match covers both scenes of a stage: "2_5" and "2_5b" both give id 2 in variant 3.
// "2_1" would match ids such as "2_10" or "2_1sp" as well, so this holds only for ids of the kind
// in kScenes. An empty result means nobody wears a role in that scene.
std::optional<Role> roleOf(const std::string& fid) {
  if (fid.starts_with("2_1")) return Role{3, 2, ch2::kStage1RoleName};
  if (fid.starts_with("2_5")) return Role{2, 3, ch2::kStage5RoleName};
  if (fid.starts_with("2_6")) return Role{1, 3, ch2::kStage6RoleName};
  return std::nullopt;
}

std::string_view ownName(int id) {
  switch (id) {
    case 5: return text::kName5;
    case 15: return text::kName15;
    case 16: return text::kName16;
    case 17: return text::kName17;
    case 18: return text::kName18;
    default: return {};
  }
}

// What a scene shows beyond its catalogue row.
struct Findings {
  // Broken rules, which fail outright. The sets below hold permitted oddities instead, which pass
  // as long as they equal the lists in the tests.
  std::vector<std::string> errors;
  // Entries are places as at() writes them, such as "2_1#12". The sets for entries and exits add
  // the character's id, since one record can move two characters: "2_4b#21 -999" and "2_4b#21 17"
  // stay apart.
  std::set<std::string> linesWithoutPos, linesWithoutNamepos, linesWithoutAfterclose, turnDepartures;
  std::set<std::string> unknownNames, thoughts, soundLines, entryExtras, exitExtras, cutEntries;
  std::set<std::string> twoRows, looseEnds, ideographicSpaces, usernames, rowsOver20;
  std::map<int, int> lastStage;  // id -> pos
};

// Plays one scene and walks its commands in order, keeping `stage` up to date so that each line is
// judged against who stands where at that moment. Problems are stored rather than asserted, so one
// bad record does not hide the later ones.
Findings analyse(const std::string& fid) {
  Findings f;
  const auto role = roleOf(fid);
  auto view = playScene(fid);
  // A reference into `view`, which therefore has to live as long as the loop and the turnStaysOpen
  // calls.
  const auto& cmds = view->commands;
  Stage stage;
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };
  // Empty for everyone without a role. Two empty optionals compare equal, so such a character must
  // carry no type at all, while id 2 in 2_5 must carry exactly 3.
  auto variantOf = [&](int id) { return role && role->id == id ? std::optional<int>(role->variant) : std::nullopt; };

  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      // Without an id there is nobody to put on or take off, so the stage model is left as it was.
      if (!p.character || !p.character->id) {
        fail(c.seq, "a stage change names nobody");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      std::string extras;
      // An entry needs its pos, so pos is an extra only on an exit, as in "2_6#11 1 pos=2".
      if (!entry && ch.pos) extras += " pos=" + std::to_string(*ch.pos);
      // A missing or different variant on an exit is only listed, whereas on an entry it is an
      // error.
      if (!entry && ch.type != variantOf(id)) extras += " without its variant";
      if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
      if (ch.name) extras += " name=" + std::string(*ch.name);
      if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
      if (ch.balloon || ch.itemparts || p.data) extras += " more";
      if (!extras.empty()) (entry ? f.entryExtras : f.exitExtras).insert(here + " " + std::to_string(id) + extras);
      if (entry && ch.type != variantOf(id)) fail(c.seq, "entry variant of " + std::to_string(id));
      // Exits are all cuts; entries fade in or cut.
      if (entry) {
        // No animation means a cut, which is allowed but listed. With an animation, only type 2
        // without a time of its own passes.
        if (!p.animation) f.cutEntries.insert(here + " " + std::to_string(id));
        else if (p.animation->type != 2 || p.animation->time) fail(c.seq, "an entry that does not fade in");
      } else if (p.animation) {
        fail(c.seq, "an exit that fades");
      }
      if (entry) {
        // This and the place check must come before stage.set below, which would otherwise make
        // the newcomer collide with itself.
        if (stage.has(id)) fail(c.seq, "enters while on stage: " + std::to_string(id));
        // Skipping the rest leaves the character unplaced, so its later lines may be reported as
        // spoken off stage too.
        if (!ch.pos) {
          fail(c.seq, "an entry without a place");
          continue;
        }
        if (stage.taken(id, *ch.pos)) fail(c.seq, "place taken for " + std::to_string(id));
        if (*ch.pos != 1 && *ch.pos != 2) fail(c.seq, "odd place");
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        // Id 99 speaks without ever entering; its lines have their own branch further down and
        // skip the stage lookup.
        if (id == 99) fail(c.seq, "the incidental speaker set on stage");
        // Place and variant are kept together, because the lines and the exit that follow are
        // compared with what the entry gave.
        stage.set(id, {*ch.pos, ch.type});
      } else {
        // unset both removes the character and hands back where it stood, so the old place is
        // still there for the check of the exit's pos.
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        // An exit may leave pos out, but one that is given has to be the place of the entry.
        if (ch.pos && *ch.pos != was->pos) fail(c.seq, "leaves from another place: " + std::to_string(id));
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    // A missing text is read as empty, which matches none of the prefix, suffix and search tests
    // below.
    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (p.animation) fail(c.seq, "a line with an animation");
    if (p.data && p.data->file) fail(c.seq, "a stage scene's line with a clip");
    if (!p.data || !p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      // The usual afterclose is the opposite of turnStaysOpen, so equality marks the departure. A
      // turn that should stay open but has afterclose set gives true on both sides and is listed;
      // so does a turn that should close with afterclose unset, as false on both sides.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    if (txt.find('\n') != std::string_view::npos) f.twoRows.insert(here);
    // A trailing line break, ASCII space or ideographic space counts alike.
    if (txt.ends_with("\n") || txt.ends_with(" ") || txt.ends_with("\u3000")) f.looseEnds.insert(here);
    if (txt.find("\u3000") != std::string_view::npos) f.ideographicSpaces.insert(here);
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    // A row longer than 20 is collected instead of failing here, because one known line exceeds
    // the limit.
    if (longestShownRow(txt) > 20) f.rowsOver20.insert(here);
    if (txt.starts_with("――")) f.soundLines.insert(here);
    // A thought opens and closes with full-width parentheses and belongs to the avatar, id -999.
    // 2_5b#10 is exempt from the closing check only, and its own ending is asserted in the text
    // test below.
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）") && here != "2_5b#10") fail(c.seq, "a thought left open");
      if (!p.character || p.character->id != -999) fail(c.seq, "a thought of another speaker");
    }
    // The text checks stand above this exit so that narration is also counted among the two-row,
    // sound and other text collections.
    if (!p.character) continue;  // narration
    const auto& ch = *p.character;
    // A speaker record without an id becomes 0 and normally ends up reported as speaking off
    // stage.
    const int id = ch.id.value_or(0);
    if (id == 99) {
      // Heard, never seen: the id alone, once with the provisional name.
      if (here == "2_1#12" ? ch.name != text::kUnknownName : ch.name.has_value()) fail(c.seq, "id 99's name");
      if (ch.pos || ch.namepos || ch.emotion || ch.balloon || ch.type) fail(c.seq, "id 99's line shape");
      continue;
    }
    // The stand is the one in force at this point of the scene, after every entry and exit played
    // so far.
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // Leaving pos out is a listed habit of some records; giving a wrong one is an error. The name
    // plate below follows the same split.
    if (!ch.pos) f.linesWithoutPos.insert(here);
    else if (*ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    if (!ch.namepos) f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != s->pos) fail(c.seq, "name plate on the wrong side");
    // Compared with the stored entry, not with variantOf, so a wrong entry does not trigger a
    // second error on every line that repeats it.
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    if (ch.balloon && (*ch.balloon < 1 || *ch.balloon > 12)) fail(c.seq, "balloon out of range");
    // The avatar and ids 1 to 5 must carry an emotion on their lines; others, such as 15 or 18,
    // must not. The single exception, 2_6b#8, must have none.
    const bool feels = id == -999 || (id >= 1 && id <= 5);
    if (ch.emotion.has_value() != (feels && here != "2_6b#8")) fail(c.seq, "emotion presence");
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name) {
      // The same record is excused from its emotion above, and it also stands in the lists for
      // missing namepos, missing afterclose, sound lines and odd exits.
      if (here != "2_6b#8") fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      f.unknownNames.insert(here);
    } else if (*ch.name != (role && role->id == id ? role->name : ownName(id))) {
      // In a role's scenes the role name is required: id 3 in 2_1 must show kStage1RoleName, while
      // id 5 in 2_1b must show kName5.
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  // Read after the last command, so it holds whoever no record has taken off.
  f.lastStage = stage.places();
  return f;
}

// The collections are shared by the tests that read them. Only the first test prints `errors`, so
// the others can pass while a scene breaks a stage rule.
const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter2Stages1To7, StageStaysConsistentAndEndsAsCatalogued) {
  // Places by character id. The avatar stays at 1 in every scene, and only 2_6b ends with nobody
  // beside it.
  const std::map<std::string, std::map<int, int>> last = {
      {"2_1", {{-999, 1}, {3, 2}}},   {"2_1b", {{-999, 1}, {5, 2}}}, {"2_2", {{-999, 1}, {15, 2}}},
      {"2_2b", {{-999, 1}, {5, 2}}},  {"2_3", {{-999, 1}, {16, 2}}}, {"2_3b", {{-999, 1}, {5, 2}}},
      {"2_4", {{-999, 1}, {17, 2}}},  {"2_4b", {{-999, 1}, {5, 2}}}, {"2_5", {{-999, 1}, {2, 2}}},
      {"2_5b", {{-999, 1}, {2, 2}}},  {"2_6", {{-999, 1}, {1, 2}}},  {"2_6b", {{-999, 1}}},
      {"2_7", {{-999, 1}, {18, 2}}},  {"2_7b", {{-999, 1}, {18, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    // ADD_FAILURE does not stop the test, so all errors of all scenes are shown in one run.
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter2Stages1To7, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  // Made a std::string so that it can be joined to the literals with +, which a string_view does
  // not offer.
  const std::string miruru(text::kName5);
  struct Case {
    const char* what;
    // A pointer to member lets the one loop at the end compare a different set for each row of the
    // table.
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // The match is exact both ways: a new oddity fails, and so does a listed one that has gone.
  // Since the entries carry record numbers, renumbering a scene's records means updating its
  // entries in every list.
  const std::vector<Case> cases = {
      {"lines without pos",
       &Findings::linesWithoutPos,
       {"2_1#7", "2_1#16", "2_1#17", "2_1#20", "2_1#21", "2_1#23", "2_1#24", "2_1#25", "2_1#27", "2_3b#5",
        "2_3b#8"}},
      {"lines without namepos", &Findings::linesWithoutNamepos, {"2_1#7", "2_1b#7", "2_3b#5", "2_3b#8", "2_6#4",
                                                                 "2_6b#8"}},
      {"lines without afterclose",
       &Findings::linesWithoutAfterclose,
       {"2_1#12", "2_1#13", "2_1b#17", "2_4#27", "2_6#3", "2_6#11", "2_6#12", "2_6b#8", "2_7#3"}},
      // Turns kept open for someone else, and new turns of the same speaker.
      {"turns against the rule",
       &Findings::turnDepartures,
       {"2_1#17", "2_1b#8", "2_2b#8", "2_4#36", "2_1#5", "2_4#35", "2_4b#23", "2_6b#7"}},
      {"lines under \"???\"",
       &Findings::unknownNames,
       {"2_1#16", "2_1#17", "2_2#8", "2_2#10", "2_2#11", "2_3#7", "2_3#9", "2_4#13", "2_4#20", "2_4#23",
        "2_4#29", "2_4#31", "2_4#32", "2_4#35", "2_5#8", "2_6#6", "2_6#7", "2_6#9", "2_7#6", "2_7#8", "2_7#9"}},
      {"thoughts",
       &Findings::thoughts,
       {"2_1#19", "2_2#9", "2_2#16", "2_2b#10", "2_2b#18", "2_3#8", "2_3#14", "2_3b#13", "2_4#26", "2_4#33",
        "2_4b#22", "2_5#5", "2_5#11", "2_5#14", "2_5#19", "2_5b#10", "2_5b#12", "2_6#4", "2_6#26", "2_6#27",
        "2_7#4", "2_7#7", "2_7#18"}},
      {"sound lines",
       &Findings::soundLines,
       {"2_1#13", "2_1b#17", "2_4#11", "2_4#21", "2_4#25", "2_5#27", "2_5b#11", "2_6#3", "2_6#11", "2_6b#8",
        "2_7#3"}},
      {"entries with more than id, pos and variant",
       &Findings::entryExtras,
       {"2_1#15 3 namepos=2 name=??? emotion=10", "2_1b#18 5 emotion=1", "2_2#2 -999 emotion=3",
        "2_4#16 5 name=" + miruru, "2_4#19 17 name=???", "2_5#2 -999 emotion=3", "2_5#7 2 namepos=2",
        "2_6#2 -999 emotion=3"}},
      {"exits with more than id and variant",
       &Findings::exitExtras,
       {"2_4#18 5 name=" + miruru, "2_6#11 1 pos=2", "2_6b#8 1 without its variant"}},
      {"entries by a cut",
       &Findings::cutEntries,
       {"2_4#12 -999", "2_4#16 5", "2_4#19 17", "2_4b#21 -999", "2_4b#21 17", "2_4b#26 5", "2_7b#2 -999",
        "2_7b#2 18"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

TEST(Chapter2Stages1To7, TextsBreakAndEndWhereKnown) {
  using Places = std::set<std::string>;
  // 2_7#8 is missing from the ideographic list below, so its loose end is a line break or an ASCII
  // space.
  EXPECT_EQ(gather(findings(), &Findings::looseEnds), (Places{"2_5#16", "2_7#8"}));
  EXPECT_EQ(gather(findings(), &Findings::ideographicSpaces), (Places{"2_3#8", "2_3#14", "2_5#9", "2_5#16", "2_7#4"}));
  EXPECT_EQ(gather(findings(), &Findings::usernames), (Places{"2_1#3", "2_1b#21", "2_4b#8"}));
  // The one row of 21: the thought after the fade of 2-4's after-battle scene.
  EXPECT_EQ(gather(findings(), &Findings::rowsOver20), (Places{"2_4b#22"}));
  const std::map<std::string, std::vector<int>> twoRows = {
      {"2_1", {4, 5, 6, 7, 8, 16, 17, 20, 24, 27}},
      {"2_1b", {3, 5, 6, 15, 21}},
      {"2_2", {10, 11, 12, 13, 14, 16, 17, 19, 21, 22, 23, 25}},
      {"2_2b", {3, 6, 7, 8, 11, 12, 17, 18}},
      {"2_3", {3, 9, 12, 15, 17, 19, 21, 22}},
      {"2_3b", {4, 5, 6, 7, 12, 13}},
      {"2_4", {4, 5, 13, 20, 22, 29, 30, 31, 34, 36, 38, 39, 41}},
      {"2_4b", {3, 4, 8, 9, 10, 14, 15, 17}},
      {"2_5", {3, 10, 15, 21, 22, 25, 28, 29, 30}},
      {"2_5b", {3, 7, 8, 9, 10}},
      {"2_6", {6, 7, 9, 14, 20, 21, 27, 28}},
      {"2_6b", {2, 4, 5, 7}},
      {"2_7", {8, 9, 11, 16, 18, 21, 23}},
      {"2_7b", {4, 5, 6, 9}},
  };
  // Numbers are turned into places before comparing: 4 under "2_1" becomes "2_1#4". Any text with
  // at least one line break counts.
  for (const auto& [fid, seqs] : twoRows) {
    Places expected;
    for (int s : seqs) expected.insert(at(fid, s));
    EXPECT_EQ(findings().at(fid).twoRows, expected) << fid;
  }
  // The thought of 2_5b#10 closes with an ASCII parenthesis, and 2_2b#17's first row
  // has an ASCII space after its first sentence.
  EXPECT_TRUE(lineText("2_5b", 10).ends_with(")"));
  // Cut at the first line break, so a match in the second row would not count.
  const std::string row = lineText("2_2b", 17).substr(0, lineText("2_2b", 17).find('\n'));
  EXPECT_NE(row.find("\xE3\x80\x82 "), std::string::npos) << row;  // "。 "
}

// The theme lines whose rows the hint lines of 2-1 and 2-2 repeat.
TEST(Chapter2Stages1To7, ThemeLinesAreTheSharedRows) {
  // Full equality, so the line is these two rows with one break between them and nothing before or
  // after.
  EXPECT_EQ(lineText("2_1", 27), std::string(ch2::kStage1ThemeRow1) + "\n" + std::string(ch2::kStage1ThemeRow2));
  EXPECT_EQ(lineText("2_2", 25), std::string(ch2::kStage2ThemeRow1) + "\n" + std::string(ch2::kStage2ThemeRow2));
}

// Openings, mid-scene fades, pauses and backgrounds, which the rows only count.
TEST(Chapter2Stages1To7, OpeningsFadesAndPausesKeepTheirShape) {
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
  for (const auto& fid : kScenes) {
    // Set by playScene and used as the number of the closing record, so the middle is everything
    // from 2 to n - 1.
    int n = 0;
    auto view = playScene(fid, &n);
    std::vector<RecordedCommand> first;
    std::vector<std::string> middle;
    for (const auto& c : view->commands) {
      // Record 1 plays as several commands with the same number; they are kept in playing order
      // for the comparison with `order`.
      if (c.seq == 1) {
        first.push_back(c);
      } else if (c.seq < n && c.id != STORY_COMMANDID::PLAYSERIF && c.id != STORY_COMMANDID::CHARACTER_SET &&
                 c.id != STORY_COMMANDID::CHARACTER_UNSET) {
        // describe prints only the parameters, so the kind is put in front. A command of another
        // kind becomes "OTHER" and fails the comparison instead of passing unseen.
        const char* kind = c.id == STORY_COMMANDID::DELAY           ? "DELAY"
                           : c.id == STORY_COMMANDID::VIEWANIMATION ? "VIEWANIMATION"
                           : c.id == STORY_COMMANDID::VIEWSETBG     ? "VIEWSETBG"
                                                                    : "OTHER";
        middle.push_back("#" + std::to_string(c.seq) + " " + kind + " " + describe(c.params));
      }
    }
    const auto it = middles.find(fid);
    // A scene without a row in `middles` must have nothing of this sort between opening and
    // closing.
    EXPECT_EQ(middle, it == middles.end() ? std::vector<std::string>{} : it->second) << fid;

    std::vector<STORY_COMMANDID> order = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWSETMAINTITLE,
                                          STORY_COMMANDID::VIEWSETTITLE, STORY_COMMANDID::SOUND_BGM,
                                          STORY_COMMANDID::VIEWANIMATION};
    // This scene sets two characters in its opening, after the two titles and before the music,
    // which makes seven commands instead of five.
    if (fid == "2_6b")
      order.insert(order.begin() + 3, {STORY_COMMANDID::CHARACTER_SET, STORY_COMMANDID::CHARACTER_SET});
    // An ASSERT, because the lines below index `first` by position.
    ASSERT_EQ(first.size(), order.size()) << fid;
    for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening " << k;
    const auto& bg = first[0].params;
    EXPECT_FALSE(bg.animation) << fid << ": the opening background does not fade";
    if (fid == "2_4") {
      ASSERT_TRUE(bg.character) << fid;
      // Only the character part is handed to describe, so the background's file name stays out of
      // the comparison.
      EXPECT_EQ(describe({.character = bg.character}), "character{type=0;}") << fid;
    } else {
      EXPECT_FALSE(bg.character) << fid << ": the opening background carries no filler";
    }
    // Positions 1 and 2 hold for 2_6b as well, since its extra entries come after the titles.
    EXPECT_EQ(first[1].params.data->text, std::string_view(ch2::kTitle)) << fid;
    EXPECT_EQ(first[2].params.data->text, titles.at(fid)) << fid;
    // Taken from the back because the last index is 4 in most scenes but 6 in 2_6b.
    EXPECT_EQ(describe(first.back().params), "animation{type=2;}") << fid;
  }
}

}  // namespace
}  // namespace coord::testing
