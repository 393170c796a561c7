// 6-SP2, after the battle: Hikari sees a bright future in the mirror; the others own
// they will miss her and plan her farewell party.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Four characters share two places. The right one goes from Hikari to Mio, Akira, Hikari and back
// to Akira; the left one goes from the avatar to Mio in step 19 and back in step 29. Each newcomer
// is set only after the one before has been unset from that side, with the same .type as in the
// set. Mio is therefore on the right in step 8 but on the left in steps 21 and 26. She has type 1
// here, not the 15 she has as the idol in 6-2.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 21}), kFadeIn)),
  /* 3 */ seq(line({.text = "鏡が答えたわね。\nあなたの未来、輝いていたわ", .file = "2176_1_10", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = SMILE, .type = 21}))),
  /* 4 */ seq(line({.text = "先輩のおかげです", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "でも……先輩がいなくなるの、\nやっぱりさびしいです", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SAD, .balloon = 10}))),
  /* 6 */ seq(unset(kHikari.on(RIGHT, {.type = 21}))),
  /* 7 */ seq(set(kMio.on(RIGHT, {.type = 1}))),
  /* 8 */ seq(line({.text = "わたしも。でも、先輩の\n発明は、ここに残るから", .file = "2176_3_7", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SAD, .type = 1}))),
  /* 9 */ seq(line({.text = "そうだね。\n鏡も、わたしたちも", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(unset(kMio.on(RIGHT, {.type = 1}))),
  /* 11 */ seq(set(kAkira.on(RIGHT, {.type = 19}))),
  /* 12 */ seq(line({.text = "ボクは泣かないからね！", .file = "2176_4_10", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = BADMOOD, .type = 19}))),
  /* 13 */ seq(line({.text = "……ちょっとしか", .file = "2176_4_11", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = TROUBLE, .balloon = 8, .type = 19}))),
  /* 14 */ seq(line({.text = "アキラくん、\n目が赤いよ", .afterclose = false},
                    kMe.at(LEFT, SMILE))),
  /* 15 */ seq(line({.text = "（みんな、同じ気持ちなんだ）", .afterclose = false},
                    kMe.at(LEFT, NORMAL2))),
  /* 16 */ seq(line({.text = "先輩のこと、\nちゃんと送り出そう", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 17 */ seq(unset(kMe.on(LEFT))),
  /* 18 */ seq(unset(kAkira.on(RIGHT, {.type = 19}))),
  /* 19 */ seq(set(kMio.on(LEFT, {.type = 1}))),
  /* 20 */ seq(set(kHikari.on(RIGHT, {.type = 21}))),
  /* 21 */ seq(line({.text = "先輩、卒業しても\nラボに来てくれますか？", .file = "2176_3_8", .afterclose = true},
                    kMio.at(LEFT, {.emotion = NORMAL1, .balloon = 10, .type = 1}))),
  // Hikari cannot answer in words; the line takes no clip.
  /* 22 */ seq(line({.text = "……。", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SHY1, .type = 21}))),
  /* 23 */ seq(unset(kHikari.on(RIGHT, {.type = 21}))),
  /* 24 */ seq(set(kAkira.on(RIGHT, {.type = 19}))),
  /* 25 */ seq(line({.text = "今の、ひかりが照れてた……！？", .file = "2176_4_12", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SURPRISE, .type = 19}))),
  /* 26 */ seq(line({.text = "ふふ。あれはきっと\n『来る』って意味だよ", .file = "2176_3_9", .afterclose = true},
                    kMio.at(LEFT, {.emotion = SMILE, .type = 1}))),
  /* 27 */ seq(line({.text = "だよね！じゃあ、お祝いの日も\nラボで待ってようね！", .file = "2176_4_13", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .balloon = 3, .type = 19}))),
  /* 28 */ seq(unset(kMio.on(LEFT, {.type = 1}))),
  /* 29 */ seq(set(kMe.on(LEFT))),
  /* 30 */ seq(line({.text = "うん。先輩が驚くような\nパーティーにしよう", .afterclose = false},
                    kMe.at(LEFT, SMILE))),
  /* 31 */ seq(line({.text = "（未来色の鏡に、\nみんなの笑顔をうつしたいな）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 32 */ seq(fadeOut()));
}  // namespace

// In the clip names the middle number goes with the speaker, 1 for Hikari, 3 for Mio and 4 for
// Akira, and the last one rises by one with each clip of that speaker: Akira has 10 and 11 in
// steps 12 and 13, then 12 and 13 in steps 25 and 27. A line moved within the scene must keep its
// own clip. The avatar's lines have no .file, and neither does Hikari's silence in step 22. That
// silence is what Akira and Mio explain in steps 25 and 26, so the three steps belong together.
COORD_SCENE_MODULE(serifdata_6_2bsp, kScene)
