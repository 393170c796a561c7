// 4-1, after the battle: the head of the academy accepts the avatar's resolve and
// sends it through the door to find three pieces in the city beyond.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType),
              fadeIn(),
              bgm("bgm_secret"),
              mainTitle(kTitle),
              title(kStage1Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRosetta.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 3 */ seq(line({.text = "あなたの勝ちよ。\nその迷いごと、扉へ連れていきなさい", .afterclose = true},
                   kRosetta.at(RIGHT, {.type = 2}))),
  /* 4 */ seq(line({.text = "ありがとうございます、学園長！", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "決意の扉の先にある街で、\nみっつのかけらを見つけなさい", .afterclose = true},
                   kRosetta.at(RIGHT, {.type = 2}))),
  /* 6 */ seq(line({.text = "はい。必ず、見つけてきます", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 7 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_1b, kScene)
