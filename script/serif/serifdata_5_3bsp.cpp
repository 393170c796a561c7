// 5-SP3, after the battle: Hikari, beaten, is teased by Rena; the avatar finds its
// words, Hikari thanks it, and the three share the secret.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Runs the scene as a constant list of steps in which three characters share two sides. Rena
// starts on LEFT, leaves in step 7 and gives that side to the avatar in step 8; Hikari leaves
// RIGHT in step 14 and Rena returns there in step 15. Each unset names the side where the
// character stands at that moment, so Rena's later cues must say RIGHT, not LEFT. Rena and Hikari
// carry type 11 in every cue, exits included.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), fadeIn(), mainTitle(kTitle), title(kSp3Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kRena.on(LEFT, {.type = 11}), kFadeIn), set(kHikari.on(RIGHT, {.emotion = CONTEMPT, .type = 11}), kFadeIn)),
  /* 3 */ seq(line({.text = "……今日は、譲ってあげる。\nレナ、笑わないでくれる？", .file = "1_130", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 11}))),
  /* 4 */ seq(line({.text = "笑ってないよ。\nひかり、うれしそうだもん", .file = "2_194", .afterclose = true},
                   kRena.at(LEFT, {.emotion = NORMAL1, .type = 11}))),
  /* 5 */ seq(line({.text = "……うるさいわね", .file = "1_131", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = BADMOOD, .balloon = 4, .type = 11}))),
  /* 6 */ seq(line({.text = "ふふ。あの子に\nちゃんとお礼、言いなよ", .file = "2_195", .afterclose = true},
                   kRena.at(LEFT, {.emotion = SMILE, .type = 11}))),
  /* 7 */ seq(unset(kRena.on(LEFT, {.type = 11}))),
  /* 8 */ seq(set(kMe.on(LEFT))),
  /* 9 */ seq(line({.text = "（ひかり先輩、\nまだ怒ってるかな……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 10 */ seq(line({.text = "（話しかけるの、\nちょっと緊張する）", .afterclose = false},
                    kMe.at(LEFT, SHY1))),
  /* 11 */ seq(line({.text = "あの、ひかり先輩……", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SHY1, .balloon = 10}))),
  /* 12 */ seq(line({.text = "（ちゃんと、伝えたいことが\nあるのに）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "ありがとう。あなたのおかげで\n夢を口に出せたわ", .file = "1_132", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 14 */ seq(unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 15 */ seq(set(kRena.on(RIGHT, {.type = 11}))),
  /* 16 */ seq(line({.text = "ひかりの夢、三人で\nこっそり守ろうね！", .file = "2_196", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 17 */ seq(line({.text = "うん！", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 18 */ seq(line({.text = "（先輩のブランドの服、\nいつか着てみたいな）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 19 */ seq(line({.text = "（そのときは、\nわたしがモデルに立候補しよう）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 20 */ seq(fadeOut()));
}  // namespace

// Lines by Hikari and Rena carry a file label, 1_130 to 1_132 for her and 2_194 to 2_196 for Rena,
// each rising in playing order. The avatar's lines have none. A label belongs to its text, so
// moving a line means moving both together.
COORD_SCENE_MODULE(serifdata_5_3bsp, kScene)
