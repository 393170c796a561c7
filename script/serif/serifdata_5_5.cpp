// 5-5, before the battle: the top student of the year and her friend have heard of the
// new student's wins. Momo keeps popping in at the avatar's place to cheer Aoi on, and
// Aoi will not hear of anyone else reaching the top.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays two linked conversations from one constant list of steps. The avatar and Miruru talk
// first, step 7 clears both, and step 8 fades in Aoi on RIGHT and Momo on LEFT. Aoi then stays to
// the end, while LEFT passes between Momo and the avatar seven times, each time by an unset step
// followed by a set step. The first pass is steps 13 and 14, the last is steps 39 and 40, which
// leaves the avatar facing Aoi for the challenge. Whoever speaks from LEFT must be the one set
// there most recently.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kMiruru.on(RIGHT))),
  /* 3 */ seq(line({.text = "学園の頂点に眠る鍵……", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "頂点って、どうしたら\nたどり着けるんだろうね", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "きっと、この学園で\nいちばんのコーデを見せること", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "まずは、強い人に\n話を聞いてみよう", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(unset(kMe.at(LEFT)), unset({.id = kMiruru.id, .pos = RIGHT, .namepos = 2})),
  /* 8 */ seq(set({.id = kAoi.id, .pos = RIGHT, .namepos = 2}, kFadeIn), set({.id = kMomo.id, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 9 */ seq(line({.text = "見た？例の転入生、\n留学生にまで勝ったのよ", .afterclose = true},
                   kAoi.at(RIGHT, {.balloon = 11}))),
  /* 10 */ seq(line({.text = "えーっ、すごーい！\nアオイちゃんとどっちが強いかな？", .afterclose = true},
                    kMomo.at(LEFT, {.balloon = 11}))),
  /* 11 */ seq(line({.text = "比べるまでもないわ。\n学年首席はわたしよ", .afterclose = true},
                    kAoi.at(RIGHT))),
  /* 12 */ seq(line({.text = "だよねー！\nアオイちゃんは優等生だもん", .afterclose = true},
                    kMomo.at(LEFT))),
  // From here the left side changes hands: the avatar and Momo never stand together.
  /* 13 */ seq(unset(kMomo.at(LEFT))),
  /* 14 */ seq(set(kMe.at(LEFT))),
  /* 15 */ seq(line({.text = "（あの人たち、\nわたしのこと話してる……？）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(line({.text = "（それに、首席って……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "……あら、噂の転入生ね", .afterclose = true},
                    kAoi.at(RIGHT, {.balloon = 6}))),
  /* 18 */ seq(line({.text = "！", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 6}))),
  /* 19 */ seq(line({.text = "ずいぶん派手に\n勝ち上がっているそうじゃない", .afterclose = true},
                    kAoi.at(RIGHT))),
  /* 20 */ seq(unset(kMe.at(LEFT))),
  /* 21 */ seq(set(kMomo.at(LEFT))),
  /* 22 */ seq(line({.text = "アオイちゃん、この子、\n思ってたよりふつうだね！", .afterclose = true},
                    kMomo.at(LEFT))),
  /* 23 */ seq(unset(kMomo.at(LEFT))),
  /* 24 */ seq(set(kMe.at(LEFT))),
  /* 25 */ seq(line({.text = "わ、わたしはただ、\n学園の頂点を目指してるだけです", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 26 */ seq(line({.text = "頂点？\n転入したばかりのあなたが？", .afterclose = true},
                    kAoi.at(RIGHT, {.balloon = 12}))),
  /* 27 */ seq(unset(kMe.at(LEFT))),
  /* 28 */ seq(set(kMomo.at(LEFT))),
  /* 29 */ seq(line({.text = "アオイちゃんを差し置いて\n頂点なんて、百年早いよ！", .afterclose = true},
                    kMomo.at(LEFT, {.balloon = 12}))),
  /* 30 */ seq(unset(kMomo.at(LEFT))),
  /* 31 */ seq(set(kMe.at(LEFT))),
  /* 32 */ seq(line({.text = "（なんだか、\nにらまれちゃってる……）", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 33 */ seq(line({.text = "頂点の席は、成績も装いも\n完璧なわたしのものよ", .afterclose = true},
                    kAoi.at(RIGHT))),
  /* 34 */ seq(line({.text = "で、でも、わたしだって\n本気なんです！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 35 */ seq(line({.text = "ふうん、言うじゃない", .afterclose = true},
                    kAoi.at(RIGHT, {.balloon = 12}))),
  /* 36 */ seq(unset(kMe.at(LEFT))),
  /* 37 */ seq(set(kMomo.at(LEFT))),
  /* 38 */ seq(line({.text = "アオイちゃん、やっちゃえー！", .afterclose = true},
                    kMomo.at(LEFT, {.balloon = 12}))),
  /* 39 */ seq(unset(kMomo.at(LEFT))),
  /* 40 */ seq(set(kMe.at(LEFT))),
  /* 41 */ seq(line({.text = "いいわ。優等生の実力、\n見せてあげる", .afterclose = false},
                    kAoi.at(RIGHT))),
  /* 42 */ seq(line({.text = kStage5Theme, .afterclose = true}, kAoi.at(RIGHT))),
  /* 43 */ seq(fadeOut()));
}  // namespace

// Adding a line for Momo or the avatar to this scene means finding who holds LEFT at that point.
// Momo has it in steps 8 to 12, 21 to 22, 28 to 29 and 37 to 38; the avatar has it in the
// stretches between and after. A line for the other one needs a swap before it and usually another
// after it, as steps 20 to 24 show around Momo's single remark. Step 8 writes its characters out
// by field in order to give namepos, 2 for Aoi on the right and 1 for Momo on the left.
COORD_SCENE_MODULE(serifdata_5_5, kScene)
