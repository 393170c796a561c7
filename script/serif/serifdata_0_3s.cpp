// Name entry on its own: Akira's name question once more, then the name-entry popup.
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
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleNameEntry),
              set(kAkira.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"),
              fadeIn()),
  // Shown at the centre although Akira stands at the right.
  /* 2 */ seq(line({.text = kNameQuestion, .afterclose = false},
                   {.id = kAkira.id, .pos = CENTER, .namepos = 2, .name = kUnknownName, .emotion = NORMAL1})),
  /* 3 */ seq(popup({.id1 = 1})));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_3s, kScene)
