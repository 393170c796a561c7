// Chapter 1 scenes of stages 1-1 to 1-3, 1-10 and special-route stages 1 and 2: the
// records their catalogue rows cannot show (staging, waits, irregular keys, balloons
// left open on purpose).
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

// The stage and key tests look these names up in tables of their own, so a scene added here needs
// a row in finalCast, where at() throws for a missing name, and one row per speaker in keys.
const std::vector<std::string> kScenes = {"1_1",  "1_1b",  "1_2",   "1_2b",   "1_3",  "1_10",
                                          "1_10b", "1_1sp", "1_1bsp", "1_2sp", "1_2bsp"};

// One command as a short text: its name and every key it carries, texts of lines
// shown only as present.
std::string render(const RecordedCommand& c) {
  // The order of the keys is fixed by the code below, not by the record, so the expected strings
  // further down have to spell them in this order: data, character, animation, subparameter. Each
  // key with a value ends in a comma, the last one too.
  std::ostringstream o;
  o << nameOf(c.id);
  const auto& p = c.params;
  // Presence is what counts, not the value: a pos of 0 prints as "pos=0," while an absent pos
  // prints nothing, so the two cannot compare equal.
  auto num = [&](const char* key, const auto& v) {
    if (v) o << key << "=" << *v << ",";
  };
  if (p.data) {
    o << " data{";
    // Titles and other texts are printed whole and compared by content. A PLAYSERIF line leaves
    // only the mark "text,", so rewording a line does not break these expectations, but dropping
    // its text does.
    if (p.data->text) o << (c.id == STORY_COMMANDID::PLAYSERIF ? "text," : "text=" + std::string(*p.data->text) + ",");
    if (p.data->file) o << "file=" << *p.data->file << ",";
    // afterclose has three states: "true", "false" and not there at all. Sequence 13 of 1_3 is
    // expected as "data{text,}", so a false appearing there would fail.
    if (p.data->afterclose) o << "afterclose=" << (*p.data->afterclose ? "true" : "false") << ",";
    o << "}";
  }
  if (p.character) {
    const auto& ch = *p.character;
    o << " character{";
    num("id", ch.id);
    num("pos", ch.pos);
    num("namepos", ch.namepos);
    if (ch.name) o << "name=" << *ch.name << ",";
    num("emotion", ch.emotion);
    num("balloon", ch.balloon);
    num("type", ch.type);
    if (ch.itemparts) o << "itemparts,";
    o << "}";
  }
  if (p.animation) {
    o << " animation{";
    num("type", p.animation->type);
    num("time", p.animation->time);
    o << "}";
  }
  if (p.subparameter) o << " subparameter";
  return o.str();
}

std::vector<std::string> sequenceOf(const RecordingView& v, int seq) {
  // Commands sharing one sequence number come out in recorded order. A number that does not occur
  // gives an empty list, which cannot match a Place that names commands.
  std::vector<std::string> out;
  for (const auto& c : v.commands)
    if (c.seq == seq) out.push_back(render(c));
  return out;
}

struct Place {
  const char* fid;
  int seq;
  std::vector<std::string> commands;
};

