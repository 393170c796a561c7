// 6-SP2, after the battle: Hikari sees a bright future in the mirror; the others own
// they will miss her and plan her farewell party.
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 1, .pos = RIGHT, .type = 21}, kFadeIn)),
  /* 3 */ seq(line({.text = "鏡が答えたわね。\nあなたの未来、輝いていたわ", .file = "2176_1_10", .afterclose = true},
                   {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = SMILE, .type = 21})),
  /* 4 */ seq(line({.text = "先輩のおかげです", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 5 */ seq(line({.text = "でも……先輩がいなくなるの、\nやっぱりさびしいです", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SAD, .balloon = 10})),
  /* 6 */ seq(unset({.id = 1, .pos = RIGHT, .type = 21})),
  /* 7 */ seq(set({.id = 3, .pos = RIGHT, .type = 1})),
  /* 8 */ seq(line({.text = "わたしも。でも、先輩の\n発明は、ここに残るから", .file = "2176_3_7", .afterclose = true},
                   {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = SAD, .type = 1})),
  /* 9 */ seq(line({.text = "そうだね。\n鏡も、わたしたちも", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 10 */ seq(unset({.id = 3, .pos = RIGHT, .type = 1})),
  /* 11 */ seq(set({.id = 4, .pos = RIGHT, .type = 19})),
  /* 12 */ seq(line({.text = "ボクは泣かないからね！", .file = "2176_4_10", .afterclose = false},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = BADMOOD, .type = 19})),
  /* 13 */ seq(line({.text = "……ちょっとしか", .file = "2176_4_11", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = TROUBLE, .balloon = 8, .type = 19})),
  /* 14 */ seq(line({.text = "アキラくん、\n目が赤いよ", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 15 */ seq(line({.text = "（みんな、同じ気持ちなんだ）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 16 */ seq(line({.text = "先輩のこと、\nちゃんと送り出そう", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 17 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 18 */ seq(unset({.id = 4, .pos = RIGHT, .type = 19})),
  /* 19 */ seq(set({.id = 3, .pos = LEFT, .type = 1})),
  /* 20 */ seq(set({.id = 1, .pos = RIGHT, .type = 21})),
  /* 21 */ seq(line({.text = "先輩、卒業しても\nラボに来てくれますか？", .file = "2176_3_8", .afterclose = true},
                    {.id = 3, .pos = LEFT, .namepos = 1, .name = kName3, .emotion = NORMAL1, .balloon = 10, .type = 1})),
  // Hikari cannot answer in words; the line takes no clip.
  /* 22 */ seq(line({.text = "……。", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = SHY1, .type = 21})),
  /* 23 */ seq(unset({.id = 1, .pos = RIGHT, .type = 21})),
  /* 24 */ seq(set({.id = 4, .pos = RIGHT, .type = 19})),
  /* 25 */ seq(line({.text = "今の、ひかりが照れてた……！？", .file = "2176_4_12", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = SURPRISE, .type = 19})),
  /* 26 */ seq(line({.text = "ふふ。あれはきっと\n『来る』って意味だよ", .file = "2176_3_9", .afterclose = true},
                    {.id = 3, .pos = LEFT, .namepos = 1, .name = kName3, .emotion = SMILE, .type = 1})),
  /* 27 */ seq(line({.text = "だよね！\nじゃあ、お祝いの準備だ！", .file = "2176_4_13", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = SMILE, .balloon = 3, .type = 19})),
  /* 28 */ seq(unset({.id = 3, .pos = LEFT, .type = 1})),
  /* 29 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 30 */ seq(line({.text = "うん。先輩が驚くような\nパーティーにしよう", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 31 */ seq(line({.text = "（未来色の鏡に、\nみんなの笑顔をうつしたいな）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 32 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_2bsp, kScene)
