// 1-5, before the battle: the twin transfer students Ruka and Rika test whether the
// avatar can tell them apart, and Rika challenges her.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Moves the twins around the avatar so that telling them apart becomes the point of the scene.
// LEFT alternates between the avatar and Ruka, while RIGHT belongs to Rika except in steps 21 to
// 24, where Ruka stands there alone to ask which twin she is. Ruka is the one character who uses
// both sides, so she is removed from one before being set on the other: step 16 clears LEFT before
// step 21, and step 24 clears RIGHT before step 25. The avatar's guess in step 23 is right because
// the id set in step 21 is Ruka's.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage5Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（今日、双子の転入生が\n来るって聞いたけど……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（どんな子たちなんだろう）", .afterclose = true},
                   kMe.on(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 5 */ seq(unset(kMe.on(LEFT))),
  /* 6 */ seq(set({.id = kRuka.id, .pos = LEFT, .namepos = 2}, kFadeIn), set(kRika.on(RIGHT))),
  /* 7 */ seq(line({.text = "ねえ、あの子じゃない？", .afterclose = true},
                   kRuka.as(kUnknownName, LEFT))),
  /* 8 */ seq(line({.text = "うん。フェスで、春色のコーデだった子", .afterclose = true},
                   kRika.as(kUnknownName, RIGHT))),
  /* 9 */ seq(unset(kRuka.on(LEFT))),
  /* 10 */ seq(set(kMe.on(LEFT))),
  /* 11 */ seq(line({.text = "わたしのこと、知ってるの……？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 12 */ seq(unset(kMe.on(LEFT), kFadeOut)),
  /* 13 */ seq(set({.id = kRuka.id, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 14 */ seq(line({.text = "はじめまして。わたしは双葉ルカ", .afterclose = true},
                    kRuka.at(LEFT))),
  /* 15 */ seq(line({.text = "わたしは双葉リカ。双子なの"}, kRika.at(RIGHT))),
  /* 16 */ seq(unset(kRuka.on(LEFT))),
  /* 17 */ seq(set(kMe.on(LEFT))),
  /* 18 */ seq(line({.text = "こ、この子たちが、双子の転入生……！", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 19 */ seq(line({.text = "（そっくりで見分けがつかない……）", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 20 */ seq(unset(kRika.on(RIGHT), kFadeOut)),
  /* 21 */ seq(set({.id = kRuka.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 22 */ seq(line({.text = "ふふ。どっちがどっちか\nわかる？", .afterclose = true},
                    kRuka.at(RIGHT))),
  /* 23 */ seq(line({.text = "えっと……たぶん、ルカちゃん？", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 24 */ seq(unset(kMe.on(LEFT), kFadeOut), unset({.id = kRuka.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 25 */ seq(set(kRuka.on(LEFT)), set(kRika.on(RIGHT))),
  /* 26 */ seq(line({.text = "あらら、当たっちゃった", .afterclose = true},
                    kRika.at(RIGHT, {.balloon = 6}))),
  /* 27 */ seq(line({.text = "でも、それだけじゃダメ", .afterclose = false},
                    kRuka.at(LEFT))),
  /* 28 */ seq(line({.text = "わたしたちのコーデも\n見分けられるかな？", .afterclose = true},
                    kRuka.at(LEFT, {.balloon = 7}))),
  /* 29 */ seq(line({.text = "ルカと　リカ。ふたりでひとつ", .afterclose = false},
                    kRika.at(RIGHT, {.balloon = 6}))),
  /* 30 */ seq(line({.text = "それがわたしたちのスタイル", .afterclose = true},
                    kRika.at(RIGHT))),
  /* 31 */ seq(unset(kRuka.on(LEFT))),
  /* 32 */ seq(set(kMe.on(LEFT))),
  /* 33 */ seq(line({.text = "えっと……つまり、なぞなぞ？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 34 */ seq(line({.text = "（なんだか、不思議な子たち……）", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 35 */ seq(unset(kMe.on(LEFT), kFadeOut)),
  /* 36 */ seq(set({.id = kRuka.id, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 37 */ seq(line({.text = "あなたの目、試させてもらうね", .afterclose = false},
                    kRuka.at(LEFT))),
  /* 38 */ seq(line({.text = "勝負するのはリカのほう", .afterclose = false},
                    kRuka.at(LEFT))),
  /* 39 */ seq(line({.text = "わたしは、そばで見てるだけ", .afterclose = true},
                    kRuka.at(LEFT))),
  /* 40 */ seq(line({.text = "ルカの分まで、がんばるね", .afterclose = false},
                    kRika.at(RIGHT))),
  /* 41 */ seq(line({.text = cat<"お題は　<", kStage5Colour, ">", kStage5Phrase, "</", kStage5Colour, ">！">,
                     .afterclose = true},
                    kRika.at(RIGHT))),
  /* 42 */ seq(fadeOut()));
}  // namespace

// Steps 7 and 8 use as() with kUnknownName because the twins have not introduced themselves; from
// steps 14 and 15, where they give their names, their lines use at(). The avatar has to be unset
// before Ruka takes LEFT, as in steps 35 and 36. Where a cast entry is written out by hand, the
// fields must keep the order id, pos, namepos, since designated initializers have to follow the
// order of declaration. In step 41 the first piece of cat already ends with the start of the
// colour tag, so the colour constant must come directly after it.
COORD_SCENE_MODULE(serifdata_1_5, kScene)
