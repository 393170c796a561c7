// 4-9, after the battle: Rena gives the piece into the avatar's keeping and promises to
// meet again at the academy.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Rena speaks under kStage9RivalName in each of her lines, so a new line for her should use as()
// with that label and type 7, the look she is set with at step 2. The type belongs to the scene
// and not to the figure: in 4-SP3 she is type 8. Both figures stay until the fade, with no unset.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), bgm("bgm_ch_4"), fadeIn(), mainTitle(kTitle),
              title(kStage9Title)),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kRena.on(RIGHT, {.type = 7}))),
  /* 3 */ seq(line({.text = "あちゃー、波にさらわれた気分！\nでも、気持ちいい負けかも！", .afterclose = false},
                   kRena.as(kStage9RivalName, RIGHT, {.emotion = SMILE, .type = 7}))),
  /* 4 */ seq(line({.text = "はい、このかけら。\nしっかり預けたからね", .afterclose = true},
                   kRena.as(kStage9RivalName, RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 5 */ seq(line({.text = "うん、たしかに預かったよ！", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "わたしも、もう少しだけ\nこの浜辺を走ったら帰るね", .afterclose = false},
                   kRena.as(kStage9RivalName, RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 7 */ seq(line({.text = "学園で待ってるから！\n約束だよ！", .afterclose = true},
                   kRena.as(kStage9RivalName, RIGHT, {.emotion = SMILE, .type = 7}))),
  /* 8 */ seq(line({.text = "うん、約束！", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 9 */ seq(fadeOut()));
}  // namespace

// Her words at steps 3 and 4 and at 6 and 7 are two turns of two lines, each with afterclose false
// and then true.
COORD_SCENE_MODULE(serifdata_4_9b, kScene)
