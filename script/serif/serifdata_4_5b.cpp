// 4-5, after the battle: Himari loses cheerfully and sends the avatar on with a smile.
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 30, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "あはは、負けちゃった！\nでも、すっごく楽しかった！", .afterclose = false},
                   {.id = 30, .pos = RIGHT, .namepos = 2, .name = kName30})),
  /* 4 */ seq(line({.text = "ほら、あなたももう\n元気な顔になってるよ", .afterclose = false},
                   {.id = 30, .pos = RIGHT, .namepos = 2, .name = kName30})),
  /* 5 */ seq(line({.text = "顔を上げていこう！\n探し物、きっと見つかるよ！", .afterclose = true},
                   {.id = 30, .pos = RIGHT, .namepos = 2, .name = kName30})),
  /* 6 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_5b, kScene)
