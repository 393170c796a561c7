// 6-1, after the battle: Rena admits defeat and sees the avatar off to the sixth door.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Steps run in argument order, and the numbers in the margin are only comments, so a step put in
// the middle means renumbering the rest by hand. Rena's .type = 20 is passed again with each of
// her lines, because a line takes nothing from the earlier set(). .afterclose is false while the
// same speaker goes on and true on the last line of a turn: steps 4 and 5 are false, step 6 is
// true.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png", kFillerType), fadeIn(), bgm("bgm_start"), mainTitle(kTitle),
              title(kStage1Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 20}), kFadeIn)),
  /* 3 */ seq(line({.text = "はあ、はあ……レナちゃん、強かった", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 4 */ seq(line({.text = "春の新作、かなわなかったー！", .afterclose = false}, kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 5 */ seq(line({.text = "春風みたいに、まっすぐなコーデだった", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 20}))),
  /* 6 */ seq(line({.text = "これなら、扉の先でもきっと大丈夫だね", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .balloon = 3, .type = 20}))),
  /* 7 */ seq(line({.text = "ありがとう、レナちゃん", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 8 */ seq(line({.text = "いってらっしゃい！\n帰ってきたら、話を聞かせてね", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 9 */ seq(line({.text = "うん、いってきます！", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 10 */ seq(fadeOut()));
}  // namespace

// Stands outside the unnamed namespace. kScene has internal linkage, so other scene files can
// reuse that name.
COORD_SCENE_MODULE(serifdata_6_1b, kScene)
