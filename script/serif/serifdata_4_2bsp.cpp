// 4-SP2, after the battle: Rena loses cheerfully, and customers start picking up the
// new line.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_003_01.png"), fadeIn(), bgm("bgm_shop"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL1), kFadeIn), set(kRena.on(RIGHT, {.type = 8}), kFadeIn)),
  /* 3 */ seq(line({.text = "楽しかった！看板娘として\nちょっと自信ついたよ", .file = "2_154", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .balloon = 5, .type = 8}))),
  // The avatar answers before it is set again at its place.
  /* 4 */ seq(line({.text = "レナちゃん、最高の看板娘だったよ！", .afterclose = true},
                   {.id = kMe.id, .emotion = NORMAL2})),
  /* 5 */ seq(set(kMe.on(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "へへっ、照れるなあ", .file = "2_155", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 8}))),
  /* 7 */ seq(line({.text = "見て、お客さんが\n新作を手に取ってくれてる！", .file = "2_156", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 8 */ seq(line({.text = "本当だ！よかったね！", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_2bsp, kScene)
