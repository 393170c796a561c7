// 0-2, after the battle: Ren takes the loss well and tells the avatar of the hall's
// last opponent, the examiner waiting in the next room.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_002_01.png", kFillerPos), mainTitle(kTitle), title(kStage2Title),
              set(kRen.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "……まいったな。完敗だよ", .afterclose = false},
                   kRen.at(RIGHT, {.balloon = 7}))),
  /* 3 */ seq(line({.text = "青の使い方、見事だった", .afterclose = false},
                   kRen.at(RIGHT))),
  /* 4 */ seq(line({.text = "きみなら、きっとあの試験官にも……", .afterclose = true},
                   kRen.at(RIGHT))),
  /* 5 */ seq(line({.text = "えっ、まだだれかいるんですか？", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 6 */ seq(line({.text = "この会場の最後の相手さ。\n奥の部屋で待ってるよ", .afterclose = true},
                   kRen.at(RIGHT))),
  /* 7 */ seq(fadeOut("bg_tutorial_002_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_8b, kScene)
