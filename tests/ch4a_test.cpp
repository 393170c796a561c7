// Chapter 4's stages 4-1, 4-2, 4-3 and 4-10 and its special route: the staging the
// catalogue rows cannot see. Each scene is played on a stage model (who stands where,
// in which variant, and whether the view is faded out); every record that leaves the
// usual shape is collected, and the collections must be exactly the known departures.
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

// A fid is the stage, then b for the after-battle scene, then sp for the special route, so 4_1bsp
// is both. The first test looks each one up with last.at(fid), which throws for a fid added here
// without a row there.
const std::vector<std::string> kScenes = {"4_1",   "4_1b",   "4_2",   "4_2b",   "4_3",   "4_3b",   "4_10",
                                          "4_10b", "4_1sp",  "4_1bsp", "4_2sp", "4_2bsp", "4_3sp", "4_3bsp"};

// Tests the suffix, so 4_1sp and 4_1bsp both count. The prefix cannot tell the routes apart, as
// 4_3sp also starts with 4_3.
bool specialRoute(const std::string& fid) { return fid.ends_with("sp"); }

// The variants a character may wear in a scene (nullopt: set without one).
std::set<std::optional<int>> variantsOf(const std::string& fid, int id) {
  // Each answer is a set of allowed type values in which nullopt is a member like any other:
  // {nullopt} means that the type key must be absent, not that anything goes.
  const bool sp = specialRoute(fid);
  switch (id) {
    // The route is tested before the 4_3 prefix because 4_3sp and 4_3bsp match both. Character 1
    // gets 9 there, 8 in 4_3 and 4_3b, and no variant in the other scenes.
    case 1: return {sp ? 9 : fid.starts_with("4_3") ? std::optional<int>(8) : std::nullopt};
    case 2: return {sp ? std::optional<int>(8) : std::nullopt};
    case 3: return {5};
    case 4:
      // Two variants are open to character 4 in 4_10, but its lines are held to the one it last
      // entered in, and the scene must end with it in 9.
      if (fid == "4_10") return {1, 9};
      if (fid == "4_10b") return {9};
      return {std::nullopt};
    case 7: return {2};
    default: return {std::nullopt};
  }
}

// The display name a character's lines carry in a scene.
std::string_view displayName(const std::string& fid, int id) {
  switch (id) {
    // The stage's own name for character 1 applies to 4_3 and 4_3b; their sp counterparts share
    // the prefix but keep the common name.
    case 1: return fid.starts_with("4_3") && !specialRoute(fid) ? std::string_view(ch4::kStage3RivalName)
                                                               : std::string_view(text::kName1);
    case 2: return text::kName2;
    case 3: return text::kName3;
    case 4: return text::kName4;
    case 5: return text::kName5;
    case 7: return text::kName7;
    case 29: return text::kName29;
    // An id that is not listed has no proper name, so a line that gives it one ends up as a
    // display name error. The avatar and id 99 are dealt with before this is called.
    default: return {};
  }
}

// What one scene yields. errors holds broken rules and must stay empty; the string sets hold
// records that are unusual but allowed in known places, keyed like 4_1#31 so that scenes can be
// merged without clashes.
struct Findings {
  std::vector<std::string> errors;
  std::set<std::string> linesWithoutPos, linesWithoutNamepos, linesWithoutAfterclose, turnDepartures;
  std::set<std::string> unknownNames, thoughts, sounds, usernames, unvoicedCast, incidental;
  std::set<std::string> entryExtras, exitExtras, fades;
  std::vector<STORY_COMMANDID> opening;
  std::map<int, Stand> lastStage;
};

std::string keysOf(const StoryCharacter& ch) {
  std::string out;
  auto put = [&](const char* k, const auto& v) {
    // Presence counts, not value: a type of 0 is still written, which the filler check on the
    // opening background relies on.
    if (!v) return;
    std::ostringstream o;
    o << ' ' << k << '=' << *v;
    out += o.str();
  };
  put("pos", ch.pos);
  put("namepos", ch.namepos);
  put("name", ch.name);
  put("emotion", ch.emotion);
  put("balloon", ch.balloon);
  put("type", ch.type);
  return out;
}

