// Chapter 6, stages 6-7 to 6-10 and the special route: what the catalogue rows cannot
// see. Each scene is played on a stage model (who stands where, in which variant); every
// record that leaves the usual shape is collected, and the collections must be exactly
// the scenes' known departures. The special route's clips carry the stage id, which the
// package-wide clip count does not read, so they are counted here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter6.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch6 = coord::text::chapter6;

// Play order, with the stage id of the special-route scenes (0 on the main path).
const std::vector<std::pair<std::string, int>> kScenes = {
    {"6_7", 0},       {"6_7b", 0},      {"6_8", 0},       {"6_8b", 0},      {"6_9", 0},
    {"6_9b", 0},      {"6_10", 0},      {"6_10b", 0},     {"6_1sp", 2175},  {"6_1bsp", 2175},
    {"6_2sp", 2176},  {"6_2bsp", 2176}, {"6_3sp", 2177},  {"6_3bsp", 2177},
};

// Both halves of a route stage match, since "6_1sp" and "6_1bsp" end in the same two letters;
// main-path ids such as "6_7b" do not.
bool special(const std::string& fid) { return fid.ends_with("sp"); }

// One display name a character in each scene it speaks in.
std::string_view displayName(const std::string& fid, int id) {
  // The route has to be settled before the id, because id 1 exists in both tables: on the special
  // route it shows text::kName1, on the main path the rival's name of stage 7.
  if (special(fid)) {
    switch (id) {
      case 1: return text::kName1;
      case 2: return text::kName2;
      case 3: return text::kName3;
      case 4: return text::kName4;
      // An id without an entry gives an empty view, so a line that shows some name for it is
      // reported by analyse as a wrong display name. A new speaker therefore needs a case here
      // first.
      default: return {};
    }
  }
  switch (id) {
    case 1: return ch6::kStage7RivalName;
    case 5: return text::kName5;
    case 6: return text::kName6;
    case 7: return text::kName7;
    case 8: return text::kName8;
    case 42: return text::kName42;
    case 43: return text::kName43;
    default: return {};
  }
}

// What one pass over a scene yields. errors holds breaches that no scene may have; the sets hold
// departures that are allowed where the tests list them, as texts that start with scene and
// sequence, such as "6_7#28 false". Being sets, they keep two equal texts from one sequence as one
// entry. The two maps go from character id to place.
struct Findings {
  std::vector<std::string> errors;
  std::set<std::string> turnDepartures, lineTypeDepartures, exitTypeDepartures, unknownNames, sounds, usernames,
      wideSpaces, stagedData, stagedNames, entryEmotions, laterFades, openingsWithoutFade, exitFades,
      withoutEmotion, lineAnimations, record99, unvoiced;
  std::map<int, int> lastStage;
  std::map<int, int> firstSet;  // the characters sequence 2 sets, by id
};

// Text made only of ellipses, full stops and exclamation marks.
bool punctuationOnly(std::string_view t) {
  // The marks are alternatives and not a bracket class because std::regex works on single chars
  // here: in a class, the bytes of a multi-byte mark would each count as a match of their own. The
  // plus asks for at least one mark, so an empty text is not wordless.
  static const std::regex marks("^(…|。|！)+$");
  return std::regex_match(std::string(t), marks);
}

