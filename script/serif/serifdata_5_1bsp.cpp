// 5-SP1, after the battle: Hikari asks the avatar to keep the invention a secret; the
// avatar asks to help instead, and Rena welcomes a third to the project.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Hikari and Rena share the right side: Hikari in steps 2 to 14, Rena in 15 to 18, Hikari again
// from 19. Both use type 11 in set, line and unset, so a new line for either needs it too. The
// file ids follow the speaker: 1_ goes with Hikari, 2_ with Rena, and the avatar's lines have
// none. They run on from the scene before the battle, which ends at 1_113 and 2_175, so this one
// begins at 1_114 and 2_176. When lines are moved, the id has to travel with its text.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), fadeIn(), mainTitle(kTitle), title(kSp1Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 11}), kFadeIn)),
  /* 3 */ seq(line({.text = "やった……勝てた！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 5}))),
  /* 4 */ seq(line({.text = "……ラボを任されるだけはあるわね", .file = "1_114", .afterclose = false},
                   kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 11}))),
  /* 5 */ seq(line({.text = "あなたのコーデ、マシンの\n答えよりずっとすてきだった", .file = "1_115", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 6 */ seq(line({.text = "ほんとですか！？", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 7 */ seq(line({.text = "ええ。それでね、\nひとつお願いがあるの", .file = "1_116", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 8 */ seq(line({.text = "お願い……なんでしょう？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 6}))),
  /* 9 */ seq(line({.text = "この研究のこと、\nしばらく内緒にしてほしいの", .file = "1_117", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 10 */ seq(line({.text = "えー！そんな楽しそうな研究、ずるいです", .afterclose = false},
                    kMe.at(LEFT, ANGRY))),
  /* 11 */ seq(line({.text = "わたしも研究仲間に\n入れてください！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = ANGRY, .balloon = 12}))),
  /* 12 */ seq(line({.text = "……まったく、しかたのない子ね", .file = "1_118", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 11}))),
  /* 13 */ seq(line({.text = "じゃあ、手伝っても\nいいんですか！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 12}))),
  /* 14 */ seq(unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 15 */ seq(set(kRena.on(RIGHT, {.type = 11}), kFadeIn)),
  /* 16 */ seq(line({.text = "やった！今日から、\n研究仲間がひとり増えたね！", .file = "2_176", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 11, .type = 11}))),
  /* 17 */ seq(line({.text = "うん、口はかたいから任せて！　", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 6}))),
  /* 18 */ seq(unset(kRena.on(RIGHT, {.type = 11}))),
  /* 19 */ seq(set(kHikari.on(RIGHT, {.type = 11}))),
  /* 20 */ seq(line({.text = "ただし！次の実験では、\nあなたが記録係よ", .file = "1_119",
                     .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = ANGRY, .type = 11}))),
  /* 21 */ seq(fadeOut()));
}  // namespace

// Designated initialisers must follow the order in which the members are declared, which is why
// .file sits between .text and .afterclose above, and .type comes after .emotion and .balloon. The
// turns of two lines, 4 to 5 and 10 to 11, have afterclose false on the first and true on the
// second; swapping such lines means swapping the flags back.
COORD_SCENE_MODULE(serifdata_5_1bsp, kScene)
