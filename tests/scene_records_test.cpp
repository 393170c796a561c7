// Records that leave the usual form in ways the staging rows name only by kind: each is
// compared whole. Texts of lines are shown only as present, so rewording changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

// One command as a short text: its name and every key it carries, texts of lines
// shown only as present.
std::string render(const RecordedCommand& c) {
  // Keys come out in a fixed order, each followed by a comma, and the expected texts must follow
  // both: id, pos, namepos, name, emotion, balloon, type, itemparts. A record that is present but
  // empty still prints its braces, which keeps it apart from an absent one.
  std::ostringstream o;
  o << nameOf(c.id);
  const auto& p = c.params;
  // Takes an optional and prints nothing when it is unset. A time of 1.5 gives time=1.5, as in the
  // DELAY of 1_3.
  auto num = [&](const char* key, const auto& v) {
    if (v) o << key << "=" << *v << ",";
  };
  if (p.data) {
    o << " data{";
    // Only a PLAYSERIF text is reduced to the bare word; a title's text is compared letter for
    // letter, as in VIEWSETTITLE data{text=1-1 学園の入学式,}.
    if (p.data->text) o << (c.id == STORY_COMMANDID::PLAYSERIF ? "text," : "text=" + std::string(*p.data->text) + ",");
    if (p.data->file) o << "file=" << *p.data->file << ",";
    // Spelled out because a stream prints a bool as 1 or 0 by default. describe does print it that
    // way, so expected texts cannot be moved between the two functions unchanged.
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
    // Shown as present only, like subparameter below; their contents take no part in the
    // comparison.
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

// Renders the sequence's commands in the order they were issued. A sequence that issued none gives
// an empty list.
std::vector<std::string> sequenceOf(const RecordingView& v, int seq) {
  std::vector<std::string> out;
  for (const auto& c : v.commands)
    if (c.seq == seq) out.push_back(render(c));
  return out;
}

// One sequence of one scene with the whole list of commands expected of it. This Place belongs to
// this file alone; the one printed in scene_staging.cpp has a seq and a detail instead.
struct Place {
  const char* fid;
  int seq;
  std::vector<std::string> commands;
};

// The opening backgrounds differ in filler and fade; waits, the incidental speaker on
// stage, changes of look and cast in place, and records with extra keys.
TEST(IrregularRecords, OfChapter1Stages1To3And10AreExact) {
  // Each entry stands for the full sequence: an extra, missing or reordered command fails it, as
  // does a rendered key gained or lost. Sequence 18 of 1_3 expects the exit of 99 before the entry
  // of 1. Adjacent string literals, as in sequence 8 of 1_2, join into one command, so a comma
  // between them would make two.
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
  // Scenes already played, by id, so that a scene with several places is loaded and run once; 1_3
  // serves eight of them.
  std::map<std::string, std::shared_ptr<RecordingView>> played;
  for (const auto& pl : places) {
    // The lookup creates an empty pointer for a new id, and v refers to that slot, so assigning to
    // v fills the map. With a copy instead of a reference, the scene would be played again for
    // every place.
    auto& v = played[pl.fid];
    if (!v) v = playScene(pl.fid);
    EXPECT_EQ(sequenceOf(*v, pl.seq), pl.commands) << at(pl.fid, pl.seq);
  }
}

// 4-8's rival leaves keeping the keys she was given, and the guide comes in on the turn
// the rival left open.
TEST(IrregularRecords, TheRivalOfStage4To8LeavesWithHerKeys) {
  // Compared through describe, so afterclose reads 1 or 0 and keys end in a semicolon. Every
  // command of these two sequences is held to the text, whatever its id.
  auto view = playScene("4_8b");
  for (const auto& c : view->commands)
    if (c.seq == 13) {
      // Besides id and place, the record carries emotion 10, variant 4 and a closed turn.
      EXPECT_EQ(describe(c.params), "data{afterclose=1;}character{id=3;pos=2;emotion=10;type=4;}");
    } else if (c.seq == 14) {
      // An afterclose set to false still prints, as 0; had the key been absent, the record would
      // read data{}.
      EXPECT_EQ(describe(c.params), "data{afterclose=0;}character{id=5;pos=2;}animation{type=2;}");
    }
}

}  // namespace
}  // namespace coord::testing
