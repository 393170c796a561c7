// Special route 3, after the battle: Rena loses and glimpses the new self she wanted;
// Hikari finds her coat's buttons borrowed, Akira counts three defeats, and when the
// chime sends them home Hikari admits the day in the lab was fun, almost smiling.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Rena is set on the right in step 2 and never unset, not even around the fades in steps 15 and
// 16, so step 18 lets her speak without a new set. The left changes hands around her: avatar,
// Hikari, Akira, then empty from step 13 until Hikari returns in step 17. The fade-out in step 15
// is a pause for the tidying up and not the end; the fade-in after it repeats neither background
// nor music, so both still rest on step 1.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp3Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 3 */ seq(line({.text = "クールって、難しいなあ……でも", .file = "2_124", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 4 */ seq(line({.text = "新しいわたし、ちょっと見えたかも！", .file = "2_125", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .balloon = 2, .type = 6}))),
  /* 5 */ seq(line({.text = "クールなレナちゃん、\nドキッとしちゃった！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SHY1, .balloon = 10}))),
  /* 6 */ seq(unset(kMe.on(LEFT))),
  /* 7 */ seq(set(kHikari.on(LEFT, {.type = 7}), kFadeIn)),
  /* 8 */ seq(line({.text = "レナ、わたしの白衣のボタン、\n勝手に使ったでしょう", .file = "1_79", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = ANGRY, .type = 7}))),
  /* 9 */ seq(line({.text = "えへへ、ばれた？\nクールに見えるかなって", .file = "2_126", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 10 */ seq(unset(kHikari.on(LEFT, {.type = 7}))),
  /* 11 */ seq(set(kAkira.on(LEFT, {.type = 7}))),
  /* 12 */ seq(line({.text = "これで三人とも、\n主任に負けたわけだ", .file = "4_100", .afterclose = true},
                    kAkira.at(LEFT, {.emotion = NORMAL1, .type = 7}))),
  /* 13 */ seq(unset(kAkira.on(LEFT, {.type = 7}))),
  /* 14 */ seq(line({.text = "――キーンコーンカーンコーン……"}, kExtra)),
  // Tidying up after the chime.
  /* 15 */ seq(fadeOut()),
  /* 16 */ seq(fadeIn()),
  /* 17 */ seq(set(kHikari.on(LEFT, {.emotion = NORMAL1, .type = 7}))),
  /* 18 */ seq(line({.text = "あっ、チャイム。今日の実験はおしまいかあ", .file = "2_127", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 19 */ seq(line({.text = "レナ、ボタンは今日中に\n縫いつけて返しなさい", .file = "1_80", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = ANGRY, .type = 7}))),
  /* 20 */ seq(line({.text = "はーい、わかってまーす！", .file = "2_128", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 21 */ seq(line({.text = "……今日のラボ、\n少しは楽しかったわ", .file = "1_81", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = NORMAL1, .type = 7}))),
  /* 22 */ seq(unset(kHikari.on(LEFT, {.type = 7}))),
  /* 23 */ seq(set(kMe.on(LEFT))),
  /* 24 */ seq(line({.text = "えっ、先輩が\n『楽しかった』って……！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 25 */ seq(line({.text = "また明日も、\nラボで実験しようね！", .file = "2_129", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 26 */ seq(fadeOut()));
}  // namespace

// The clips run 2_124 to 2_129 for Rena and 1_79 to 1_81 for Hikari, while Akira has 4_100 alone.
// The avatar's lines and the chime name no clip, so they leave no gap in the numbers. Of the
// afterclose flags only step 3 is false, since Rena goes on speaking in step 4; the other spoken
// turns are one line long and close at once.
COORD_SCENE_MODULE(serifdata_3_3bsp, kScene)
