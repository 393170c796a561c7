// 2-SP3, after the battle: Hikari hands the finishing touches to the avatar; the friends
// finish the legendary costume, and a piece turns up in its pocket.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), mainTitle(kTitle), title(kSp3Title), bgm("bgm_lab"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL2), kFadeIn), set(kHikari.on(RIGHT, {.type = 5}), kFadeIn)),
  /* 3 */ seq(line({.text = "決まった……！先輩に、届いた！", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 4 */ seq(line({.text = "見事よ。最後のひと針は、あなたが入れて", .file = "1_64", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 5 */ seq(unset(kHikari.on(RIGHT, {.type = 5}))),
  /* 6 */ seq(set(kRena.on(RIGHT, {.type = 4}))),
  /* 7 */ seq(line({.text = "ひかりが衣装に笑いかけてる！\n何年ぶりだろう！", .file = "2_98", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = SURPRISE, .type = 4}))),
  /* 8 */ seq(line({.text = "ありがとう！あなたのおかげだよ", .file = "2_99", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 9 */ seq(line({.text = "ううん、先輩が自分で決めたからだよ", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 10 */ seq(unset(kRena.on(RIGHT, {.type = 4}))),
  /* 11 */ seq(line({.text = "――カタカタカタカタ……", .afterclose = true}, kExtra)),
  /* 12 */ seq(unset(kMe.on(LEFT))),
  /* 13 */ seq(fadeOut("bg_regular_006_03.png")),
  /* 14 */ seq(fadeIn()),
  /* 15 */ seq(set(kMe.on(LEFT)), set(kAkira.on(RIGHT, {.type = 5}))),
  /* 16 */ seq(line({.text = "できたね……！伝説の衣装、\nついに元どおりだ", .file = "4_68", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 17 */ seq(line({.text = "あれ？衣装のポケットが光ってる……\nパズルのかけらだ！", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 18 */ seq(line({.text = "衣装がかけらを守ってたんだね", .file = "4_69", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 5}))),
  /* 19 */ seq(line({.text = "ずっと、ここで\n待っていてくれたのかな……", .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 20 */ seq(unset(kAkira.on(RIGHT, {.type = 5}))),
  /* 21 */ seq(set(kMio.on(RIGHT))),
  /* 22 */ seq(line({.text = "おめでとう！本で調べたかいがあったね", .file = "3_55", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 5}))),
  /* 23 */ seq(line({.text = "（みんなで直した伝説の衣装……\nまるで生まれ変わったみたい）"},
                    kMe.at(LEFT, NORMAL1))),
  /* 24 */ seq(line({.text = "（このかけらも、きっと\n次の扉につながってる）"},
                    kMe.at(LEFT, NORMAL1))),
  /* 25 */ seq(unset(kMio.on(RIGHT))),
  /* 26 */ seq(set(kAkira.on(RIGHT, {.type = 5}))),
  /* 27 */ seq(line({.text = "キミとなら、もっとすごい\n発明ができそうだよ", .file = "4_70", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 28 */ seq(line({.text = "うん！これからも\nよろしくね、アキラくん！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 29 */ seq(fadeOut()));
}  // namespace

// The .file values follow the speaker: they begin with 1 for Hikari, 2 for Rena, 3 for Mio and 4
// for Akira, and the second number rises in playing order, as in 4_68, 4_69, 4_70. Lines by kMe
// and kExtra have none. Both places are emptied, in steps 10 and 12, before the fade of steps 13
// and 14, so step 15 can bring in the next pair without kFadeIn.
COORD_SCENE_MODULE(serifdata_2_3bsp, kScene)
