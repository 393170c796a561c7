// Opening 5: Miruru tells the avatar what a coordinate battle is really about, then
// asks it to close its eyes.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set(kMiruru.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "コーデバトルで大事なのはね", .file = "5_12", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 3 */ seq(line({.text = "服の値段でも、流行でもなくて\n自分らしさなんだ", .file = "5_13", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "好きな服を着ると、\n心まで弾んでくるでしょ？", .file = "5_14", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  // The empty second row is meant: a pause before she goes on.
  /* 5 */ seq(line({.text = "その気持ち、忘れないでね\n", .file = "5_15", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = "じゃあ、ちょっとだけ\n目を閉じてみて！", .file = "5_16", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 7 */ seq(fadeOut("bg_regular_002_01.png", 2)));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_5, kScene)
