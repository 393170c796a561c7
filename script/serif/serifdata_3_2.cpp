// 3-2, before the battle: on the parade street Miruru hides, and the blue knight who
// guards the way turns out to be Akira, playing his part in this land; he tests the
// avatar all the same.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Akira speaks through as() with kStage2RivalName in all his lines, even after step 11 has called
// him by his own name, so a new line of his needs as() too, or the label would change in
// mid-scene. Step 9 splices the same constant into his words, which keeps label and introduction
// in step when the name is edited. His type is 6 in each set, unset and line here, where the
// laboratory scenes give him 7. Miruru has to be unset in step 5 before he can take the right in
// step 6; the avatar keeps the left to the end.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_002_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage2Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ここがパレードの通り……\nにぎやかだね", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "あっ、だれか来るよ！\n試練の人だ、わたしは下がるね", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(unset(kMiruru.on(RIGHT))),
  /* 6 */ seq(set(kAkira.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 7 */ seq(line({.text = "やあ、旅の人", .afterclose = true},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 8 */ seq(line({.text = "あれ……？なんだか、初めて会った気がしない", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(line({.text = cat<"ボクは", kStage2RivalName, "。\nこの通りの番をしてるのさ">, .afterclose = false},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 10 */ seq(line({.text = "……なんてね。キミなら\nここまで来ると思ってたよ", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 11 */ seq(line({.text = "やっぱり、アキラくん！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 12 */ seq(line({.text = "（アキラくんも、扉を\nくぐってきたんだ……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "おや、騎士の格好は\n似合ってないかな？", .afterclose = false},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SURPRISE, .type = 6}))),
  /* 14 */ seq(line({.text = "おっと！そんなに近くで\n見つめられると驚くよ", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SURPRISE, .type = 6}))),
  /* 15 */ seq(line({.text = "ご、ごめん！つい……", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 16 */ seq(line({.text = "（騎士の服、すごく\n似合ってる……）", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 17 */ seq(line({.text = "この先へ進みたいなら、\nボクの試練を受けてもらう", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 18 */ seq(line({.text = "ええっ、やっぱりバトル！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 19 */ seq(line({.text = "……ふう。騎士らしく、\n誇りにかけて戦おう", .afterclose = false},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SLEEP, .type = 6}))),
  /* 20 */ seq(line({.text = "騎士の務めは、この通りを\n守ることなんだ", .afterclose = false},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 21 */ seq(line({.text = "だから、ここを通る人のコーデを\n確かめさせてもらうよ", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 22 */ seq(line({.text = "……わかった", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  // The knight answers before her thought has closed: the turn passes on a thought.
  /* 23 */ seq(line({.text = "（相手がアキラくんでも、\n負けるわけにはいかない）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 24 */ seq(line({.text = "そうこなくちゃ。さすがキミだ", .afterclose = false},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 25 */ seq(line({.text = "ただし、今日のボクは本気だよ", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = ANGRY, .type = 6}))),
  /* 26 */ seq(line({.text = "えっ……！？いつもの冗談じゃ、ないの？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 27 */ seq(line({.text = "この服も、本気で選んできたからね", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = ANGRY, .balloon = 6, .type = 6}))),
  /* 28 */ seq(line({.text = "（騎士のアキラくん……\nいつもの笑顔が、消えてる）", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 29 */ seq(line({.text = "さあ、剣を服に持ちかえて", .afterclose = false},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SERIOUS, .type = 6}))),
  /* 30 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SERIOUS, .type = 6}))),
  /* 31 */ seq(fadeOut()));
}  // namespace

// Nothing in this scene names a voice clip, so its lines can be reworded without a recording
// falling out of step. Step 30 has no words of its own: it joins kStage2ThemeRow1 and
// kStage2ThemeRow2 with a line break, and since both are template arguments the joining is done at
// compile time. A change of theme is therefore made in those constants and not here. The break
// belongs to the join, so neither row has to bring one. The numbers in front of the steps are
// plain comments: the order of the arguments decides, and an inserted step means renumbering by
// hand.
COORD_SCENE_MODULE(serifdata_3_2, kScene)
