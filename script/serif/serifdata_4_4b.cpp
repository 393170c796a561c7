// 4-4, after the battle: Akira hands over the piece and slips away while the avatar looks
// for Miruru; at dusk he comes back for one last word.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Three places are joined by two fades: the alley, the main street from step 8 and the same
// street's third picture from 15. Each background is changed between a fadeOut and a fadeIn, so
// the swap is not seen. A fade does not replace the unsets: Akira is still set after the first one
// and gives up RIGHT at step 11, just before Miruru takes it, and she gives it back at 17 for his
// return. The avatar is set once, at step 2, and speaks in all three places.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_02.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kAkira.on(RIGHT, {.type = 8}))),
  /* 3 */ seq(line({.text = "……ふう。キミのストリート、\n路地の空気ごと変えたね", .afterclose = false},
                   kAkira.as(kStage4RivalName, RIGHT, {.emotion = SLEEP, .type = 8}))),
  /* 4 */ seq(line({.text = "王さまも今日は降参だ。\nこのかけら、キミに託すよ", .afterclose = true},
                   kAkira.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 5 */ seq(line({.text = "いいの？大事に持ってたのに", .afterclose = false},
                   kMe.at(LEFT, SURPRISE))),
  /* 6 */ seq(line({.text = "……ありがとう、アキラくん", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 7 */ seq(fadeOut()),
  /* 8 */ seq(bg("bg_chp004_001_01.png"), fadeIn()),
  /* 9 */ seq(line({.text = "表通りに戻ってきたね。\nミルル、どこかな", .afterclose = false},
                   kMe.at(LEFT, NORMAL2))),
  /* 10 */ seq(line({.text = "あっ、いた！おーい！", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 11 */ seq(unset(kAkira.on(RIGHT, {.type = 8}))),
  /* 12 */ seq(set(kMiruru.on(RIGHT))),
  /* 13 */ seq(line({.text = "${username}！無事でよかった！\nひとつめのかけら、手に入れたんだね！", .afterclose = true},
                    kMiruru.at(RIGHT, SMILE))),
  /* 14 */ seq(fadeOut()),
  /* 15 */ seq(bg("bg_chp004_001_03.png"), fadeIn()),
  /* 16 */ seq(line({.text = "アキラくん、いつの間にか\nいなくなっちゃった", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 17 */ seq(unset(kMiruru.on(RIGHT))),
  /* 18 */ seq(set(kAkira.on(RIGHT, {.type = 8}))),
  /* 19 */ seq(line({.text = "ここにいるよ。……次は、ボクも\n決意を見せる番だ", .afterclose = true},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 20 */ seq(fadeOut()));
}  // namespace

// The step numbers above are plain comments; the order of play comes from the position of each seq
// in the call, so an added step means renumbering by hand.
COORD_SCENE_MODULE(serifdata_4_4b, kScene)
