// Chapter 3 from stage 3-7 to 3-10, and its special route: the staging the catalogue
// rows cannot see. Each scene is played on a stage model (who stands where, in which
// variant); the records that leave the usual shape are collected, and the collections
// must be exactly the scenes' known departures.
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

// The "sp" ending is more than a label: it selects the variants and the voice rule below. Each id
// also needs a row in the last-stage table, which is read with at().
const std::vector<std::string> kScenes = {"3_7",   "3_7b",   "3_8",   "3_8b",   "3_9",   "3_9b",   "3_10",
                                          "3_10b", "3_1sp", "3_1bsp", "3_2sp", "3_2bsp", "3_3sp", "3_3bsp"};

// Tests the ending, so it covers both forms, 3_1sp and 3_1bsp.
bool specialRoute(const std::string& fid) { return fid.ends_with("sp"); }

// The variant each character wears in these scenes.
std::optional<int> variantOf(const std::string& fid, int id) {
  // Exactly one value is right for each id and scene, and nullopt means the record must have no
  // type. Id 2 needs 6 in 3_3sp but none in 3_7, while id 3 needs 3 on either route.
  if (specialRoute(fid)) {
    if (id == 1 || id == 4) return 7;
    if (id == 2) return 6;
  }
  if (id == 3) return 3;
  return std::nullopt;
}

// Ids 1 to 6 go by their common names here, with no stage-specific ones. An unlisted id gives an
// empty view, so a non-empty name on its lines is reported.
std::string_view displayName(int id) {
  switch (id) {
    case 1: return text::kName1;
    case 2: return text::kName2;
    case 3: return text::kName3;
    case 4: return text::kName4;
    case 5: return text::kName5;
    case 6: return text::kName6;
    case 26: return ch3::kStage7RivalName;
    case 27: return ch3::kStage8RivalName;
    case 28: return ch3::kStage9RivalName;
    default: return {};
  }
}

// errors must end up empty. The sets hold departures that are allowed at known spots, keyed by
// scene and sequence, and some keys go on with the id or other details.
struct Findings {
  std::vector<std::string> errors;
  std::set<std::string> linesWithoutNamepos, linesWithoutAfterclose, thoughts, sounds, usernames, narrations;
  std::set<std::string> turnDepartures, entryExtras, fadedEntries, viewFades;
  std::map<int, int> lastStage;  // id -> pos
};

