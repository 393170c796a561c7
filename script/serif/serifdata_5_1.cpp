// 5-1, before the battle: behind the fifth door stands a famous academy. Miruru slips
// off to look inside, the gate closes on the avatar at the bell, and the gatekeeper who
// waits within looks just like Akira but has never met her.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// The whole scene is one constexpr value, so all that goes into it must be known at compile time;
// ${username} therefore stays in steps 3 and 27 as a placeholder inside the text. The avatar holds
// the left side, while Miruru and Akira take turns on the right: the unset in step 9 frees it for
// the voice in 11 and for Akira in 19, and steps 28 to 32 go from Akira to Miruru and back. Keep
// the unset ahead of the next set on that side, or the script asks for two characters in one
// place. Akira carries type 10 in set, line and unset alike.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage1Title)),
  // Nobody fades in: the two have just come through the door.
  /* 2 */ seq(set(kMe.on(LEFT)), set(kMiruru.on(RIGHT))),
  /* 3 */ seq(line({.text = "${username}、着いたよ！\nここが次の扉の世界！", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SMILE, .balloon = 5}))),
  /* 4 */ seq(line({.text = "大きな門……ここって、学校？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 5 */ seq(line({.text = "栄光学園っていうんだって。\nすごく有名な学校みたい", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = "選ばれた生徒しか、\nこの門をくぐれないらしいよ", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = "わたし、門の上から\nのぞいてくるね！", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 8 */ seq(line({.text = "？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(unset(kMiruru.on(RIGHT))),
  /* 10 */ seq(line({.text = "――カーン、カーン……", .afterclose = true}, kExtra)),
  // A voice from behind the gate; nobody stands at the right.
  /* 11 */ seq(line({.text = "始業の鐘だ！\nまもなく門を閉めるぞ！", .afterclose = true},
                    kExtra.as(kUnknownName, RIGHT))),
  /* 12 */ seq(line({.text = "えっ！？ま、待ってください！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 7}))),
  /* 13 */ seq(line({.text = "ギギギギ……", .afterclose = true}, kExtra)),
  /* 14 */ seq(line({.text = "門が閉まっちゃう！急がなきゃ！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 6}))),
  // She runs through the gate: gone for a moment, then inside.
  /* 15 */ seq(unset(kMe.on(LEFT))),
  /* 16 */ seq(delay(1)),
  /* 17 */ seq(set(kMe.on(LEFT))),
  /* 18 */ seq(line({.text = "セ、セーフ……\n冬なのに、汗かいちゃった", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(set(kAkira.on(RIGHT, {.type = 10}))),
  /* 20 */ seq(line({.text = "ギリギリだったね、キミ", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, {.emotion = SMILE, .balloon = 3, .type = 10}))),
  /* 21 */ seq(line({.text = "（あれ？この顔って……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "門番のボクの前で駆けこみなんて、\nいい度胸じゃないか", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, {.emotion = SMILE, .type = 10}))),
  /* 23 */ seq(line({.text = "アキラくん！？先に来てたの！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  // Named from here on: the avatar has just said her name.
  /* 24 */ seq(line({.text = "ボクの名前を知ってるの？\nどこかで会ったっけ", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SURPRISE, .balloon = 10, .type = 10}))),
  /* 25 */ seq(line({.text = "わたしのこと、覚えてないの？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 26 */ seq(line({.text = "キミとは初対面のはずだよ。\n名簿を見てくるから、名前を教えて", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SURPRISE, .type = 10}))),
  /* 27 */ seq(line({.text = "わたしは${username}。\nこの学園に用があって来たの", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 28 */ seq(unset(kAkira.on(RIGHT, {.type = 10}))),
  /* 29 */ seq(set(kMiruru.on(RIGHT))),
  /* 30 */ seq(line({.text = "お待たせ！……あっ、門番さんが戻ってくる！\nちょっと門の陰に入るね！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 31 */ seq(unset(kMiruru.on(RIGHT))),
  /* 32 */ seq(set(kAkira.on(RIGHT, {.type = 10}))),
  /* 33 */ seq(line({.text = "おかしいな。名簿に\nキミの名前はなかったよ", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = TROUBLE, .type = 10}))),
  /* 34 */ seq(line({.text = "そんな……\nどうしたら入れてもらえるの？", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 35 */ seq(line({.text = "名簿にない子を通したら、\nボクが先生に叱られるんだ", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 10}))),
  /* 36 */ seq(line({.text = "ただし、コーデでボクに\n勝てたら、話は別だよ", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 10}))),
  /* 37 */ seq(line({.text = cat<kStage1ThemeRow1, "\n", kStage1ThemeRow2>, .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .balloon = 5, .type = 10}))),
  /* 38 */ seq(fadeOut()));
}  // namespace

// The unnamed namespace keeps kScene local to this file, so other scene files can use the same
// name; the module name, which follows the file name, is what tells them apart. In the scene
// above, afterclose is false only when the same speaker has the next line: 35 and 36 are false,
// and 37, which ends Akira's turn, is true. To add a line for her after 37, move that true to the
// new last line. The step numbers are plain comments that the compiler does not check, so renumber
// them by hand after an insertion.
COORD_SCENE_MODULE(serifdata_5_1, kScene)
