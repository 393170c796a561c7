// Opening 3, after the contest: Akira admits the avatar did well and asks its name,
// which the name-entry popup takes.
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
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set(kAkira.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"),
              fadeIn()),
  /* 2 */ seq(line({.text = "まさか、初めてのコーデで\nここまでやるなんて……", .file = "4_9", .afterclose = false},
                   kAkira.as(kUnknownName, RIGHT, SURPRISE))),
  /* 3 */ seq(line({.text = "かけらが持ち主を選んだ、\nってことか", .file = "4_10", .afterclose = true},
                   kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "よくわからないけど……\nなんだか、楽しかったです", .afterclose = true},
                   kMe.as(kAvatarName, LEFT, TROUBLE))),
  // Popup 1 follows at once, so the balloon stays open under it.
  /* 5 */ seq(line({.text = cat<"少しは認めてやるよ。\n", kNameQuestion>, .file = "4_11", .afterclose = false},
                   kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 6 */ seq(popup({.emotion = NORMAL1}, {.id1 = 1})));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_3, kScene)
