// Special route 3, before the battle: Rena, unusually quiet, wants to find a new side
// of herself now that Hikari has found her idea. Akira, who has been listening from the
// back shelves all along, helps her on one condition; Rena challenges the chief as a
// cool researcher.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Two places, LEFT and RIGHT, serve four characters, so whoever holds a place is unset before the
// next one is set there. Akira first speaks from RIGHT, with Hikari on LEFT from step 26; step 29
// clears both, and step 30 brings him back on LEFT so that Rena can have RIGHT, her side
// throughout the scene. The avatar is therefore off stage from step 25 until step 36 and can have
// no line in between. The .type given when a character is set is repeated on its lines and its
// unset (6 for Rena, 7 for Hikari and Akira), so change it in every place together.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), mainTitle(kTitle), title(kSp3Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 3 */ seq(line({.text = "（今日のレナちゃん、\nなんだか静か……）"}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "ねえ、聞いてくれる？", .file = "2_115", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 5 */ seq(line({.text = "わたしって、みんなから\nどう見えてるのかな", .file = "2_116", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 6 */ seq(line({.text = "いつも元気で、\n明るい子だと思うよ", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 7 */ seq(line({.text = "どうしたの、急に？", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 8 */ seq(line({.text = "ひかりはひらめいたし、\nアキラはずっと楽しそうでしょ", .file = "2_117", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 9 */ seq(line({.text = "わたしも、新しい自分を\n見つけてみたいんだ", .file = "2_118", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 10 */ seq(unset(kRena.on(RIGHT, {.type = 6}))),
  /* 11 */ seq(set(kHikari.on(RIGHT, {.type = 7}), kFadeIn)),
  /* 12 */ seq(line({.text = "レナが真面目な顔をしていると、\n調子が狂うわね", .file = "1_77", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = BADMOOD, .type = 7}))),
  /* 13 */ seq(unset(kHikari.on(RIGHT, {.type = 7}))),
  /* 14 */ seq(set(kRena.on(RIGHT, {.type = 6}))),
  /* 15 */ seq(line({.text = "ひどーい！わたしだって真面目だもん！", .file = "2_119", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 16 */ seq(line({.text = "あはは……", .afterclose = true}, kMe.on(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 17 */ seq(unset(kRena.on(RIGHT, {.type = 6}))),
  /* 18 */ seq(set(kAkira.on(RIGHT, {.type = 7}))),
  /* 19 */ seq(line({.text = "ストップ、ストップ！", .file = "4_93", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = ANGRY, .type = 7}))),
  /* 20 */ seq(line({.text = "ボクを置いて話を\n進めるなんて、ずるいな", .file = "4_94", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = ANGRY, .type = 7}))),
  /* 21 */ seq(line({.text = "ラボの実験は、全員参加が決まりだろ？", .file = "4_95", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = ANGRY, .type = 7}))),
  /* 22 */ seq(line({.text = "アキラくん！？\nいつからそこに……", .afterclose = false},
                    kMe.on(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 23 */ seq(line({.text = "（ぜんぜん気づかなかった……）", .afterclose = true}, kMe.on(LEFT, NORMAL3))),
  /* 24 */ seq(line({.text = "奥の棚の陰で、\nずっと話を聞いてたのさ", .file = "4_96", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SLEEP, .type = 7}))),
  /* 25 */ seq(unset(kMe.on(LEFT))),
  /* 26 */ seq(set(kHikari.at(LEFT, {.type = 7}))),
  /* 27 */ seq(line({.text = "アキラ、またそんなところにこもっていたの？", .file = "1_78", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = BADMOOD, .balloon = 4, .type = 7}))),
  /* 28 */ seq(line({.text = "静かな場所ほど、話がよく聞こえるのさ", .file = "4_97", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 29 */ seq(unset(kHikari.on(LEFT, {.type = 7})), unset(kAkira.on(RIGHT, {.type = 7}))),
  /* 30 */ seq(set(kAkira.on(LEFT, {.type = 7})), set(kRena.on(RIGHT, {.type = 6}))),
  /* 31 */ seq(line({.text = "アキラ、わたしに協力して！", .file = "2_120", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 32 */ seq(line({.text = "もちろん。\nキミの答え、見てみたい", .file = "4_98", .afterclose = false},
                    kAkira.at(LEFT, {.emotion = NORMAL1, .type = 7}))),
  /* 33 */ seq(line({.text = "ただし、やるなら全力で。\n中途半端は許さないよ", .file = "4_99", .afterclose = true},
                    kAkira.at(LEFT, {.emotion = ANGRY, .type = 7}))),
  /* 34 */ seq(line({.text = "うん、わかってる！", .file = "2_121", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 35 */ seq(unset(kAkira.on(LEFT, {.type = 7}))),
  /* 36 */ seq(set(kMe.on(LEFT))),
  /* 37 */ seq(line({.text = "レナちゃん、本気なんだね", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 38 */ seq(line({.text = "うん。いつものわたしとは\nちょっとちがうよ", .file = "2_122", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 39 */ seq(line({.text = cat<tagged<kSp3Colour, kSp3Phrase>, "\nその白衣で勝負だよ、主任！">, .file = "2_123", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SERIOUS, .type = 6}))),
  /* 40 */ seq(fadeOut()));
}  // namespace

// Lines with a .file count up per speaker in playing order: Rena 2_115 to 2_123, Hikari 1_77 and
// 1_78, Akira 4_93 to 4_99. The avatar's lines have none. Moving a line must keep its text and
// .file together, and a new line in the middle breaks the run. When one speaker has several lines
// in a row, .afterclose is false until the last of them: steps 19 and 20 are false, 21 is true.
// Splitting or joining a speech means moving that true. The fields in braces must keep their order
// (.text, .file, .afterclose), since C++ requires designated initializers to follow declaration
// order.
COORD_SCENE_MODULE(serifdata_3_3sp, kScene)
