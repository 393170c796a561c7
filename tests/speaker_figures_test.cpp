// What each speaker's lines show, scene by scene or over a stretch of scenes: how many
// lines, which emotions and balloons, and which keys the records carry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

// Groups the lines of played scenes by speaker and checks their figures against expected tables.
// Two of the tests go through speakers(), which gathers line counts, emotions and balloons for one
// scene: one compares them row by row as short strings, the other merges them over several scenes
// into sets of values. The last test reads the recorded commands itself, since it asks which keys
// a line carries and not what their values are.
struct SpeakerFigures {
  int lines = 0;
  std::map<int, int> emotions;  // emotion -> lines; 0: no emotion key
  std::map<int, int> balloons;  // seq -> style
};

// Every speaker of a scene with its figures; 0 for narration.
std::map<int, SpeakerFigures> speakers(const std::string& fid) {
  std::map<int, SpeakerFigures> out;
  for (const auto& c : playScene(fid)->commands) {
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
    // The entry is made at a speaker's first line, so an id missing from the result has no line in
    // the scene. The tests rely on this when they look a speaker up.
    auto& s = out[speakerOf(c.params)];
    ++s.lines;
    const auto& ch = c.params.character;
    // Each line adds to exactly one emotion, with narration and lines without the key under 0, so
    // the counts add up to the number of lines: "1x1 3x5 6x1 8x4 10x4" stands for 1 + 5 + 1 + 4 +
    // 4 = 15.
    ++s.emotions[ch ? ch->emotion.value_or(0) : 0];
    // Only lines with a balloon leave an entry, so a speaker without any gives an empty string in
    // balloonsOf.
    if (ch && ch->balloon) s.balloons[c.seq] = *ch->balloon;
  }
  return out;
}

// "1x1 3x5": emotion value x lines ("-" for lines without one); "4:3 6:3": seq:balloon.
std::string emotionsOf(const SpeakerFigures& s) {
  std::ostringstream o;
  // The write position is 0 before the first item, which keeps a leading space out. The map runs
  // in ascending order, so the "-" of key 0 comes first, as in "-x3 1x3 3x3", and 10 comes after
  // 8.
  for (const auto& [e, n] : s.emotions) o << (o.tellp() ? " " : "") << (e ? std::to_string(e) : "-") << 'x' << n;
  return o.str();
}
std::string balloonsOf(const SpeakerFigures& s) {
  std::ostringstream o;
  for (const auto& [seq, b] : s.balloons) o << (o.tellp() ? " " : "") << seq << ':' << b;
  return o.str();
}

// The two strings are compared character by character with the output of emotionsOf and
// balloonsOf, so their items must be in ascending order with single spaces between them.
struct CastRow {
  const char* fid;
  int id;  // 0: narration
  int lines;
  const char* emotions;
  const char* balloons;
};

TEST(SpeakerFigures, Chapter4Stages4To9SpeakWithTheirEmotionsAndBalloons) {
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
  // The ids that have a row, by scene, for the reverse check after the loop.
  std::map<std::string, std::set<int>> listed;
  for (const auto& r : rows) {
    listed[r.fid].insert(r.id);
    const auto sp = speakers(r.fid);
    auto it = sp.find(r.id);
    // Stops the test here when the speaker has no line, because the checks below dereference the
    // iterator.
    ASSERT_NE(it, sp.end()) << r.fid << " speaker " << r.id;
    EXPECT_EQ(it->second.lines, r.lines) << r.fid << " speaker " << r.id;
    EXPECT_EQ(emotionsOf(it->second), r.emotions) << r.fid << " speaker " << r.id;
    EXPECT_EQ(balloonsOf(it->second), r.balloons) << r.fid << " speaker " << r.id;
  }
  // The rows alone would not notice a speaker they leave out, so every speaker found must have a
  // row. The scenes are spelled out again so that one whose rows were all removed is still
  // checked: its set is then empty and each of its speakers is reported.
  for (const auto& fid : {"4_4", "4_4b", "4_5", "4_5b", "4_6", "4_6b", "4_7", "4_7b", "4_8", "4_8b", "4_9", "4_9b"})
    for (const auto& [id, s] : speakers(fid)) EXPECT_TRUE(listed[fid].count(id)) << fid << ": unlisted speaker " << id;
}

