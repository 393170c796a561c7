// The other opening, still at home: the rush out of the door without a change of place,
// the piece dropped and picked up again.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"
#include "script/text/opening_lines.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

constexpr auto kScene = scene(
  // No fade-in, and the avatar is set without one: the screen of the previous scene goes on.
  /* 1 */ seq(bg("bg_regular_008_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleHome),
              set(kMe.on(LEFT)), bgm("bgm_start")),
  /* 2 */ seq(line({.text = kRushLate, .afterclose = true},
                   kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 3 */ seq(narration({.text = kRushClink, .afterclose = true})),
  /* 4 */ seq(line({.text = kRushDropped, .afterclose = false},
                   kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 5 */ seq(delay(1)),
  /* 6 */ seq(line({.text = kRushOff, .afterclose = true},
                   kMe.as(kAvatarName, LEFT, NORMAL1))),
  /* 7 */ seq(narration({.text = kRushRun, .afterclose = true})),
  /* 8 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_n0_2, kScene)
