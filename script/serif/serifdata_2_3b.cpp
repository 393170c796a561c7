// 2-3, after the battle: the keeper gives up the piece and asks the avatar to remember
// those who guard quiet places; Miruru heard every word from the door.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// The scene sets its own backdrop, titles, music and characters again, so it doesn't lean on what
// the scene before the battle left on stage. Steps 5 and 8 build the speaker from kMe.id and an
// emotion alone, leaving the other fields at their defaults, where steps 12 and 13 go through
// at(LEFT). Shiori leaves in step 9 so that Miruru can have RIGHT in step 10.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage3Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kShiori.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……認めるわ。静かで美しいコーデだった", .afterclose = false}, kShiori.at(RIGHT))),
  /* 4 */ seq(line({.text = "この本を貸してあげる。\nかけらは、挟んだままにしておいたわ", .afterclose = true}, kShiori.at(RIGHT, {.balloon = 11}))),
  /* 5 */ seq(line({.text = "大切にお借りします！\nシオリ先輩も、すてきでした", .afterclose = true},
                   {.id = kMe.id, .emotion = NORMAL1})),
  /* 6 */ seq(line({.text = "……番人の名が好きで、\nここにいるわけではないの", .afterclose = false}, kShiori.at(RIGHT))),
  /* 7 */ seq(line({.text = "静かな場所を守りたい人も\nいるってこと、覚えておいて", .afterclose = true},
                   kShiori.at(RIGHT, {.balloon = 5}))),
  /* 8 */ seq(line({.text = "は、はい！……あっ、しーっ、でした", .afterclose = true}, {.id = kMe.id, .emotion = SURPRISE})),
  /* 9 */ seq(unset(kShiori)),
  /* 10 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 11 */ seq(line({.text = "もう、入口まで声が聞こえてたよ？", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 12 */ seq(line({.text = "えへへ……\nでも、みっつめのかけら、本ごと借りたよ", .afterclose = false},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 7}))),
  /* 13 */ seq(line({.text = "（七不思議には、それぞれ\n守りたいものがあるのかな）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(fadeOut()));
}  // namespace

// Step 5 spells the senior's name out in its text, while the introduction in serifdata_2_3 takes
// it from kName16, so a change to that constant wouldn't reach this line.
COORD_SCENE_MODULE(serifdata_2_3b, kScene)
