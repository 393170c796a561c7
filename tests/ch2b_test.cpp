// Chapter 2 from stage 2-8 to 2-10, and the special route: the staging the catalogue
// rows cannot see. Each scene is played on a stage model (who stands where, in which
// variant); every record that leaves the usual shape is collected, and the collections
// must be exactly the scenes' known departures.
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

// Six stage scenes, then six of the special route. Their order also matters to the last test,
// which joins the mid-scene records of all scenes into one ordered list.
const std::vector<std::string> kScenes = {"2_8",   "2_8b",   "2_9",  "2_9b",   "2_10", "2_10b",
                                          "2_1sp", "2_1bsp", "2_2sp", "2_2bsp", "2_3sp", "2_3bsp"};

// The suffix comes after the "b" of a second scene, so "2_1sp" and "2_1bsp" both count.
bool specialRoute(const std::string& fid) { return fid.ends_with("sp"); }

// The variant a character wears in a scene; the stage scenes show only id 1 in one.
std::optional<int> variantOf(const std::string& fid, int id) {
  // On the special route the variant depends on the id alone: 1 and 4 wear 5, and 2 wears 4.
  // Everyone else, such as id 3 and the avatar, must carry no type.
  if (specialRoute(fid)) {
    if (id == 1 || id == 4) return 5;
    if (id == 2) return 4;
    return std::nullopt;
  }
  // Compared with the whole id, because the two scenes differ: id 1 wears 1 in 2_10 and 4 in
  // 2_10b.
  if (id == 1 && fid == "2_10") return 1;
  if (id == 1 && fid == "2_10b") return 4;
  return std::nullopt;
}

// An id without a case gets an empty name, so a line that shows a name for it is reported. A new
// speaker therefore needs a case here.
std::string_view ownName(int id) {
  switch (id) {
    case 1: return text::kName1;
    case 2: return text::kName2;
    case 3: return text::kName3;
    case 4: return text::kName4;
    case 5: return text::kName5;
    case 19: return text::kName19;
    case 20: return text::kName20;
    default: return {};
  }
}

// What a scene shows beyond its catalogue row.
struct Findings {
  // Hard failures, printed one by one. The sets below are only compared with the known lists, so
  // an oddity belongs there when a scene is meant to have it.
  std::vector<std::string> errors;
  std::set<std::string> linesWithoutPos, linesWithoutNamepos, linesWithoutAfterclose, linesWithoutVariant;
  // Entries by a cut are the ordinary case here, so the ones that fade are collected.
  std::set<std::string> turnDepartures, thoughts, soundLines, usernames, entryExtras, exitExtras, fadeIns;
  std::set<std::string> twoRows, looseEnds, ideographicSpaces, longRows, atCentre;
  std::map<int, int> lastStage;  // id -> pos
};