// Plays the scene and goes through its commands once, updating the stage before the lines that
// depend on it. Broken rules are noted without stopping, so one pass gathers everything the tests
// need from a scene.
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
    // The bounds leave out the opening fade in sequence 1 and any fade in the last sequence. What
    // is left are fades inside the scene, such as "3_7b#6 out" and "3_7b#7 in"; anything not of
    // type 2 is written as out.
    if (c.id == STORY_COMMANDID::VIEWANIMATION && c.seq > 1 && c.seq < cmds.back().seq) {
      f.viewFades.insert(here + (p.animation && p.animation->type == 2 ? " in" : " out"));
      continue;
    }
    // Everyone has to be unset before the scene moves to a new background. The opening background
    // is exempt here and is checked in the test of the openings.
    if (c.id == STORY_COMMANDID::VIEWSETBG && c.seq > 1) {
      if (p.character || p.animation) fail(c.seq, "a later background with more than its file");
      if (!stage.empty()) fail(c.seq, "a background changed with someone on stage");
      continue;
    }
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      // Both keys are needed for entries and exits alike. A record lacking one is skipped, so the
      // model keeps its former state.
      if (!p.character || !p.character->id || !p.character->pos) {
        fail(c.seq, "a stage change without id or place");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      // Since entry and exit are held to the same single variant, the exit branch need not compare
      // its type with the stand's.
      if (ch.type != variantOf(fid, id)) fail(c.seq, "variant of " + std::to_string(id));
      if (entry) {
        // The extras are put together in a fixed order, so the key can be compared as text:
        // "3_7#16 26 namepos=2 data" has a name plate side and a data block. Text, a file, a
        // balloon or item parts add " more", which no expected row contains.
        std::string extras;
        if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
        if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
        if (ch.name) extras += " name=" + std::string(*ch.name);
        if (p.data) extras += " data";
        if (ch.balloon || ch.itemparts || (p.data && (p.data->text || p.data->file))) extras += " more";
        if (!extras.empty()) f.entryExtras.insert(here + " " + std::to_string(id) + extras);
        // An entry may do without a fade, but a fade must be of type 2 with no time of its own.
        // All of them are collected, those of the opening cast included.
        if (p.animation) {
          if (p.animation->type != 2 || p.animation->time) fail(c.seq, "an entry with another animation");
          f.fadedEntries.insert(here + " " + std::to_string(id));
        }
        // A second SET of someone on stage is an error in these scenes. The stand is still
        // overwritten below, so the following lines are checked against the latest entry.
        if (stage.has(id)) fail(c.seq, "enters while on stage: " + std::to_string(id));
        if (stage.taken(id, *ch.pos)) fail(c.seq, "place taken for " + std::to_string(id));
        // Places are limited to left and right, 1 and 2. The name plate check further down relies
        // on this when it compares namepos directly with the place.
        if (*ch.pos != 1 && *ch.pos != 2) fail(c.seq, "odd place");
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        stage.set(id, {*ch.pos, ch.type});
      } else {
        // An exit may hold an id, a place and a variant. Other keys are reported, but the
        // character is still taken off the stage.
        if (p.animation || p.data || ch.emotion || ch.namepos || ch.name) fail(c.seq, "an exit with more");
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        if (*ch.pos != was->pos) fail(c.seq, "leaves from another place: " + std::to_string(id));
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (!p.data || !p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      // The flag should be true exactly when turnStaysOpen is false, so equality is the departure.
      // The whole list and the index are passed because the answer depends on more than this one
      // record.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    if (p.animation) fail(c.seq, "a line with an animation");
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    if (txt.starts_with("――")) f.sounds.insert(here);
    const bool thought = txt.starts_with("（");
    if (thought) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
      if (!p.character || p.character->id != -999) fail(c.seq, "a thought of another speaker");
    }
    // The checks on text and turn above have already run for a line without a speaker; those below
    // need one. The spot is collected, and 3_8b#6 is the sole one expected, which means the known
    // sound lines all carry a character.
    if (!p.character) {
      f.narrations.insert(here);
      continue;
    }
    const auto& ch = *p.character;
    const int id = ch.id.value_or(0);
    // Id 99 is heard but does not stand on stage, so it must leave the loop before the lookup that
    // demands a stand.
    if (id == 99) {
      if (ch.pos || ch.namepos || ch.name || ch.emotion || ch.balloon || ch.type || ch.itemparts)
        fail(c.seq, "id 99 with more than its id");
      if (stage.has(99)) fail(c.seq, "id 99 on stage");
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // pos is optional, and an empty one is unequal to any number, so a line without a place fails
    // here too.
    if (ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    // A missing side is tolerated and collected; a side that is given must match the place, as in
    // namepos 2 for someone standing at 2.
    if (!ch.namepos) f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != s->pos) fail(c.seq, "name plate on the wrong side");
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    // Presence must match in both directions: the avatar and ids 1 to 6 show an emotion on each
    // line, and the guests 26 to 28 do not.
    if (ch.emotion.has_value() != (id == -999 || (id >= 1 && id <= 6))) fail(c.seq, "emotion presence");
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name || *ch.name != displayName(id)) {
      fail(c.seq, "display name of " + std::to_string(id));
    }
    // Voiced on the special route alone, and there every line with words.
    const bool voiced = specialRoute(fid) && id != -999 && txt != "……";
    // Fails for a missing clip as well as for one that should not be there. Id 99 and lines
    // without a speaker have left the loop by now and are not held to this.
    if (voiced != (p.data && p.data->file.has_value())) fail(c.seq, "voice clip presence");
  }
  f.lastStage = stage.places();
  return f;
}

