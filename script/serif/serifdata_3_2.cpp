// 3-2, before the battle: on the parade street Miruru hides, and the blue knight who
// guards the way turns out to be Akira, playing his part in this land; he tests the
// avatar all the same.
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_002_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage2Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set({.id = -999, .pos = 1}, kFadeIn), set({.id = 5, .pos = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "ここがパレードの通り……\nにぎやかだね", .afterclose = true},
                   {.id = -999, .pos = 1, .namepos = 1, .emotion = 1})),
  /* 4 */ seq(line({.text = "あっ、だれか来るよ！\n試練の人だ、わたしは下がるね", .afterclose = true},
                   {.id = 5, .pos = 2, .namepos = 2, .name = kName5, .emotion = 1})),
  /* 5 */ seq(unset({.id = 5, .pos = 2})),
  /* 6 */ seq(set({.id = 4, .pos = 2, .type = 6}, kFadeIn)),
  /* 7 */ seq(line({.text = "やあ、旅の人", .afterclose = true},
                   {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 4, .type = 6})),
  /* 8 */ seq(line({.text = "あれ……？どこかで会ったような", .afterclose = true},
                   {.id = -999, .pos = 1, .namepos = 1, .emotion = 1})),
  /* 9 */ seq(line({.text = cat<"ボクは", kStage2RivalName, "。\nこの通りの番をしてるのさ">, .afterclose = false},
                   {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 4, .type = 6})),
  /* 10 */ seq(line({.text = "……なんてね。キミなら\nここまで来ると思ってたよ", .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 4, .type = 6})),
  /* 11 */ seq(line({.text = "やっぱり、アキラくん！？", .afterclose = false},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 3, .balloon = 10})),
  /* 12 */ seq(line({.text = "（アキラくんも、扉を\nくぐってきたんだ……）", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 3})),
  /* 13 */ seq(line({.text = "おや、この格好でも\nすぐにばれちゃったか", .afterclose = false},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 10, .type = 6})),
  /* 14 */ seq(line({.text = "おっと！そんなに近くで\n見つめられると驚くよ", .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 10, .type = 6})),
  /* 15 */ seq(line({.text = "ご、ごめん！つい……", .afterclose = false},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 10, .balloon = 6})),
  /* 16 */ seq(line({.text = "（この国では、アキラくんが\n試練の騎士なんだ……）", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 10})),
  /* 17 */ seq(line({.text = "この先へ進みたいなら、\nボクの試練を受けてもらう", .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 1, .type = 6})),
  /* 18 */ seq(line({.text = "ええっ、やっぱりバトル！？", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 10})),
  /* 19 */ seq(line({.text = "……ふう。騎士らしく、\n誇りにかけて戦おう", .afterclose = false},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 5, .type = 6})),
  /* 20 */ seq(line({.text = "パレードを通すのは、\n認められた者だけなんだ", .afterclose = false},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 1, .type = 6})),
  /* 21 */ seq(line({.text = "キミにその資格があるか、\n確かめさせてもらうよ", .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 1, .type = 6})),
  /* 22 */ seq(line({.text = "……わかった", .afterclose = false},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 3, .balloon = 3})),
  // The knight answers before her thought has closed: the turn passes on a thought.
  /* 23 */ seq(line({.text = "（相手がアキラくんでも、\n負けるわけにはいかない）", .afterclose = false},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 3})),
  /* 24 */ seq(line({.text = "そうこなくちゃ。さすがキミだ", .afterclose = false},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 4, .type = 6})),
  /* 25 */ seq(line({.text = "ただし、今日のボクは本気だよ", .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 9, .type = 6})),
  /* 26 */ seq(line({.text = "えっ……！？の、望むところだよ！", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 10, .balloon = 6})),
  /* 27 */ seq(line({.text = "全力でいくよ。覚悟はいいね？", .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 9, .balloon = 6,
                     .type = 6})),
  /* 28 */ seq(line({.text = "（騎士のアキラくん……まさか、\n本物の鎧で来るの！？）", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 10})),
  /* 29 */ seq(line({.text = "では、お題を告げよう", .afterclose = false},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 8, .type = 6})),
  /* 30 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true},
                    {.id = 4, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = 8, .type = 6})),
  /* 31 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_2, kScene)
