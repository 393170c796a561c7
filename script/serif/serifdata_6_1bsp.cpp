// 6-SP1, after the battle: Akira owns the avatar's best and asks her to wear Mio's
// blue next.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Akira's lines name a voice clip in .file and the avatar's line has none. The clips follow the
// order of speech, 2175_4_12 in step 3 and 2175_4_13 in step 5, so swapping the texts means
// swapping the clips with them.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp1Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT, {.type = 19}), kFadeIn)),
  /* 3 */ seq(line({.text = "……降参！\nキミの本気、伝わったよ", .file = "2175_4_12", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = NORMAL2, .type = 19}))),
  /* 4 */ seq(line({.text = "アキラくんの赤、\nすごく着心地がよかった", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 5 */ seq(line({.text = "へへ、ありがと！ミオの水色は\n裏地に入れておいたよ", .file = "2175_4_13", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SMILE, .type = 19}))),
  /* 6 */ seq(fadeOut()));
}  // namespace

// The first argument matches the file name, while kScene is local to this file.
COORD_SCENE_MODULE(serifdata_6_1bsp, kScene)
