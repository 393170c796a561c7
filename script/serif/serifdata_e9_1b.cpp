// E9-1, after the battle: Akira owns his defeat and thinks of his grandmother.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::events;

// The view fades in on the background first, and the two characters then come in with fades of
// their own. Akira's type 6 is written out in his set call and again in both his lines, since a
// field left out of such an initializer falls back to its default. Only his emotion changes, from
// SMILE to NORMAL2 when he speaks of his grandmother.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png", kFillerPos),
              mainTitle(worlds::kEvent30006Name),
              title(kE9_1Title),
              bgm("bgm_e9"),
              fadeIn(),
              set(kMe.on(LEFT), kFadeIn),
              set(kAkira.on(RIGHT, {.emotion = SMILE, .type = 6}), kFadeIn)),
  /* 2 */ seq(line({.text = "やられたよ。\nキミの青、とてもきれいだった", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 3 */ seq(line({.text = "アキラくんの青も、似合ってたよ", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 4 */ seq(line({.text = "おばあちゃんも、きっと喜ぶよ", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = NORMAL2, .type = 6}))),
  /* 5 */ seq(line({.text = "今度、おばあさんにも会わせてね！", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 6 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_e9_1b, kScene)
