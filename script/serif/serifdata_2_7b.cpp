// 2-7, after the battle: the pianist will try playing by day, hands over the piece, and
// tells of a masked figure she saw heading for the courtyard.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Plays the aftermath in the music room, with both figures put on stage in one step and left there
// until the fade out. Kanade gives up the piece in step 7, then turns in steps 9 to 11 to a
// glowing something she saw near the flower beds by the courtyard. That hint is what sends the
// avatar to the place where 2-8 opens, so the two scenes must keep naming the same spot.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage7Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kKanade.on(RIGHT))),
  /* 3 */ seq(line({.text = "まるで演奏みたいなコーデでした", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "……ありがとう。\nあなたのコーデ、音が聞こえたわ", .afterclose = false}, kKanade.at(RIGHT))),
  /* 5 */ seq(line({.text = "ねえ。わたし、昼間の音楽室でも\n弾いてみようと思うの", .afterclose = false}, kKanade.at(RIGHT))),
  /* 6 */ seq(line({.text = "震えても、きっと大丈夫。\nあなたのバトルを見てそう思えた", .afterclose = false},
                   kKanade.at(RIGHT))),
  /* 7 */ seq(line({.text = "この子をあなたに。夜のお守りは卒業よ", .afterclose = true}, kKanade.at(RIGHT))),
  /* 8 */ seq(line({.text = "ありがとうございます、カナデ先輩！", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(line({.text = "それと……ひとつ、\n気になることがあるの", .afterclose = false}, kKanade.at(RIGHT))),
  /* 10 */ seq(line({.text = "夜の学園で、光る何かを見たのよ", .afterclose = false}, kKanade.at(RIGHT))),
  /* 11 */ seq(line({.text = "花壇のある、中庭のほうで", .afterclose = true}, kKanade.at(RIGHT))),
  /* 12 */ seq(line({.text = "もしかして、かけら……！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 13 */ seq(line({.text = "中庭ですね。行ってみます！", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 14 */ seq(fadeOut()));
}  // namespace

// kScene is constexpr, so whatever a new step uses must itself be a constant expression; a value
// known only at run time cannot be built into the table.
COORD_SCENE_MODULE(serifdata_2_7b, kScene)
