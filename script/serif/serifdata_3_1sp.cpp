// Special route 1, before the battle: back in Akira's secret laboratory, the avatar
// finds it named "the lab" and everyone in lab coats. Akira hands it a challenge: whoever
// wins becomes the lab's chief; Hikari joins in to win the post herself, Rena makes
// herself the judge, and Akira goes first.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// A side is cleared before a newcomer takes it, by an unset that names the old character and side:
// step 8 takes Rena off the right before step 9 puts Akira there, and step 17 empties both sides
// for step 18. kFadeIn goes with a character's first entrance (steps 2, 5, 9 and 15); returns go
// without it. afterclose is false while the same speaker has the next line and true on the last
// line of a turn, as in steps 33 to 35: false, false, true.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), mainTitle(kTitle), title(kSp1Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（夏休み前の研究室、久しぶりだな）", .afterclose = false}, kMe.on(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "こんにちは……あれ？\nだれもいないのかな", .afterclose = true}, kMe.on(LEFT, NORMAL1))),
  /* 5 */ seq(set(kRena.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 6 */ seq(line({.text = "あっ、来た来た！\nこっちこっち！", .file = "2_100", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 6, .type = 6}))),
  /* 7 */ seq(line({.text = "レナちゃん、白衣！？\n本物の研究者みたい！", .afterclose = true},
                   kMe.on(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 8 */ seq(unset(kRena.on(RIGHT, {.type = 6}))),
  /* 9 */ seq(set(kAkira.on(RIGHT, {.type = 7}), kFadeIn)),
  /* 10 */ seq(line({.text = "ひみつの研究室は今日から、\n『ラボ』って呼ぶことにした", .file = "4_71", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 11 */ seq(unset(kAkira.on(RIGHT, {.type = 7}))),
  /* 12 */ seq(set(kRena.on(RIGHT, {.type = 6}))),
  /* 13 */ seq(line({.text = "アキラったら、朝から\nずっとこの調子なの", .file = "2_101", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 14 */ seq(unset(kMe.on(LEFT))),
  /* 15 */ seq(set(kHikari.on(LEFT, {.type = 7}), kFadeIn)),
  /* 16 */ seq(line({.text = "まったく……研究室の看板まで\n書き換えるなんて", .file = "1_65", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = NORMAL1, .type = 7}))),
  /* 17 */ seq(unset(kHikari.on(LEFT, {.type = 7})), unset(kRena.on(RIGHT, {.type = 6}))),
  /* 18 */ seq(set(kMe.on(LEFT)), set(kAkira.on(RIGHT, {.type = 7}))),
  /* 19 */ seq(line({.text = "ひかり先輩まで白衣を……", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 20 */ seq(line({.text = "研究には、まず形からさ", .file = "4_72", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 21 */ seq(line({.text = "キミの分の白衣もあるよ", .file = "4_73", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 22 */ seq(unset(kAkira.on(RIGHT, {.type = 7}))),
  /* 23 */ seq(set(kRena.on(RIGHT, {.type = 6}))),
  /* 24 */ seq(line({.text = "目標は『新しいコーデの\n発明』なんだって！", .file = "2_102", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 25 */ seq(line({.text = "そんなこと、できるの！？", .afterclose = false}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 26 */ seq(line({.text = "（でも、このラボでなら……できちゃうかも）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 27 */ seq(line({.text = "それで、わたしは\n何をすればいいの？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 28 */ seq(unset(kRena.on(RIGHT, {.type = 6}))),
  /* 29 */ seq(set(kAkira.on(RIGHT, {.type = 7}))),
  /* 30 */ seq(line({.text = "実はこれを、キミに\n渡したくてね", .file = "4_74", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 31 */ seq(line({.text = "ボクからの挑戦状だ", .file = "4_75", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 32 */ seq(line({.text = "なんだか、果たし状みたい……", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 6}))),
  /* 33 */ seq(line({.text = "ラボの主任を決めたいんだ", .file = "4_76", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 34 */ seq(line({.text = "……ふふ。前から、ずっと\nやってみたかったんだ", .file = "4_77", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = SLEEP, .type = 7}))),
  /* 35 */ seq(line({.text = "勝った人が、ラボの主任。\nシンプルだろう？", .file = "4_78", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 36 */ seq(line({.text = "ええっ、いきなり\n主任争い！？", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 37 */ seq(line({.text = "（どうしよう……\nでも、ちょっとやってみたい）", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 38 */ seq(line({.text = "わかった。その挑戦、乗った！", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 39 */ seq(unset(kAkira.on(RIGHT, {.type = 7}))),
  /* 40 */ seq(set(kRena.on(RIGHT, {.type = 6}))),
  /* 41 */ seq(line({.text = "いいね、盛り上がってきた！", .file = "2_103", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 42 */ seq(line({.text = "……あれ？でも、ひかりは\n反対してなかったっけ？", .file = "2_104", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = TROUBLE, .type = 6}))),
  /* 43 */ seq(unset(kMe.on(LEFT)), unset(kRena.on(RIGHT, {.type = 6}))),
  /* 44 */ seq(set(kHikari.on(LEFT, {.type = 7})), set(kAkira.on(RIGHT, {.type = 7}))),
  // Akira only glares: no words, so no clip.
  /* 45 */ seq(line({.text = "……。", .afterclose = true}, kAkira.at(RIGHT, {.emotion = ANGRY, .type = 7}))),
  /* 46 */ seq(line({.text = "反対はしていないわ。\n看板のことは別だけど", .file = "1_66", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = BADMOOD, .type = 7}))),
  /* 47 */ seq(line({.text = "なら、ひかりも挑戦するかい？", .file = "4_79", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 48 */ seq(line({.text = "望むところよ。\n主任の座は、わたしがもらうわ", .file = "1_67", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = ANGRY, .balloon = 4, .type = 7}))),
  /* 49 */ seq(line({.text = "……いいね。これで、\nますます楽しみになった", .file = "4_80", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SLEEP, .type = 7}))),
  /* 50 */ seq(unset(kHikari.on(LEFT, {.type = 7}))),
  /* 51 */ seq(set(kRena.on(LEFT, {.type = 6}))),
  /* 52 */ seq(line({.text = "じゃあ、わたしは審査係！\nみんながんばってね！", .file = "2_105", .afterclose = true},
                    kRena.at(LEFT, {.emotion = SMILE, .type = 6}))),
  /* 53 */ seq(unset(kRena.on(LEFT, {.type = 6}))),
  /* 54 */ seq(set(kMe.on(LEFT))),
  /* 55 */ seq(line({.text = "まずは、わたしとアキラくんの\n勝負だね", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 56 */ seq(line({.text = "そう。最初の実験だ", .file = "4_81", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 57 */ seq(line({.text = "キミの発想、楽しみにしてるよ", .file = "4_82", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 7}))),
  /* 58 */ seq(line({.text = "わっ、期待されてる！？よーし、負けないよ！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 59 */ seq(line({.text = "いい顔だ。実験開始といこう", .file = "4_83", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 7}))),
  /* 60 */ seq(line({.text = cat<tagged<kSp1Colour, kSp1Phrase>, "で勝負だ！">, .file = "4_84", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SERIOUS, .type = 7}))),
  /* 61 */ seq(fadeOut()));
}  // namespace

// kScene is found here because a name in an unnamed namespace stays visible to the rest of its
// file; the other scripts can reuse that name without a clash, while the first argument is this
// script's own. Voice clips run in order of speech, one series per speaker: 4_71 to 4_84 for
// Akira, 2_100 to 2_105 for Rena, 1_65 to 1_67 for Hikari. The after-battle script goes on at 4_85
// and 2_106, so a new voiced line cannot take the next number. The theme in step 60 comes from
// kSp1Colour and kSp1Phrase, but its clip name is fixed.
COORD_SCENE_MODULE(serifdata_3_1sp, kScene)
