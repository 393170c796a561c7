// Opening 6: at the gate to the coordinate world, Miruru shows the way ahead before the
// prologue map.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

// Lets Miruru explain the hall in one long run of lines, with a single short reply from the avatar
// near the end. Her balloon stays open through steps 2 to 5 and closes on step 6, the one line
// here that also passes a time, 2, as an extra option.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_004_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set(kMiruru.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "着いた！ここがバトル会場の入口だよ", .file = "5_25", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 3 */ seq(line({.text = "今日はフェスの日。あちこちの\nおしゃれさんが集まってるの", .file = "5_26", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "常連さんは、新しい顔が大好きなんだ", .file = "5_27", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "声をかけられたら、それが\nバトルのお誘いだよ", .file = "5_28", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = "まずは最初のステージから！\nあなたの一歩目、楽しみだな", .file = "5_29", .afterclose = true},
                   kMiruru.at(RIGHT, WINK), {.time = 2})),
  // Her answer follows at once, before the avatar's balloon closes.
  /* 7 */ seq(line({.text = "わたしに、できるかな……", .afterclose = false},
                   kMe.at(LEFT, TROUBLE))),
  /* 8 */ seq(line({.text = "心配いらないよ！\n困ったときは、わたしが助けるから", .file = "5_30", .afterclose = true},
                   kMiruru.at(RIGHT, SMILE))),
  /* 9 */ seq(fadeOut("bg_tutorial_004_01.png")));
}  // namespace

// The background picture is named twice in the scene, in bg() at the start and in fadeOut() at the
// end. To move the scene elsewhere, change both, or the fade will name another picture.
COORD_SCENE_MODULE(serifdata_0_6, kScene)
