// 1-7, after the battle: Sora loses and, for the first time, finds her heart racing.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Builds the whole dialogue as a compile-time constant of thirteen steps, so a step that cannot be
// evaluated stops the build, not the game. Both characters are placed in step 2, ahead of any
// line, and stay until the fade. The afterclose flag groups lines into turns: it stays false while
// Sora goes on talking (7, 8, 11) and is true on the last line before the speaker changes or the
// scene ends (9, 12).
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage7Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kSora.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……あなたの勝ち", .afterclose = true},
                   kSora.at(RIGHT, {.balloon = 1}))),
  /* 4 */ seq(line({.text = "ソラちゃん、ありがとう。\nすごく楽しかった！", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "楽しかった……？", .afterclose = true},
                   kSora.at(RIGHT, {.balloon = 12}))),
  /* 6 */ seq(line({.text = "えっ、ソラちゃんは\n楽しくなかった？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 7 */ seq(line({.text = "ううん。……初めてかもしれない", .afterclose = false},
                   kSora.at(RIGHT))),
  /* 8 */ seq(line({.text = "負けたのに、\n胸がドキドキしてる", .afterclose = false},
                   kSora.at(RIGHT))),
  /* 9 */ seq(line({.text = "これが、ときめき……？", .afterclose = true},
                   kSora.at(RIGHT, {.balloon = 10}))),
  /* 10 */ seq(line({.text = "（ソラちゃん、ちょっとだけ\n笑ったような……）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 11 */ seq(line({.text = "この気持ち、もっと知りたい", .afterclose = false},
                    kSora.at(RIGHT))),
  /* 12 */ seq(line({.text = "だから……明日も、あなたのコーデを見せて", .afterclose = true},
                    kSora.at(RIGHT))),
  /* 13 */ seq(fadeOut("bg_regular_004_03.png")));
}  // namespace

// kScene has internal linkage, which is why other scene files can reuse that name; it is handed on
// here, under a name equal to the file's.
COORD_SCENE_MODULE(serifdata_1_7b, kScene)
