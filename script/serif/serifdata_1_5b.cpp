// 1-5, after the battle: the twins take the loss together; Ruka leaves Rika to make
// friends with the avatar.
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage5Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set({.id = 11, .pos = LEFT}, kFadeIn), set({.id = 12, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(narration({.text = "――パチパチパチ……", .afterclose = false})),
  /* 4 */ seq(line({.text = "リカが負けるなんて……", .afterclose = true},
                   {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11, .balloon = 5})),
  /* 5 */ seq(line({.text = "うう、ルカとふたりで選んだのに～！", .afterclose = true},
                   {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12, .balloon = 7})),
  /* 6 */ seq(line({.text = "あの子、わたしたちのちがいを", .afterclose = false},
                   {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 7 */ seq(line({.text = "ちゃんと見抜いてコーデしてた", .afterclose = true},
                   {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 8 */ seq(line({.text = "うん……ちょっと、うれしかった", .afterclose = true},
                   {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 9 */ seq(line({.text = "リカ、わたしは先に行ってるね", .afterclose = false},
                   {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 10 */ seq(line({.text = "あとは、ふたりでどうぞ", .afterclose = true},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 11 */ seq(unset({.id = 11, .pos = LEFT}, kFadeOut)),
  /* 12 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 13 */ seq(line({.text = "あなた、すごいね。\nルカの言ったとおりだった", .afterclose = false},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 14 */ seq(line({.text = "次は、どっちがリカか当ててから勝負ね！", .afterclose = true},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 15 */ seq(line({.text = "うん、もちろん！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 16 */ seq(fadeOut("bg_regular_004_03.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_5b, kScene)
