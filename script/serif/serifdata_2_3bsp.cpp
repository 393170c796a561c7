// 2-SP3, after the battle: Hikari hands the finishing touches to the avatar; the friends
// finish the legendary costume, and a piece turns up in its pocket.
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), mainTitle(kTitle), title(kSp3Title), bgm("bgm_lab"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL2}, kFadeIn), set({.id = 1, .pos = RIGHT, .type = 5}, kFadeIn)),
  /* 3 */ seq(line({.text = "決まった……！先輩に、届いた！", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 4 */ seq(line({.text = "見事よ。最後のひと針は、あなたが入れて", .file = "1_64", .afterclose = true},
                   {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1, .type = 5})),
  /* 5 */ seq(unset({.id = 1, .pos = RIGHT, .type = 5})),
  /* 6 */ seq(set({.id = 2, .pos = RIGHT, .type = 4})),
  /* 7 */ seq(line({.text = "ひかりが衣装の前に立てた！\n何年ぶりだろう！", .file = "2_98", .afterclose = false},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SURPRISE, .type = 4})),
  /* 8 */ seq(line({.text = "ありがとう！あなたのおかげだよ", .file = "2_99", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SMILE, .type = 4})),
  /* 9 */ seq(line({.text = "ううん、先輩が自分で決めたからだよ", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 10 */ seq(unset({.id = 2, .pos = RIGHT, .type = 4})),
  /* 11 */ seq(line({.text = "――カタカタカタカタ……", .afterclose = true}, {.id = 99})),
  /* 12 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 13 */ seq(fadeOut("bg_regular_006_03.png")),
  /* 14 */ seq(fadeIn()),
  /* 15 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 4, .pos = RIGHT, .type = 5})),
  /* 16 */ seq(line({.text = "できたね……！伝説の衣装、\nついに元どおりだ", .file = "4_68", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = NORMAL1, .type = 5})),
  /* 17 */ seq(line({.text = "あれ？ポケットが光ってる……\nパズルのかけらだ！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 18 */ seq(line({.text = "衣装がかけらを守ってたんだね", .file = "4_69", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = NORMAL1, .balloon = 3, .type = 5})),
  /* 19 */ seq(line({.text = "ずっと、ここで\n待っていてくれたのかな……", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 20 */ seq(unset({.id = 4, .pos = RIGHT, .type = 5})),
  /* 21 */ seq(set({.id = 3, .pos = RIGHT})),
  /* 22 */ seq(line({.text = "おめでとう！本で調べたかいがあったね", .file = "3_55", .afterclose = true},
                    {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = SMILE, .balloon = 5})),
  /* 23 */ seq(line({.text = "（みんなで直した伝説の衣装……\nまるで生まれ変わったみたい）"},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 24 */ seq(line({.text = "（このかけらも、きっと\n次の扉につながってる）"},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 25 */ seq(unset({.id = 3, .pos = RIGHT})),
  /* 26 */ seq(set({.id = 4, .pos = RIGHT, .type = 5})),
  /* 27 */ seq(line({.text = "キミとなら、もっとすごい\n発明ができそうだよ", .file = "4_70", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = NORMAL1, .type = 5})),
  /* 28 */ seq(line({.text = "うん！これからも\nよろしくね、アキラくん！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 29 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_3bsp, kScene)
