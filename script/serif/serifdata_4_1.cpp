// 4-1, before the battle: the avatar, Rena, Akira and the senior all hold the same
// invitation; the others are called in first, and the head of the academy stays
// behind to test the avatar's resolve herself.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Two sides hold the cast, and one side is emptied before the next figure is set there. The right
// passes from Rena (5, 10) to Akira (11, 30) to Rosetta (33); the left passes from the avatar (2,
// 16) to Rena (17, 20) to Hikari (21, 24) and back at 25. Drop an unset and two figures are placed
// on one side. A first entrance carries kFadeIn, while the returns at 17 and 25 are set plain. A
// line's side has to match where its speaker was last set, so Rena speaks with RIGHT at 6 but with
// LEFT at 18.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType),
              fadeIn(),
              mainTitle(kTitle),
              title(kStage1Title),
              bgm("bgm_secret")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（学園長室に呼ばれるのは\nこれで二度目……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "（今度はいったい何の話だろう）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(set(kRena.on(RIGHT), kFadeIn)),
  /* 6 */ seq(line({.text = "あっ、おはよう！\nやっぱり呼ばれたんだね", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 7 */ seq(line({.text = "レナちゃんも？", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 8 */ seq(line({.text = "学園長から手紙が届いたの", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(line({.text = "『決意の扉へ招待します』って", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 10 */ seq(unset(kRena.at(RIGHT))),
  /* 11 */ seq(set(kAkira.on(RIGHT), kFadeIn)),
  /* 12 */ seq(line({.text = "やあ、旅の人……なんてね。キミも来たんだ", .afterclose = true},
                    kAkira.at(RIGHT, NORMAL1))),
  /* 13 */ seq(line({.text = "アキラくんまで！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 14 */ seq(line({.text = "ふぁ……朝から呼び出しなんて\nボクには早すぎるよ", .afterclose = false},
                    kAkira.at(RIGHT, SLEEP))),
  /* 15 */ seq(line({.text = "ボクにも同じ招待状が来たんだ。\n呼ばれたのは、ボクたちだけかな", .afterclose = true},
                    kAkira.at(RIGHT, NORMAL1))),
  /* 16 */ seq(unset(kMe.on(LEFT))),
  /* 17 */ seq(set(kRena.on(LEFT))),
  /* 18 */ seq(line({.text = "やっぱりアキラもなんだ。\nひかりも来るって聞いたよ", .afterclose = true},
                    kRena.at(LEFT, NORMAL1))),
  /* 19 */ seq(line({.text = "ひかりなら、きっと\n時間ぴったりに来るよ", .afterclose = true},
                    kAkira.at(RIGHT, SLEEP))),
  /* 20 */ seq(unset(kRena.on(LEFT))),
  /* 21 */ seq(set(kHikari.on(LEFT), kFadeIn)),
  /* 22 */ seq(line({.text = "学園長から伝言よ。\nわたしたち三人は先に行くわ", .afterclose = true},
                    kHikari.at(LEFT, NORMAL1))),
  /* 23 */ seq(line({.text = "了解。キミは少しだけ\nここで待っててね", .afterclose = true},
                    kAkira.at(RIGHT, NORMAL1))),
  /* 24 */ seq(unset(kHikari.on(LEFT))),
  /* 25 */ seq(set(kMe.on(LEFT))),
  /* 26 */ seq(line({.text = "（ひかり先輩も、レナちゃんも\nアキラくんも……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 27 */ seq(line({.text = "（四人そろって呼ばれるなんて、\n初めてかも）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(line({.text = "（決意の扉……\nどんな場所につながってるんだろう）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 29 */ seq(line({.text = "うん。ここで待ってるね", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 30 */ seq(unset(kAkira.on(RIGHT))),
  // The head of the academy speaks from the empty right side before she shows herself there.
  /* 31 */ seq(line({.text = "いいえ、待たなくていいわ。\nあなたの相手はわたしよ", .afterclose = false},
                    kExtra.as(kUnknownName, RIGHT, {.type = 2}))),
  /* 32 */ seq(line({.text = "えっ！？この声……！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 33 */ seq(set(kRosetta.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 34 */ seq(line({.text = "三人には別の用を頼んだの。\nあなたとは、ふたりで話したくて", .afterclose = true},
                    kRosetta.at(RIGHT, {.type = 2}))),
  /* 35 */ seq(line({.text = "学園長……！\n招待状、ありがとうございます", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 36 */ seq(line({.text = "決意の扉。それは、試練の扉の\nさらに先にある扉よ", .afterclose = true},
                    kRosetta.at(RIGHT, {.type = 2}))),
  /* 37 */ seq(line({.text = "あの試練の国より、まだ先が……！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 38 */ seq(line({.text = "扉の鍵は、かけらと、\nあなた自身の答えよ", .afterclose = true},
                    kRosetta.at(RIGHT, {.type = 2}))),
  /* 39 */ seq(line({.text = "（答えなんて、まだ\n持ってない……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 40 */ seq(line({.text = "迷っているのね。それでいいのよ", .afterclose = false},
                    kRosetta.at(RIGHT, {.type = 2}))),
  /* 41 */ seq(line({.text = "迷いながら選んだ答えこそ、\n本当の決意になるのだから", .afterclose = false},
                    kRosetta.at(RIGHT, {.type = 2}))),
  /* 42 */ seq(line({.text = cat<kStage1ThemeRow1, "\n", kStage1ThemeRow2>, .afterclose = true},
                    kRosetta.at(RIGHT, {.type = 2}))),
  /* 43 */ seq(fadeOut()));
}  // namespace

// The scene passed here must stay a constant expression, so texts, faces and sides are all fixed
// when the file is built. That also holds for the closing theme at step 42: cat takes its two rows
// and the line break as template arguments, which have to be constants. In the run of lines,
// afterclose is false where the same speaker goes on, as at 40 and 41, and true on the last line
// of the run, at 42. Step 31 differs: the voice from the right ends on false although the avatar
// answers next. When a line is added after a run's last one, move the true along with it.
COORD_SCENE_MODULE(serifdata_4_1, kScene)
