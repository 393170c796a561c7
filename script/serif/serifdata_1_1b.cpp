// 1-1, after the battle: the sister owns her defeat and sends the avatar off into its
// life at the academy.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Stages a short exchange between two figures who both enter in step 2 and stay to the end. Each
// line closes its balloon except step 5, which holds it open because the sister speaks again in 6.
// The closing fade names the same picture as bg in step 1, so change both together.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage1Title),
              bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kSister.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "やるじゃない。\n入学初日でお姉ちゃんに勝つなんて", .file = "6_17", .afterclose = true},
                   kSister.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "えへへ……なんとか勝てたよ", .afterclose = true},
                   kMe.on(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "この調子なら、学園でもやっていけそうね", .file = "6_18", .afterclose = false},
                   kSister.at(RIGHT, SMILE))),
  /* 6 */ seq(line({.text = "学園生活、思いきり楽しみなさい", .file = "6_19", .afterclose = true},
                   kSister.at(RIGHT, SMILE))),
  /* 7 */ seq(line({.text = "うん！\n学園でいちばん、目指してみる！", .afterclose = true},
                   kMe.on(LEFT, NORMAL1))),
  /* 8 */ seq(fadeOut("bg_regular_001_01.png")));
}  // namespace

// The sister's ids 6_17 to 6_19 carry on from 6_16 before the battle.
COORD_SCENE_MODULE(serifdata_1_1b, kScene)
