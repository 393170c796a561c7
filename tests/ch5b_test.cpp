// Chapter 5 from stage 5-7 on, and its special route: the staging the catalogue rows
// cannot see. Each scene is played on a stage model (who stands where, in which
// variant); every record that leaves the usual shape is collected, and each collection
// must be exactly the scenes' known departures.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter5.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch5 = coord::text::chapter5;

// The spelling of these ids matters: an ending in sp marks the special route, and variantOf looks
// for the start 5_10, so a new id must suit both tests.
const std::vector<std::string> kScenes = {"5_7",  "5_7b",  "5_8",   "5_8b",   "5_9",   "5_9b",  "5_10",
                                          "5_10b", "5_1sp", "5_1bsp", "5_2sp", "5_2bsp", "5_3sp", "5_3bsp"};

bool specialRoute(const std::string& fid) { return fid.ends_with("sp"); }

// The variant a character wears in a scene, if any.
std::optional<int> variantOf(const std::string& fid, int id) {
  // The route is settled first, so the rules below hold for the main path only. Character 2 wears
  // 11 in 5_2sp, 10 in 5_10 and 5_10b, and no variant in the other main-path scenes.
  if (specialRoute(fid)) return (id == 1 || id == 2) ? std::optional<int>(11) : std::nullopt;
  if (id == 8) return 2;
  if (id == 37) return 999;
  if (id == 2 && fid.starts_with("5_10")) return 10;
  return std::nullopt;
}

std::string_view ownName(int id) {
  switch (id) {
    case 1: return text::kName1;
    case 2: return text::kName2;
    case 5: return text::kName5;
    case 8: return ch5::kStage8RivalName;
    case 36: return text::kName36;
    case 37: return text::kName37;
    // An unknown id gives an empty name, which no real display name equals, so the caller reports
    // the line.
    default: return {};
  }
}

bool hasEmotions(int id) { return id == -999 || (id >= 1 && id <= 5) || id == 37; }

// A fade with an explicit time does not count, and analyse reports such an entry as one with
// another animation.
bool isFadeIn(const std::optional<StoryAnimation>& a) { return a && a->type == 2 && !a->time; }

// errors holds breaches that fail in any scene, and the sets hold departures with known places.
// Among the entries, those that fade in are the ones listed; an entry with no animation leaves no
// trace in fadedEntries.
struct Findings {
  std::vector<std::string> errors;
  std::set<std::string> fadedEntries, entryExtras, exitExtras, lookChanges;
  std::set<std::string> linesWithoutNamepos, linesWithoutEmotion, turnDepartures, unknownNames;
  std::set<std::string> thoughts, soundLines, wordless, usernames, ideographicSpaces, incidental;
  std::map<int, int> lastStage;  // id -> side
};

