// 2-8, after the battle: Yui lets the piece go with her promise, and Miruru comes back
// to cheer the avatar on.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Closes the courtyard story in two halves that share the right side of the stage. Yui concedes
// and hands over the piece in steps 3 to 5, and the avatar answers with three thoughts in
// full-width brackets before speaking aloud in step 9. Only then is Yui unset and Miruru set in
// her place, so the cheer in step 12 comes after the farewell.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_002_01.png"), mainTitle(kTitle), title(kStage8Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kYui.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ふふ、わたしの負けね", .afterclose = false},
                   kYui.at(RIGHT, {.balloon = 11}))),
  /* 4 */ seq(line({.text = "花壇の花も、喜んでるみたい", .afterclose = false},
                   kYui.at(RIGHT))),
  /* 5 */ seq(line({.text = "このかけらは、あなたに預けるわ。\n約束の続きを見つけてね", .afterclose = true},
                   kYui.at(RIGHT))),
  /* 6 */ seq(line({.text = "（ユイ先輩の大切なかけら……\nちゃんと受け取らなくちゃ）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "（いつか、約束の友だちにも\n会えるといいな）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 8 */ seq(line({.text = "（そのときは、わたしも\nピクニックに呼んでもらおう）", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(line({.text = "ピクニックの話、いつか聞かせてください！", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 10 */ seq(unset(kYui.on(RIGHT))),
  /* 11 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 12 */ seq(line({.text = "やったね、${username}！\nこれで扉にまた一歩近づいたよ！", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 13 */ seq(fadeOut()));
}  // namespace

// In step 12 the player's name stands as ${username} inside the literal, since it cannot be known
// when the table is compiled; the placeholder has to keep its exact spelling.
COORD_SCENE_MODULE(serifdata_2_8b, kScene)
