// 5-1, after the battle: the gatekeeper lets the avatar in, and the school doors open of
// themselves. Akira goes, and the avatar remembers the judge of the land of trials.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage1Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT, {.emotion = SURPRISE, .type = 10}), kFadeIn)),
  /* 3 */ seq(line({.text = "えっ……今の、本当にキミが？", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 10}))),
  /* 4 */ seq(line({.text = "か、勝てた……！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  // Her turn runs on across the doors opening and the avatar's gasp.
  /* 5 */ seq(line({.text = "……通すしかないな。\nキミなら、学園に入っていいよ", .afterclose = false},
                   kAkira.at(RIGHT, {.emotion = SMILE, .type = 10}))),
  /* 6 */ seq(line({.text = "ようこそ、栄光学園へ", .afterclose = false},
                   kAkira.at(RIGHT, {.emotion = SMILE, .type = 10}))),
  /* 7 */ seq(line({.text = "———ギイイイィ……", .afterclose = true}, kExtra)),
  /* 8 */ seq(line({.text = "（校舎の扉が、ひとりでに……！？）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(line({.text = "扉が勝手に開くなんて……\nキミ、いったい何者なんだ？", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SURPRISE, .type = 10}))),
  /* 10 */ seq(unset(kAkira.on(RIGHT, {.type = 10}))),
  /* 11 */ seq(delay(1)),
  /* 12 */ seq(line({.text = "持ち場に戻っちゃった……"}, kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "（試練の国の審査員と同じ……\nこの門番さんは、アキラくんじゃない）"},
                    kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_1b, kScene)
