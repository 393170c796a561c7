// 5-5, after the battle: the avatar has gone; the top student and her friend take in the
// defeat on their own, and Aoi marks the newcomer's face.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), bgm("bgm_ch_5"), fadeIn(), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set(kMomo.at(LEFT), kFadeIn),
              set(kAoi.at(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "わたしの完璧なコーデが……\n負けた……？", .afterclose = true},
                   kAoi.at(RIGHT, {.balloon = 1}))),
  /* 4 */ seq(line({.text = "アオイちゃん……大丈夫？", .afterclose = true},
                   kMomo.at(LEFT))),
  /* 5 */ seq(line({.text = "……ふふ。\nおもしろくなってきたじゃない", .afterclose = false},
                   kAoi.at(RIGHT, {.balloon = 10}))),
  /* 6 */ seq(line({.text = "……負けは負け。あの転入生、本物ね", .afterclose = true},
                   kAoi.at(RIGHT, {.balloon = 10}))),
  /* 7 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_5b, kScene)
