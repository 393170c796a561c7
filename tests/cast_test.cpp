// The cast header: the records its helpers build, and one member an id.
#include <gtest/gtest.h>

#include <set>

#include "script/serif/cast.h"
#include "tests/scene_recorder.h"

namespace coord::testing {
namespace {

using namespace coord::serif;

// Each row pairs a helper call with the record it must yield, written in raw numbers: RIGHT with
// SMILE must come out as pos 2 and emotion 4, so a changed constant fails here too. Fields a row
// leaves out keep their defaults, which makes it check that the helper left them alone.
TEST(Cast, HelpersDeriveThePlateAndTheName) {
  struct Case {
    const char* what;
    Chara got;
    StoryCharacter want;
  };
  // The plate follows the place: LEFT gives pos 1 and namepos 1, while CENTER gives pos 5 and no
  // namepos. `as` swaps the name but keeps the id; `on` sets neither name nor plate.
  const Case cases[] = {
      {"speaking on the right", kMiruru.at(RIGHT, SMILE),
       {.id = 5, .pos = 2, .namepos = 2, .name = "ミルル", .emotion = 4}},
      {"speaking on the left, with a balloon and a variant", kRena.at(LEFT, {.emotion = SAD, .balloon = 6, .type = 3}),
       {.id = 2, .pos = 1, .namepos = 1, .name = "月島レナ", .emotion = 12, .balloon = 6, .type = 3}},
      {"the avatar has no name", kMe.at(LEFT, TROUBLE), {.id = MYAVATAR_ID, .pos = 1, .namepos = 1, .emotion = 6}},
      {"under another name", kSaki.as(text::kUnknownName, RIGHT, {.balloon = 6}),
       {.id = 9, .pos = 2, .namepos = 2, .name = "???", .balloon = 6}},
      {"centre stage has no plate side", kMiruru.at(CENTER), {.id = 5, .pos = 5, .name = "ミルル"}},
      {"standing, no plate", kAkira.on(RIGHT, {.type = 7}), {.id = 4, .pos = 2, .type = 7}},
      {"the id alone", Chara(kHikari), {.id = 1}},
  };
  // Both sides go through `describe`, so a difference it doesn't write out would pass unnoticed.
  for (const auto& c : cases) {
    EXPECT_EQ(describe({.character = c.got.record()}), describe({.character = c.want})) << c.what;
  }
}

TEST(Cast, EveryMemberHasItsOwnId) {
  // Listed by hand: a new cast member is checked only once it is added here.
  const CastMember all[] = {kMe, kHikari, kRena, kMio, kAkira, kMiruru, kSister, kRosetta, kNoir, kSaki,
                            kRen, kRuka, kRika, kMaya, kSora, kNatsuki, kShiori, kMari, kKanade, kYui,
                            kRyo, kParadeLeader, kDramaHead, kDramaAssistant, kMirageVoice, kMirrorGirl,
                            kFortuneTeller, kPhotoDemon, kPresident, kHayate, kHimari, kMidori, kYozora,
                            kKurosaki, kAoi, kMomo, kPrincipal, kMirage, kYuki, kHana, kRose, kShion,
                            kMirageDouble, kKaede, kAssistant, kLeadActress, kExtra};
  // `insert` reports false for an id already in the set, so the later of two members sharing one
  // fails, and the loop still checks the rest.
  std::set<int> ids;
  for (const auto& m : all) EXPECT_TRUE(ids.insert(m.id.number()).second) << m.id.number() << " twice";
}

}  // namespace
}  // namespace coord::testing
