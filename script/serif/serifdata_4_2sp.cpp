// 4-SP2, before the battle: Rena practises being the shop's face; the senior wants
// more than a voice, and the avatar offers the one thing it can: a battle.
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_004_01.png"), fadeIn(), bgm("bgm_shop"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 8}, kFadeIn)),
  /* 3 */ seq(line({.text = "いらっしゃいませ！\n……どうかな、今の？", .file = "2_146", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .balloon = 3, .type = 8})),
  /* 4 */ seq(line({.text = "すごくいいよ、レナちゃん！", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 10})),
  /* 5 */ seq(line({.text = "本物の看板娘みたい！", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 6 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 7 */ seq(set({.id = 1, .pos = LEFT, .type = 9})),
  /* 8 */ seq(line({.text = "声は合格ね。でも、まだ足りないわ", .file = "1_97", .afterclose = true},
                   {.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .emotion = NORMAL1, .type = 9})),
  /* 9 */ seq(line({.text = "えー、まだ何かあるの？", .file = "2_147", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = TROUBLE, .balloon = 8, .type = 8})),
  /* 10 */ seq(line({.text = "看板娘なら、服の魅力を\n自分の言葉で伝えなさい", .file = "1_98", .afterclose = true},
                    {.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .emotion = BADMOOD, .type = 9})),
  /* 11 */ seq(unset({.id = 1, .pos = LEFT, .type = 9})),
  /* 12 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 13 */ seq(line({.text = "わっ、先輩、きびしい……！", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 14 */ seq(line({.text = "レナちゃんなら、できるよ", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 15 */ seq(line({.text = "お店の服、だれよりも\n大好きだもんね", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 16 */ seq(line({.text = "……うん。ありがと", .file = "2_148", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .balloon = 9, .type = 8})),
  /* 17 */ seq(unset({.id = 2, .pos = RIGHT})),
  /* 18 */ seq(set({.id = 1, .pos = RIGHT, .type = 9})),
  // A quiet aside of hers, the one line of the scene left without a clip.
  /* 19 */ seq(line({.text = "……少しは期待できそうね", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1, .type = 9})),
  /* 20 */ seq(unset({.id = 1, .pos = RIGHT, .type = 9}), unset({.id = kAvatar, .pos = LEFT})),
  /* 21 */ seq(fadeOut()),
  /* 22 */ seq(bg("bg_chp004_003_01.png"), fadeIn()),
  /* 23 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 24 */ seq(line({.text = "（レナちゃん、お店の奥で\nずっと練習してる）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 25 */ seq(line({.text = "（お世話になってるお店を\n守りたいんだよね）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 26 */ seq(line({.text = "（わたしにできることは\nなんだろう）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 27 */ seq(line({.text = "（そうだ、練習の成果を\nバトルで見せてもらおう！）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE, .balloon = 5})),
  /* 28 */ seq(set({.id = 1, .pos = RIGHT, .type = 9})),
  /* 29 */ seq(line({.text = "考えていることは\nなんとなくわかるわ", .file = "1_99", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = CONTEMPT, .type = 9})),
  /* 30 */ seq(line({.text = "せ、先輩！？どうしてわかったんですか！？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 31 */ seq(line({.text = "（お見通しなんだ……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 32 */ seq(unset({.id = 1, .pos = RIGHT, .type = 9})),
  /* 33 */ seq(set({.id = 2, .pos = RIGHT, .type = 8})),
  /* 34 */ seq(line({.text = "お待たせ！", .file = "2_149", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SMILE, .type = 8})),
  /* 35 */ seq(line({.text = "練習の成果、ばっちりだよ", .file = "2_150", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .type = 8})),
  /* 36 */ seq(line({.text = "うん。わたしと勝負しよう、\nレナちゃん！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 37 */ seq(line({.text = "もちろん！\n看板娘の意地、見せてあげる", .file = "2_151", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1, .type = 8})),
  /* 38 */ seq(line({.text = "わたしだって、本気でいくよ！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2, .balloon = 6})),
  /* 39 */ seq(line({.text = "お店の服で、お客さんを\nもっと笑顔にしたいの", .file = "2_152", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SERIOUS, .type = 8})),
  /* 40 */ seq(line({.text = cat<kSp2ThemeRow1, "\n", kSp2ThemeRow2>, .file = "2_153", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SERIOUS, .type = 8})),
  /* 41 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_2sp, kScene)
