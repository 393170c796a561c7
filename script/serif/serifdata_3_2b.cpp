// 3-2, after the battle: the blue knight yields the street on his knight's honour, tells
// of the parade's leader waiting ahead, and owns himself the avatar's admirer.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Both characters are set in step 2 and keep their sides until the fade, so no unset is needed; a
// third speaker would first need one of the sides cleared. The afterclose flags mark the turns:
// Akira's four lines in steps 3 to 6 go false, false, false, true, and the avatar's two in steps 7
// and 8 go false, true. If a line is added to the end of a turn, the true has to move to it.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_002_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage2Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 3 */ seq(line({.text = "……参った、ボクの負けだ", .afterclose = false},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = SAD, .balloon = 7, .type = 6}))),
  /* 4 */ seq(line({.text = "キミのコーデ、まっすぐで\n気持ちよかったよ", .afterclose = false},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 5 */ seq(line({.text = "騎士の名にかけて、\nキミをこの先へ通そう", .afterclose = false},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 6 */ seq(line({.text = "パレードの先頭で、\n団長がキミを待っている", .afterclose = true},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 7 */ seq(line({.text = "ええっ、休むひまもなく次の試練！？", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "（この国の試練って、いくつあるの……！？）", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 9 */ seq(line({.text = "心配はいらないさ", .afterclose = false},
                   kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 10 */ seq(line({.text = "キミならきっと、\n団長にも認められる", .afterclose = false},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 11 */ seq(line({.text = "それに、ボクはもう\nキミのファンだからね", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .balloon = 5, .type = 6}))),
  /* 12 */ seq(line({.text = "ファ、ファン！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 13 */ seq(line({.text = "ふふ。続きは学園でね、旅の人", .afterclose = true},
                    kAkira.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 14 */ seq(fadeOut()));
}  // namespace

// The background, its kFillerType and the stage title repeat those of the script before the
// battle, so a change to one opening usually means a change to both.
COORD_SCENE_MODULE(serifdata_3_2b, kScene)
