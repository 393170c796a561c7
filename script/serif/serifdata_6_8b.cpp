// 6-8, after the battle: Shion owns herself beaten, tells the avatar that Noir only
// means to guard the door, and sends her on to the forest.
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType),
              fadeIn(),
              bgm("bgm_ch_6"),
              mainTitle(kTitle),
              title(kStage8Title)),
  // Her entry names no look; her lines give the one she fought in.
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 42, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "……完敗です。これほどの輝きとは", .afterclose = true},
                   {.id = 42, .pos = RIGHT, .namepos = 2, .name = kName42, .balloon = 3, .type = 1})),
  /* 4 */ seq(line({.text = "シオンさんの装い、\n静かな夜の湖みたいでした", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 5 */ seq(line({.text = "ノワールさまは、本当は\nあなたを守りたいだけなのです", .afterclose = true},
                   {.id = 42, .pos = RIGHT, .namepos = 2, .name = kName42, .balloon = 10, .type = 1})),
  /* 6 */ seq(line({.text = "守るって……わたしを、何から？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 7 */ seq(line({.text = "答えは、この先の森に。\nどうか、行ってください", .afterclose = true},
                   {.id = 42, .pos = RIGHT, .namepos = 2, .name = kName42, .type = 1})),
  /* 8 */ seq(line({.text = "はい。ありがとうございます、シオンさん", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_8b, kScene)
