// 6-2, before the battle: beyond the sixth door the avatar and Miruru reach a town of
// feathers, where a girl with Mio's face sings as an idol and does not know the avatar.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The left place is the avatar's, and the right one passes between Miruru and Mio: Miruru until
// step 14, Mio from 17, Miruru from 25, Mio again from 33. Whoever leaves is unset before the next
// is set in the same place, so a new swap needs both steps in that order. Steps 14 to 17 clear
// both places, fade out and in, then set the new pair; no bg() comes between, so the town picture
// stays the one from step 1. Mio's set, unset and lines all repeat .type = 15.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "${username}、やっと会えた！霧を抜けて、先に来てたの", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = NORMAL1, .balloon = 8}))),
  /* 4 */ seq(line({.text = "ミルル！？ずっと心配してたんだよ！", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 5 */ seq(line({.text = "心配かけてごめんね。ほら、羽が舞ってる", .afterclose = true}, kMiruru.at(RIGHT, SMILE))),
  /* 6 */ seq(line({.text = "羽の街……まるで夢で見た景色みたい", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "最後の扉は、この街のどこか……\nその先に、夢の扉があるんだって", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 8 */ seq(line({.text = "ここでは、みんなが\n心の奥の夢を生きてるの", .afterclose = false}, kMiruru.at(RIGHT, TROUBLE))),
  /* 9 */ seq(line({.text = "だから、知ってる人に\n会っても、びっくりしないでね", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = WINK, .balloon = 10}))),
  /* 10 */ seq(line({.text = "知ってる人って、学園のみんな？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 11 */ seq(line({.text = "あっちの広場から、歌が聞こえるよ！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 12 */ seq(line({.text = "本当だ、にぎやかな歌。行ってみよう", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 13 */ seq(line({.text = "うん……でも、人混みはちょっとこわいね", .afterclose = true}, kMiruru.at(RIGHT, FEAR))),
  /* 14 */ seq(unset(kMe.on(LEFT)), unset(kMiruru.on(RIGHT))),
  /* 15 */ seq(fadeOut()),
  /* 16 */ seq(fadeIn()),
  /* 17 */ seq(set(kMe.on(LEFT, NORMAL1), kFadeIn), set(kMio.on(RIGHT, {.type = 15}), kFadeIn)),
  /* 18 */ seq(line({.text = "みなさーん、ありがとうございましたー！", .afterclose = true},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .balloon = 5, .type = 15}))),
  /* 19 */ seq(line({.text = "ミオちゃん！？アイドルになってる！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 20 */ seq(line({.text = "あれ？ファンの方ですか？\nサインなら、あとで……", .afterclose = true},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = WINK, .type = 15}))),
  /* 21 */ seq(line({.text = "わたしだよ！研究会でいっしょの……ほら！", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 22 */ seq(line({.text = "研究会……？わたし、\n学校には行ってないんです", .afterclose = true},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = SURPRISE, .type = 15}))),
  /* 23 */ seq(line({.text = "（ミオちゃんなのに……どうして？）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 24 */ seq(unset(kMio.on(RIGHT, {.type = 15}))),
  /* 25 */ seq(set(kMiruru.on(RIGHT))),
  /* 26 */ seq(line({.text = "ね、言ったとおりでしょ？", .afterclose = true}, kMiruru.at(RIGHT, WINK))),
  /* 27 */ seq(line({.text = "うん。でも、わたしのこと\n知らないみたいだった", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 28 */ seq(line({.text = "きっと、この世界のミオちゃんは\nアイドルの夢を生きてるんだよ", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 29 */ seq(line({.text = "ミオちゃん、アイドルになりたかったのかな", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 30 */ seq(line({.text = "${username}、このままでいいの？", .afterclose = false}, kMiruru.at(RIGHT, BADMOOD))),
  /* 31 */ seq(line({.text = "コーデバトルなら、気持ちが伝わるかも！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = WINK, .balloon = 8}))),
  /* 32 */ seq(unset(kMiruru.on(RIGHT))),
  /* 33 */ seq(set(kMio.on(RIGHT, {.type = 15}))),
  /* 34 */ seq(line({.text = "まだいたんですか？\nステージの準備があるので……", .afterclose = true},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = SERIOUS, .type = 15}))),
  /* 35 */ seq(line({.text = "ミオちゃん、少しだけ聞いてほしいの", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 36 */ seq(line({.text = "なんでしょう？", .afterclose = true},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 15}))),
  /* 37 */ seq(line({.text = "わたしとコーデバトルをしてほしいの", .afterclose = false}, kMe.at(LEFT, SERIOUS))),
  /* 38 */ seq(line({.text = "あなたのステージに、わたしも立ってみたい", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 39 */ seq(line({.text = "（それに、この子のことをもっと知りたい）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 40 */ seq(line({.text = "……ふふっ。わたしと、バトルですか？", .afterclose = false},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = LAUGH, .type = 15}))),
  /* 41 */ seq(line({.text = "ステージに立つなら、\nアイドルらしくなきゃダメです", .afterclose = false},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = SERIOUS, .balloon = 6, .type = 15}))),
  /* 42 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true},
                    kMio.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 15}))),
  /* 43 */ seq(fadeOut()));
}  // namespace

// Mio's lines go through as() with kStage2RivalName, not at(), because here she is an idol who
// does not know the avatar; a new line for her needs the same call. Step 42 builds its text at
// compile time, theme row 1, a line break, then row 2, so the wording of the theme is changed in
// those constants and not here. ${username} in steps 3 and 30 stays in the constant as plain text,
// since a constexpr scene cannot hold a name known only at run time. Full-width brackets, as in
// steps 23 and 39, mark a thought the others do not hear.
COORD_SCENE_MODULE(serifdata_6_2, kScene)
