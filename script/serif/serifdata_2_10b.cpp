// 2-10, after the battle: Hikari grudgingly owns her defeat; on the way home the avatar
// thinks of the door that glowed at her win.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Plays two places in one scene, joined by a blackout. Step 9 fades out, step 10 removes Hikari
// and swaps the background together, and step 11 fades in again, so neither change is seen
// happening. The avatar is set once in step 3 and never unset, which lets steps 12 to 14 speak
// without another set.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png"), mainTitle(kTitle)),
  /* 2 */ seq(title(kStage10Title), bgm("bgm_secret"), fadeIn()),
  /* 3 */ seq(set(kMe.on(LEFT, NORMAL2))),
  /* 4 */ seq(line({.text = "（やった……扉の前で、先輩を越えた！）", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 5 */ seq(set(kHikari.on(RIGHT, {.type = 4}))),
  /* 6 */ seq(line({.text = "……ふん。扉まで、あなたを選ぶなんてね", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 4}))),
  /* 7 */ seq(line({.text = "扉が光るだけ……かけらが足りないの？", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 8 */ seq(line({.text = "（先輩、少しほっとした顔だった……？）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 9 */ seq(fadeOut()),
  /* 10 */ seq(unset(kHikari), bg("bg_regular_002_02.png")),
  /* 11 */ seq(fadeIn()),
  /* 12 */ seq(line({.text = "（帰り道も、まだ胸がドキドキしてる）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "（扉の光、かけらと同じ色……\nきっと、もうすぐ開くんだ）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 14 */ seq(line({.text = "（これから毎晩、かけらを握って眠ろう）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 15 */ seq(fadeOut()));
}  // namespace

// The scene ends on its second fadeOut, at step 15; the one at step 9 only covers the change of
// place. The bgm from step 2 is not replaced in between.
COORD_SCENE_MODULE(serifdata_2_10b, kScene)
