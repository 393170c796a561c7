// 1-6, after the battle: Maya admits defeat and offers to walk home together next time.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Holds one exchange between two characters who are both set in step 2 and stay until the closing
// fade. Maya speaks in runs, steps 3 and 4 and then 6 to 8, with afterclose true just on the last
// line of each.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage6Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMaya.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……わたしの黒が、負けたのね", .afterclose = false},
                   kMaya.at(RIGHT))),
  /* 4 */ seq(line({.text = "あなたの服、帰り道を\n明るくしてくれるみたい", .afterclose = true},
                   kMaya.at(RIGHT))),
  /* 5 */ seq(line({.text = "マヤ先輩の黒、夜空みたいで\n見とれちゃいました", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "……ありがとう", .afterclose = false},
                   kMaya.at(RIGHT))),
  /* 7 */ seq(line({.text = "ねえ。今度は", .afterclose = false},
                   kMaya.at(RIGHT))),
  /* 8 */ seq(line({.text = "ふたりで帰るのも、\nきっと楽しいわね", .afterclose = true},
                   kMaya.at(RIGHT))),
  /* 9 */ seq(line({.text = "えっ、いいんですか！？", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(fadeOut("bg_regular_004_03.png")));
}  // namespace

// Step 7 breaks off in mid-sentence and step 8 completes it, so the two have to stay next to each
// other and in this order.
COORD_SCENE_MODULE(serifdata_1_6b, kScene)
