// Chapter 1 from stage 1-3's after-battle scene to stage 1-9, and special route 3:
// the staging the catalogue rows cannot see. Each scene is played on a stage model
// (who stands where, in which variant); every record that leaves the usual shape is
// collected, and the collections must be exactly the scenes' known departures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter1.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch1 = coord::text::chapter1;

// The tables last and titles below are read with at(), which throws for a missing name, so a scene
// added here needs a row in both.
const std::vector<std::string> kScenes = {"1_3b", "1_4", "1_4b", "1_5", "1_5b", "1_6", "1_6b", "1_7",
                                          "1_7b", "1_8", "1_8b", "1_9", "1_9b", "1_3sp", "1_3bsp"};

// Both "1_3sp" and "1_3bsp" end this way, while the main stages' "b" scenes such as "1_3b" do not.
bool specialRoute(const std::string& fid) { return fid.ends_with("sp"); }

// The variant ids 1, 2 and 4 wear on the special route.
std::optional<int> routeVariant(int id) {
  if (id == 1 || id == 2) return 2;
  if (id == 4) return 4;
  // No value means that the record may carry no type at all, which is the rule for everyone else
  // on the route and, in analyse, for everybody on the main stages.
  return std::nullopt;
}

std::string_view ownName(int id) {
  // An id without a case gives an empty name, so any non-empty name such a character shows, other
  // than kUnknownName, is reported by analyse.
  switch (id) {
    case 1: return text::kName1;
    case 2: return text::kName2;
    case 4: return text::kName4;
    case 8: return text::kName8;
    case 11: return text::kName11;
    case 12: return text::kName12;
    case 13: return text::kName13;
    case 14: return text::kName14;
    default: return {};
  }
}

// What a scene shows beyond its catalogue row.
struct Findings {
  // errors holds breaches that no scene may have; the sets hold places, written like "1_4#7", that
  // leave the usual shape and are compared with the known ones later. Being sets, they keep an
  // entry once even if two commands of a sequence produce the same text.
  std::vector<std::string> errors;
  std::set<std::string> linesWithoutPos, linesWithoutNamepos, linesWithoutAfterclose, turnDepartures;
  std::set<std::string> unknownNames, thoughts, entryExtras, exitExtras, unusualFades;
  std::set<std::string> twoRows, loseEnds, ideographicSpaces;
  std::map<int, int> lastStage;  // id -> pos
};