// Replays the commands in order against the stage. Broken rules go to errors and known kinds of
// departure to the sets. Nothing is asserted here: the errors reach the test log through the first
// test alone.
Findings analyse(const std::string& fid) {
  Findings f;
  const bool sp = specialRoute(fid);
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;
  // Nothing shows before the opening fade-in; 4-3's after-battle scene has none, and
  // its first characters fade in by themselves.
  bool dark = fid != "4_3b";
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };

  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    // Recorded before the switch, so that sound and title commands, which the switch passes over,
    // still count in the opening order.
    if (c.seq == 1) f.opening.push_back(c.id);
    switch (c.id) {
      case STORY_COMMANDID::VIEWANIMATION:
        // A view fade has a type, no time and no character. Type 3 fades the view out; any other
        // type counts as showing it again.
        if (!p.animation || !p.animation->type || p.animation->time || p.character) fail(c.seq, "odd view fade");
        else dark = *p.animation->type == 3;
        continue;
      case STORY_COMMANDID::VIEWSETBG:
        if (p.animation) fail(c.seq, "a background with its own fade");
        if (c.seq == 1) {
          // keysOf does not print the id, so its absence is tested on its own.
          const bool filler = p.character && p.character->type == 0 && keysOf(*p.character) == " type=0" &&
                              !p.character->id;
          // The main route's openings must have the filler, the special route's must have no
          // character record at all.
          if (sp ? p.character.has_value() : !filler) fail(c.seq, "the opening background's filler");
        } else {
          if (p.character) fail(c.seq, "a later background with a character record");
          // After the opening, a background may change only while the view is out and the stage is
          // empty, so the exits and the fade have to come before it.
          if (!dark) fail(c.seq, "the background changes in view");
          if (!stage.empty()) fail(c.seq, "the background changes with someone on stage");
        }
        continue;
      case STORY_COMMANDID::CHARACTER_SET:
      case STORY_COMMANDID::CHARACTER_UNSET: {
        const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
        if (!p.character || !p.character->id) {
          fail(c.seq, "a stage change names nobody");
          continue;
        }
        const auto& ch = *p.character;
        const int id = *ch.id;
        // Gathers what the record has beyond id, pos and variant, or lacks of them. If it stays
        // empty, the record has the usual shape and is not listed.
        std::string extras;
        if (!ch.pos) extras += " no-pos";
        if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
        if (ch.name) extras += " name=" + std::string(*ch.name);
        if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
        if (ch.balloon || ch.itemparts) extras += " more";
        if (p.data) {
          // An afterclose on its own is spelled out, as in "4_2#15 29 afterclose=false"; a record
          // that also has a text or a file is just marked "data".
          if (p.data->afterclose && !p.data->text && !p.data->file)
            extras += std::string(" afterclose=") + (*p.data->afterclose ? "true" : "false");
          else
            extras += " data";
        }
        if (p.animation) {
          // Entries fade with type 2 and exits with type 3, both without a time. The type is
          // optional, so a missing one is unequal to either and fails as well.
          if (p.animation->type != (entry ? 2 : 3) || p.animation->time) fail(c.seq, "odd character fade");
          f.fades.insert(here + " " + std::to_string(id));
        }
        if (entry) {
          if (!variantsOf(fid, id).count(ch.type)) fail(c.seq, "variant of " + std::to_string(id));
          if (id == 99) fail(c.seq, "the incidental speaker set");
          // Setting someone who already stands is allowed if place and variant stay the same.
          // 4_2bsp#5 does so for the avatar and is listed with "re-set".
          if (const Stand* s = stage.find(id)) {
            extras += " re-set";
            if (ch.pos != s->pos || ch.type != s->type) fail(c.seq, "a re-set that moves");
          }
          // An absent pos fails here too, and the continue keeps *ch.pos below from reading an
          // empty optional. The character is not placed, so a newcomer's later lines are reported
          // as spoken off stage.
          if (!ch.pos || (*ch.pos != 1 && *ch.pos != 2)) {
            fail(c.seq, "an entry off the two sides");
            continue;
          }
          if (stage.taken(id, *ch.pos)) fail(c.seq, "place taken for " + std::to_string(id));
          // The avatar belongs on side 1. 4_1sp#25 is the one entry excused; it also carries
          // namepos=2, listed among the entry extras, and the scene still has to end with the
          // avatar on 1.
          if (id == -999 && *ch.pos != 1 && here != "4_1sp#25") fail(c.seq, "the avatar off the left");
          stage.set(id, {*ch.pos, ch.type});
          if (!extras.empty()) f.entryExtras.insert(here + " " + std::to_string(id) + extras);
        } else {
          // unset hands back the stand it cleared, against which the exit's own pos and type are
          // compared.
          const auto was = stage.unset(id);
          if (!was) {
            fail(c.seq, "leaves while off stage: " + std::to_string(id));
            continue;
          }
          if (ch.pos && *ch.pos != was->pos) fail(c.seq, "leaves from another place");
          // A wrong variant is an error, a missing one a recorded departure: in 4_2sp character 2
          // stands in variant 8 and leaves at #17 without a type, which gives "4_2sp#17 2
          // no-type".
          if (ch.type != was->type) {
            if (ch.type) fail(c.seq, "leaves in another variant");
            else extras += " no-type";
          }
          if (!extras.empty()) f.exitExtras.insert(here + " " + std::to_string(id) + extras);
        }
        continue;
      }
      case STORY_COMMANDID::PLAYSERIF:
        break;
      default:
        // This continue moves the outer loop on to the next command, so the code after the switch
        // is reached by dialogue lines alone.
        continue;
    }

    if (dark) fail(c.seq, "a line while the view is faded out");
    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    // A text that opens with a full-width bracket is a thought and has to end with the matching
    // one.
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
    }
    if (txt.starts_with("――")) f.sounds.insert(here);
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    if (p.animation || p.subparameter) fail(c.seq, "a line with more than data and character");
    if (!p.character || !p.character->id) {
      fail(c.seq, "a line without a speaker");
      continue;
    }
    const auto& ch = *p.character;
    const int id = *ch.id;
    if (!p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      // afterclose is normally the opposite of what turnStaysOpen returns: false while the turn
      // goes on, true when it ends. Equal values are therefore the departure, whichever way round.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    // Clips belong to characters 1 to 3 on the special route. A line of theirs without one is
    // collected there, as 4_2sp#19 is; a clip on any other line is an error.
    const bool cast = id >= 1 && id <= 3;
    if (p.data->file) {
      if (!sp || !cast) fail(c.seq, "a clip on a line that is never voiced");
    } else if (sp && cast) {
      f.unvoicedCast.insert(here);
    }
    // Id 99 speaks without being set, so it leaves before the stage checks, which would report it
    // as off stage. Its text and afterclose have been looked at by then: 4_2#30 is also listed as
    // a sound and as a line without afterclose.
    if (id == 99) {
      if (stage.has(99)) fail(c.seq, "id 99 on stage");
      if (ch.emotion) fail(c.seq, "id 99 with an emotion");
      f.incidental.insert(here + keysOf(ch));
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // For pos and namepos alike, a missing key is collected and a wrong one is an error. 4_2bsp#4
    // lacks both.
    if (!ch.pos) f.linesWithoutPos.insert(here);
    else if (*ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    if (!ch.namepos) f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != (s->pos == 2 ? 2 : 1)) fail(c.seq, "name plate on the wrong side");
    // Both sides are optionals, so a character set without a variant must also speak without one.
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    // Works in both directions: the avatar and ids 1 to 6 must have an emotion, while others such
    // as 7 and 29 must not.
    if (ch.emotion.has_value() != (id == -999 || (id >= 1 && id <= 6))) fail(c.seq, "emotion presence");
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name) {
      fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      // Caught before the comparison with displayName, which these lines would fail.
      f.unknownNames.insert(here);
    } else if (*ch.name != displayName(fid, id)) {
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  f.lastStage = stage.standing();
  return f;
}

const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter4Stages, StagingStaysConsistentAndEndsAsPlanned) {
  using Ends = std::map<int, std::pair<int, std::optional<int>>>;
  // Maps an id to its place and variant, with {} for no variant. In 4_10, {4, {2, 9}} means that
  // character 4 ends on side 2 in variant 9.
  const std::map<std::string, Ends> last = {
      {"4_1", {{-999, {1, {}}}, {7, {2, 2}}}},    {"4_1b", {{-999, {1, {}}}, {7, {2, 2}}}},
      {"4_2", {{-999, {1, {}}}, {29, {2, {}}}}},  {"4_2b", {{-999, {1, {}}}, {29, {2, {}}}}},
      {"4_3", {{-999, {1, {}}}, {1, {2, 8}}}},    {"4_3b", {{-999, {1, {}}}, {5, {2, {}}}}},
      {"4_10", {{-999, {1, {}}}, {4, {2, 9}}}},   {"4_10b", {{-999, {1, {}}}}},
      {"4_1sp", {{-999, {1, {}}}, {1, {2, 9}}}},  {"4_1bsp", {{-999, {1, {}}}, {1, {2, 9}}}},
      {"4_2sp", {{-999, {1, {}}}, {2, {2, 8}}}},  {"4_2bsp", {{-999, {1, {}}}, {2, {2, 8}}}},
      {"4_3sp", {{-999, {1, {}}}, {3, {2, 5}}}},  {"4_3bsp", {{-999, {1, {}}}, {3, {2, 5}}}},
  };
  for (const auto& [fid, f] : findings()) {
    // ADD_FAILURE does not stop the test, so one run lists the errors of all scenes.
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    Ends got;
    for (const auto& [id, s] : f.lastStage) got[id] = {s.pos, s.type};
    EXPECT_EQ(got, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter4Stages, OpeningsIssueTheirCommandsInTheirOrder) {
  using C = STORY_COMMANDID;
  const std::vector<C> fadeThenTitles = {C::VIEWSETBG, C::VIEWANIMATION, C::VIEWSETMAINTITLE, C::VIEWSETTITLE,
                                         C::SOUND_BGM};
  const std::vector<C> musicBeforeTitles = {C::VIEWSETBG, C::VIEWANIMATION, C::SOUND_BGM, C::VIEWSETMAINTITLE,
                                            C::VIEWSETTITLE};
  const std::vector<C> musicBeforeFade = {C::VIEWSETBG, C::SOUND_BGM, C::VIEWANIMATION, C::VIEWSETMAINTITLE,
                                          C::VIEWSETTITLE};
  // The opening of 4_3b has no view fade, which is why analyse starts that scene with dark false;
  // the two have to change together.
  const std::vector<C> noFade = {C::VIEWSETBG, C::VIEWSETMAINTITLE, C::VIEWSETTITLE, C::SOUND_BGM};
  for (const auto& [fid, f] : findings()) {
    // Four scenes are named here and the other ten fall through to musicBeforeTitles.
    const auto& want = fid == "4_1" || fid == "4_3bsp" ? fadeThenTitles
                       : fid == "4_10"                 ? musicBeforeFade
                       : fid == "4_3b"                 ? noFade
                                                       : musicBeforeTitles;
    EXPECT_EQ(f.opening, want) << fid;
  }
}

TEST(Chapter4Stages, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  const std::string rena(text::kName2), owner(text::kShopOwnerName);
  // An entry that ends after the seq is a line with none of the keys that keysOf prints. These
  // eight are the same lines as the "sounds" below.
  std::set<std::string> incidental = {
      "4_1#31 pos=2 namepos=2 name=??? type=2", "4_2#12", "4_2#30", "4_2b#5", "4_2b#8", "4_3#8", "4_3b#13",
      "4_3b#20", "4_3sp#23"};
  // These nine lines carry a name and no other key.
  for (int s : {15, 16, 17, 21, 22, 24, 29, 43, 58}) incidental.insert(at("4_3sp", s) + " name=" + owner);
  struct Case {
    const char* what;
    // Names the Findings set to merge over the scenes, so that one loop can serve all the cases.
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // The lists are exact: a departure that disappears fails just like a new one. An edit that
  // shifts a scene's seqs means updating its entries from there on.
  const std::vector<Case> cases = {
      {"lines without pos", &Findings::linesWithoutPos, {"4_2bsp#4"}},
      {"lines without namepos", &Findings::linesWithoutNamepos, {"4_2bsp#4"}},
      {"lines without afterclose",
       &Findings::linesWithoutAfterclose,
       {"4_2#30", "4_3b#20", "4_3sp#23", "4_3sp#29", "4_3sp#94"}},
      // New turns of the same speaker, and turns kept open for someone else.
      {"turns against the usual rule",
       &Findings::turnDepartures,
       {"4_1#31", "4_10#4", "4_10b#5", "4_1sp#14", "4_1sp#31", "4_1sp#33", "4_3sp#22", "4_3sp#70", "4_3sp#71",
        "4_3sp#72"}},
      {"lines under \"???\"", &Findings::unknownNames, {"4_2#16", "4_3#13"}},
      {"lines of the incidental speaker, with their keys", &Findings::incidental, incidental},
      {"thoughts",
       &Findings::thoughts,
       {"4_1#3",     "4_1#4",     "4_1#26",    "4_1#27",    "4_1#28",    "4_1#39",    "4_2#11",    "4_2#13",
        "4_2#17",    "4_2#20",    "4_3#27",    "4_3b#6",    "4_3b#16",   "4_10#5",    "4_10#25",   "4_10#26",
        "4_10#28",   "4_10#29",   "4_10b#7",   "4_10b#8",   "4_10b#9",   "4_10b#10",  "4_10b#11",  "4_1sp#3",
        "4_1bsp#23", "4_1bsp#24", "4_2sp#24",  "4_2sp#25",  "4_2sp#26",  "4_2sp#27",  "4_2sp#31",  "4_3sp#5",
        "4_3sp#19",  "4_3sp#34",  "4_3sp#46",  "4_3sp#71",  "4_3sp#72",  "4_3sp#77",  "4_3sp#81",  "4_3sp#94",
        "4_3bsp#28", "4_3bsp#29"}},
      {"sounds",
       &Findings::sounds,
       {"4_2#12", "4_2#30", "4_2b#5", "4_2b#8", "4_3#8", "4_3b#13", "4_3b#20", "4_3sp#23"}},
      {"lines holding the player's name",
       &Findings::usernames,
       {"4_2#4", "4_2#28", "4_3#4", "4_3#30", "4_3#39", "4_3b#9"}},
      {"unvoiced lines of the route's cast", &Findings::unvoicedCast, {"4_1bsp#26", "4_2sp#19"}},
      {"entries with more than id, pos and variant",
       &Findings::entryExtras,
       {"4_2#2 -999 emotion=3", "4_3#2 -999 emotion=3", "4_3b#8 5 emotion=15", "4_10#16 4 emotion=1",
        "4_1sp#2 -999 emotion=6", "4_1sp#25 -999 namepos=2", "4_2bsp#2 -999 emotion=1",
        "4_2bsp#5 -999 emotion=1 re-set", "4_2#15 29 afterclose=false", "4_2#27 5 afterclose=false",
        "4_2#33 29 afterclose=false", "4_3#12 1 afterclose=false"}},
      {"exits with more than id, pos and variant",
       &Findings::exitExtras,
       {"4_1#10 2 namepos=2 name=" + rena, "4_2#14 5 afterclose=true", "4_2#26 29 afterclose=true",
        "4_2#32 5 afterclose=true", "4_3#11 5 afterclose=true", "4_10b#6 4 afterclose=true", "4_3#37 -999 no-pos",
        "4_10#7 -999 no-pos", "4_10#7 4 no-pos", "4_2sp#17 2 no-type"}},
      {"characters fading in or out",
       &Findings::fades,
       {"4_1#2 -999",    "4_1#5 2",     "4_1#11 4",     "4_1#21 1",    "4_1#33 7",     "4_1b#2 -999",
        "4_1b#2 7",      "4_2#2 -999",  "4_2#2 5",      "4_2#15 29",   "4_2b#2 -999",  "4_2b#2 29",
        "4_3b#2 -999",   "4_3b#2 1",    "4_3b#8 5",     "4_10#2 -999", "4_10#2 4",     "4_10#7 -999",
        "4_10#7 4",      "4_10#9 4",    "4_10#9 2",     "4_10b#2 -999", "4_10b#2 4",   "4_1sp#2 -999",
        "4_1sp#2 2",     "4_1sp#12 1",  "4_1bsp#2 2",   "4_1bsp#2 1",  "4_2sp#2 -999", "4_2sp#2 2",
        "4_2bsp#2 -999", "4_2bsp#2 2",  "4_3sp#2 -999", "4_3sp#2 2",   "4_3sp#7 1",    "4_3bsp#2 -999",
        "4_3bsp#2 3",    "4_3bsp#7 1",  "4_3bsp#7 2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

}  // namespace
}  // namespace coord::testing
