// Opening 1, at home on the avatar's birthday: the elder sister wakes the avatar and leaves
// for the academy; alone, the avatar finds a present holding a puzzle piece, drops it on the
// way out and runs for the festival.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"
#include "script/text/opening_lines.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

// A seq's place in the argument list is its number, so inserting one shifts every later sequence
// and its label. Sequence 1 holds six commands, making the start offsets 0, 6, 7 and so on, up to
// 46 commands in 39 sequences. kMe has no name of its own, so the avatar's lines use
// as(kAvatarName, LEFT, ...), which also puts the plate at 1; kSister.at(RIGHT, SMILE) supplies
// her name and plate 2. Sequence 10 takes both characters off before the fade-out in 11, so the
// fade-in at 12 shows the room without them until 13 sets the avatar again.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_008_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleHome),
              set(kSister.on(RIGHT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = kHomeWake, .file = "6_1", .afterclose = true},
                   kSister.at(RIGHT, SURPRISE))),
  /* 3 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 4 */ seq(line({.text = kHomeLate, .afterclose = true},
                   kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 5 */ seq(line({.text = kHomeBreakfast, .file = "6_2", .afterclose = false},
                   kSister.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = kHomeWork, .file = "6_3", .afterclose = true},
                   kSister.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = kHomeBirthday, .file = "6_4", .afterclose = true},
                   kSister.at(RIGHT, SMILE))),
  /* 8 */ seq(line({.text = kHomeThanks, .afterclose = true},
                   kMe.as(kAvatarName, LEFT, SMILE))),
  /* 9 */ seq(narration({.text = kHomeDoor, .afterclose = true})),
  /* 10 */ seq(unset(kSister, kFadeOut), unset(kMe, kFadeOut)),
  /* 11 */ seq(fadeOut()),
  /* 12 */ seq(fadeIn()),
  /* 13 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 14 */ seq(line({.text = kHomeRemembered, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = kHomeFestival, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, NORMAL2))),
  /* 16 */ seq(line({.text = kHomeGetReady, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, NORMAL2))),
  /* 17 */ seq(unset(kMe.on(LEFT))),
  /* 18 */ seq(bg("bg_regular_008_02.png", kFadeIn)),
  /* 19 */ seq(delay(2)),
  /* 20 */ seq(bg("bg_regular_008_01.png")),
  /* 21 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 22 */ seq(line({.text = kHomeBox, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, NORMAL2))),
  /* 23 */ seq(line({.text = kHomeRibbon, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 24 */ seq(line({.text = kHomePresent, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 25 */ seq(line({.text = kHomeOpen, .afterclose = true},
                    kMe.as(kAvatarName, LEFT, NORMAL2))),
  /* 26 */ seq(popup({.id1 = 2})),
  /* 27 */ seq(line({.text = "きれい……これ、パズルのかけら？", .afterclose = true},
                    kMe.as(kAvatarName, LEFT, {.emotion = NORMAL2, .balloon = 5}))),
  /* 28 */ seq(unset(kMe)),
  /* 29 */ seq(fadeOut()),
  /* 30 */ seq(bg("bg_regular_001_01.png"), fadeIn()),
  /* 31 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 32 */ seq(line({.text = "わわっ、見とれてる場合じゃない！", .afterclose = false},
                    kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 33 */ seq(line({.text = kRushLate, .afterclose = true},
                    kMe.as(kAvatarName, LEFT))),
  /* 34 */ seq(narration({.text = kRushClink, .file = "s_as_108441"})),
  /* 35 */ seq(line({.text = kRushDropped, .afterclose = false},
                    kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 36 */ seq(delay(1)),
  /* 37 */ seq(line({.text = kRushOff, .afterclose = true},
                    kMe.as(kAvatarName, LEFT, NORMAL1))),
  /* 38 */ seq(narration({.text = kRushRun})),
  /* 39 */ seq(fadeOut()));
}  // namespace

// Stands outside the unnamed namespace because it opens coord::modules itself; kScene is still
// visible from there within this source file. It defines serif__serifdata_0_1(), and each call
// makes a separate module whose spans point into kScene, which lives for the whole program. A new
// module has no story view, and since every sequence here issues a command, running one before
// initSerifScript() throws. The first argument is pasted into the function's name, so changing it
// renames the function that callers link to.
COORD_SCENE_MODULE(serifdata_0_1, kScene)
