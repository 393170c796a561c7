// 6-5, after the battle: the traveller agrees to travel together, and at the sound of
// the avatar's name she finds her own again.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The name for the traveller's lines up to step 13. Step 14 goes over to kStage5WakingName, so
// this constant must not be used for a line after that point. The constant of the same name for
// the scene before the battle is separate, since each is local to its own file.
constexpr auto kTraveller = kStage5RivalName;

// Both figures stay on stage from step 3 to the closing fadeOut, so the turn of the scene lies in
// the names alone. Step 10 asks for the avatar's name, step 11 speaks it, step 13 gives up the
// role, and step 14 changes the speaker's name in the same line that says kName4 aloud. The text
// is fixed at compile time, so ${username} stands in steps 10 and 11 as a literal token and has to
// be kept exactly as spelt.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(set(kAkira.on(RIGHT, {.type = 18}), kFadeIn)),
  /* 4 */ seq(line({.text = "旅はここで足止めか……いい旅支度だったよ", .afterclose = false},
                   kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 5 */ seq(line({.text = "キミとなら、どこまでも\n行けそうな気がするよ", .afterclose = true},
                   kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 6 */ seq(line({.text = "本当！？じゃあ、いっしょに……", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 7 */ seq(line({.text = "ああ。旅は道連れって言うしね", .afterclose = true},
                   kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 8 */ seq(line({.text = cat<"ねえ、旅人さんじゃなくて\n", kName4, "くんとして来てくれる？">, .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(line({.text = "ふぁ……夢の中くらい、旅人でいたいな", .afterclose = true},
                   kAkira.as(kTraveller, RIGHT, {.emotion = SLEEP, .type = 18}))),
  /* 10 */ seq(line({.text = "『${username}』って、\n一度くらい、名前で呼んでよ", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 11 */ seq(line({.text = "${username}……！ずるいなあ、その顔で頼まれたら", .afterclose = true},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SURPRISE, .type = 18}))),
  /* 12 */ seq(line({.text = cat<kName5, "のことも心配なの。手伝って">, .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 13 */ seq(line({.text = "しかたないなあ……旅人は、ここまでだ", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SLEEP, .type = 18}))),
  /* 14 */ seq(line({.text = cat<"ここからは、", kName4, "として\nキミの旅についていくよ">, .afterclose = true},
                    kAkira.as(kStage5WakingName, RIGHT, {.emotion = SMILE, .balloon = 9, .type = 18}))),
  /* 15 */ seq(line({.text = cat<kName4, "くん……！">, .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 16 */ seq(line({.text = "（心強い仲間ができた……！）", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 17 */ seq(fadeOut()));
}  // namespace

// The first argument repeats the file's name; its b ending keeps this scene apart from the one
// before the battle.
COORD_SCENE_MODULE(serifdata_6_5b, kScene)
