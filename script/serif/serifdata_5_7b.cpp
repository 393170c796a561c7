// 5-7, after the battle: the principal lets the avatar seek the door and warns it about the
// school at night.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays a short closing talk with one entrance and no change of cast: the principal speaks three
// lines, the avatar answers once, and the picture fades. Steps 3 and 4 leave the speech open and
// step 5 closes it, which hands the turn to the avatar.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage7Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kPrincipal.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "あなたの装いには、\nたしかな品格がありました", .afterclose = false},
                   kPrincipal.at(RIGHT))),
  /* 4 */ seq(line({.text = "頂点への挑戦も、扉探しも、\n許しましょう", .afterclose = false},
                   kPrincipal.at(RIGHT))),
  /* 5 */ seq(line({.text = "ただし、夜の校舎を\n甘く見ないこと", .afterclose = true},
                   kPrincipal.at(RIGHT))),
  /* 6 */ seq(line({.text = "はい。ありがとうございます、\n校長先生！", .afterclose = true},
                   kMe.at(LEFT))),
  /* 7 */ seq(fadeOut()));
}  // namespace

// Must follow the definition of kScene, which it names. Neither speaker is unset beforehand, so
// both are still in place when step 11's counterpart here, step 7, fades out.
COORD_SCENE_MODULE(serifdata_5_7b, kScene)
