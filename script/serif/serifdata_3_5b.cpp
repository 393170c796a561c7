// 3-5, after the battle: the curtain falls to cheers; the president lets the traveller
// go on its way, and the assistant director keeps its costume for the next show.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// The avatar gives up LEFT at step 10 so that the assistant can stand opposite the president,
// which makes step 7 its last possible line unless it is set again. The president keeps RIGHT from
// step 2 to the end, and the closing fade runs with both club members still set. Speeches of
// several lines hold .afterclose false up to their last line, as in steps 5, 6 and 7: false,
// false, true.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage5Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kDramaHead.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ブラボー！すばらしい舞台だった", .afterclose = false},
                   kDramaHead.at(RIGHT))),
  /* 4 */ seq(line({.text = "きみは今日から、\nこの劇場の主役だよ", .afterclose = true},
                   kDramaHead.at(RIGHT))),
  /* 5 */ seq(line({.text = "だ、台本もなしで……まだ足が震えてます", .afterclose = false},
                   kMe.at(LEFT, TROUBLE))),
  /* 6 */ seq(line({.text = "（でも、舞台の上……\nちょっとだけ楽しかった）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "ただ、わたしはまだ\n旅の途中なんです", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 8 */ seq(line({.text = "わかっているさ。\n旅人を引きとめはしないよ", .afterclose = false},
                   kDramaHead.at(RIGHT))),
  /* 9 */ seq(line({.text = "次の舞台でも、\nきみらしく輝いておいで", .afterclose = true},
                   kDramaHead.at(RIGHT))),
  /* 10 */ seq(unset(kMe.on(LEFT))),
  /* 11 */ seq(set(kDramaAssistant.on(LEFT))),
  /* 12 */ seq(line({.text = "部長！あの旅人さんの衣装、\n次の公演でも使いましょう！", .afterclose = true},
                    kDramaAssistant.at(LEFT))),
  /* 13 */ seq(fadeOut()));
}  // namespace

// The name kScene has internal linkage through the unnamed namespace, so other scene files can
// reuse it; the first argument is what tells this scene apart.
COORD_SCENE_MODULE(serifdata_3_5b, kScene)