// The opening backgrounds differ in filler and fade; waits, the incidental speaker on
// stage, changes of look and cast in place, and records with extra keys.
TEST(Chapter1Scenes, IrregularRecordsAreExact) {
  // The openings show why whole records are spelled out: 1_1 has a filler with pos=0 and a fade,
  // 1_3 the filler without the animation, 1_1sp neither, and 1_2sp a filler with type=0 in place
  // of pos=0.
  const std::vector<Place> places = {
      {"1_1", 1, {"VIEWSETBG data{file=bg_regular_001_01.png,} character{pos=0,} animation{type=2,}",
                  "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-1 学園の入学式,}",
                  "SOUND_BGM data{file=bgm_start,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_1", 9, {"VIEWANIMATION animation{type=3,}"}},
      {"1_1", 10, {"VIEWANIMATION animation{type=2,}"}},
      {"1_1b", 1, {"VIEWSETBG data{file=bg_regular_001_01.png,} character{pos=0,} animation{type=2,}",
                   "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-1 学園の入学式,}",
                   "SOUND_BGM data{file=bgm_start,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_2", 8, {"CHARACTER_SET character{id=-999,pos=1,emotion=1,}",
                  "PLAYSERIF data{text,file=3_22,afterclose=false,} "
                  "character{id=3,pos=2,namepos=2,name=水瀬ミオ,emotion=10,}"}},
      {"1_2b", 1, {"VIEWSETBG data{file=bg_regular_003_01.png,} character{pos=0,} animation{type=2,}",
                   "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-2 新しい友だち,}",
                   "SOUND_BGM data{file=bgm_school,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_3", 1, {"VIEWSETBG data{file=bg_regular_004_01.png,} character{pos=0,}",
                  "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-3 生徒会の先輩,}",
                  "SOUND_BGM data{file=bgm_school,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_3", 5, {"CHARACTER_SET character{id=1,pos=2,} animation{type=2,}"}},
      {"1_3", 12, {"CHARACTER_UNSET character{id=1,}"}},
      {"1_3", 13, {"PLAYSERIF data{text,} character{id=99,pos=2,namepos=2,name=廊下の声,}"}},
      {"1_3", 14, {"DELAY animation{time=1.5,}"}},
      {"1_3", 15, {"CHARACTER_SET character{id=99,pos=2,}"}},
      {"1_3", 16, {"PLAYSERIF data{text,} character{id=99,pos=2,namepos=2,name=親衛隊員,}"}},
      {"1_3", 18, {"CHARACTER_UNSET character{id=99,}", "CHARACTER_SET character{id=1,pos=2,}"}},
      {"1_10", 1, {"VIEWSETBG data{file=bg_regular_007_01.png,} character{pos=0,} animation{type=2,}",
                   "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-10 ようこそ学園へ,}",
                   "SOUND_BGM data{file=bgm_secret,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_10", 5, {"CHARACTER_UNSET character{id=4,} animation{type=3,}"}},
      {"1_10", 6, {"CHARACTER_SET character{id=7,pos=2,} animation{type=2,}"}},
      {"1_1sp", 1, {"VIEWSETBG data{file=bg_regular_003_02.png,}", "VIEWSETMAINTITLE data{text=ようこそ学園へ,}",
                    "VIEWSETTITLE data{text=1-SP1 屋上へ,}", "SOUND_BGM data{file=bgm_school,}",
                    "VIEWANIMATION animation{type=2,}"}},
      {"1_1sp", 8, {"CHARACTER_UNSET character{id=-999,pos=1,namepos=1,}"}},
      {"1_1sp", 39, {"CHARACTER_SET character{id=-999,pos=2,}"}},
      {"1_1sp", 40, {"PLAYSERIF data{text,afterclose=true,} character{id=-999,pos=2,namepos=2,emotion=3,balloon=10,}"}},
      {"1_1sp", 41, {"CHARACTER_UNSET character{id=-999,pos=2,}"}},
      {"1_1sp", 50, {"CHARACTER_UNSET character{id=1,pos=1,namepos=1,name=天音ひかり,type=2,}"}},
      {"1_1sp", 51, {"CHARACTER_SET character{id=-999,pos=1,namepos=1,}"}},
      {"1_1sp", 54, {"VIEWANIMATION animation{type=3,}"}},
      {"1_1bsp", 1, {"VIEWSETBG data{file=bg_regular_003_02.png,} animation{type=2,}",
                     "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-SP1 屋上へ,}",
                     "SOUND_BGM data{file=bgm_school,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_1bsp", 2, {"CHARACTER_SET character{id=1,pos=1,namepos=1,type=2,} animation{type=2,}",
                     "CHARACTER_SET character{id=2,pos=2,namepos=2,type=2,} animation{type=2,}"}},
      {"1_2sp", 1, {"VIEWSETBG data{file=bg_regular_003_02.png,} character{type=0,} animation{type=2,}",
                    "VIEWSETMAINTITLE data{text=ようこそ学園へ,}", "VIEWSETTITLE data{text=1-SP2 図書室,}",
                    "SOUND_BGM data{file=bgm_school,}", "VIEWANIMATION animation{type=2,}"}},
      {"1_2sp", 2, {"CHARACTER_SET character{id=1,pos=2,namepos=2,type=2,} animation{type=2,}",
                    "CHARACTER_SET character{id=2,pos=1,namepos=1,type=2,} animation{type=2,}"}},
      {"1_2bsp", 2, {"CHARACTER_SET character{id=1,pos=1,namepos=1,type=2,} animation{type=2,}",
                     "CHARACTER_SET character{id=2,pos=2,namepos=2,type=2,} animation{type=2,}"}},
      {"1_2bsp", 5, {"CHARACTER_UNSET character{id=1,pos=1,type=2,}"}},
      {"1_2bsp", 13, {"CHARACTER_SET character{id=4,pos=2,type=4,} animation{type=2,}"}},
      {"1_2bsp", 15, {"VIEWANIMATION animation{type=3,}"}},
  };
  std::map<std::string, std::shared_ptr<RecordingView>> played;
  for (const auto& pl : places) {
    // operator[] makes a null pointer for a scene met for the first time, and the next line fills
    // it. Since v is a reference into the map, later rows of the same scene reuse that recording
    // instead of playing it again.
    auto& v = played[pl.fid];
    if (!v) v = playScene(pl.fid);
    EXPECT_EQ(sequenceOf(*v, pl.seq), pl.commands) << at(pl.fid, pl.seq);
  }
}

// afterclose: false where the same speaker's next line follows with only placements
// between, true elsewhere, but for the places where a balloon closes or stays open on
// purpose, and the incidental speaker's lines, which carry none.
TEST(Chapter1Scenes, AftercloseFollowsTheRuleButWhereNamed) {
  // These places are checked against the opposite of the rule, not skipped, so an entry whose line
  // comes to follow the rule fails and has to be taken off this list.
  const std::set<std::pair<std::string, int>> departures = {
      {"1_1", 3}, {"1_1", 8}, {"1_1", 21}, {"1_2b", 3}, {"1_2b", 4}, {"1_3", 4}, {"1_10b", 6}, {"1_10b", 7}};
  const std::set<std::pair<std::string, int>> without = {{"1_3", 13}, {"1_3", 16}};
  for (const auto& fid : kScenes) {
    auto v = playScene(fid);
    const auto& cmds = v->commands;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      if (cmds[i].id != STORY_COMMANDID::PLAYSERIF) continue;
      const auto& line = cmds[i];
      const int seq = line.seq;
      // The check is on presence: a recorded false would fail here just like a recorded true. The
      // continue then keeps these lines from the ASSERT below, which demands a value.
      if (without.count({fid, seq})) {
        EXPECT_FALSE(line.params.data->afterclose) << at(fid, seq);
        continue;
      }
      // turnStaysOpen gets the whole command list and the line's index in it, which is why the
      // loop counts over all commands and not over lines alone. For a turn that stays open the
      // expected value is false, and a place in departures turns it to true.
      bool expected = !turnStaysOpen(cmds, i);
      if (departures.count({fid, seq})) expected = !expected;
      // The value is dereferenced on the next line, so its absence has to stop here. An ASSERT
      // leaves the whole test, and the remaining scenes are then not looked at.
      ASSERT_TRUE(line.params.data->afterclose) << at(fid, seq);
      EXPECT_EQ(*line.params.data->afterclose, expected) << at(fid, seq);
    }
  }
}

// The stage: never two characters at one side, nobody taken off who is not on, and
// the cast each scene leaves standing for the host to clear.
TEST(Chapter1Scenes, StageStaysConsistentAndEndsWithItsCast) {
  // The comparison at the end is exact: a character left standing by mistake fails as much as one
  // missing. 1_1bsp is the one scene here that ends without id -999.
  const std::map<std::string, std::map<int, int>> finalCast = {
      {"1_1", {{-999, 1}, {6, 2}}},  {"1_1b", {{-999, 1}, {6, 2}}},  {"1_2", {{-999, 1}, {3, 2}}},
      {"1_2b", {{-999, 1}, {3, 2}}}, {"1_3", {{-999, 1}, {1, 2}}},   {"1_10", {{-999, 1}, {7, 2}}},
      {"1_10b", {{-999, 1}, {7, 2}}}, {"1_1sp", {{-999, 1}, {2, 2}}}, {"1_1bsp", {{1, 1}, {2, 2}}},
      {"1_2sp", {{-999, 1}, {1, 2}}}, {"1_2bsp", {{-999, 1}, {4, 2}}}};
  for (const auto& fid : kScenes) {
    auto v = playScene(fid);
    Stage stage;
    for (const auto& c : v->commands) {
      const std::string here = at(fid, c.seq);
      if (c.id == STORY_COMMANDID::CHARACTER_SET) {
        const int id = *c.params.character->id, side = *c.params.character->pos;
        EXPECT_FALSE(stage.taken(id, side)) << here << ": " << id << " put on a taken side";
        // A character may be set again while on stage, as long as the side stays the same. This
        // has to run before stage.set, since afterwards find would return the new place and the
        // comparison would always hold.
        if (const Stand* s = stage.find(id)) {
          EXPECT_EQ(s->pos, side) << here << ": moved while on stage";
        }
        stage.set(id, {side});
      } else if (c.id == STORY_COMMANDID::CHARACTER_UNSET) {
        const int id = *c.params.character->id;
        EXPECT_TRUE(stage.unset(id)) << here << ": " << id << " is not on stage";
      } else if (c.id == STORY_COMMANDID::PLAYSERIF && c.params.character && c.params.character->pos &&
                 c.params.character->id != 99) {
        // Only lines that carry a pos get here, so the lines of 1_1, whose records have none, are
        // not compared. Id 99 is left out because it may speak unseen: in 1_3 it has a line at
        // sequence 13 but is set only at 15.
        const int id = *c.params.character->id;
        const Stand* s = stage.find(id);
        ASSERT_TRUE(s) << here << ": speaker " << id << " off stage";
        EXPECT_EQ(s->pos, *c.params.character->pos) << here;
      }
    }
    EXPECT_EQ(stage.places(), finalCast.at(fid)) << fid;
  }
}

// The keys each speaker's lines carry, scene by scene (balloons aside: they stand
// only where a line has one).
TEST(Chapter1Scenes, LinesCarryTheirSpeakersKeys) {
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
  for (const auto& fid : kScenes) {
    auto v = playScene(fid);
    for (const auto& c : v->commands) {
      if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
      ASSERT_TRUE(c.params.character) << at(fid, c.seq) << ": no narration here";
      const auto& ch = *c.params.character;
      // The letters are appended in one fixed order, i p n N e t, and the strings in keys must
      // follow it, because whole strings are compared.
      std::string got;
      if (ch.id) got += 'i';
      if (ch.pos) got += 'p';
      if (ch.namepos) got += 'n';
      if (ch.name) got += 'N';
      if (ch.emotion) got += 'e';
      if (ch.type) got += 't';
      // A line without an id is looked up as 0, which has no row, so it is reported as an
      // unexpected speaker.
      auto want = keys.find({fid, ch.id.value_or(0)});
      ASSERT_NE(want, keys.end()) << at(fid, c.seq) << ": unexpected speaker";
      std::string expected = want->second;
      // Takes the one letter out, "ipne" becoming "ipn". The row must contain an e: find would
      // otherwise return npos and erase would throw.
      if (noEmotion.count({fid, c.seq})) expected.erase(expected.find('e'), 1);
      EXPECT_EQ(got, expected) << at(fid, c.seq);
      if (ch.id == 99) {
        EXPECT_FALSE(ch.balloon) << at(fid, c.seq) << ": a balloon on id 99";
      }
    }
  }
}

// The senior's first line after her return ends on its break: an empty second row.
TEST(Chapter1Scenes, TextEndingOnItsBreak) {
  auto v = playScene("1_3");
  for (const auto& c : v->commands) {
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
    const std::string_view text = *c.params.data->text;
    // Comparing two conditions checks both ways: sequence 19 has to end on a break, and any other
    // line that does so fails.
    EXPECT_EQ(c.seq == 19, text.ends_with('\n')) << at("1_3", c.seq);
  }
}

}  // namespace
}  // namespace coord::testing