// Keyed by scene id and shared by reference between the tests that follow.
const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter3Later, StageStaysConsistentAndEndsAsPlanned) {
  // Whoever is still set after the last command, by id and place. In 3_2sp the avatar is gone and
  // 4 and 1 share the stage; the other scenes end with the avatar on the left.
  const std::map<std::string, std::map<int, int>> last = {
      {"3_7", {{-999, 1}, {26, 2}}},  {"3_7b", {{-999, 1}, {26, 2}}},  {"3_8", {{-999, 1}, {27, 2}}},
      {"3_8b", {{-999, 1}, {27, 2}}}, {"3_9", {{-999, 1}, {28, 2}}},   {"3_9b", {{-999, 1}, {28, 2}}},
      {"3_10", {{-999, 1}, {3, 2}}},  {"3_10b", {{-999, 1}, {3, 2}}},  {"3_1sp", {{-999, 1}, {4, 2}}},
      {"3_1bsp", {{-999, 1}, {4, 2}}}, {"3_2sp", {{4, 1}, {1, 2}}},    {"3_2bsp", {{-999, 1}, {4, 2}}},
      {"3_3sp", {{-999, 1}, {2, 2}}}, {"3_3bsp", {{-999, 1}, {2, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter3Later, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  // Each row pairs a set in Findings with its full expected content, so a new kind of departure
  // needs a field, the code that fills it and a row here.
  struct Case {
    const char* what;
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // Built from the constant so that the expected key follows the name, and as a std::string so
  // that it can be joined to the literal below.
  const std::string hikari(text::kName1);
  const std::vector<Case> cases = {
      {"lines without namepos",
       &Findings::linesWithoutNamepos,
       {"3_9#3", "3_9#5", "3_1sp#3", "3_1sp#4", "3_1sp#7", "3_2bsp#6", "3_2bsp#7", "3_2bsp#8", "3_3sp#16",
        "3_3sp#22", "3_3sp#23"}},
      {"lines without afterclose",
       &Findings::linesWithoutAfterclose,
       {"3_7#7", "3_7#14", "3_8b#6", "3_9#47", "3_1bsp#3", "3_1bsp#4", "3_1bsp#7", "3_1bsp#8", "3_1bsp#9",
        "3_1bsp#10", "3_2sp#16", "3_2bsp#3", "3_3sp#3", "3_3bsp#14"}},
      // Turns kept open for the next speaker, and turns closed before the same one.
      {"turns against the rule",
       &Findings::turnDepartures,
       {"3_7#33", "3_9#21", "3_9#46", "3_10#23", "3_10#24", "3_2sp#39"}},
      {"thoughts",
       &Findings::thoughts,
       {"3_7#9", "3_7#24", "3_7#32", "3_7#33", "3_7b#14", "3_8#16", "3_9#16", "3_9#40", "3_9#41", "3_9#42",
        "3_10#4", "3_10#8", "3_1sp#3", "3_1sp#26", "3_1sp#37", "3_1bsp#8", "3_1bsp#9", "3_2sp#6", "3_2sp#7",
        "3_2sp#8", "3_2sp#9", "3_2sp#23", "3_3sp#3", "3_3sp#23"}},
      {"sound lines",
       &Findings::sounds,
       {"3_7#7", "3_7#14", "3_9#6", "3_9#21", "3_2bsp#3", "3_3bsp#14"}},
      {"lines naming the player",
       &Findings::usernames,
       {"3_7#5", "3_7#11", "3_7#30", "3_9#12", "3_9#23", "3_10#18", "3_10b#4", "3_10b#17"}},
      {"narration", &Findings::narrations, {"3_8b#6"}},
      {"entries with more than id, pos and variant",
       &Findings::entryExtras,
       {"3_7#2 -999 emotion=3", "3_7#16 26 namepos=2 data", "3_8#2 -999 emotion=6", "3_8#2 5 emotion=12",
        "3_9#37 5 emotion=12", "3_10b#10 6 emotion=10", "3_3sp#26 1 namepos=1 name=" + hikari,
        "3_3bsp#17 1 emotion=1"}},
      {"entries that fade in",
       &Findings::fadedEntries,
       {"3_7#2 -999", "3_7#2 5", "3_7#16 26", "3_7b#2 -999", "3_7b#2 26", "3_8#2 -999", "3_8#2 5",
        "3_9#2 -999", "3_9#2 5", "3_9#9 28", "3_9b#2 -999", "3_9b#2 28", "3_10#1 -999", "3_10#1 6",
        "3_10b#10 6", "3_1sp#2 -999", "3_1sp#5 2", "3_1sp#9 4", "3_1sp#15 1", "3_2bsp#2 -999", "3_2bsp#2 2",
        "3_3sp#2 -999", "3_3sp#2 2", "3_3sp#11 1", "3_3bsp#2 -999", "3_3bsp#2 2", "3_3bsp#7 1"}},
      {"fades within a scene",
       &Findings::viewFades,
       {"3_7b#6 out", "3_7b#7 in", "3_10#11 out", "3_10#13 in", "3_3bsp#15 out", "3_3bsp#16 in"}},
  };
  // Equality catches both a new departure and a listed one that no longer occurs; the label tells
  // which collection is off.
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

// The SET at 3-7's sequence 16 keeps the newcomer's balloon open and says nothing.
TEST(Chapter3Later, TheFortuneTellersEntryCarriesOnlyItsTurnMark) {
  auto view = playScene("3_7");
  for (const auto& c : view->commands) {
    // Every command in sequence 16 has to be the SET, so a line added under that number fails the
    // check below.
    if (c.seq != 16) continue;
    ASSERT_EQ(c.id, STORY_COMMANDID::CHARACTER_SET);
    ASSERT_TRUE(c.params.data);
    // afterclose is optional, and an absent value is not equal to false. The flag must therefore
    // really be there.
    EXPECT_EQ(c.params.data->afterclose, false);
    EXPECT_FALSE(c.params.data->text || c.params.data->file);
  }
}

// Openings: which commands in which order, the filler record, and the titles.
TEST(Chapter3Later, OpeningsKeepTheirOrderFillerAndTitles) {
  using ID = STORY_COMMANDID;
  const std::vector<ID> titlesFirst = {ID::VIEWSETBG, ID::VIEWANIMATION, ID::VIEWSETMAINTITLE, ID::VIEWSETTITLE,
                                       ID::SOUND_BGM};
  const std::vector<ID> musicFirst = {ID::VIEWSETBG, ID::VIEWANIMATION, ID::SOUND_BGM, ID::VIEWSETMAINTITLE,
                                      ID::VIEWSETTITLE};
  // 3_10 brings its two characters on within sequence 1, before the music, which is why its
  // entries are keyed "3_10#1" among the fades above.
  const std::vector<ID> castBeforeMusic = {ID::VIEWSETBG,     ID::VIEWANIMATION, ID::VIEWSETMAINTITLE,
                                           ID::VIEWSETTITLE,  ID::CHARACTER_SET, ID::CHARACTER_SET,
                                           ID::SOUND_BGM};
  // order points to one of the three vectors above, which must outlive the cases. filler says
  // whether the background record has a character with type 0 and neither id nor place.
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
      // Just the commands of sequence 1 make up the opening; their ids are gathered in the order
      // played.
      if (r.seq != 1) continue;
      first.push_back(r.id);
      const auto& p = r.params;
      switch (r.id) {
        case ID::VIEWSETBG:
          // Checked both ways, so a filler that turns up in a scene listed without one, such as
          // 3_8, fails as well.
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
        // Music and character entries are checked for their position in the order alone.
        default:
          break;
      }
    }
    // Comparing whole vectors also catches an extra or a missing command, not just a swapped pair.
    EXPECT_EQ(first, *c.order) << c.fid;
  }
}

}  // namespace
}  // namespace coord::testing