// Walks one scene's commands in order, with `stage` following the entries and exits, so each line
// is compared with the stand its speaker has at that point. Errors are gathered and the walk goes
// on.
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
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      if (!p.character || !p.character->id) {
        fail(c.seq, "a stage change names nobody");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      std::string extras;
      if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
      if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
      if (ch.name) extras += " name=" + std::string(*ch.name);
      // A missing place is noted for both directions, but only an exit may lack one; an entry
      // without it also fails below.
      if (!ch.pos) extras += " nopos";
      if (ch.balloon || ch.itemparts) extras += " more";
      // describe returns the word and brace too, so the first five characters are dropped and put
      // back after a space: "data{afterclose=1;}" becomes "afterclose=1;}" and then "
      // data{afterclose=1;}".
      if (p.data) extras += " data{" + describe({.data = p.data}).substr(5);
      if (!extras.empty()) (entry ? f.entryExtras : f.exitExtras).insert(here + " " + std::to_string(id) + extras);
      if (entry) {
        // An entry may cut or fade, but a fade must be type 2 with no time of its own.
        if (p.animation && !(p.animation->type == 2 && !p.animation->time)) fail(c.seq, "an entry's odd fade");
        if (p.animation) f.fadeIns.insert(here + " " + std::to_string(id));
        if (ch.type != variantOf(fid, id)) fail(c.seq, "entry variant of " + std::to_string(id));
        if (stage.has(id)) fail(c.seq, "enters while on stage: " + std::to_string(id));
        if (!ch.pos) {
          fail(c.seq, "an entry without a place");
          continue;
        }
        // Asked before stage.set below, while the model still shows the stage as the newcomer
        // finds it.
        if (stage.taken(id, *ch.pos, true)) fail(c.seq, "place taken for " + std::to_string(id));
        // Besides the two sides, 5 is allowed as the centre, and each use of it is collected so
        // that the test can pin down where it happens.
        if (*ch.pos != 1 && *ch.pos != 2 && *ch.pos != 5) fail(c.seq, "odd place");
        if (*ch.pos == 5) f.atCentre.insert(here + " in");
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        // Someone else may stand on the left only while the avatar is off stage at that moment.
        if (id != -999 && *ch.pos == 1 && stage.has(-999)) fail(c.seq, "left taken by the avatar");
        if (ch.namepos && *ch.namepos != *ch.pos) fail(c.seq, "an entry's name plate on the other side");
        // The variant is stored with the place because lines and exits are checked against what
        // the entry gave.
        stage.set(id, {*ch.pos, ch.type});
      } else {
        // Chapter 2 takes everyone off by a cut.
        if (p.animation) fail(c.seq, "an exit that fades");
        // Takes the character off and returns the old stand, which the place and variant checks
        // below still need.
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        if (ch.pos && *ch.pos != was->pos) fail(c.seq, "leaves from another place: " + std::to_string(id));
        // The variant is checked only when the exit also gives a place. An exit by id alone, as
        // 2_10b#10 has for id 1, passes here and shows up as "nopos" instead.
        if (ch.pos && ch.type != was->type) fail(c.seq, "exit variant of " + std::to_string(id));
        // An absent pos never equals 5, so an exit from the centre without a place would not be
        // collected.
        if (ch.pos == 5) f.atCentre.insert(here + " out");
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    // A line without text is treated as empty and so lands in none of the collections that look
    // for a character or prefix.
    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (!p.data || !p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      // Equal values mean a departure, since afterclose is normally the opposite of turnStaysOpen.
      // If the same speaker goes on, the turn should stay open; a set afterclose there gives true
      // on both sides and is listed.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    if (p.animation) fail(c.seq, "a line with an animation");
    if (txt.find('\n') != std::string_view::npos) f.twoRows.insert(here);
    if (txt.ends_with("\n") || txt.ends_with(" ") || txt.ends_with("\u3000")) f.looseEnds.insert(here);
    if (txt.find("\u3000") != std::string_view::npos) f.ideographicSpaces.insert(here);
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    if (longestShownRow(txt) > 20) f.longRows.insert(here);
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      // No scene is excused here: each thought has to end with the full-width parenthesis.
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
      if (!p.character || p.character->id != -999) fail(c.seq, "a thought of another speaker");
    }
    if (txt.starts_with("――")) f.soundLines.insert(here);
    if (!p.character) {
      // These scenes have no narration, so a line without a character is an error. The text
      // collections above have already taken it in by then.
      fail(c.seq, "narration");
      continue;
    }
    const auto& ch = *p.character;
    // A missing id turns into 0, which is then normally reported as speaking off stage.
    const int id = ch.id.value_or(0);
    if (id == 99) {
      // The incidental speaker is a sound off stage, given by its id alone.
      if (stage.has(99) || ch.pos || ch.namepos || ch.name || ch.emotion || ch.balloon || ch.type)
        fail(c.seq, "id 99's line shape");
      if (!txt.starts_with("――")) fail(c.seq, "id 99 not as a sound");
      if (p.data && p.data->file) fail(c.seq, "a sound line with a clip");
      // The stage lookup below would report id 99 as off stage, which is exactly where it belongs.
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // A missing place is collected, and its expected list is empty, so in effect every line of a
    // cast member or the avatar has to give one.
    if (!ch.pos) f.linesWithoutPos.insert(here);
    else if (*ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    if (ch.pos == 5) f.atCentre.insert(here);
    // A name plate has only two sides: 2 for a speaker at 2, and 1 for a speaker at 1 or at the
    // centre. A line spoken from 5, such as 2_9#7, therefore needs namepos 1.
    if (!ch.namepos) f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != (s->pos == 2 ? 2 : 1)) fail(c.seq, "name plate on the wrong side");
    // Leaving the variant out is a listed departure. Giving another one, or giving one when the
    // entry had none, is an error.
    if (ch.type != s->type) {
      if (!ch.type) f.linesWithoutVariant.insert(here);
      else fail(c.seq, "line variant differs from the entry's");
    }
    // Emotion must be present for the avatar and ids 1 to 5 and absent for others such as 19 and
    // 20, with no exceptions.
    if (ch.emotion.has_value() != (id == -999 || (id >= 1 && id <= 5))) fail(c.seq, "emotion presence");
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name || *ch.name != ownName(id)) {
      // There is no allowance for a provisional or missing name: each cast line shows the
      // speaker's own.
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  // Whoever has not been taken off by the last command is still in here.
  f.lastStage = stage.places();
  return f;
}

// Both the error report and the list comparisons read this result, so a change to analyse touches
// all the tests that call it.
const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter2Later, StageStaysConsistentAndEndsAsCatalogued) {
  // The right side is empty only at the end of 2_10b. The map is read with at(), so each scene in
  // kScenes needs a row.
  const std::map<std::string, std::map<int, int>> last = {
      {"2_8", {{-999, 1}, {19, 2}}},   {"2_8b", {{-999, 1}, {5, 2}}},   {"2_9", {{-999, 1}, {20, 2}}},
      {"2_9b", {{-999, 1}, {20, 2}}},  {"2_10", {{-999, 1}, {1, 2}}},   {"2_10b", {{-999, 1}}},
      {"2_1sp", {{-999, 1}, {4, 2}}},  {"2_1bsp", {{-999, 1}, {1, 2}}}, {"2_2sp", {{-999, 1}, {2, 2}}},
      {"2_2bsp", {{-999, 1}, {1, 2}}}, {"2_3sp", {{-999, 1}, {1, 2}}},  {"2_3bsp", {{-999, 1}, {4, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter2Later, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  using Places = std::set<std::string>;
  // Turned into std::string because a string_view cannot be joined to a literal with +.
  const std::string n1 = std::string(text::kName1), n2 = std::string(text::kName2), n3 = std::string(text::kName3);
  struct Case {
    const char* what;
    Places Findings::*field;
    Places expected;
  };
  // Each list must match exactly, so a departure that disappears fails just like a new one. Ids
  // follow the place where one record moves two characters, as in "2_1sp#55 -999" and "2_1sp#55
  // 3". The centre list reads as one visit: in at 2_9#6, lines at 7 to 9, out at 10.
  const std::vector<Case> cases = {
      {"lines without pos", &Findings::linesWithoutPos, {}},
      {"lines without namepos",
       &Findings::linesWithoutNamepos,
       {"2_1bsp#10", "2_1bsp#12", "2_2bsp#4", "2_3sp#3", "2_3sp#6"}},
      {"lines without afterclose",
       &Findings::linesWithoutAfterclose,
       {"2_9#3", "2_1sp#6", "2_2bsp#3", "2_2bsp#4", "2_2bsp#5", "2_2bsp#8", "2_2bsp#9", "2_2bsp#10", "2_3bsp#23",
        "2_3bsp#24"}},
      {"lines of id 1 without its variant",
       &Findings::linesWithoutVariant,
       {"2_10#16", "2_10#18", "2_10#22", "2_10#24", "2_10#25"}},
      // A turn closed although the same speaker goes on, or kept open for another.
      {"turns against the rule", &Findings::turnDepartures, {"2_10#14", "2_1sp#87", "2_3sp#4"}},
      {"thoughts",
       &Findings::thoughts,
       {"2_8b#6",   "2_8b#7",  "2_8b#8",  "2_9#3",   "2_9#12",  "2_9#22",  "2_9b#11", "2_9b#17", "2_10#4",
        "2_10#5",   "2_10#11", "2_10#12", "2_10#13", "2_10#14", "2_10#17", "2_10#20", "2_10b#4", "2_10b#8",
        "2_10b#12", "2_10b#13", "2_10b#14", "2_1sp#78", "2_1sp#79", "2_2sp#29", "2_3sp#16", "2_3sp#21",
        "2_3sp#22", "2_3bsp#23", "2_3bsp#24"}},
      {"sound lines", &Findings::soundLines, {"2_1sp#6", "2_3bsp#11"}},
      {"lines passing the player's name on", &Findings::usernames, {"2_8b#12", "2_9#13"}},
      {"the centre of the stage",
       &Findings::atCentre,
       {"2_9#6 in", "2_9#7", "2_9#8", "2_9#9", "2_9#10 out"}},
      {"entries with more than id, pos and variant",
       &Findings::entryExtras,
       {"2_8#8 19 namepos=2 name=" + std::string(text::kName19), "2_9#2 -999 emotion=3",
        "2_10#2 -999 emotion=3", "2_10#6 1 name=" + n1, "2_10b#3 -999 emotion=2", "2_1sp#9 -999 emotion=3",
        "2_1sp#18 3 namepos=2 name=" + n3, "2_1sp#55 -999 emotion=10", "2_1sp#55 3 emotion=1",
        "2_2bsp#2 -999 namepos=1", "2_3sp#2 -999 emotion=10", "2_3sp#46 -999 emotion=1",
        "2_3bsp#2 -999 emotion=2"}},
      {"exits with more than id, pos and variant",
       &Findings::exitExtras,
       {"2_9b#8 20 data{afterclose=1;}", "2_10b#10 1 nopos", "2_1sp#17 2 namepos=2 name=" + n2}},
      {"entries that fade in",
       &Findings::fadeIns,
       {"2_8#8 19",     "2_8#27 5",     "2_8#34 19",    "2_8b#2 -999",  "2_8b#2 19",    "2_8b#11 5",
        "2_9#2 -999",   "2_9#6 20",     "2_10#6 1",     "2_1sp#2 -999", "2_1sp#2 3",    "2_1sp#29 -999",
        "2_1sp#29 2",   "2_1sp#55 -999", "2_1sp#55 3",  "2_1sp#60 2",   "2_1sp#60 4",   "2_2sp#2 3",
        "2_2sp#2 2",    "2_2bsp#2 -999", "2_2bsp#2 2",  "2_3sp#2 -999", "2_3sp#2 1",    "2_3sp#8 4",
        "2_3sp#8 3",    "2_3bsp#2 -999", "2_3bsp#2 1"}},
  };
  // `what` names the failing list, since the sets alone do not say which rule they belong to.
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

TEST(Chapter2Later, TextsBreakAndEndWhereKnown) {
  EXPECT_EQ(gather(findings(), &Findings::looseEnds), (std::set<std::string>{"2_9b#18"}));
  EXPECT_EQ(gather(findings(), &Findings::ideographicSpaces), (std::set<std::string>{"2_9b#18", "2_3sp#30"}));
  // The one row of 21 characters; every other row keeps to 20.
  EXPECT_EQ(gather(findings(), &Findings::longRows), (std::set<std::string>{"2_9b#3"}));
  // The empty row for 2_1bsp is deliberate data: the loop walks this map, so the row is what makes
  // the test require that the scene has no line break.
  const std::map<std::string, std::set<int>> twoRows = {
      {"2_8", {4, 5, 11, 13, 15, 16, 17, 19, 20, 21, 22, 23, 24, 29, 31, 35, 36}},
      {"2_8b", {5, 6, 7, 8, 12}},
      {"2_9", {8, 9, 12, 13, 19, 20, 21, 22, 24, 26, 29, 30}},
      {"2_9b", {4, 7, 11, 17, 18}},
      {"2_10", {4, 5, 8, 11, 12, 14, 15, 22}},
      {"2_10b", {13}},
      {"2_1sp", {11, 12, 16, 30, 33, 46, 50, 51, 53, 57, 58, 62, 66, 68, 78, 79, 82, 87}},
      {"2_1bsp", {}},
      {"2_2sp", {4, 9, 10, 15, 16, 19, 20, 24, 25, 30, 33}},
      {"2_2bsp", {3, 5, 9}},
      {"2_3sp", {3, 4, 6, 9, 10, 12, 17, 21, 29, 33, 40, 41, 50, 52}},
      {"2_3bsp", {7, 16, 17, 19, 23, 24, 27, 28}},
  };
  for (const auto& [fid, seqs] : twoRows) {
    std::set<std::string> expected;
    // Record numbers become full places here, so 13 under "2_10b" is compared as "2_10b#13".
    for (int s : seqs) expected.insert(at(fid, s));
    EXPECT_EQ(findings().at(fid).twoRows, expected) << fid;
  }
}

// Where the theme phrase stands in each theme line, and the ideographic space of 2_3sp#30.
TEST(Chapter2Later, ThemeLinesPlaceTheirPhrase) {
  // OpensRow1Alone means the phrase is the whole first row, OpensRow1 that it begins a line of a
  // single row, and OpensRow2 that it begins the second row.
  enum Place { OpensRow1Alone, OpensRow1, OpensRow2 };
  struct Case {
    std::string fid;
    int seq;
    // Holds the phrase together with its colour markup, so a line with the right words in another
    // colour does not match.
    std::string_view tagged;
    Place place;
  };
  const Case cases[] = {
      {"2_8", 36, text::tagged<ch2::kStage8Colour, ch2::kStage8Phrase>, OpensRow2},
      {"2_9", 30, text::tagged<ch2::kStage9Colour, ch2::kStage9Phrase>, OpensRow1Alone},
      {"2_10", 25, text::tagged<ch2::kStage10Colour, ch2::kStage10Phrase>, OpensRow1},
      {"2_1sp", 93, text::tagged<ch2::kSp1Colour, ch2::kSp1Phrase>, OpensRow1},
      {"2_2sp", 33, text::tagged<ch2::kSp2Colour, ch2::kSp2Phrase>, OpensRow2},
      {"2_3sp", 52, text::tagged<ch2::kSp3Colour, ch2::kSp3Phrase>, OpensRow1Alone},
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    std::optional<std::string_view> text;
    // One record number can cover several commands, so the kind is checked as well, and the ASSERT
    // below catches a number that holds no line.
    for (const auto& cmd : view->commands)
      if (cmd.seq == c.seq && cmd.id == STORY_COMMANDID::PLAYSERIF) text = cmd.params.data->text;
    ASSERT_TRUE(text) << c.fid;
    const auto cut = text->find('\n');
    // Without a line break `cut` is npos, and substr then returns the whole text.
    const std::string_view row1 = text->substr(0, cut);
    switch (c.place) {
      case OpensRow1Alone: EXPECT_EQ(row1, c.tagged) << c.fid; break;
      case OpensRow1:
        EXPECT_EQ(cut, std::string_view::npos) << c.fid << ": one row";
        EXPECT_TRUE(text->starts_with(c.tagged)) << c.fid;
        break;
      case OpensRow2:
        // Stops before cut + 1 is used: npos + 1 wraps round to 0, and the check would then look
        // at the first row.
        ASSERT_NE(cut, std::string_view::npos) << c.fid;
        EXPECT_TRUE(text->substr(cut + 1).starts_with(c.tagged)) << c.fid;
        break;
    }
  }
  auto view = playScene("2_3sp");
  for (const auto& cmd : view->commands)
    if (cmd.seq == 30 && cmd.id == STORY_COMMANDID::PLAYSERIF) {
      const std::string_view t = *cmd.params.data->text;
      const auto space = t.find("\u3000");
      ASSERT_NE(space, std::string_view::npos);
      // find gives an offset in bytes, and a Japanese character takes three of them in UTF-8.
      // Counting code points turns an offset of 3 into the 1 expected here.
      EXPECT_EQ(codePoints(t.substr(0, space)), 1u) << "2_3sp#30: the space follows the first character";
    }
}

// Openings, pauses and the view's fades inside a scene, which the rows only count.
TEST(Chapter2Later, OpeningsPausesAndViewFadesKeepTheirShape) {
  const std::map<std::string, std::string_view> titles = {
      {"2_8", ch2::kStage8Title},   {"2_8b", ch2::kStage8Title},   {"2_9", ch2::kStage9Title},
      {"2_9b", ch2::kStage9Title},  {"2_10", ch2::kStage10Title},  {"2_10b", ch2::kStage10Title},
      {"2_1sp", ch2::kSp1Title},    {"2_1bsp", ch2::kSp1Title},    {"2_2sp", ch2::kSp2Title},
      {"2_2bsp", ch2::kSp2Title},   {"2_3sp", ch2::kSp3Title},     {"2_3bsp", ch2::kSp3Title},
  };
  // One list for all scenes, compared as a vector, so the order of play counts as well as the
  // content.
  std::vector<std::string> midScene;
  for (const auto& fid : kScenes) {
    int n = 0;
    auto view = playScene(fid, &n);
    std::vector<std::string> opening;
    for (const auto& c : view->commands) {
      // The opening of 2_10b is spread over records 1 and 2; both are joined so that the same five
      // positions can be checked for every scene.
      const bool openingSeq = c.seq == 1 || (fid == "2_10b" && c.seq == 2);
      if (openingSeq) {
        opening.push_back(describe(c.params));
        continue;
      }
      // Record n is the closing, which is kept out of the mid-scene list.
      if (c.seq == n) continue;
      // Lines and stage changes are passed over because analyse already covers them.
      if (c.id == STORY_COMMANDID::VIEWANIMATION || c.id == STORY_COMMANDID::DELAY ||
          c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::SOUND_BGM)
        midScene.push_back(at(fid, c.seq) + " " + describe(c.params));
    }
    const std::string title = "data{text=" + std::string(titles.at(fid)) + ";}";
    const std::string main = "data{text=" + std::string(ch2::kTitle) + ";}";
    // Only 2_1sp has an opening background that fades. describe prints the animation after the
    // data, so it is expected at the very end of the string.
    const std::string bgRecord = std::string(fid == "2_1sp" ? "animation{type=2;}" : "");
    // The order is background, main title, stage title, music and view fade. An additional command
    // in the opening, such as an entry, makes the count wrong and stops the test before the
    // indexing below.
    ASSERT_EQ(opening.size(), 5u) << fid;
    // The exact file name is left open; only its prefix and the shape of the record are checked.
    EXPECT_TRUE(opening[0].starts_with("data{file=bg_") && opening[0].ends_with(";}" + bgRecord)) << opening[0];
    EXPECT_EQ(opening[0].find("character"), std::string::npos) << fid << ": no filler record";
    EXPECT_EQ(opening[1], main) << fid;
    EXPECT_EQ(opening[2], title) << fid;
    EXPECT_TRUE(opening[3].starts_with("data{file=bgm_")) << fid;
    EXPECT_EQ(opening[4], "animation{type=2;}") << fid;
  }
  // Several commands of one record keep their playing order: 2_1sp#8 sets the background, then the
  // music, then fades the view in. Every type 3 here is followed by a type 2 in the same scene,
  // and 2_3bsp#13 carries its type 3 on the background change itself.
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

}  // namespace
}  // namespace coord::testing
