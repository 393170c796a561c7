// 4-5, after the battle: Himari loses cheerfully and sends the avatar on with a smile.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Himari was introduced before the battle, so she speaks under her own label from the first line.
// Her three lines are one turn: afterclose stays false until the last. The avatar stands on LEFT
// without speaking, and neither figure is unset before the closing fade.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHimari.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "あはは、元気負けしちゃった！\n配達人のほうが、元気をもらっちゃった！", .afterclose = false},
                   kHimari.at(RIGHT))),
  /* 4 */ seq(line({.text = "ほら、あなたももう\n元気な顔になってるよ", .afterclose = false},
                   kHimari.at(RIGHT))),
  /* 5 */ seq(line({.text = "顔を上げていこう！\n探し物、きっと見つかるよ！", .afterclose = true},
                   kHimari.at(RIGHT))),
  /* 6 */ seq(fadeOut()));
}  // namespace

// The module name differs from the scene before the battle only by the final b, so take care when
// copying one file to start the other.
COORD_SCENE_MODULE(serifdata_4_5b, kScene)
