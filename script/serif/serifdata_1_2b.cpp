// 1-2, after the battle: the classmate takes her loss well and promises to lend the
// avatar a book.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_003_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage2Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT), kFadeIn)),
  // A sigh that closes, then a mutter whose balloon lingers into the avatar's answer.
  /* 3 */ seq(line({.text = "負けちゃった……", .file = "3_35", .afterclose = true},
                   kMio.at(RIGHT, TROUBLE))),
  /* 4 */ seq(line({.text = "あんなに考えたのになあ", .file = "3_36", .afterclose = false},
                   kMio.at(RIGHT, {.emotion = TROUBLE, .balloon = 7}))),
  /* 5 */ seq(line({.text = "ミオちゃんの青、すごくきれいだった", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "ありがとう。いい勉強になったよ", .file = "3_37", .afterclose = false},
                   kMio.at(RIGHT, SMILE))),
  /* 7 */ seq(line({.text = "気分で選ぶコーデも\n悪くないのかもね", .file = "3_38", .afterclose = false},
                   kMio.at(RIGHT, SMILE))),
  /* 8 */ seq(line({.text = "今度は、そのコツ\nわたしにも教えてね", .file = "3_39", .afterclose = true},
                   kMio.at(RIGHT, NORMAL1))),
  /* 9 */ seq(line({.text = "うん、いつでも！", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 10 */ seq(fadeOut("bg_regular_003_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_2b, kScene)