// The values each speaker's lines show over stages 6-1 to 6-3 and over 6-4 to 6-6:
// all of them and no other.
TEST(SpeakerFigures, Chapter6SpeakersStayInTheirRanges) {
  // The values expected over all the scenes together, not in each one. An empty set means that no
  // line there carries the key: id 44 shows no emotion and only balloon style 3.
  struct Range {
    std::vector<std::string> scenes;
    int id;
    std::set<int> emotions, balloons;
  };
  const std::vector<std::string> first = {"6_1", "6_1b", "6_2", "6_2b", "6_3", "6_3b"};
  const std::vector<std::string> second = {"6_4", "6_4b", "6_5", "6_5b", "6_6", "6_6b"};
  const std::vector<Range> ranges = {
      {first, -999, {1, 2, 3, 6, 8, 10}, {3, 6, 8, 10}},
      {first, 2, {1, 4, 6}, {3}},
      {first, 5, {1, 4, 6, 7, 10, 11, 15, 17}, {6, 8, 10}},
      {first, 3, {1, 4, 6, 7, 8, 10, 11, 18}, {3, 5, 6, 8}},
      {first, 8, {1, 4, 6, 9, 10}, {3, 6, 10, 12}},
      {first, 99, {}, {}},
      {second, -999, {1, 2, 3, 4, 6, 8, 10}, {3, 6, 8, 10, 11}},
      {second, 2, {5, 15, 16, 18}, {3, 4}},
      {second, 4, {1, 4, 5, 10}, {9}},
      {second, 37, {3, 6, 8}, {10}},
      {second, 44, {}, {3}},
      {second, 45, {}, {}},
      {second, 46, {}, {}},
      {second, 99, {}, {}},
  };
  for (const auto& r : ranges) {
    std::set<int> e, b;
    for (const auto& fid : r.scenes) {
      const auto sp = speakers(fid);
      // A speaker may be missing from some of the scenes; such a scene adds nothing to the sets.
      if (auto it = sp.find(r.id); it != sp.end()) {
        // Key 0 stands for lines without an emotion and is no value of its own, so it is left out
        // of the set.
        for (const auto& [emotion, n] : it->second.emotions)
          if (emotion) e.insert(emotion);
        for (const auto& [seq, balloon] : it->second.balloons) b.insert(balloon);
      }
    }
    // Equality works both ways: a new value fails, and so does a listed value that no line shows
    // any more.
    EXPECT_EQ(e, r.emotions) << r.scenes.front() << ".. emotions of " << r.id;
    EXPECT_EQ(b, r.balloons) << r.scenes.front() << ".. balloons of " << r.id;
  }
}

// The keys each speaker's lines carry, scene by scene (balloons aside: they stand
// only where a line has one).
TEST(SpeakerFigures, Chapter1Stages1To3And10CarryTheirSpeakersKeys) {
  // "i" id, "p" pos, "n" namepos, "N" name, "e" emotion, "t" type.
  const std::map<std::pair<std::string, int>, std::string> keys = {
      {{"1_1", -999}, "ine"},    {{"1_1", 6}, "inNe"},       {{"1_1b", -999}, "ipe"},    {{"1_1b", 6}, "ipnNe"},
      {{"1_2", -999}, "ipne"},   {{"1_2", 3}, "ipnNe"},      {{"1_2b", -999}, "ipne"},   {{"1_2b", 3}, "ipnNe"},
      {{"1_3", -999}, "ipne"},   {{"1_3", 1}, "ipnNe"},      {{"1_3", 99}, "ipnN"},      {{"1_10", -999}, "ipne"},
      {{"1_10", 4}, "ipnNe"},    {{"1_10", 7}, "ipnN"},      {{"1_10b", -999}, "ipne"},  {{"1_10b", 7}, "ipnN"},
      {{"1_1sp", -999}, "ipne"}, {{"1_1sp", 1}, "ipnNet"},   {{"1_1sp", 2}, "ipnNet"},   {{"1_1bsp", 1}, "ipnNet"},
      {{"1_1bsp", 2}, "ipnNet"}, {{"1_2sp", -999}, "ipne"},  {{"1_2sp", 1}, "ipnNet"},   {{"1_2sp", 2}, "ipnNet"},
      {{"1_2bsp", -999}, "ipne"}, {{"1_2bsp", 1}, "ipnNet"}, {{"1_2bsp", 2}, "ipnNet"}, {{"1_2bsp", 4}, "ipnNet"}};
  // The avatar's one line without an emotion.
  const std::set<std::pair<std::string, int>> noEmotion = {{"1_1sp", 17}};
  for (const auto& fid : {"1_1", "1_1b", "1_2", "1_2b", "1_3", "1_10", "1_10b", "1_1sp", "1_1bsp", "1_2sp", "1_2bsp"}) {
    // Held in a variable for the whole loop, since c and ch refer into the recorded view.
    auto v = playScene(fid);
    for (const auto& c : v->commands) {
      if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
      // Has to stop the test, as the next line dereferences the character record.
      ASSERT_TRUE(c.params.character) << at(fid, c.seq) << ": no narration here";
      const auto& ch = *c.params.character;
      // The letters are added in the fixed order i, p, n, N, e, t, and the table's strings must
      // follow it. A line with all six keys gives "ipnNet"; "ine" is one without place, name and
      // type.
      std::string got;
      if (ch.id) got += 'i';
      if (ch.pos) got += 'p';
      if (ch.namepos) got += 'n';
      if (ch.name) got += 'N';
      if (ch.emotion) got += 'e';
      if (ch.type) got += 't';
      // A line whose character has no id is looked up under 0, which no row uses, so it is
      // reported as an unexpected speaker.
      auto want = keys.find({fid, ch.id.value_or(0)});
      ASSERT_NE(want, keys.end()) << at(fid, c.seq) << ": unexpected speaker";
      std::string expected = want->second;
      // Turns "ipne" into "ipn" for the excepted line. The speaker's string must contain an "e",
      // because erase throws when find comes back with nothing.
      if (noEmotion.count({fid, c.seq})) expected.erase(expected.find('e'), 1);
      EXPECT_EQ(got, expected) << at(fid, c.seq);
      // Balloons are not part of the key string, so the rule that id 99 has none needs its own
      // check.
      if (ch.id == 99) {
        EXPECT_FALSE(ch.balloon) << at(fid, c.seq) << ": a balloon on id 99";
      }
    }
  }
}

}  // namespace
}  // namespace coord::testing
