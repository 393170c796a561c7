// 5-9, after the battle: the phantom challenger keeps her word and tells the avatar
// who waits before the last door; Miruru's call from afar cuts her short.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays a talk between two speakers who both stay on screen to the end, broken by a call from
// outside. The call in step 6 uses kExtra as it is, with no side, so nobody has to make room for
// it. Both then react in turn, and Mirage's reaction in step 8 stays open: step 9 changes the
// avatar to NORMAL3 in between, and her speech runs on from step 10 until step 13 closes it.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png"), bgm("bgm_ch_5"), fadeIn(), mainTitle(kTitle), title(kStage9Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMirage.on(RIGHT, {.type = 999}), kFadeIn)),
  /* 3 */ seq(line({.text = "まあ……！わたしの幻を破るなんて", .afterclose = false},
                   kMirage.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 999}))),
  /* 4 */ seq(line({.text = "あなたの輝き、幻よりまぶしいのね", .afterclose = true},
                   kMirage.at(RIGHT, {.emotion = NORMAL3, .type = 999}))),
  /* 5 */ seq(line({.text = "約束です。扉のことを\n教えてください", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 6 */ seq(line({.text = "おーい！どこにいるのー！", .afterclose = true}, kExtra)),
  /* 7 */ seq(line({.text = "！！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "！！", .afterclose = false},
                   kMirage.at(RIGHT, {.emotion = SURPRISE, .type = 999}))),
  /* 9 */ seq(set(kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = "あなたを呼ぶ声ね。\n時間がないの", .afterclose = false},
                    kMirage.at(RIGHT, {.emotion = TROUBLE, .type = 999}))),
  /* 11 */ seq(line({.text = "よく聞いて。扉はもう、\nあなたのすぐそばにある", .afterclose = false},
                    kMirage.at(RIGHT, {.emotion = SERIOUS, .balloon = 10, .type = 999}))),
  /* 12 */ seq(line({.text = "でも、この学園の扉の前には\nあなたの知っている子が立つ", .afterclose = false},
                    kMirage.at(RIGHT, {.emotion = SERIOUS, .type = 999}))),
  /* 13 */ seq(line({.text = "その子に勝てたら、\n扉はきっと開くわ", .afterclose = true},
                    kMirage.at(RIGHT, {.emotion = NORMAL3, .type = 999}))),
  /* 14 */ seq(line({.text = "まさか、わたしの友だちが……！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 15 */ seq(line({.text = "次は、扉の向こうで。\nあなたを待っているわ", .afterclose = true},
                    kMirage.at(RIGHT, {.emotion = NORMAL1, .balloon = 6, .type = 999}))),
  /* 16 */ seq(fadeOut()));
}  // namespace

// Passes on a scene in which Mirage has type 999 from her entrance onward; a new line for her
// needs the same value. She speaks through at here, with no replacement name.
COORD_SCENE_MODULE(serifdata_5_9b, kScene)
