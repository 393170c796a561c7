// 2-SP2, before the battle: Akira's overnight invention, a sewing machine that sews by
// itself, runs wild in the laboratory; once it is stopped, Rena finds the clothes it made
// too good to waste and challenges the avatar in them.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Cycles five characters through two sides with five exchanges, each an unset step followed by a
// set step for the same side. The left goes from Rena to the avatar (6, 7), to Akira (21, 22) and
// back to the avatar (27, 28); the right goes from Mio to Hikari (13, 14) and then to Rena (17,
// 18). Rena thus changes sides: her lines use LEFT up to step 5 and RIGHT from 19, and each set
// and unset names the side she is on. The line before each unset has afterclose true.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), mainTitle(kTitle), title(kSp2Title), bgm("bgm_lab"), fadeIn()),
  /* 2 */ seq(set(kMio.on(RIGHT), kFadeIn), set(kRena.on(LEFT, {.type = 4}), kFadeIn)),
  /* 3 */ seq(line({.text = "じゃーん！アキラの新発明！", .file = "2_86", .afterclose = true},
                   kRena.at(LEFT, {.emotion = SMILE, .type = 4}))),
  /* 4 */ seq(line({.text = "わあっ、これが\n全自動のミシンなの！？", .file = "3_47", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 5 */ seq(line({.text = "スイッチを押すと……えいっ！", .file = "2_87", .afterclose = true},
                   kRena.at(LEFT, {.emotion = NORMAL1, .type = 4}))),
  /* 6 */ seq(unset(kRena.on(LEFT, {.type = 4}))),
  /* 7 */ seq(set(kMe.on(LEFT))),
  /* 8 */ seq(line({.text = "な、なにこれ！？", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 9 */ seq(line({.text = "布が部屋中を\n飛びまわってる！", .afterclose = false},
                   kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(line({.text = "ミオちゃん、危ないから\nこっちに来て！", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 11 */ seq(line({.text = "あのミシン、止めなくちゃ！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 12 */ seq(line({.text = "もう！本にまで布が巻きついてる！", .file = "3_48", .afterclose = true},
                    kMio.at(RIGHT, ANGRY))),
  /* 13 */ seq(unset(kMio.on(RIGHT))),
  /* 14 */ seq(set(kHikari.on(RIGHT, {.type = 5}))),
  /* 15 */ seq(line({.text = "落ち着いて。非常スイッチは\nミシンの背中にあるはずよ", .file = "1_54", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 16 */ seq(line({.text = "わかりました！\n背中のスイッチですね！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 17 */ seq(unset(kHikari.on(RIGHT, {.type = 5}))),
  /* 18 */ seq(set(kRena.on(RIGHT, {.type = 4}))),
  /* 19 */ seq(line({.text = "ふう、止まったぁ……\nびっくりしたね！", .file = "2_88", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 20 */ seq(line({.text = "でも見て！布が全部\nかわいい服になってる！", .file = "2_89", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 21 */ seq(unset(kMe.on(LEFT))),
  /* 22 */ seq(set(kAkira.on(LEFT, {.type = 5}))),
  /* 23 */ seq(line({.text = "おや……何の騒ぎだい？", .file = "4_61", .afterclose = false},
                    kAkira.at(LEFT, {.emotion = SLEEP, .type = 5}))),
  /* 24 */ seq(line({.text = "奥で次の設計図を描いてたら、\n外の音が聞こえなくてね", .file = "4_62", .afterclose = true},
                    kAkira.at(LEFT, {.emotion = NORMAL1, .type = 5}))),
  /* 25 */ seq(line({.text = "アキラ！ミシンが\n大暴走してたんだよ！", .file = "2_90", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 26 */ seq(line({.text = "……。", .afterclose = true},
                    kAkira.at(LEFT, {.emotion = NORMAL1, .type = 5}))),
  /* 27 */ seq(unset(kAkira.on(LEFT, {.type = 5}))),
  /* 28 */ seq(set(kMe.on(LEFT))),
  /* 29 */ seq(line({.text = "（アキラくん、固まってる……）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 30 */ seq(line({.text = "でもね、できた服を見て\nひらめいちゃった！", .file = "2_91", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 31 */ seq(line({.text = "この服でコーデバトルしよう！", .file = "2_92", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 32 */ seq(line({.text = "えっ、散らかったままで！？", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 33 */ seq(line({.text = cat<"もちろん！お題は、\n", tagged<kSp2Colour, kSp2Phrase>, "。勝負だよ！">, .file = "2_93",
                     .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 34 */ seq(fadeOut()));
}  // namespace

// In the scene passed on here, .type travels with the character: 4 for Rena, 5 for Hikari and
// Akira, repeated in set, lines and unset, while Mio and the avatar have none. Rena's .file values
// run without a gap from 2_86 to 2_93, and serifdata_2_2bsp goes on with 2_94, so a line added for
// her here needs a number that is still free. Akira's dots in step 26 have no .file. Step 33 nests
// tagged inside cat, which puts the theme between the opening words, with their line break, and
// the closing call to battle.
COORD_SCENE_MODULE(serifdata_2_2sp, kScene)
