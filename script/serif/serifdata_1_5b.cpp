// 1-5, after the battle: the twins take the loss together; Ruka leaves Rika to make
// friends with the avatar.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Lets the twins talk between themselves first and brings the avatar in afterwards. Rika holds
// RIGHT for the whole scene, while LEFT passes from Ruka to the avatar in steps 11 and 12, with a
// fade out and then a fade in. The order matters for the words: up to step 10 the twins speak of
// the avatar as someone else, and from step 13 Rika speaks to her directly.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage5Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kRuka.on(LEFT), kFadeIn), set(kRika.on(RIGHT), kFadeIn)),
  /* 3 */ seq(narration({.text = "――パチパチパチ……", .afterclose = false})),
  /* 4 */ seq(line({.text = "リカが負けるなんて……", .afterclose = true},
                   kRuka.at(LEFT, {.balloon = 5}))),
  /* 5 */ seq(line({.text = "うう、ルカとふたりで選んだのに～！", .afterclose = true},
                   kRika.at(RIGHT, {.balloon = 7}))),
  /* 6 */ seq(line({.text = "あの子、わたしたちのちがいを", .afterclose = false},
                   kRuka.at(LEFT))),
  /* 7 */ seq(line({.text = "ちゃんと見抜いてコーデしてた", .afterclose = true},
                   kRuka.at(LEFT))),
  /* 8 */ seq(line({.text = "うん……ちょっと、うれしかった", .afterclose = true},
                   kRika.at(RIGHT))),
  /* 9 */ seq(line({.text = "リカ、わたしは先に行ってるね", .afterclose = false},
                   kRuka.at(LEFT))),
  /* 10 */ seq(line({.text = "あとは、ふたりでどうぞ", .afterclose = true},
                    kRuka.at(LEFT))),
  /* 11 */ seq(unset(kRuka.on(LEFT), kFadeOut)),
  /* 12 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 13 */ seq(line({.text = "あなた、すごいね。\nルカの言ったとおりだった", .afterclose = false},
                    kRika.at(RIGHT))),
  /* 14 */ seq(line({.text = "次は、どっちがリカか当ててから勝負ね！", .afterclose = true},
                    kRika.at(RIGHT))),
  /* 15 */ seq(line({.text = "うん、もちろん！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(fadeOut("bg_regular_004_03.png")));
}  // namespace

// Steps 6 and 7 are one sentence split over two lines, so the first keeps afterclose false; steps
// 9 and 10 are grouped the same way.
COORD_SCENE_MODULE(serifdata_1_5b, kScene)
