// 1-5, before the battle: the twin transfer students Ruka and Rika test whether the
// avatar can tell them apart, and Rika challenges her.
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
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(line({.text = "（今日、双子の転入生が\n来るって聞いたけど……）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 4 */ seq(line({.text = "（どんな子たちなんだろう）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .emotion = NORMAL3, .balloon = 3})),
  /* 5 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 6 */ seq(set({.id = 11, .pos = LEFT, .namepos = 2}, kFadeIn), set({.id = 12, .pos = RIGHT})),
  /* 7 */ seq(line({.text = "ねえ、あの子じゃない？", .afterclose = true},
                   {.id = 11, .pos = LEFT, .namepos = 1, .name = kUnknownName})),
  /* 8 */ seq(line({.text = "うん。フェスの会場で、バトルしてた子", .afterclose = true},
                   {.id = 12, .pos = RIGHT, .namepos = 2, .name = kUnknownName})),
  /* 9 */ seq(unset({.id = 11, .pos = LEFT})),
  /* 10 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 11 */ seq(line({.text = "わたしのこと、知ってるの……？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 6})),
  /* 12 */ seq(unset({.id = kAvatar, .pos = LEFT}, kFadeOut)),
  /* 13 */ seq(set({.id = 11, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 14 */ seq(line({.text = "はじめまして。わたしは双葉ルカ", .afterclose = true},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 15 */ seq(line({.text = "わたしは双葉リカ。双子なの"}, {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 16 */ seq(unset({.id = 11, .pos = LEFT})),
  /* 17 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 18 */ seq(line({.text = "こ、この子たちが、双子の転入生……！", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 19 */ seq(line({.text = "（そっくりで見分けがつかない……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 20 */ seq(unset({.id = 12, .pos = RIGHT}, kFadeOut)),
  /* 21 */ seq(set({.id = 11, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 22 */ seq(line({.text = "ふふ。どっちがどっちか\nわかる？", .afterclose = true},
                    {.id = 11, .pos = RIGHT, .namepos = 2, .name = kName11})),
  /* 23 */ seq(line({.text = "えっと……たぶん、ルカちゃん？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 24 */ seq(unset({.id = kAvatar, .pos = LEFT}, kFadeOut), unset({.id = 11, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 25 */ seq(set({.id = 11, .pos = LEFT}), set({.id = 12, .pos = RIGHT})),
  /* 26 */ seq(line({.text = "あらら、当たっちゃった", .afterclose = true},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12, .balloon = 6})),
  /* 27 */ seq(line({.text = "でも、それだけじゃダメ", .afterclose = false},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 28 */ seq(line({.text = "わたしたちのコーデも\n見分けられるかな？", .afterclose = true},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11, .balloon = 7})),
  /* 29 */ seq(line({.text = "ルカと　リカ。ふたりでひとつ", .afterclose = false},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12, .balloon = 6})),
  /* 30 */ seq(line({.text = "それがわたしたちのスタイル", .afterclose = true},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 31 */ seq(unset({.id = 11, .pos = LEFT})),
  /* 32 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 33 */ seq(line({.text = "えっと……つまり、なぞなぞ？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 8})),
  /* 34 */ seq(line({.text = "（なんだか、不思議な子たち……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 35 */ seq(unset({.id = kAvatar, .pos = LEFT}, kFadeOut)),
  /* 36 */ seq(set({.id = 11, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 37 */ seq(line({.text = "あなたの目、試させてもらうね", .afterclose = false},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 38 */ seq(line({.text = "勝負するのはリカのほう", .afterclose = false},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 39 */ seq(line({.text = "わたしは、そばで見てるだけ", .afterclose = true},
                    {.id = 11, .pos = LEFT, .namepos = 1, .name = kName11})),
  /* 40 */ seq(line({.text = "ルカの分まで、がんばるね", .afterclose = false},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 41 */ seq(line({.text = cat<"お題は　<", kStage5Colour, ">", kStage5Phrase, "</", kStage5Colour, ">！">,
                     .afterclose = true},
                    {.id = 12, .pos = RIGHT, .namepos = 2, .name = kName12})),
  /* 42 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_5, kScene)
