// 1-SP2, before the battle: the friend who lost pays her forfeit sorting books in the
// library; the avatar comes to help, and the senior challenges it herself.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Tells a three-handed scene with two places on stage, so someone must leave whenever another
// comes in. Rena begins on the left and is unset in 15 to let the avatar in at 16. From then on
// the avatar holds the left and the right changes hands: Hikari goes in 20, Rena takes her place
// in 21 for one line, goes in 23, and Hikari returns in 24. Rena's return on the right relies on
// her having left the left side first. These swaps use no fade, unlike the entrances in step 2,
// which keeps the interruption quick.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_003_02.png", kFillerType, kFadeIn), mainTitle(kTitle), title(kSp2Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set({.id = kHikari.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn),
              set({.id = kRena.id, .pos = LEFT, .namepos = 1, .type = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "ひかり、まだ怒ってる？\n屋上の鍵のこと", .file = "2_50", .afterclose = false},
                   kRena.at(LEFT, {.emotion = NORMAL1, .type = 2}))),
  /* 4 */ seq(line({.text = "ちゃんと返したってば", .file = "2_51", .afterclose = false},
                   kRena.at(LEFT, {.emotion = NORMAL1, .type = 2}))),
  /* 5 */ seq(line({.text = "はあ……もう、ひと休みしたいな", .file = "2_52", .afterclose = false},
                   kRena.at(LEFT, {.emotion = SLEEP, .type = 2}))),
  /* 6 */ seq(line({.text = "ねえ、この本の山、いつまで\nやればいいの？", .file = "2_53", .afterclose = false},
                   kRena.at(LEFT, {.emotion = NORMAL1, .type = 2}))),
  /* 7 */ seq(line({.text = "もう三時間もやってるよ……\n手が痛くなってきた", .file = "2_54", .afterclose = false},
                   kRena.at(LEFT, {.emotion = TROUBLE, .type = 2}))),
  /* 8 */ seq(line({.text = "ひかり、聞いてる？", .file = "2_55", .afterclose = true},
                   kRena.at(LEFT, {.emotion = TROUBLE, .type = 2}))),
  /* 9 */ seq(line({.text = "聞いているわ。でも、\n約束は約束よ", .file = "1_30", .afterclose = false},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 10 */ seq(line({.text = "負けたら倍手伝うって\n約束したでしょう", .file = "1_31", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  // The count skips 2_56: no line names it.
  /* 11 */ seq(line({.text = "えっ、そんなこと言ったっけ？", .file = "2_57", .afterclose = false},
                    kRena.at(LEFT, {.emotion = SURPRISE, .type = 2}))),
  /* 12 */ seq(line({.text = "……ぐう……すやすや……", .file = "2_58", .afterclose = false},
                    kRena.at(LEFT, {.emotion = SLEEP, .type = 2}))),
  /* 13 */ seq(line({.text = "なーんてね。冗談だよ", .file = "2_59", .afterclose = true},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 2}))),
  /* 14 */ seq(line({.text = "冗談でも許さないわよ！", .file = "1_32", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = ANGRY, .type = 2}))),
  /* 15 */ seq(unset(kRena.on(LEFT))),
  /* 16 */ seq(set(kMe.on(LEFT))),
  /* 17 */ seq(line({.text = "こんにちは、ひかり先輩。\nお手伝いに来ました", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "あら、来てくれたのね。助かるわ", .file = "1_33", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 19 */ seq(line({.text = "すごい量の本ですね……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  // The friend pops up on the senior's side for one line.
  /* 20 */ seq(unset(kHikari.on(RIGHT))),
  /* 21 */ seq(set(kRena.on(RIGHT, {.type = 2}))),
  /* 22 */ seq(line({.text = "来てくれてよかった！これで早く終わるね", .file = "2_60", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 23 */ seq(unset(kRena.on(RIGHT))),
  /* 24 */ seq(set(kHikari.on(RIGHT, {.type = 2}))),
  /* 25 */ seq(line({.text = "レナ！おしゃべりしていないで\n手を動かしなさい！", .file = "1_34", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = ANGRY, .balloon = 4, .type = 2}))),
  /* 26 */ seq(line({.text = "……さて、あなたに話があるの", .file = "1_35", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SERIOUS, .type = 2}))),
  /* 27 */ seq(line({.text = "は、はい！なんでしょう？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 28 */ seq(line({.text = "レナとの勝負、見せてもらったわ。\n今度こそ、この前の借りを返すわよ", .file = "1_36",
                     .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = SERIOUS, .type = 2}))),
  // The theme phrase stands alone on the first row.
  /* 29 */ seq(line({.text = cat<"<", kSp2Colour, ">", kSp2Phrase, "</", kSp2Colour, ">\n",
                                 "その白黒で、きっちり勝負よ">,
                     .file = "1_37", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SERIOUS, .type = 2}))),
  /* 30 */ seq(fadeOut()));
}  // namespace

// The first part of a .file id goes with the speaker, so kScene holds two counts that advance
// separately: Hikari's from 1_30 to 1_37 and Rena's from 2_50 to 2_60. After the battle they go on
// with 1_38 and 2_61. A new line must take its id from its own speaker's count, whoever spoke
// before. The step numbers are only comments, which the compiler does not check, so adding a step
// means renumbering the later ones by hand. Runs by one speaker close on their last line: steps 3
// to 7 stay open and 8 closes, then 9 stays open and 10 closes.
COORD_SCENE_MODULE(serifdata_1_2sp, kScene)
