// Alternative opening 5: the street scene of opening 4, the avatar first thanking the
// stranger for the coordination tips.
#include "script/serif/opening_0_4.h"

namespace {
using namespace coord::serif;
using namespace coord::serif::opening;

constexpr auto kScene = guideArrives(line({.text = "ありがとうございました！", .afterclose = false}, avatar(NORMAL3, 3)));
}  // namespace

COORD_SCENE_MODULE(serifdata_n0_5, kScene)