// Walks the scene once in recorded order, changing the stage with each entry and exit, so a line
// is judged against who stands there at that moment. It reports nothing to gtest itself; the tests
// read the Findings it returns.
Findings analyse(const std::string& fid) {
  Findings f;
  const bool sp = specialRoute(fid);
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
      const std::optional<int> variant = sp ? routeVariant(id) : std::nullopt;
      if (ch.type != variant) fail(c.seq, "variant of " + std::to_string(id));
      // The expected strings in the table further down are built the same way: place, id, then the
      // extras in this order, as in "1_4#9 2 namepos=2 name=" followed by the name. Balloon,
      // itemparts and data are only summed up as "more".
      std::string extras;
      if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
      if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
      if (ch.name) extras += " name=" + std::string(*ch.name);
      if (ch.balloon || ch.itemparts || p.data) extras += " more";
      if (!extras.empty()) (entry ? f.entryExtras : f.exitExtras).insert(here + " " + std::to_string(id) + extras);
      // Fades: main-stage entries fade in and exits fade out; on the special route
      // only the entries of sequence 2 fade, everything later is a cut.
      const bool expectFade = !sp || (entry && c.seq == 2);
      const int fadeType = entry ? 2 : 3;
      // Where a fade is expected, anything but the right one is collected, and where none is
      // expected, any animation is. A missing animation is written as "cut"; the exit at 1_4#29,
      // which carries type 2 instead of 3, becomes "1_4#29 out 2 type2".
      if (expectFade ? !isFade(p.animation, fadeType) : p.animation.has_value())
        f.unusualFades.insert(here + (entry ? " in " : " out ") + std::to_string(id) +
                              (!p.animation ? " cut" : " type" + std::to_string(p.animation->type.value_or(0))));
      if (entry) {
        if (stage.has(id)) fail(c.seq, "enters while on stage: " + std::to_string(id));
        if (!ch.pos) {
          fail(c.seq, "an entry without a place");
          // The stage is left as it was, so if the character was not on it, their later lines are
          // reported as spoken off stage too.
          continue;
        }
        if (stage.taken(id, *ch.pos, true)) fail(c.seq, "place taken for " + std::to_string(id));
        if (*ch.pos != 1 && *ch.pos != 2 && *ch.pos != 5) fail(c.seq, "odd place");
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        // The left is the avatar's, but others may use it while -999 is off stage: 1_5 ends with
        // 11 at place 1 and 12 at place 2.
        if (id != -999 && *ch.pos == 1 && stage.has(-999)) fail(c.seq, "left taken by the avatar");
        stage.set(id, {*ch.pos, ch.type});
      } else {
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        if (ch.pos && *ch.pos != was->pos) fail(c.seq, "leaves from another place: " + std::to_string(id));
        if (sp && !ch.pos) fail(c.seq, "a route exit without its place");
      }
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    // Without text this is an empty view. The searches below then find nothing, and back() is
    // reached only after a break was found, so it is never called on an empty view.
    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (!p.data || !p.data->afterclose) {
      f.linesWithoutAfterclose.insert(here);
    } else {
      // Usually afterclose is the opposite of turnStaysOpen, so two equal values mark a departure:
      // true on a turn that goes on, or false on one that ends.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    // A break inside the text counts as two rows. A text that ends on a break is left to loseEnds
    // instead, even if it has another break before.
    if (txt.find('\n') != std::string_view::npos && txt.back() != '\n') f.twoRows.insert(here);
    if (txt.ends_with("\n") || txt.ends_with(" ") || txt.ends_with("\u3000")) f.loseEnds.insert(here);
    if (txt.find("\u3000") != std::string_view::npos) f.ideographicSpaces.insert(here);
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
      if (!p.character || p.character->id != -999) fail(c.seq, "a thought of another speaker");
    }
    if (p.animation && here != "1_4#4") fail(c.seq, "a line with an animation");
    if (!p.character) {
      if (!txt.starts_with("――")) fail(c.seq, "narration that is no sound line");
      continue;
    }
    const auto& ch = *p.character;
    const int id = ch.id.value_or(0);
    if (id == 99) {
      // The crowd and the remembered partner speak from off stage at the right.
      if (stage.has(99) != (here == "1_4#7")) fail(c.seq, "id 99 on stage");
      if (ch.pos != 2 || ch.namepos != 2 || !ch.name) fail(c.seq, "id 99's line shape");
      if (ch.balloon || ch.emotion || ch.type) fail(c.seq, "id 99 with a balloon, emotion or variant");
      const std::string_view expected = fid == "1_6" ? std::string_view(text::kName5) : text::kCrowdName;
      if (ch.name && *ch.name != expected) fail(c.seq, "id 99's display name");
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // A missing pos is collected as a departure, while a wrong one is an error; namepos is treated
    // the same way below.
    if (!ch.pos) f.linesWithoutPos.insert(here);
    else if (*ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    // Place 2 takes name plate 2; places 1 and 5 both take 1.
    if (!ch.namepos) f.linesWithoutNamepos.insert(here);
    else if (*ch.namepos != (s->pos == 2 ? 2 : 1)) fail(c.seq, "name plate on the wrong side");
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    // An emotion is required for -999 and ids 1 to 5 and forbidden for the others that reach this
    // line: a line of 12 fails with one, a line of 2 fails without.
    if ((ch.emotion.has_value()) != (id == -999 || (id >= 1 && id <= 5))) fail(c.seq, "emotion presence");
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name) {
      fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      // kUnknownName is accepted for any of the cast and its places are collected; testing it
      // before ownName keeps it from being reported as a wrong name.
      f.unknownNames.insert(here);
    } else if (*ch.name != ownName(id)) {
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  f.lastStage = stage.places();
  return f;
}

const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter1Later, StageStaysConsistentAndEndsAsCatalogued) {
  const std::map<std::string, std::map<int, int>> last = {
      {"1_3b", {{-999, 1}}},          {"1_4", {{-999, 1}, {2, 2}}},  {"1_4b", {{-999, 1}, {2, 2}}},
      {"1_5", {{11, 1}, {12, 2}}},    {"1_5b", {{-999, 1}, {12, 2}}}, {"1_6", {{-999, 1}, {13, 2}}},
      {"1_6b", {{-999, 1}, {13, 2}}}, {"1_7", {{-999, 1}, {14, 2}}}, {"1_7b", {{-999, 1}, {14, 2}}},
      {"1_8", {{-999, 1}, {8, 2}}},   {"1_8b", {{-999, 1}, {8, 2}}}, {"1_9", {{-999, 1}, {4, 2}}},
      {"1_9b", {{-999, 1}, {1, 2}}},  {"1_3sp", {{-999, 1}, {1, 2}}}, {"1_3bsp", {{-999, 1}, {2, 2}}},
  };
  // errors turns into test failures only here; the other tests that use findings() read the sets
  // alone.
  for (const auto& [fid, f] : findings()) {
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter1Later, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  // The pointer to member lets one loop compare every kind of departure; a new kind needs a field
  // in Findings and a row in cases.
  struct Case {
    const char* what;
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  // Equality is exact, so a row fails both for a place that is not listed and for a listed one
  // that has returned to the usual shape.
  const std::vector<Case> cases = {
      {"lines without pos", &Findings::linesWithoutPos, {"1_7#6"}},
      {"lines without namepos", &Findings::linesWithoutNamepos, {"1_3sp#23", "1_5#4", "1_9#13"}},
      {"lines without afterclose",
       &Findings::linesWithoutAfterclose,
       {"1_4#3",  "1_4#4",  "1_4#7",  "1_4#10", "1_4#12", "1_4#13", "1_4#14", "1_4#17", "1_4#19", "1_4#21",
        "1_4#22", "1_4#23", "1_4#25", "1_4#26", "1_4#27", "1_4#28", "1_4#30", "1_4#31", "1_4#32", "1_5#15",
        "1_8b#10", "1_9#45"}},
      // New turns of the same speaker, and turns kept open for someone else.
      {"turns against the rule", &Findings::turnDepartures, {"1_3sp#5", "1_5#33", "1_3bsp#25", "1_5b#3", "1_8b#5"}},
      {"lines under \"???\"",
       &Findings::unknownNames,
       {"1_5#7", "1_5#8", "1_6#15", "1_6#17", "1_6#18", "1_7#6", "1_7#8", "1_7#10", "1_8#8", "1_8#10", "1_8#11",
        "1_8#13", "1_8#14"}},
      {"thoughts",
       &Findings::thoughts,
       {"1_3b#5",  "1_3b#14", "1_3b#18", "1_4#16", "1_4#27", "1_4#28", "1_4#37", "1_4b#8",   "1_5#3",
        "1_5#4",   "1_5#19",  "1_5#34",  "1_6#3",  "1_6#4",  "1_7#20", "1_7b#10", "1_8#3",   "1_8#4",
        "1_8#6",   "1_8#16",  "1_9#9",   "1_9#44", "1_9b#19", "1_9b#20", "1_3sp#20", "1_3bsp#14",
        "1_3bsp#15", "1_3bsp#28"}},
      {"entries with more than id, pos and variant",
       &Findings::entryExtras,
       {"1_3b#13 -999 emotion=10", "1_3sp#2 -999 emotion=10", "1_3bsp#2 -999 emotion=10",
        "1_7b#2 -999 emotion=3", "1_9#43 -999 emotion=3",
        "1_4#6 99 namepos=2 name=" + std::string(text::kCrowdName),
        "1_4#9 2 namepos=2 name=" + std::string(text::kName2), "1_4#18 2 namepos=2 name=" + std::string(text::kName2),
        "1_4#24 2 namepos=2 name=" + std::string(text::kName2), "1_4#33 2 namepos=2 name=" + std::string(text::kName2),
        "1_5#6 11 namepos=2", "1_5#13 11 namepos=1", "1_5#21 11 namepos=2", "1_5#36 11 namepos=1",
        "1_6#14 13 namepos=2", "1_8#7 8 namepos=2", "1_8b#2 8 namepos=2"}},
      {"exits with more than id, pos and variant", &Findings::exitExtras, {"1_5#24 11 namepos=2"}},
      {"cuts and odd fades",
       &Findings::unusualFades,
       {"1_5#6 in 12 cut", "1_5#10 in -999 cut", "1_5#17 in -999 cut", "1_5#25 in 11 cut", "1_5#25 in 12 cut",
        "1_5#32 in -999 cut", "1_6#11 in -999 cut", "1_3b#17 out 1 cut", "1_5#5 out -999 cut", "1_5#9 out 11 cut",
        "1_5#16 out 11 cut", "1_5#31 out 11 cut", "1_6#7 out -999 cut", "1_9#42 out 8 cut", "1_4#29 out 2 type2",
        "1_5#24 out 11 type2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

TEST(Chapter1Later, TextsBreakAndEndWhereKnown) {
  EXPECT_EQ(gather(findings(), &Findings::loseEnds), (std::set<std::string>{"1_3b#3", "1_3sp#19"}));
  EXPECT_EQ(gather(findings(), &Findings::ideographicSpaces), (std::set<std::string>{"1_5#29", "1_5#41"}));
  // Stage 1-3's after-battle scene and the route's scenes fix every two-row text.
  std::set<std::string> twoRows;
  // The prefix picks 1_3b, 1_3sp and 1_3bsp. Only these are compared as a whole; the other scenes
  // are just asked about single places below.
  for (const auto& [fid, f] : findings())
    if (fid.starts_with("1_3")) twoRows.insert(f.twoRows.begin(), f.twoRows.end());
  EXPECT_EQ(twoRows, (std::set<std::string>{"1_3b#14", "1_3sp#16", "1_3sp#23", "1_3sp#26", "1_3sp#28", "1_3sp#33",
                                            "1_3sp#36", "1_3sp#37", "1_3sp#44", "1_3bsp#14", "1_3bsp#18",
                                            "1_3bsp#21", "1_3bsp#30", "1_3bsp#31"}));
  // Thoughts of two rows elsewhere, and the two-row theme lines.
  for (const char* place : {"1_4#16", "1_8#3", "1_8#4", "1_8#9", "1_9b#19", "1_9b#20", "1_7#21", "1_8#28"}) {
    const std::string p = place;
    const auto& f = findings().at(p.substr(0, p.find('#')));
    EXPECT_TRUE(f.twoRows.count(p)) << p << " should have two rows";
  }
  EXPECT_FALSE(findings().at("1_9").twoRows.count("1_9#60")) << "the theme line of 1-9 has one row";
}

// Openings, pauses and mid-scene backgrounds, which the rows only count.
TEST(Chapter1Later, OpeningsPausesAndBackgroundsKeepTheirShape) {
  // A stage and its "b" scene share a title, except 1_8 and 1_8b, which have one constant each.
  const std::map<std::string, std::string_view> titles = {
      {"1_3b", ch1::kStage3Title}, {"1_4", ch1::kStage4Title},  {"1_4b", ch1::kStage4Title},
      {"1_5", ch1::kStage5Title},  {"1_5b", ch1::kStage5Title}, {"1_6", ch1::kStage6Title},
      {"1_6b", ch1::kStage6Title}, {"1_7", ch1::kStage7Title},  {"1_7b", ch1::kStage7Title},
      {"1_8", ch1::kStage8Title},  {"1_8b", ch1::kStage8bTitle}, {"1_9", ch1::kStage9Title},
      {"1_9b", ch1::kStage9Title}, {"1_3sp", ch1::kSp3Title},   {"1_3bsp", ch1::kSp3Title},
  };
  for (const auto& fid : kScenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    std::vector<std::string> pauses, backgrounds;
    for (const auto& c : view->commands) {
      // Sequence 1 is kept apart so that the opening's own VIEWSETBG is not counted among the
      // mid-scene backgrounds, which must have no filler.
      if (c.seq == 1) first.push_back(c);
      else if (c.id == STORY_COMMANDID::DELAY) {
        EXPECT_TRUE(c.params.animation && c.params.animation->time == 1.0 && !c.params.animation->type) << fid;
        pauses.push_back(at(fid, c.seq));
      } else if (c.id == STORY_COMMANDID::VIEWSETBG) {
        EXPECT_FALSE(c.params.character) << fid << ": a mid-scene background with a filler";
        EXPECT_TRUE(isFade(c.params.animation, 2)) << fid;
        backgrounds.push_back(at(fid, c.seq));
      }
    }
    ASSERT_EQ(first.size(), 5u) << fid;
    const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWSETMAINTITLE,
                                     STORY_COMMANDID::VIEWSETTITLE, STORY_COMMANDID::SOUND_BGM,
                                     STORY_COMMANDID::VIEWANIMATION};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    const auto& filler = first[0].params.character;
    ASSERT_TRUE(filler) << fid;
    // An absent key does not equal 0, so the route's filler has to carry type 0 and no pos, and
    // the main stages' filler the reverse.
    if (specialRoute(fid)) {
      EXPECT_TRUE(filler->type == 0 && !filler->pos) << fid << ": the route's filler";
    } else {
      EXPECT_TRUE(filler->pos == 0 && !filler->type) << fid << ": the main stages' filler";
    }
    EXPECT_FALSE(filler->id || filler->namepos || filler->name || filler->emotion || filler->balloon) << fid;
    EXPECT_TRUE(isFade(first[0].params.animation, 2)) << fid;
    EXPECT_TRUE(isFade(first[4].params.animation, 2)) << fid;
    EXPECT_EQ(first[1].params.data->text, std::string_view(ch1::kTitle)) << fid;
    EXPECT_EQ(first[2].params.data->text, titles.at(fid)) << fid;
    using Places = std::vector<std::string>;
    // Lists, not sets, are compared: order counts, and two pauses in one sequence would appear
    // twice.
    EXPECT_EQ(pauses, fid == "1_3b" ? Places({"1_3b#6", "1_3b#11"}) : Places()) << fid;
    EXPECT_EQ(backgrounds, fid == "1_6" ? Places({"1_6#8", "1_6#10"}) : Places()) << fid;
  }
}

// Decoded, for comparing characters by position.
std::u32string utf32(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The first byte tells how many bytes the character has; the text is expected to be
    // well-formed UTF-8.
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the first byte: for three bytes 0x3F >> 2 is 0x0F. U+3000
    // is E3 80 80, so E3 gives 3, and two shifts by six make 0x3000.
    char32_t cp = n == 1 ? b : static_cast<char32_t>(b & (0x3F >> (n - 1)));
    // The size check stops at the end of s if the last character is cut short; i then passes the
    // end and the outer loop stops.
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The stage names whose length or separator the stage scenes depend on.
TEST(Chapter1Later, StageTitlesHaveTheirSeparatorsAndLengths) {
  struct Case {
    std::string_view title;
    std::u32string label;
    char32_t separator;
    std::size_t nameLength;
  };
  const Case cases[] = {
      {ch1::kStage7Title, U"1-7", U' ', 5},
      {ch1::kStage8Title, U"1-8", U' ', 7},
      {ch1::kStage8bTitle, U"1-8", U' ', 7},
      {ch1::kStage9Title, U"1-9", U'\u3000', 2},
  };
  for (const auto& c : cases) {
    const auto t = utf32(c.title);
    ASSERT_GT(t.size(), c.label.size()) << c.title;
    EXPECT_EQ(t.substr(0, c.label.size()), c.label) << c.title;
    EXPECT_EQ(t[c.label.size()], c.separator) << c.title;
    // The label and one separator are taken off: for "1-7" a title of 9 characters leaves 9 - 3 -
    // 1 = 5.
    EXPECT_EQ(t.size() - c.label.size() - 1, c.nameLength) << c.title;
  }
  // 1-8's two scenes differ in the sixth character of the stage name alone.
  const auto a = utf32(ch1::kStage8Title), b = utf32(ch1::kStage8bTitle);
  ASSERT_EQ(a.size(), b.size());
  std::vector<std::size_t> differ;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) differ.push_back(k);
  // Three characters of label and one separator put the name at index 4, and its sixth character
  // at 4 + 5 = 9. The braces make a list holding just 9; parentheses would make nine zeros.
  EXPECT_EQ(differ, std::vector<std::size_t>{4 + 5});
}

}  // namespace
}  // namespace coord::testing
