// 3-10, before the battle: out of the door, the avatar stands at the academy gate,
// where its sister has waited for it; she has covered for the days away and asks nothing,
// which the avatar notices. The next morning Mio, who has missed it, meets it at the
// gate, senses how it has grown and challenges it.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Joins two meetings at the same gate, first with the sister and then, the next morning, with Mio.
// Steps 10 to 15 make the break between them: both figures are unset, the picture fades out, the
// background changes from bg_regular_001_03.png to bg_regular_001_01.png, and only after the fade
// in are the avatar and Mio set. No bgm command follows the one in step 1, so the scene asks for
// no change of music at the break. Mio carries type 3 on her entry and on each line, and a line
// added for her needs it as well.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_03.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage10Title),
              set(kMe.on(LEFT), kFadeIn), set(kSister.on(RIGHT), kFadeIn), bgm("bgm_start")),
  /* 2 */ seq(line({.text = "あっ……！おかえり、\n待ってたのよ", .afterclose = true},
                   kSister.at(RIGHT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 3 */ seq(line({.text = "お姉ちゃん……！", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "（扉を抜けたら、学園の門の前……\nアキラくんと先輩も、帰れたかな）", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "お母さんには、友だちの家だって\n言っておいたから", .afterclose = true}, kSister.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = "えっ……どこに行ってたか、\n聞かないの？", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 7 */ seq(line({.text = "ふふ。入学式の日も、この門で\nあなたを迎えたわね", .afterclose = true},
                   kSister.at(RIGHT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 8 */ seq(line({.text = "（ここが、わたしの\nはじまりの場所なんだ）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(line({.text = "お姉ちゃん、ありがとう。\nなんだか元気が出た", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(unset(kMe.on(LEFT)), unset(kSister.on(RIGHT))),
  /* 11 */ seq(fadeOut()),
  // The next morning, at the same gate.
  /* 12 */ seq(bg("bg_regular_001_01.png")),
  /* 13 */ seq(fadeIn()),
  /* 14 */ seq(set(kMe.on(LEFT))),
  /* 15 */ seq(set(kMio.on(RIGHT, {.type = 3}))),
  /* 16 */ seq(line({.text = "おはよう！\nやっと会えた……！", .afterclose = true}, kMio.at(RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 17 */ seq(line({.text = "ミオちゃん！おはよう！", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 18 */ seq(line({.text = "${username}、最近ずっと\nどこかに行ってたでしょ？", .afterclose = false},
                    kMio.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 19 */ seq(line({.text = "図書室にも来ないから、\n心配してたんだよ", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 20 */ seq(line({.text = "ごめんね。\nちょっと遠くまで……", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "でも、もう大丈夫。\nちゃんと帰ってきたから", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "……あれ？なんだか、\n少し大人っぽくなった？", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SURPRISE, .type = 3}))),
  /* 23 */ seq(line({.text = "そうかな？", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 24 */ seq(line({.text = "うん、絶対そう！\nなんだか、置いていかれたみたい", .afterclose = false},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 11, .type = 3}))),
  /* 25 */ seq(line({.text = "えっ、置いていかれたって、どうして？", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 26 */ seq(line({.text = "わたしも、\n負けていられないってこと！", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 27 */ seq(line({.text = "うん！ミオちゃんの本気、見せて！", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 28 */ seq(line({.text = cat<"あの入学式の日みたいに、\n", tagged<kStage10Colour, kStage10Phrase>, "で勝負しよう！">, .afterclose = true},
                    kMio.at(RIGHT, {.emotion = WINK, .type = 3}))),
  /* 29 */ seq(fadeOut()));
}  // namespace

// Step 28 closes the talk with the theme, which cat places between a reminder of the entrance
// ceremony and the call to battle; the sister recalls the same day in step 7, so the two halves
// lean on one memory. Where a speaker sets several fields, they stand in the order emotion,
// balloon, type, as in step 24. C++ requires designated initializers to follow the order of
// declaration, so swapping them would not compile.
COORD_SCENE_MODULE(serifdata_3_10, kScene)
