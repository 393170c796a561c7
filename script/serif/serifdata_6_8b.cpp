// 6-8, after the battle: Shion owns herself beaten, tells the avatar that Noir only
// means to guard the door, and sends her on to the forest.
#include "script/serif/cast.h"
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
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kShion.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……月が、かすんでしまいました", .afterclose = true},
                   kShion.at(RIGHT, {.balloon = 3, .type = 1}))),
  /* 4 */ seq(line({.text = "シオンさんの装い、\n静かな夜の湖みたいでした", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 5 */ seq(line({.text = "ノワールさまは、本当は\nあなたを守りたいだけなのです", .afterclose = true},
                   kShion.at(RIGHT, {.balloon = 10, .type = 1}))),
  /* 6 */ seq(line({.text = "守るって……わたしを、何から？", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "答えは、この先の森に。\nどうか、行ってください", .afterclose = true},
                   kShion.at(RIGHT, {.type = 1}))),
  /* 8 */ seq(line({.text = "はい。ありがとうございます、シオンさん", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_8b, kScene)
