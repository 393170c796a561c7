// Special route 2, after the battle: the idea finally strikes Hikari, who writes without
// looking up; Akira credits the chief and wonders whose turn comes next.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// The sound in step 3 is spoken by kExtra, which takes no side, so it leaves the avatar and Rena
// where step 2 put them. Hikari is only talked about and is never set. Akira can take the right in
// step 10 because step 9 has just unset Rena there, with the same type 6 she was set with.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 3 */ seq(line({.text = "――ピコーン！"}, kExtra)),
  /* 4 */ seq(line({.text = "今の音、なに！？", .file = "2_113", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 6}))),
  /* 5 */ seq(line({.text = "あっ、ひかりの\nひらめきの音だ！", .file = "2_114", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 6 */ seq(line({.text = "ひかり先輩、ノートに\nすごい勢いで書いてる", .afterclose = false}, kMe.on(LEFT, NORMAL1))),
  /* 7 */ seq(line({.text = "着てみたおかげで、\n何か見つかったのかな", .afterclose = false}, kMe.on(LEFT, NORMAL1))),
  /* 8 */ seq(line({.text = "先輩のひらめき、戻ってきた！", .afterclose = true}, kMe.on(LEFT, SMILE))),
  /* 9 */ seq(unset(kRena.on(RIGHT, {.type = 6}))),
  /* 10 */ seq(set(kAkira.on(RIGHT, {.type = 7}))),
  /* 11 */ seq(line({.text = "やるね、主任。\nひかりを動かすなんて", .file = "4_91", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 7}))),
  /* 12 */ seq(line({.text = "さて、次はレナの番かな", .file = "4_92", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 7}))),
  /* 13 */ seq(fadeOut()));
}  // namespace

// The clips carry on from the script before the battle: Rena's 2_113 follows its 2_112, and
// Akira's 4_91 follows its 4_90.
COORD_SCENE_MODULE(serifdata_3_2bsp, kScene)
