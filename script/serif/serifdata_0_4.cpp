// Opening 4, after the name entry: the stranger from the contest walks off without a
// word, and Miruru appears to tell the avatar about coordinate battles.
#include "script/serif/opening_0_4.h"

namespace {
using namespace coord::serif;
using namespace coord::serif::opening;

constexpr auto kScene =
    guideArrives(line({.text = "あの、また勝負してくれますか？", .afterclose = false}, avatar(NORMAL3)));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_4, kScene)
