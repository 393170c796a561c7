// 5-SP1, before the battle: the lab is still lit late in the evening; the avatar peeks
// in on Hikari and Rena, their secret machine buzzes out a wrong answer, and Hikari tests
// the avatar's confidence against it.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Both sides change hands, so check who stands where before moving a step. The avatar has the left
// in 2 to 5, 10 to 23 and from 28 on. Rena stands on the left in 6 to 9 and 24 to 27 but on the
// right in 32 to 39, and Hikari keeps to the right. An unset names the side the character is on at
// that moment: LEFT for Rena in 27, RIGHT in 39. Step 24 fills in its characters by hand to add
// namepos, 1 for the left and 2 for the right. The buzzer in 21 speaks through kExtra, with no set
// of its own.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp1Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = "（雪の夜遅くに、ラボの\n明かりがまだついてる……）", .afterclose = false},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  // The avatar slips off mid-turn to look inside.
  /* 4 */ seq(line({.text = "こんな時間に、だれだろう……？", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(unset(kMe.on(LEFT))),
  /* 6 */ seq(set(kHikari.on(RIGHT, {.type = 11})), set(kRena.on(LEFT, {.type = 11}))),
  /* 7 */ seq(line({.text = "……。", .afterclose = true},
                   kRena.at(LEFT, {.emotion = NORMAL1, .type = 11}))),
  /* 8 */ seq(line({.text = "……。", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 9 */ seq(unset(kRena.on(LEFT, {.type = 11})), unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 10 */ seq(set(kMe.on(LEFT))),
  /* 11 */ seq(line({.text = "（今の、ひかり先輩とレナちゃん！？\n何してるんだろう……）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 6}))),
  /* 12 */ seq(delay(1)),
  /* 13 */ seq(line({.text = "（何かの実験かな……\nもう少し近づいてみよう）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 14 */ seq(set(kHikari.on(RIGHT, {.type = 11}))),
  /* 15 */ seq(line({.text = "……。", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = BADMOOD, .type = 11}))),
  /* 16 */ seq(unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 17 */ seq(line({.text = "（い、今こっち見た！？）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 18 */ seq(delay(1)),
  /* 19 */ seq(line({.text = "（……気のせい、だよね）", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 9}))),
  /* 20 */ seq(line({.text = "（よし、そーっと……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 21 */ seq(line({.text = "――ブブーッ！！", .afterclose = true}, kExtra)),
  /* 22 */ seq(line({.text = "きゃっ！？ブ、ブザー！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 23 */ seq(unset(kMe.on(LEFT))),
  /* 24 */ seq(set({.id = kRena.id, .pos = LEFT, .namepos = 1, .type = 11}), set({.id = kHikari.id, .pos = RIGHT, .namepos = 2, .type = 11})),
  /* 25 */ seq(line({.text = "おかしな答え……！レナ、配線が逆よ", .file = "1_109", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 11}))),
  /* 26 */ seq(line({.text = "えー、ひかりが\nこっちって言ったじゃん", .file = "2_173", .afterclose = true},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 11}))),
  /* 27 */ seq(unset(kRena.on(LEFT, {.type = 11}))),
  /* 28 */ seq(set(kMe.on(LEFT))),
  /* 29 */ seq(line({.text = "あの……大丈夫ですか？", .afterclose = true},
                    kMe.on(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 30 */ seq(line({.text = "あら。見られちゃったわね", .file = "1_110", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 31 */ seq(unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 32 */ seq(set(kRena.on(RIGHT, {.type = 11}))),
  /* 33 */ seq(line({.text = "うわっ、見つかった！\n主任にも内緒の研究なのに", .file = "2_174", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SURPRISE, .type = 11}))),
  /* 34 */ seq(line({.text = "研究って、何の？", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 35 */ seq(line({.text = "機械がいっぱい……", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 36 */ seq(line({.text = "立つだけで最高のコーデを\n選んでくれるマシンだよ！", .file = "2_175", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  // Two turns of the avatar in a row: a wonder, then second thoughts.
  /* 37 */ seq(line({.text = "画面の答え、『頭にやかん』だけど……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 38 */ seq(line({.text = "でも、コーデは自分で\n選ぶから楽しいんだよ", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 8}))),
  /* 39 */ seq(unset(kRena.on(RIGHT, {.type = 11}))),
  /* 40 */ seq(set(kHikari.on(RIGHT, {.type = 11}))),
  /* 41 */ seq(line({.text = "ふふっ、言うわね", .file = "1_111", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = LAUGH, .type = 11}))),
  /* 42 */ seq(line({.text = "（ひかり先輩、\n目がきらきらしてる……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 43 */ seq(line({.text = "え、何か変なこと言いました？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 44 */ seq(line({.text = "……。", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 45 */ seq(line({.text = "ふふ、いいえ。その自信、\nわたしが確かめてあげる", .file = "1_112", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = LAUGH, .type = 11}))),
  /* 46 */ seq(line({.text = cat<kSp1ThemeRow1, "\n", kSp1ThemeRow2>, .file = "1_113", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 47 */ seq(fadeOut()));
}  // namespace

// File ids start above at 1_109 for Hikari and 2_173 for Rena, and rise by one with each further
// line that has one. The silent lines in 7, 8, 15 and 44 have none, so Hikari's last turn, 44 to
// 46, reads none, 1_112, 1_113. Its afterclose flags are false, false, true, with the true where
// the turn ends. When a delay(1) comes between two lines of the avatar, as in 12 and 18, the line
// before it already has afterclose true, so the pause falls between two turns and not inside one.
COORD_SCENE_MODULE(serifdata_5_1sp, kScene)
