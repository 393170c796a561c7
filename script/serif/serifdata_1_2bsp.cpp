// 1-SP2, after the battle: the friend cheers, the senior vows a rematch, and the boy
// from the prologue comes looking for the avatar.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Passes both sides of the stage from one figure to the next. Hikari leaves the left in 5 so that
// the avatar can stand there in 6, and she comes back on the right in 10, after Rena has left it
// in 9. Step 12 clears her away again for Akira in 13. Each unset has to come before the set that
// reuses its side. These swaps are instant until Akira's entrance, which alone among them fades
// in.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_003_02.png", kFillerType, kFadeIn), mainTitle(kTitle), title(kSp2Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set({.id = kHikari.id, .pos = LEFT, .namepos = 1, .type = 2}, kFadeIn),
              set({.id = kRena.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "……また、あなたの勝ちね", .file = "1_38", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = NORMAL1, .type = 2}))),
  // Left open across the change of cast: the friend speaks again in #7.
  /* 4 */ seq(line({.text = "ひかりが負けるの、\n今月もう二回目だね", .file = "2_61", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 5 */ seq(unset(kHikari.on(LEFT, {.type = 2}))),
  /* 6 */ seq(set(kMe.on(LEFT))),
  /* 7 */ seq(line({.text = "やったね！白黒、きっちりついたね！", .file = "2_62", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 8 */ seq(line({.text = "え、えへへ……ありがとう", .afterclose = true},
                   kMe.at(LEFT, SHY1))),
  /* 9 */ seq(unset(kRena.on(RIGHT, {.type = 2}))),
  /* 10 */ seq(set(kHikari.on(RIGHT, {.type = 2}))),
  /* 11 */ seq(line({.text = "今日のところは、花を持たせてあげるわ", .file = "1_39", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 2}))),
  /* 12 */ seq(unset(kHikari.on(RIGHT))),
  /* 13 */ seq(set(kAkira.on(RIGHT, {.type = 4}), kFadeIn)),
  /* 14 */ seq(line({.text = "おーい、ここにいたんだ！探したよ", .file = "4_37", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 4}))),
  /* 15 */ seq(fadeOut()));
}  // namespace

// Akira has type 4 here, in the entrance and in the line alike, not the 2 of the prologue. The id
// 4_37 follows 4_36 from the scene before the battle in 1-10.
COORD_SCENE_MODULE(serifdata_1_2bsp, kScene)
