// 5-5, before the battle: the top student of the year and her friend have heard of the
// new student's wins. Momo keeps popping in at the avatar's place to cheer Aoi on, and
// Aoi will not hear of anyone else reaching the top.
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 5, .pos = RIGHT})),
  /* 3 */ seq(line({.text = "学園の頂点に眠る鍵……", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 4 */ seq(line({.text = "頂点って、どうしたら\nたどり着けるんだろうね", .afterclose = true},
                   {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 5 */ seq(line({.text = "きっと、この学園で\n一番のコーデを見せること", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 6 */ seq(line({.text = "まずは、強い人に\n話を聞いてみよう", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 7 */ seq(unset({.id = kAvatar, .pos = LEFT, .namepos = 1}), unset({.id = 5, .pos = RIGHT, .namepos = 2})),
  /* 8 */ seq(set({.id = 34, .pos = RIGHT, .namepos = 2}, kFadeIn), set({.id = 35, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 9 */ seq(line({.text = "見た？例の転入生、\n留学生にまで勝ったのよ", .afterclose = true},
                   {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34, .balloon = 11})),
  /* 10 */ seq(line({.text = "えーっ、すごーい！\nアオイちゃんとどっちが強いかな？", .afterclose = true},
                    {.id = 35, .pos = LEFT, .namepos = 1, .name = kName35, .balloon = 11})),
  /* 11 */ seq(line({.text = "比べるまでもないわ。\n学年首席はわたしよ", .afterclose = true},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34})),
  /* 12 */ seq(line({.text = "だよねー！\nアオイちゃんは優等生だもん", .afterclose = true},
                    {.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  // From here the left side changes hands: the avatar and Momo never stand together.
  /* 13 */ seq(unset({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 14 */ seq(set({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 15 */ seq(line({.text = "（あの人たち、\nわたしのこと話してる……？）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 16 */ seq(line({.text = "（それに、首席って……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 17 */ seq(line({.text = "……あら、噂の転入生ね", .afterclose = true},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34, .balloon = 6})),
  /* 18 */ seq(line({.text = "！", .afterclose = true}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 6})),
  /* 19 */ seq(line({.text = "ずいぶん派手に\n勝ち上がっているそうじゃない", .afterclose = true},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34})),
  /* 20 */ seq(unset({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 21 */ seq(set({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 22 */ seq(line({.text = "アオイちゃん、この子、\n思ってたよりふつうだね！", .afterclose = true},
                    {.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 23 */ seq(unset({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 24 */ seq(set({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 25 */ seq(line({.text = "わ、わたしはただ、\n学園の頂点を目指してるだけです", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 26 */ seq(line({.text = "頂点？\n転入したばかりのあなたが？", .afterclose = true},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34, .balloon = 12})),
  /* 27 */ seq(unset({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 28 */ seq(set({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 29 */ seq(line({.text = "アオイちゃんを差し置いて\n頂点なんて、百年早いよ！", .afterclose = true},
                    {.id = 35, .pos = LEFT, .namepos = 1, .name = kName35, .balloon = 12})),
  /* 30 */ seq(unset({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 31 */ seq(set({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 32 */ seq(line({.text = "（なんだか、\nにらまれちゃってる……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 33 */ seq(line({.text = "頂点の席は、成績も装いも\n完璧なわたしのものよ", .afterclose = true},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34})),
  /* 34 */ seq(line({.text = "で、でも、わたしだって\n本気なんです！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 10})),
  /* 35 */ seq(line({.text = "ふうん、言うじゃない", .afterclose = true},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34, .balloon = 12})),
  /* 36 */ seq(unset({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 37 */ seq(set({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 38 */ seq(line({.text = "アオイちゃん、やっちゃえー！", .afterclose = true},
                    {.id = 35, .pos = LEFT, .namepos = 1, .name = kName35, .balloon = 12})),
  /* 39 */ seq(unset({.id = 35, .pos = LEFT, .namepos = 1, .name = kName35})),
  /* 40 */ seq(set({.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 41 */ seq(line({.text = "いいわ。優等生の実力、\n見せてあげる", .afterclose = false},
                    {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34})),
  /* 42 */ seq(line({.text = kStage5Theme, .afterclose = true}, {.id = 34, .pos = RIGHT, .namepos = 2, .name = kName34})),
  /* 43 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_5, kScene)
