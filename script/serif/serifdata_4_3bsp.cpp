// 4-SP3, after the battle: the owner takes both the avatar and Mio as models, and
// the shop has its customers back.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Four figures share two sides here, so most of the staging is swaps. Step 6 clears both sides,
// then 7 puts Hikari on LEFT and Rena on RIGHT. RIGHT then goes Rena, Mio, Rena, Mio (steps 10 to
// 20), and LEFT goes Hikari, avatar, Rena, avatar (16 to 27). Rena changes sides: she is unset
// from RIGHT at 19 before she is set on LEFT at 23, so she is never on both. An unset names the
// side the figure holds at that moment, so moving a swap means checking the side in its unset too.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_003_02.png"), fadeIn(), mainTitle(kTitle), title(kSp3Title), bgm("bgm_shop")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT, {.type = 5}), kFadeIn)),
  /* 3 */ seq(line({.text = "わあ……やっぱり強いなあ！\nでも、出てよかった", .file = "3_64", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SURPRISE, .balloon = 10, .type = 5}))),
  /* 4 */ seq(line({.text = "ミオちゃんのモデル姿、\nお店のポスターにぴったりだよ", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "えへへ。そう言われると、照れちゃう", .file = "3_65", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SMILE, .balloon = 5, .type = 5}))),
  /* 6 */ seq(unset(kMe.on(LEFT)), unset(kMio.on(RIGHT, {.type = 5}))),
  /* 7 */ seq(set(kHikari.on(LEFT, {.type = 9}), kFadeIn), set(kRena.on(RIGHT, {.type = 8}), kFadeIn)),
  /* 8 */ seq(line({.text = "店長の判断よ。\nふたりとも採用ですって", .file = "1_108", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = BADMOOD, .type = 9}))),
  /* 9 */ seq(line({.text = "やったね！\nお店の新しい主役が、ふたりも！", .file = "2_170", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 8}))),
  /* 10 */ seq(unset(kRena.on(RIGHT, {.type = 8}))),
  /* 11 */ seq(set(kMio.on(RIGHT, {.type = 5}))),
  /* 12 */ seq(line({.text = "わたしも、モデルに……！？", .file = "3_66", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 11, .type = 5}))),
  /* 13 */ seq(unset(kMio.on(RIGHT, {.type = 5}))),
  /* 14 */ seq(set(kRena.on(RIGHT, {.type = 8}))),
  /* 15 */ seq(line({.text = "ポスター、楽しみにしててね！", .file = "2_171", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 16 */ seq(unset(kHikari.on(LEFT, {.type = 9}))),
  /* 17 */ seq(set(kMe.on(LEFT))),
  /* 18 */ seq(line({.text = "レナちゃん、よかったね！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 5}))),
  /* 19 */ seq(unset(kRena.on(RIGHT, {.type = 8}))),
  /* 20 */ seq(set(kMio.on(RIGHT, {.type = 5}))),
  /* 21 */ seq(line({.text = "ねえ、撮影の日は\nいっしょに行こうね", .file = "3_67", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 5, .type = 5}))),
  /* 22 */ seq(unset(kMe.on(LEFT))),
  /* 23 */ seq(set(kRena.on(LEFT, {.type = 8}))),
  /* 24 */ seq(line({.text = "もちろん！この子もわたしも行くよ！", .file = "2_172", .afterclose = true},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 8}))),
  /* 25 */ seq(line({.text = "ふふ。三人いっしょなら心強いね", .file = "3_68", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 11, .type = 5}))),
  /* 26 */ seq(unset(kRena.on(LEFT, {.type = 8}))),
  /* 27 */ seq(set(kMe.on(LEFT))),
  /* 28 */ seq(line({.text = "（お店に、笑顔が戻ってきた）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 29 */ seq(line({.text = "（また、みんなで来よう）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 30 */ seq(fadeOut()));
}  // namespace

// The file keys in this scene follow the speaker: 1_ for Hikari, 2_ for Rena, 3_ for Mio, with the
// second number rising in the order the lines are played, as in 3_64 to 3_68. The avatar's lines
// carry no key. A line that is moved or given to another speaker has to take its key into account,
// since nothing in this table ties the key to the words.
COORD_SCENE_MODULE(serifdata_4_3bsp, kScene)
