// 5-2, after the battle: the teacher passes the new student and warns her the next
// lesson will be no easier; Miruru, who had to hide all lesson, sulks.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Kurosaki has the right side in steps 2 to 8 and Miruru from 9, so the teacher is gone before
// Miruru complains aloud. The verdict in 5 to 7 is one turn, with afterclose false, false, true;
// the true belongs on whichever line ends it. Step 10 keeps ${username} as it is, since the
// player's name cannot be known in a constexpr value.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kKurosaki.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……見事な着こなしだったわ", .afterclose = true},
                   kKurosaki.at(RIGHT, {.balloon = 5}))),
  /* 4 */ seq(line({.text = "先生にそう言ってもらえて、うれしいです！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 5 */ seq(line({.text = "合格よ。あなたをこのクラスの\n生徒として認めましょう", .afterclose = false},
                   kKurosaki.at(RIGHT))),
  /* 6 */ seq(line({.text = "ただし、この学園では\n一度の合格で安心しないこと", .afterclose = false},
                   kKurosaki.at(RIGHT))),
  /* 7 */ seq(line({.text = "それと、背すじはその調子で", .afterclose = true},
                   kKurosaki.at(RIGHT))),
  /* 8 */ seq(unset(kKurosaki.on(RIGHT))),
  /* 9 */ seq(set(kMiruru.at(RIGHT))),
  /* 10 */ seq(line({.text = "${username}ばっかりずるい！\nわたしも授業受けたかった！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = BADMOOD, .balloon = 7}))),
  /* 11 */ seq(line({.text = "ふふ、ミルルが教室にいたら\n大騒ぎだよ", .afterclose = true},
                    kMe.at(LEFT, SMILE))),
  /* 12 */ seq(fadeOut()));
}  // namespace

// The b in the module name sets this scene apart from serifdata_5_2, the one before the battle;
// kScene needs no such mark, being local to its file.
COORD_SCENE_MODULE(serifdata_5_2b, kScene)
