// 5-3, before the battle: Rena, playing a haughty exchange student, scolds Miruru as
// the school's guide. The avatar knows her voice; Rena keeps to her part and sizes up
// the avatar anyway.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Builds the whole scene at compile time as one constant: scene takes the numbered seq steps in
// playing order, and each step groups the cues that belong together. Characters enter with set,
// speak through line and leave with unset, and the two sides, LEFT and RIGHT, are shared by
// everyone. A side is therefore cleared before its next occupant is set: Miruru leaves LEFT in
// step 18 and the avatar takes it in step 19. Rena and Miruru later trade RIGHT the same way in
// steps 28 to 32. The step numbers are plain comments, so the order of the arguments alone decides
// the sequence.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage3Title)),
  /* 2 */ seq(set(kMe.on(LEFT, SURPRISE), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "なんだか教室がざわざわしてるね", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 6}))),
  /* 4 */ seq(line({.text = "海の向こうの学校から\n留学生が来たんだって！", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "わたしのほかにも、新しい子が！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 6 */ seq(line({.text = "すっごくおしゃれな子\nらしいよ！", .afterclose = false},
                   kMiruru.at(RIGHT, SMILE))),
  /* 7 */ seq(line({.text = "どんなコーデか、\nちょっとだけ気になるなあ", .afterclose = true},
                   kMiruru.at(RIGHT, WINK))),
  /* 8 */ seq(line({.text = "ダメだよ、見つかったら\nどうするの！", .afterclose = false},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 11}))),
  /* 9 */ seq(line({.text = "わたしは先生に呼ばれてるから、\n先に行くね", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 10 */ seq(line({.text = "わかった、おとなしくしてる", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 5}))),
  /* 11 */ seq(unset(kMiruru.on(RIGHT)), unset(kMe.on(LEFT))),
  // Miruru waits alone, on the left, when the student walks in.
  /* 12 */ seq(set(kMiruru.on(LEFT, NORMAL1), kFadeIn), set(kRena.on(RIGHT, {.emotion = ANGRY, .type = 9}), kFadeIn)),
  /* 13 */ seq(line({.text = "ねえ、ちょっと待ちなさい！", .afterclose = true},
                    kRena.as(kUnknownName, RIGHT, {.emotion = ANGRY, .type = 9}))),
  /* 14 */ seq(line({.text = "！", .afterclose = true},
                    kMiruru.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 15 */ seq(line({.text = "ふわふわ浮いてる、\nそこの小さいあなたよ", .afterclose = false},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = ANGRY, .type = 9}))),
  /* 16 */ seq(line({.text = "留学生さまの案内係にしてあげる。\n教室まで連れていきなさい", .afterclose = true},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .balloon = 7, .type = 9}))),
  /* 17 */ seq(line({.text = "わたし、案内係じゃ\nないよぉ……！", .afterclose = true},
                    kMiruru.at(LEFT, {.emotion = CRY, .balloon = 10}))),
  /* 18 */ seq(unset(kMiruru.on(LEFT))),
  /* 19 */ seq(set(kMe.on(LEFT))),
  /* 20 */ seq(line({.text = "ミルル？どこ行ったの？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 21 */ seq(line({.text = "（まさか、だれかに見つかった……？）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "ふうん、あなた、この学園の人？", .afterclose = false},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 23 */ seq(line({.text = "長旅で、まぶたが重いわ　", .afterclose = false},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = SLEEP, .type = 9}))),
  /* 24 */ seq(line({.text = "なのに案内係は逃げちゃうし", .afterclose = true},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = BADMOOD, .type = 9}))),
  /* 25 */ seq(line({.text = "えっ、その顔……\nレナちゃん！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 26 */ seq(line({.text = "しーっ、今は留学生さまなの。\nミルルをからかったのも内緒ね", .afterclose = true},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 27 */ seq(line({.text = "う、うん……", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(unset(kRena.on(RIGHT, {.type = 9}))),
  /* 29 */ seq(set(kMiruru.on(RIGHT))),
  /* 30 */ seq(line({.text = "うう、さっきの子、こわかったよぉ……\n本気で追いかけてくるんだもん", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = CRY, .balloon = 10}))),
  /* 31 */ seq(unset(kMiruru.on(RIGHT))),
  /* 32 */ seq(set(kRena.on(RIGHT, {.type = 9}))),
  /* 33 */ seq(line({.text = "……。"}, kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 34 */ seq(line({.text = "あなた、よく見ると\nなかなかいいセンスね", .afterclose = true},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = SMILE, .balloon = 3, .type = 9}))),
  // Three short turns of the avatar's: each balloon closes before the next.
  /* 35 */ seq(line({.text = "えっ、ほんと？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 36 */ seq(line({.text = "（レナちゃんに、ほめられた……）", .afterclose = true}, kMe.on(LEFT, NORMAL2))),
  /* 37 */ seq(line({.text = "……？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 38 */ seq(line({.text = "でも、わたしのほうがずっと上よ", .afterclose = false},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = ANGRY, .type = 9}))),
  /* 39 */ seq(line({.text = "……なに？わたしと\n勝負したいって顔ね", .afterclose = false},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 40 */ seq(line({.text = cat<kStage3ThemeRow1, "\n", kStage3ThemeRow2>, .afterclose = true},
                    kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 41 */ seq(fadeOut()));
}  // namespace

// The scene handed over here relies on a few repeated values. Rena carries type 9 in every set,
// line and unset, so a new cue for her needs it too. Her name label is chosen per line:
// kUnknownName in step 13, then kStage3RivalName from step 15 on, even after the avatar recognises
// her in step 25. A false afterclose appears only where the same speaker continues, as in steps 22
// and 23 before step 24 ends the run with true. The theme in step 40 is joined by cat from
// template arguments, so both rows must be compile-time constants.
COORD_SCENE_MODULE(serifdata_5_3, kScene)
