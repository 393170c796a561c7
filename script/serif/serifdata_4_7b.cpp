// 4-7, after the battle: Yozora, herself again, puts the starry dress back on as her
// resolve to go on waiting; a shooting star and she is gone.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Yozora changes her dress on stage: she is set as type 2, unset at step 10 and set again as type
// 1 at 11, on the same side. Her lines must carry the type she wears at that moment, 2 up to step
// 6 and 1 from step 12. The unset at 10 is written out with only her id and the old type, without
// a side. Here Miruru stands on LEFT, since Yozora holds RIGHT, and so shares that side with the
// avatar: Miruru until 7, the avatar from 8 to 15, then Miruru again.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage7Title)),
  /* 2 */ seq(set(kMiruru.on(LEFT, SAD), kFadeIn), set(kYozora.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 3 */ seq(line({.text = "……ふふ、勝負あり、ね。\n星まで、あなたの味方みたい", .afterclose = true},
                   kYozora.at(RIGHT, {.balloon = 8, .type = 2}))),
  /* 4 */ seq(line({.text = "ヨゾラさん……", .afterclose = false},
                   kMiruru.at(LEFT, SAD))),
  /* 5 */ seq(line({.text = "ずっとひとりで星を待ってたなんて\nさびしかったよね……", .afterclose = true},
                   kMiruru.at(LEFT, CRY))),
  /* 6 */ seq(line({.text = "泣かないで。\nわたしは、大丈夫だから", .afterclose = true},
                   kYozora.at(RIGHT, {.type = 2}))),
  /* 7 */ seq(unset(kMiruru.on(LEFT))),
  /* 8 */ seq(set(kMe.on(LEFT))),
  /* 9 */ seq(line({.text = "ヨゾラさんは、これからも\nここで待つんですか？", .afterclose = true},
                   kMe.at(LEFT, TROUBLE))),
  /* 10 */ seq(unset({.id = kYozora.id, .type = 2})),
  /* 11 */ seq(set(kYozora.on(RIGHT, {.type = 1}))),
  /* 12 */ seq(line({.text = "ええ。このドレスは、わたしの決意。\nあの星が戻るまで、着続けるわ", .afterclose = true},
                    kYozora.at(RIGHT, {.type = 1}))),
  /* 13 */ seq(line({.text = "……きっと、帰ってきますよ", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 14 */ seq(line({.text = "ありがとう。あなたも、\n自分の星を見つけてね", .afterclose = true},
                    kYozora.at(RIGHT, {.type = 1}))),
  /* 15 */ seq(unset(kMe.on(LEFT))),
  /* 16 */ seq(set(kMiruru.on(LEFT))),
  /* 17 */ seq(line({.text = "ヨゾラさん、\nまた会いに来てもいい？", .afterclose = true},
                    kMiruru.at(LEFT, SAD))),
  /* 18 */ seq(line({.text = "もちろん。星がきれいな夜は、\nいつでもここにいるわ", .afterclose = true},
                    kYozora.at(RIGHT, {.type = 1}))),
  /* 19 */ seq(line({.text = "――キラッ……", .afterclose = true}, kExtra), unset(kYozora.on(RIGHT, {.type = 1}))),
  /* 20 */ seq(fadeOut()));
}  // namespace

// Step 19 holds two commands in one seq, the sound of the star and then Yozora's unset, so her
// going belongs to the same step as the flash. Her type there is 1, the dress she put on at step
// 11.
COORD_SCENE_MODULE(serifdata_4_7b, kScene)