// Follows the cast through the commands in order and compares each line with the stage as it
// stands at that moment. A cast change that alters the stage may share its sequence only with
// commands of its own kind, so an entry and an exit must not fall together; the view fade beside
// the exits of 5_10b#16 is the one exception. Problems are collected, not asserted, so the walk
// reaches the end of the scene.
Findings analyse(const std::string& fid) {
  Findings f;
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;  // the variant is checked against variantOf, not the entry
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
      // Entries, exits and lines are each measured against the table in variantOf, so a scene that
      // agrees with itself but uses the wrong variant throughout still fails.
      if (ch.type != variantOf(fid, id)) fail(c.seq, "variant of " + std::to_string(id));
      std::string extras;
      if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
      if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
      if (ch.name) extras += " name";
      if (!ch.pos) extras += " nopos";
      if (p.data) extras += p.data->afterclose == true ? " afterclose" : " data";
      if (ch.balloon || ch.itemparts) extras += " more";
      if (!extras.empty()) (entry ? f.entryExtras : f.exitExtras).insert(here + " " + std::to_string(id) + extras);
      if (entry) {
        if (isFadeIn(p.animation)) f.fadedEntries.insert(here + " " + std::to_string(id));
        else if (p.animation) fail(c.seq, "an entry with another animation");
        if (!ch.pos || (*ch.pos != 1 && *ch.pos != 2)) {
          fail(c.seq, "an entry off the two sides");
          continue;
        }
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        // Someone already on stage who is set again only changes look and must keep the side. The
        // continue leaves the stored stand as it was and skips the test for a taken side. 5_9b#9
        // is such a case, listed under look changes and, for its emotion and namepos, under the
        // entry extras.
        if (const Stand* s = stage.find(id)) {
          if (s->pos != *ch.pos) fail(c.seq, "a look change that moves");
          f.lookChanges.insert(here + " " + std::to_string(id));
          continue;
        }
        if (stage.taken(id, *ch.pos)) fail(c.seq, "side taken for " + std::to_string(id));
        stage.set(id, {*ch.pos, std::nullopt});
      } else {
        if (p.animation) fail(c.seq, "an exit with an animation");
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        // An exit may omit its pos, as 1 does at 5_10#9, but a given one must be the side held.
        if (ch.pos && *ch.pos != was->pos) fail(c.seq, "leaves from another side: " + std::to_string(id));
      }
      // A sequence changes the cast only.
      for (const auto& o : cmds)
        if (o.seq == c.seq && o.id != c.id && !(fid == "5_10b" && c.seq == 16 && o.id == STORY_COMMANDID::VIEWANIMATION))
          fail(c.seq, "a cast change shares its sequence");
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    const int speaker = speakerOf(p);  // 0: narration
    if (!p.data || !p.data->afterclose) {
      fail(c.seq, "a line without afterclose");
    } else {
      // The value is expected to be the opposite of turnStaysOpen, so equality means a turn closed
      // or kept open against the rule, as at 5_9#15.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    // The brackets must enclose the whole text, and only the avatar may think. Narration has
    // speaker 0 and would fail here as well.
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
      if (speaker != -999) fail(c.seq, "a thought of another speaker");
    }
    if (txt.starts_with("――")) f.soundLines.insert(here);
    if (txt.find_first_not_of("…。！？") == std::string_view::npos) {
      f.wordless.insert(here);
      if (p.data->file) fail(c.seq, "a wordless line with a clip");
    }
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    if (txt.find("\u3000") != std::string_view::npos) f.ideographicSpaces.insert(here);
    if (p.animation) fail(c.seq, "a line with an animation");
    // Narration leaves the loop here, after the text tests. The one kind accepted is a line that
    // starts with the double dash.
    if (!p.character) {
      if (!txt.starts_with("――")) fail(c.seq, "narration that is no sound line");
      continue;
    }
    const auto& ch = *p.character;
    if (speaker == 99) {
      std::string shape = here;
      if (ch.pos) shape += " pos";
      if (ch.namepos) shape += " namepos";
      if (ch.name) shape += " " + std::string(*ch.name);
      f.incidental.insert(shape);
      if (ch.balloon || ch.emotion || ch.type || p.data->file) fail(c.seq, "id 99 with a balloon, emotion, variant or clip");
      continue;
    }
    const Stand* s = stage.find(speaker);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(speaker));
      continue;
    }
    // A missing pos is unequal to any side and fails, whereas a missing namepos is only listed.
    if (ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    if (!ch.namepos) f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != s->pos) fail(c.seq, "name plate on the wrong side");
    if (ch.type != variantOf(fid, speaker)) fail(c.seq, "line variant");
    if (!ch.emotion) {
      if (hasEmotions(speaker)) f.linesWithoutEmotion.insert(here);
    } else if (!hasEmotions(speaker)) {
      fail(c.seq, "an emotion on " + std::to_string(speaker));
    }
    // This relies on the wordless test above having run for the same line, since it looks the key
    // up in that set. The avatar's lines and the wordless ones need no clip, and main-path lines
    // are not tested for a missing one.
    if (specialRoute(fid) && speaker != -999 && !p.data->file && !f.wordless.count(here))
      fail(c.seq, "a route line without its voice clip");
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
  f.lastStage = stage.places();
  return f;
}

