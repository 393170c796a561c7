// 5-4, after the battle: the committee member hands over what the torn pages said, and
// the avatar learns what this world's trial is.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT, {.emotion = SERIOUS, .type = 6}), kFadeIn)),
  /* 3 */ seq(line({.text = "……はい、おしまい。この章は、あなたのもの", .afterclose = false},
                   kMio.as(kStage4RivalName, RIGHT, {.emotion = SERIOUS, .type = 6}))),
  /* 4 */ seq(line({.text = "破られたページに\n書いてあったこと、教えるね", .afterclose = false},
                   kMio.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 5 */ seq(line({.text = "『栄光の扉の鍵は、\n学園の頂点に眠る』……", .afterclose = true},
                   kMio.as(kStage4RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  // The avatar's turn runs on past the committee member's exit.
  /* 6 */ seq(line({.text = "頂点……この学園の、いちばん上？", .afterclose = false},
                   kMe.at(LEFT, SURPRISE))),
  /* 7 */ seq(unset(kMio.on(RIGHT, {.type = 6}))),
  /* 8 */ seq(line({.text = "（頂点までたどり着けば……\n扉の鍵が見つかるんだ）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_4b, kScene)
