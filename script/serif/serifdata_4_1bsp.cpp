// 4-SP1, after the battle: the battle drew a crowd, but the new line still hangs
// unsold; the senior tells Rena the shop needs a face, and that the face is hers.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Hikari keeps the right side throughout, while Rena and the avatar take turns on the left: Rena
// is unset at 5 and 21 before the avatar is set at 6 and 22, and the avatar is unset at 9 before
// Rena returns at 10. Clip ids in .file follow the speaker and rise by one with each voiced line:
// Hikari runs from 1_90 at step 3 to 1_96 at 20, Rena from 2_140 at 4 to 2_145 at 19. The avatar's
// lines have no .file, nor does Hikari's last one at 26. The 4-SP2 scene goes on from 1_97 and
// 2_146, so a new voiced line here can't just take the next number.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_004_01.png"), fadeIn(), bgm("bgm_shop"), mainTitle(kTitle), title(kSp1Title)),
  /* 2 */ seq(set(kRena.on(LEFT, {.type = 8}), kFadeIn), set(kHikari.on(RIGHT, {.type = 9}), kFadeIn)),
  /* 3 */ seq(line({.text = "……ふう。新作の主役は、あなたね", .file = "1_90", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 4 */ seq(line({.text = "すごいすごい！\nお客さん、いっぱい集まったよ！", .file = "2_140", .afterclose = true},
                   kRena.at(LEFT, {.emotion = SMILE, .type = 8}))),
  /* 5 */ seq(unset(kRena.on(LEFT, {.type = 8}))),
  /* 6 */ seq(set(kMe.on(LEFT))),
  /* 7 */ seq(line({.text = "先輩のモード服、\n本当にかっこよかったです！", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 8 */ seq(line({.text = "お世辞はいいわ。次はこうはいかないわよ", .file = "1_91", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 9}))),
  /* 9 */ seq(unset(kMe.on(LEFT))),
  /* 10 */ seq(set(kRena.on(LEFT, {.type = 8}))),
  /* 11 */ seq(line({.text = "でも、ひかり。\n新作、まだ売れ残ってるの", .file = "2_141", .afterclose = true},
                    kRena.at(LEFT, {.emotion = TROUBLE, .balloon = 7, .type = 8}))),
  /* 12 */ seq(line({.text = "お客さんは増えたでしょう？", .file = "1_92", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 13 */ seq(line({.text = "うん。でも、見るだけの人が\n多くて……", .file = "2_142", .afterclose = true},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 8}))),
  /* 14 */ seq(line({.text = "それは着こなしの見本が\n足りないからよ", .file = "1_93", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 9}))),
  /* 15 */ seq(line({.text = "見本……？\nマネキンじゃダメってこと？", .file = "2_143", .afterclose = true},
                    kRena.at(LEFT, {.emotion = TROUBLE, .type = 8}))),
  /* 16 */ seq(line({.text = "ええ。お店の顔になる人が\n必要なのよ", .file = "1_94", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 17 */ seq(line({.text = "お店の顔かあ……\nそれって、看板娘ってこと？", .file = "2_144", .afterclose = true},
                    kRena.at(LEFT, {.emotion = TROUBLE, .type = 8}))),
  /* 18 */ seq(line({.text = "そうね。あなたがなるのよ、レナ", .file = "1_95", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 19 */ seq(line({.text = "看板娘なんて、\nわたしには無理だよ……", .file = "2_145", .afterclose = true},
                    kRena.at(LEFT, {.emotion = TROUBLE, .type = 8}))),
  /* 20 */ seq(line({.text = "できるかどうかは、\nやってみてから言いなさい", .file = "1_96", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 9}))),
  /* 21 */ seq(unset(kRena.on(LEFT, {.type = 8}))),
  /* 22 */ seq(set(kMe.on(LEFT))),
  /* 23 */ seq(line({.text = "（レナちゃんの笑顔が、お店の顔……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 24 */ seq(line({.text = "（きっと、すごく似合うと思う）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 25 */ seq(line({.text = "わたしも応援します！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 26 */ seq(line({.text = "ふふ。頼もしいわね", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 9}))),
  /* 27 */ seq(fadeOut()));
}  // namespace

// In a line's braces .file stands between .text and .afterclose, and designated initializers must
// keep the declared order, so a clip id added after .afterclose would not compile. Rena's steps
// repeat .type 8 and Hikari's .type 9, on set, unset and each line alike. Only 23 and 24 have
// afterclose false, as the avatar's two thoughts lead into its spoken cheer at 25.
COORD_SCENE_MODULE(serifdata_4_1bsp, kScene)