// Walks the recorded commands once, in order, and keeps the stage up to date as it goes, so each
// line is judged by who stands where at that moment. A breach does not end the walk: it is noted
// and the next command is read, which lets one run report all that it can find in the scene.
Findings analyse(const std::string& fid) {
  Findings f;
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };
  // Gives 0 for a command that is not a line, or for a line without a character or id, so the
  // look-ahead below can compare ids without testing each part first.
  auto speakerOf = [](const RecordedCommand& c) {
    return c.id == STORY_COMMANDID::PLAYSERIF && c.params.character ? c.params.character->id.value_or(0) : 0;
  };

  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      // The stage is left as it was when id or place is missing. Later lines of that character may
      // then be reported as well, as a consequence of this first error.
      if (!p.character || !p.character->id || !p.character->pos) {
        fail(c.seq, "a stage change without id or place");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      const std::string who = here + " " + std::to_string(id);
      if (ch.namepos || ch.balloon || ch.itemparts) fail(c.seq, "a stage change with line keys");
      if (ch.name) f.stagedNames.insert(who + " " + std::string(*ch.name));
      // The one data key allowed on a stage change is afterclose. Its value goes into the finding,
      // so character 5 at sequence 6 of 6_9 becomes "6_9#6 5 false"; text, a file or a missing
      // afterclose is an error instead.
      if (p.data) {
        if (p.data->text || p.data->file || !p.data->afterclose) fail(c.seq, "a stage change with more data");
        else f.stagedData.insert(who + (*p.data->afterclose ? " true" : " false"));
      }
      if (entry) {
        if (p.animation && !isFade(p.animation, 2)) fail(c.seq, "an entry with an odd animation");
        // Sequence 2 sets the opening cast, and there a fade is the usual form, so its absence is
        // the finding. For later entries it is the other way round: they normally appear at once,
        // and a fade is what gets noted.
        if (c.seq == 2) {
          f.firstSet[id] = *ch.pos;
          if (!p.animation) f.openingsWithoutFade.insert(who);
        } else if (p.animation) {
          f.laterFades.insert(who);
        }
        if (ch.emotion) f.entryEmotions.insert(who + " e" + std::to_string(*ch.emotion));
        // Both questions must be put to the stage before stage.set below. Asked afterwards, the
        // character would be found standing because of this very command.
        if (stage.has(id)) fail(c.seq, "set while standing: " + std::to_string(id));
        if (stage.taken(id, *ch.pos)) fail(c.seq, "place taken for " + std::to_string(id));
        // The avatar, id -999, has one allowed place, 1, and no variant; leaving the type out is
        // part of the rule, not an omission.
        if (id == -999 && (*ch.pos != 1 || ch.type)) fail(c.seq, "the avatar off the left or in a variant");
        stage.set(id, {*ch.pos, ch.type});
      } else {
        if (p.animation) f.exitFades.insert(who + " type" + std::to_string(p.animation->type.value_or(0)));
        if (ch.emotion) fail(c.seq, "an exit with an emotion");
        // unset hands back how the character stood, and that is the sole source for the two
        // comparisons below. An empty answer means it was not on stage, so there is nothing to
        // compare with.
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        if (*ch.pos != was->pos) fail(c.seq, "leaves from another place");
        // Unlike a wrong place, a differing variant is collected and not failed, because one scene
        // is known to do it: "6_8#17 42". Two absent types count as equal.
        if (ch.type != was->type) f.exitTypeDepartures.insert(who);
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    if (!p.data || !p.data->text || !p.character || !p.character->id) {
      fail(c.seq, "a line without text or speaker");
      continue;
    }
    const std::string_view txt = *p.data->text;
    const auto& ch = *p.character;
    const int id = *ch.id;
    // Only the animation is handed to describe, so the finding shows that part of the record
    // alone, as in "6_10b#18 animation{type=3;}".
    if (p.animation) f.lineAnimations.insert(here + " " + describe({.animation = p.animation}));
    // afterclose: false exactly when the next sequence is a line of the same speaker.
    const bool open = i + 1 < cmds.size() && cmds[i + 1].seq == c.seq + 1 && speakerOf(cmds[i + 1]) == id &&
                      (i + 2 >= cmds.size() || cmds[i + 2].seq != c.seq + 1);
    // The expected value is the opposite of open, so a value equal to open is the departure, and
    // the text records what the line really carries. For example, "6_7#28 false" leaves the window
    // open although no line of the same speaker follows alone in sequence 29. The look-ahead reads
    // two commands on, since a next sequence that holds a second command does not count as a plain
    // continuation.
    if (!p.data->afterclose) f.turnDepartures.insert(here + " absent");
    else if (*p.data->afterclose == open) f.turnDepartures.insert(here + (open ? " true" : " false"));
    if (txt.starts_with("――")) f.sounds.insert(here);
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    // The first wide space of a line is the one examined: the text before it must end in one of
    // the two full-width marks. The line is collected whether or not that check passes.
    if (auto w = txt.find("\u3000"); w != std::string_view::npos) {
      const auto before = txt.substr(0, w);
      if (!before.ends_with("！") && !before.ends_with("？")) fail(c.seq, "a wide space after no ！ or ？");
      f.wideSpaces.insert(here);
    }
    // Voice: every line of 1 to 4 on the special route but the wordless ones.
    const bool voiceable = special(fid) && id >= 1 && id <= 4;
    if (p.data->file && !voiceable) fail(c.seq, "a clip on a line that takes none");
    // Together with the check after it, this makes clip and words go together for the voiced cast:
    // a line with words needs a clip, and a line of marks alone must have none. The unvoiced lines
    // are collected too, so a line that loses both its words and its clip still shows up.
    if (voiceable && !p.data->file) {
      f.unvoiced.insert(here);
      if (!punctuationOnly(txt)) fail(c.seq, "an unvoiced line with words");
    }
    if (voiceable && p.data->file && punctuationOnly(txt)) fail(c.seq, "a wordless line with a clip");

    // Records of id 99 are not matched against the stage, where they would fail as speaking off
    // stage; the whole character record is collected instead. The exit comes this late so that the
    // checks of afterclose, sounds, player name and clips still cover them.
    if (id == 99) {
      f.record99.insert(here + " " + describe({.character = ch}));
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // The place and the name plate must both equal the place given at entry. An optional without a
    // value is unequal to any place, so a line that leaves one of them out fails here too.
    if (ch.pos != s->pos || ch.namepos != s->pos) fail(c.seq, "pos or name plate off the place");
    if (ch.type != s->type) f.lineTypeDepartures.insert(here);
    if (!ch.emotion) f.withoutEmotion.insert(here + " " + std::to_string(id));
    // For these two ids the missing emotion is the normal form. Their lines still land in
    // withoutEmotion above, which is why the expected list names so many of them.
    if (ch.emotion && (id == 7 || id == 42)) fail(c.seq, "an emotion on a line that never shows one");
    if (id == -999) {
      if (ch.name || ch.type) fail(c.seq, "the avatar with a name or variant");
    } else if (!ch.name) {
      fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      f.unknownNames.insert(here);
    } else if (*ch.name != displayName(fid, id)) {
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  // Taken after the last command, so it holds whoever was set and not unset by the end of the
  // scene.
  f.lastStage = stage.places();
  return f;
}

const std::map<std::string, Findings>& findings() {
  // The scenes are analysed on the first call and the result is kept for the whole run, so the
  // tests that share it do not play all fourteen scenes again. Callers get a const reference and
  // must not expect a fresh play.
  static const auto all = [] {
    std::map<std::string, Findings> m;
    for (const auto& [fid, stage] : kScenes) m[fid] = analyse(fid);
    return m;
  }();
  return all;
}

TEST(Chapter6Late, StageStaysConsistentAndEndsAsCast) {
  // In each of these casts the avatar holds place 1 and its partner, if there is one, place 2. A
  // scene added to kScenes needs a row here, since last.at throws for an unknown id.
  const std::map<std::string, std::map<int, int>> last = {
      {"6_7", {{-999, 1}, {1, 2}}},    {"6_7b", {{-999, 1}, {1, 2}}},   {"6_8", {{-999, 1}, {42, 2}}},
      {"6_8b", {{-999, 1}, {42, 2}}},  {"6_9", {{-999, 1}, {43, 2}}},   {"6_9b", {{-999, 1}, {43, 2}}},
      {"6_10", {{-999, 1}, {6, 2}}},   {"6_10b", {{-999, 1}}},          {"6_1sp", {{-999, 1}, {4, 2}}},
      {"6_1bsp", {{-999, 1}, {4, 2}}}, {"6_2sp", {{-999, 1}, {1, 2}}},  {"6_2bsp", {{-999, 1}, {4, 2}}},
      {"6_3sp", {{-999, 1}, {2, 2}}},  {"6_3bsp", {{-999, 1}, {4, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    // Each error becomes a failure of its own, so one run lists them all with their scene and
    // sequence.
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
  // An after-battle scene sets, in sequence 2, whoever stood at the end of its
  // before-battle scene (6-10's sister included, though 6_10b ends without her).
  for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
           {"6_7", "6_7b"}, {"6_8", "6_8b"}, {"6_9", "6_9b"}, {"6_10", "6_10b"},
           {"6_1sp", "6_1bsp"}, {"6_2sp", "6_2bsp"}, {"6_3sp", "6_3bsp"}}) {
    // The comparison is with the table above and not with the measured end of the earlier scene,
    // so a fault in that scene does not shift what is expected here. For 6_10b the opening cast
    // must be {-999 at 1, 6 at 2}, though its own row in the table holds the avatar alone.
    EXPECT_EQ(findings().at(after).firstSet, last.at(before)) << after;
  }
}

TEST(Chapter6Late, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  struct Case {
    const char* what;
    // A pointer to one of the sets in Findings, which lets a single loop compare every kind of
    // departure. A new set is not checked until it has a row below.
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // Each list must be complete: the comparison is for equality, so a departure that disappears
  // from a scene fails just as a new one does. The texts must match letter for letter what analyse
  // builds, including the id or value after the space.
  const std::vector<Case> cases = {
      {"lines against the afterclose rule",
       &Findings::turnDepartures,
       {"6_7#28 false", "6_7#38 false", "6_8#24 false", "6_9#26 true", "6_10#18 true", "6_10b#16 false",
        "6_3sp#3 absent", "6_3sp#4 absent", "6_3sp#13 absent", "6_3sp#23 absent", "6_3sp#64 false"}},
      {"lines in another variant than the entry's", &Findings::lineTypeDepartures, {"6_8b#3", "6_8b#5", "6_8b#7"}},
      {"exits naming another variant", &Findings::exitTypeDepartures, {"6_8#17 42"}},
      {"lines under \"???\"", &Findings::unknownNames, {"6_7#16", "6_7#20"}},
      {"sound lines", &Findings::sounds, {"6_7#8", "6_7#18", "6_8#5", "6_8#15", "6_2sp#39"}},
      {"records of id 99",
       &Findings::record99,
       {"6_7#8 character{id=99;namepos=2;}", "6_7#13 character{id=99;pos=2;namepos=2;name=???;}",
        "6_7#18 character{id=99;namepos=2;}", "6_8#5 character{id=99;pos=2;}", "6_8#15 character{id=99;pos=2;}",
        "6_2sp#39 character{id=99;pos=2;}"}},
      {"lines with the player's name", &Findings::usernames, {"6_9#7", "6_10#80"}},
      {"lines with a wide space", &Findings::wideSpaces, {"6_3sp#40"}},
      {"stage changes with data",
       &Findings::stagedData,
       {"6_9#6 5 false", "6_3sp#11 1 true", "6_3sp#16 2 true"}},
      {"entries with a display name", &Findings::stagedNames, {std::string("6_3sp#6 2 ") + std::string(text::kName2)}},
      {"entries with an emotion",
       &Findings::entryEmotions,
       {"6_9b#2 -999 e3", "6_10#2 -999 e7", "6_10#11 -999 e8", "6_1sp#9 -999 e1", "6_2sp#52 3 e1",
        "6_3sp#45 1 e1", "6_3sp#70 2 e6", "6_3bsp#19 -999 e1"}},
      {"entries that fade in after sequence 2", &Findings::laterFades, {"6_3sp#6 2"}},
      {"entries of sequence 2 without a fade", &Findings::openingsWithoutFade, {"6_9b#2 43", "6_10b#2 6"}},
      {"exits with an animation", &Findings::exitFades, {"6_3sp#5 -999 type2"}},
      {"lines with an animation", &Findings::lineAnimations, {"6_10b#18 animation{type=3;}"}},
      {"lines without an emotion",
       &Findings::withoutEmotion,
       [] {
         // The list is built in place because most of it is regular: the loops append the
         // speaker's id to scene and sequence, so 4 in the first one gives "6_8#4 42". The four
         // avatar lines stand apart since the avatar normally does show an emotion.
         std::set<std::string> s = {"6_10#24 -999", "6_10#33 -999", "6_10#37 -999", "6_10#73 -999"};
         for (int q : {4, 7, 11, 13, 16, 34, 35, 36}) s.insert(at("6_8", q) + " 42");
         for (int q : {3, 5, 7}) s.insert(at("6_8b", q) + " 42");
         for (int q : {13, 15, 17, 20, 21, 23, 25, 27, 28, 29, 31, 32, 38, 40, 41, 42, 44, 45, 46, 47, 48, 49, 50,
                       51, 53, 54, 56, 74, 75, 76, 78, 79, 80})
           s.insert(at("6_10", q) + " 7");
         return s;
       }()},
      {"wordless lines of the special route's cast",
       &Findings::unvoiced,
       {"6_2bsp#22", "6_3sp#54", "6_3sp#60", "6_3bsp#8"}},
  };
  // gather brings one kind of finding from all the scenes together, so a row lists its departures
  // across the whole chapter.
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

// "<stage>_<character>_<n>": n runs from 1 per stage and character over the stage's two
// scenes in play order, the stage part is the scene's own, the character part the speaker.
TEST(Chapter6Late, StageClipsCountFromOnePerStageAndCharacter) {
  static const std::regex clip("([0-9]+)_([0-9]+)_([0-9]+)");
  // Keyed by stage and not by scene, so the count carries on from the before-battle scene into the
  // after-battle one. This relies on kScenes being in play order.
  std::map<std::pair<int, int>, int> last;  // (stage, character) -> n
  for (const auto& [fid, stage] : kScenes) {
    if (!stage) continue;
    auto view = playScene(fid);
    for (const auto& c : view->commands) {
      if (c.id != STORY_COMMANDID::PLAYSERIF || !c.params.data || !c.params.data->file) continue;
      // The name needs a variable of its own: the match results point into the string, so it must
      // outlive the reads of m below.
      const std::string file(*c.params.data->file);
      std::smatch m;
      // Stops the test on a name of another form, because the groups read by std::stoi below would
      // be empty. A name such as "2175_4_13" splits into stage 2175, character 4 and clip 13.
      ASSERT_TRUE(std::regex_match(file, m, clip)) << at(fid, c.seq) << ": " << file;
      EXPECT_EQ(std::stoi(m[1]), stage) << at(fid, c.seq) << ": " << file << " names another stage";
      const int id = std::stoi(m[2]);
      EXPECT_EQ(c.params.character->id, id) << at(fid, c.seq) << ": " << file << " of another speaker";
      // A pair seen for the first time starts at 0, so its first clip must be number 1.
      int& n = last[{stage, id}];
      EXPECT_EQ(std::stoi(m[3]), n + 1) << at(fid, c.seq) << ": " << file;
      // Takes over the number found and not the one expected, so a single gap gives a single
      // failure: after 3, a clip 5 fails once and 6 passes again.
      n = std::stoi(m[3]);
    }
  }
  // The last number of each pair equals its number of clips when the loop found no gap. This
  // catches clips missing from the end, which the counting alone cannot notice; the totals are 29,
  // 32 and 36 for the three stages.
  const std::map<std::pair<int, int>, int> counts = {
      {{2175, 1}, 4},  {{2175, 3}, 12}, {{2175, 4}, 13}, {{2176, 1}, 10}, {{2176, 3}, 9},
      {{2176, 4}, 13}, {{2177, 1}, 2},  {{2177, 2}, 17}, {{2177, 3}, 8},  {{2177, 4}, 9},
  };
  EXPECT_EQ(last, counts);
}

// Openings, the changes of picture and music, and the closing fade.
TEST(Chapter6Late, OpeningsChangesAndClosingsKeepTheirShape) {
  const std::map<std::string, std::string_view> titles = {
      {"6_7", ch6::kStage7Title},   {"6_7b", ch6::kStage7Title},  {"6_8", ch6::kStage8Title},
      {"6_8b", ch6::kStage8Title},  {"6_9", ch6::kStage9Title},   {"6_9b", ch6::kStage9Title},
      {"6_10", ch6::kStage10Title}, {"6_10b", ch6::kStage10Title}, {"6_1sp", ch6::kSp1Title},
      {"6_1bsp", ch6::kSp1Title},   {"6_2sp", ch6::kSp2Title},    {"6_2bsp", ch6::kSp2Title},
      {"6_3sp", ch6::kSp3Title},    {"6_3bsp", ch6::kSp3Title},
  };
  // Changes after sequence 1, without the closing fade, which is added for every scene further
  // down. A change of picture goes fade 3, new file, fade 2, so the picture is swapped while the
  // view is dark. Scenes that are missing here have the closing fade and nothing else.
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
  for (const auto& [fid, stage] : kScenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    std::vector<std::string> later;
    // Sequence 1 is kept whole, while from later sequences just the three kinds that change
    // picture, fade or music are kept. An unexpected extra command in the opening therefore fails
    // the count of five.
    for (const auto& c : view->commands) {
      if (c.seq == 1) first.push_back(c);
      else if (c.id == STORY_COMMANDID::VIEWSETBG || c.id == STORY_COMMANDID::VIEWANIMATION ||
               c.id == STORY_COMMANDID::SOUND_BGM)
        later.push_back(at(fid, c.seq) + " " + describe(c.params));
    }
    // Guards the indexing below, which reads first[0] to first[4].
    ASSERT_EQ(first.size(), 5u) << fid;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    // The main path's opening background carries the filler record; the special route's none.
    EXPECT_EQ(first[0].params.character.has_value(), !stage) << fid;
    if (!stage) { EXPECT_EQ(describe({.character = first[0].params.character}), "character{type=0;}") << fid; }
    EXPECT_EQ(describe(first[1].params), "animation{type=2;}") << fid;
    EXPECT_EQ(first[3].params.data->text, std::string_view(ch6::kTitle)) << fid;
    EXPECT_EQ(first[4].params.data->text, titles.at(fid)) << fid;

    const int n = view->commands.back().seq;
    // A copy, since the closing fade is appended to it. That fade must lie in the scene's last
    // sequence, so with 99 sequences 6_10 has to end in "6_10#99 animation{type=3;}".
    auto expected = changes.count(fid) ? changes.at(fid) : std::vector<std::string>{};
    expected.push_back(at(fid, n) + " animation{type=3;}");
    EXPECT_EQ(later, expected) << fid;
  }
}

// Code points, not counting colour tags.
std::size_t points(std::string_view s) {
  // Tags are recognised as lower-case letters between angle brackets, with an optional slash. A
  // tag with digits, capitals or attributes would stay in the text and be counted.
  const std::string plain = std::regex_replace(std::string(s), std::regex("</?[a-z]+>"), "");
  std::size_t k = 0;
  // In UTF-8 each byte after the first of a character has 10 as its top bits, so counting the
  // other bytes counts characters: the three bytes of "…" add 1.
  for (char c : plain) k += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return k;
}

TEST(Chapter6Late, ThemeLinesAndTitlesHaveTheirForm) {
  // WholeLine is the one form the checks below ask for by name: it has no line break. The other
  // two share the same checks and differ in the lead, which is 0 when the tagged words fill the
  // first row and more when other text comes before them.
  enum Form { ClosesRow1, FillsRow1, WholeLine };
  struct Case {
    const char* fid;
    int seq;
    Form form;
    std::size_t lead;  // characters before the opening tag
  };
  const std::vector<Case> cases = {
      {"6_7", 58, ClosesRow1, 6},  {"6_8", 36, ClosesRow1, 3},  {"6_9", 47, ClosesRow1, 3},
      {"6_10", 98, FillsRow1, 0},  {"6_1sp", 87, FillsRow1, 0}, {"6_2sp", 65, WholeLine, 0},
      {"6_3sp", 88, ClosesRow1, 5},
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    // Stays empty if the sequence holds no line, and the check for the closing bracket then fails,
    // so a shifted sequence number does not go unnoticed.
    std::string text;
    for (const auto& r : view->commands)
      if (r.seq == c.seq && r.id == STORY_COMMANDID::PLAYSERIF) text = std::string(*r.params.data->text);
    const auto cut = text.find('\n');
    EXPECT_EQ(cut == std::string::npos, c.form == WholeLine) << c.fid << ": rows";
    const std::string row1 = text.substr(0, cut);
    EXPECT_TRUE(row1.ends_with(">")) << c.fid << ": the closing tag ends the first row";
    // Counts what stands before the first opening bracket: 6 characters for 6_7, none where the
    // tag opens the row. Without a bracket, the whole row would be counted.
    EXPECT_EQ(points(row1.substr(0, row1.find('<'))), c.lead) << c.fid << ": " << row1;
    if (c.form == WholeLine) { EXPECT_EQ(row1, text); }
  }
  // Stage names of 2 to 8 characters, none of them ASCII; the last route stage's title
  // has 13 characters in all and 6-10's name has 4.
  std::set<std::string> names;
  const std::string_view stageTitles[] = {ch6::kStage7Title, ch6::kStage8Title, ch6::kStage9Title, ch6::kStage10Title,
                                          ch6::kSp1Title,    ch6::kSp2Title,    ch6::kSp3Title};
  for (std::string_view t : stageTitles) {
    // The name is what follows the first space of the title. If there were no space, find's npos
    // plus 1 wraps to 0 and the whole title is taken.
    const std::string name(t.substr(t.find(' ') + 1));
    EXPECT_GE(points(name), 2u) << t;
    EXPECT_LE(points(name), 8u) << t;
    // All bytes of a multi-byte UTF-8 character have the top bit set, so one byte without it
    // betrays an ASCII character, a second space included.
    EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char ch) { return (ch & 0x80) == 0; })) << t;
    EXPECT_TRUE(names.insert(name).second) << t;
  }
  EXPECT_EQ(points(ch6::kSp3Title), 13u);
  // The offsets are in bytes and skip the stage number with its space: 5 for stage 10, 4 for stage
  // 8 below, whose number is one digit shorter.
  EXPECT_EQ(points(std::string_view(ch6::kStage10Title).substr(5)), 4u);
  EXPECT_EQ(std::string_view(ch6::kStage8Title).substr(4), std::string_view(text::kName42));
}

// The runner takes any answer but a function as the end of the scene.
TEST(Chapter6Late, SequenceNumbersOutsideTheSceneAnswerNothing) {
  // The number of the last sequence of each scene. A scene that gains or loses a sequence needs
  // its number changed here.
  const std::map<std::string, int> counts = {{"6_7", 59}, {"6_8b", 9}, {"6_10", 99}, {"6_10b", 22},
                                             {"6_1sp", 88}, {"6_1bsp", 6}, {"6_2sp", 66}, {"6_3bsp", 24}};
  for (const auto& [fid, n] : counts) {
    auto& loader = platform::ModuleLoader::global();
    const std::string name = "serif.serifdata_" + fid;
    loader.forget(name);
    auto script = loader.load<serif::SceneScript>(name, "scene script");
    // The neighbours on both sides must give an empty answer, while n itself must give a function
    // that knows its own number. Together they pin the end of the scene exactly: for 6_7, 59
    // answers and 60 does not.
    for (long long k : {0LL, -1LL, static_cast<long long>(n) + 1}) EXPECT_FALSE(script->getSeqFunc(k)) << fid << " " << k;
    ASSERT_TRUE(script->getSeqFunc(n)) << fid;
    EXPECT_EQ(script->getSeqFunc(n)->number(), n);
  }
}

}  // namespace
}  // namespace coord::testing
