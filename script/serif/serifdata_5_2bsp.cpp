// 5-SP2, after the battle: Rena owns that the red suits the avatar and warns it that
// Hikari will want her turn.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Nobody changes place here: the avatar stays on the left and Rena on the right from step 2, so no
// unset is needed, and Hikari is only spoken of. Rena's ids 2_189 and 2_190 go on from 2_188, her
// last in the scene before the battle.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), fadeIn(), mainTitle(kTitle), title(kSp2Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 11}), kFadeIn)),
  /* 3 */ seq(line({.text = "赤がこんなに似合うなんて！\nもう、お手上げだよ", .file = "2_189", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .balloon = 5, .type = 11}))),
  /* 4 */ seq(line({.text = "レナちゃんの布のおかげだよ", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 11}))),
  /* 5 */ seq(line({.text = "次はひかりの番だね。\nきっと、うずうずしてるよ", .file = "2_190", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 6 */ seq(line({.text = "ひかり先輩と、また勝負かあ", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 7 */ seq(line({.text = "……うん、楽しみ！", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 8 */ seq(fadeOut()));
}  // namespace

// Steps 6 and 7 above are one turn of the avatar, so afterclose is false on the first and true on
// the second.
COORD_SCENE_MODULE(serifdata_5_2bsp, kScene)
