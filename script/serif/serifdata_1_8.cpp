// 1-8, before the battle: back at school at night for something forgotten, the avatar
// finds the masked designer Noir in the sewing room and keeps her secret.
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp001_001_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage8Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(line({.text = "（忘れ物を取りに来たけど……\n夜の学園って、こわいな）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 4 */ seq(line({.text = "（あれ？被服室の明かりが\nついてる……）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 5 */ seq(line({.text = "だれか、いるんですか……？", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 6 */ seq(line({.text = "（ミシンの音がする……）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 7 */ seq(set({.id = 8, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 8 */ seq(line({.text = "こんな夜ふけに、お客さまとは", .afterclose = true},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kUnknownName, .balloon = 6})),
  /* 9 */ seq(line({.text = "わ、わたしは${username}です！\n忘れ物を取りに来て……", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 10 */ seq(line({.text = "ほう、忘れ物か。それは災難だね", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kUnknownName})),
  /* 11 */ seq(line({.text = "ミシンの音に、誘われてしまったかな", .afterclose = true},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kUnknownName})),
  /* 12 */ seq(line({.text = "あの、あなたは……？その仮面は？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 8})),
  /* 13 */ seq(line({.text = "名乗るほどの者ではないが", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kUnknownName})),
  /* 14 */ seq(line({.text = "夜にだけ現れる、しがないデザイナーさ", .afterclose = true},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kUnknownName, .balloon = 2})),
  /* 15 */ seq(line({.text = "こんな時間まで、お仕事を……？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 16 */ seq(line({.text = "（仮面のデザイナーなんて、\nちょっと、あやしい……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 17 */ seq(line({.text = "ノワール、と呼んでくれたまえ", .afterclose = true},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 18 */ seq(line({.text = "ノワールさん……夜の色の名前ですね", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 19 */ seq(line({.text = "ここは、わたしのアトリエでね", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8, .balloon = 2})),
  /* 20 */ seq(line({.text = "夜の学園は静かで、\n創作がはかどるのさ", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 21 */ seq(line({.text = "このことは、ふたりだけのひみつだよ", .afterclose = true},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 22 */ seq(line({.text = "わかりました。だれにも言いません", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 23 */ seq(line({.text = "素直な子だ。気に入ったよ", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 24 */ seq(line({.text = "では、ひみつを守るお礼に", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 25 */ seq(line({.text = "わたしの新作と、勝負してみないか", .afterclose = true},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 26 */ seq(line({.text = "……はい。新作、見せてください！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 27 */ seq(line({.text = "さて、幕を上げようか", .afterclose = false},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 28 */ seq(line({.text = cat<"<", kStage8Colour, ">", kStage8Phrase, "</", kStage8Colour, ">で\n夜の舞台を彩ろう">,
                     .afterclose = true},
                    {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8, .balloon = 5})),
  /* 29 */ seq(fadeOut("bg_chp001_001_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_8, kScene)