const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter5Later, StageStaysConsistentAndEndsAsCatalogued) {
  // Side 1 is the left, where the avatar stands at the end of each of these scenes; 5_10b ends
  // with nobody else set. A scene in kScenes without a row here makes last.at throw.
  const std::map<std::string, std::map<int, int>> last = {
      {"5_7", {{-999, 1}, {36, 2}}},  {"5_7b", {{-999, 1}, {36, 2}}},  {"5_8", {{-999, 1}, {8, 2}}},
      {"5_8b", {{-999, 1}, {5, 2}}},  {"5_9", {{-999, 1}, {37, 2}}},   {"5_9b", {{-999, 1}, {37, 2}}},
      {"5_10", {{-999, 1}, {2, 2}}},  {"5_10b", {{-999, 1}}},          {"5_1sp", {{-999, 1}, {1, 2}}},
      {"5_1bsp", {{-999, 1}, {1, 2}}}, {"5_2sp", {{-999, 1}, {2, 2}}}, {"5_2bsp", {{-999, 1}, {2, 2}}},
      {"5_3sp", {{-999, 1}, {1, 2}}}, {"5_3bsp", {{-999, 1}, {2, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter5Later, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  struct Case {
    const char* what;
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // Extras must be written in the order in which analyse appends them: emotion, namepos, name,
  // nopos, afterclose or data, more. At 5_9b#9 that gives "emotion=3 namepos=1", and the same
  // facts in another order would not match.
  const std::vector<Case> cases = {
      {"entries that fade in",
       &Findings::fadedEntries,
       {"5_7#2 -999", "5_7#2 5", "5_7#6 36", "5_7b#2 -999", "5_7b#2 36", "5_8#2 -999", "5_8#2 5", "5_8#15 -999",
        "5_8#15 8", "5_8b#2 -999", "5_8b#2 8", "5_8b#8 5", "5_9#2 -999", "5_9#2 5", "5_9#17 37", "5_9b#2 -999",
        "5_9b#2 37", "5_10#2 -999", "5_10#6 2", "5_10#6 1", "5_10b#2 -999", "5_10b#2 2", "5_10b#11 1",
        "5_1sp#2 -999", "5_1bsp#2 -999", "5_1bsp#2 1", "5_1bsp#15 2", "5_2sp#2 -999", "5_2sp#2 2", "5_2sp#8 1",
        "5_2bsp#2 -999", "5_2bsp#2 2", "5_3sp#2 -999", "5_3sp#2 1", "5_3sp#8 2", "5_3bsp#2 2", "5_3bsp#2 1"}},
      {"entries with more than id, side and variant",
       &Findings::entryExtras,
       {"5_7#2 -999 emotion=3", "5_9#2 -999 emotion=10", "5_9#2 5 emotion=8", "5_9b#9 -999 emotion=3 namepos=1",
        "5_10#2 -999 emotion=3", "5_1sp#2 -999 emotion=3", "5_1sp#24 2 namepos=1", "5_1sp#24 1 namepos=2",
        "5_2sp#2 -999 emotion=13", "5_3bsp#2 1 emotion=16"}},
      {"exits with more than id, side and variant", &Findings::exitExtras, {"5_10#9 1 nopos", "5_10#24 1 afterclose"}},
      {"look changes", &Findings::lookChanges, {"5_9b#9 -999"}},
      {"lines without namepos", &Findings::linesWithoutNamepos, {"5_1sp#29", "5_2sp#33"}},
      {"lines without emotion", &Findings::linesWithoutEmotion, {"5_7b#6"}},
      // Turns kept open for someone else, and new turns of the same speaker.
      {"turns against the rule", &Findings::turnDepartures, {"5_9#15", "5_1sp#4", "5_1sp#37"}},
      {"lines under \"???\"", &Findings::unknownNames, {"5_7#7", "5_9#18"}},
      {"the incidental speaker's lines",
       &Findings::incidental,
       {"5_8#7", "5_9#14 ???", "5_9b#6", "5_1sp#21", "5_2sp#16"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

TEST(Chapter5Later, LineKindsStandWhereKnown) {
  struct Case {
    const char* what;
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // A line can belong to several lists: 5_1sp#21 is a sound line here and one of the incidental
  // speaker's lines in the test before.
  const std::vector<Case> cases = {
      {"thoughts",
       &Findings::thoughts,
       {"5_7#16", "5_9#13", "5_9#20", "5_9#23", "5_10#4", "5_10#13", "5_10#14", "5_10b#20", "5_10b#21",
        "5_10b#23", "5_1sp#3", "5_1sp#11", "5_1sp#13", "5_1sp#17", "5_1sp#19", "5_1sp#20", "5_1sp#42",
        "5_2sp#20", "5_2sp#21", "5_3sp#5", "5_3sp#12", "5_3sp#13", "5_3sp#16", "5_3bsp#9", "5_3bsp#10",
        "5_3bsp#12", "5_3bsp#18", "5_3bsp#19"}},
      {"sound lines", &Findings::soundLines, {"5_8b#11", "5_10b#18", "5_1sp#21", "5_2sp#16"}},
      {"wordless lines",
       &Findings::wordless,
       {"5_7#8", "5_7#18", "5_7#21", "5_8#25", "5_9#15", "5_9b#7", "5_9b#8", "5_10#12", "5_10#23", "5_10b#13",
        "5_1sp#7", "5_1sp#8", "5_1sp#15", "5_1sp#44", "5_3sp#19"}},
      {"lines with the player's name",
       &Findings::usernames,
       {"5_8#9", "5_8b#9", "5_8b#18", "5_9#7", "5_9#10", "5_9#21"}},
      {"ideographic spaces", &Findings::ideographicSpaces, {"5_8#27", "5_1bsp#17"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

// Openings, sounds beside lines, and the one three-command sequence.
TEST(Chapter5Later, SequencesIssueTheirCommandsInOrder) {
  using Id = STORY_COMMANDID;
  const std::vector<Id> bgFirst = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::SOUND_BGM, Id::VIEWSETMAINTITLE,
                                   Id::VIEWSETTITLE};
  const std::vector<Id> musicFirst = {Id::VIEWSETBG, Id::SOUND_BGM, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE,
                                      Id::VIEWSETTITLE};
  // This order holds the music back until both titles are set. Apart from 5_1sp, the scenes of the
  // special route open this way.
  const std::vector<Id> musicLast = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE, Id::VIEWSETTITLE,
                                     Id::SOUND_BGM};
  struct Case {
    std::string place;
    std::vector<Id> ids;
  };
  // Each row must name all the commands of its sequence in order, so an extra command fails too.
  // 5_10b#16 is the sequence that analyse exempts from its rule on cast changes.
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
    // These point into view->commands and are valid only while view lives, that is, for this pass
    // of the loop.
    std::vector<const RecordedCommand*> got;
    for (const auto& r : view->commands)
      if (r.seq == seq) {
        ids.push_back(r.id);
        got.push_back(&r);
      }
    EXPECT_EQ(ids, c.ids) << c.place;
    // The mismatch is already reported, and the checks below are meant for the commands the row
    // expects.
    if (ids != c.ids) continue;
    for (const auto* r : got) {
      const auto& p = r->params;
      if (r->id == Id::DELAY) { EXPECT_TRUE(p.animation && p.animation->time == 1.0 && !p.animation->type) << c.place; }
      if (r->id == Id::VIEWSETBG) {
        // Only the opening backgrounds of the main path carry the filler, and not 5-9's after-battle one.
        const bool filler = seq == 1 && !specialRoute(fid) && fid != "5_9b";
        EXPECT_EQ(p.character.has_value(), filler) << c.place;
        if (filler) { EXPECT_EQ(describe({.character = p.character}), "character{type=0;}") << c.place; }
      }
      if (r->id == Id::SOUND_SE) { EXPECT_EQ(p.data->file, std::string_view("s_as_108614")) << c.place; }
      // Of the fades after an opening, only type 3 is held to a background file: one for 5_8,
      // another for the rest. Without data, file stays empty and the comparison fails.
      if (r->id == Id::VIEWANIMATION && seq != 1) {
        const bool fadeOut = p.animation && p.animation->type == 3;
        std::optional<std::string_view> file;
        if (p.data) file = p.data->file;
        if (fadeOut) { EXPECT_EQ(file, fid == "5_8" ? "bg_chp005_001_01.png" : "bg_regular_007_01.png") << c.place; }
      }
    }
  }
}

// Where each theme line's tagged phrase sits: its row, and the characters before and
// after it in that row.
TEST(Chapter5Later, ThemePhrasesSitWhereTheStagesPutThem) {
  struct Case {
    std::string_view fid;
    int seq;
    // phraseRow counts from 0, while before and after count characters, not bytes. In 5_8 the
    // phrase opens the second of two rows and four characters follow it.
    std::size_t rows, phraseRow, before, after;
  };
  const Case cases[] = {
      {"5_7", 27, 2, 0, 0, 0},  {"5_8", 29, 2, 1, 0, 4},   {"5_9", 26, 2, 0, 0, 0},   {"5_10", 29, 2, 0, 5, 0},
      {"5_1sp", 46, 2, 0, 0, 1}, {"5_2sp", 36, 2, 0, 0, 0}, {"5_3sp", 25, 1, 0, 0, 4},
  };
  auto length = [](std::string_view s) {
    std::size_t n = 0;
    // Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10, so a
    // three-byte character such as … adds 1.
    for (char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    std::optional<std::string_view> text;
    for (const auto& r : view->commands)
      if (r.seq == c.seq && r.id == STORY_COMMANDID::PLAYSERIF) text = r.params.data->text;
    ASSERT_TRUE(text) << c.fid;
    std::vector<std::string_view> rows;
    // Cuts the text at each line break. At the last row cut is npos and substr takes all that is
    // left, so a text without a break gives one row, and a trailing break would add an empty one.
    for (std::string_view rest = *text;;) {
      auto cut = rest.find('\n');
      rows.push_back(rest.substr(0, cut));
      if (cut == std::string_view::npos) break;
      rest = rest.substr(cut + 1);
    }
    ASSERT_EQ(rows.size(), c.rows) << c.fid;
    const std::string_view row = rows[c.phraseRow];
    // The search for the final bracket starts at the closing tag, since the opening tag has a
    // bracket of the same kind. before counts what precedes open, and after counts what follows
    // close.
    const auto open = row.find('<'), close = row.find('>', row.find("</"));
    ASSERT_NE(open, std::string_view::npos) << c.fid;
    EXPECT_EQ(length(row.substr(0, open)), c.before) << c.fid;
    EXPECT_EQ(length(row.substr(close + 1)), c.after) << c.fid;
  }
}

}  // namespace
}  // namespace coord::testing
