// The other opening, at home: the same birthday morning up to the present, unvoiced; the
// avatar's last line holds the scene open, and the next scene goes on from it.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"
#include "script/text/opening_lines.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

// The sister is alone on screen for the wake-up call, and the avatar joins her in step 3, before
// her own first line. Steps 10 to 13 pass over some time in the same room: both are unset, the
// view fades out and in, and only the avatar comes back. Steps 17 to 21 show another picture for a
// moment: the avatar is taken off, the background changes to bg_regular_008_02.png, and after the
// wait step 20 puts the first one back. Without step 20 the avatar would return over the wrong
// background. The popup in step 26 answers her decision in step 25 to open the present.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_008_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleHome),
              set(kSister.on(RIGHT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = kHomeWake, .afterclose = true},
                   kSister.at(RIGHT, SURPRISE))),
  /* 3 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 4 */ seq(line({.text = kHomeLate, .afterclose = true},
                   kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 5 */ seq(line({.text = kHomeBreakfast, .afterclose = false},
                   kSister.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = kHomeWork, .afterclose = true},
                   kSister.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = kHomeBirthday, .afterclose = true},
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
  // A wait of the host's own length.
  /* 19 */ seq(delay()),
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
  // No balloon and no closing fade: the next scene picks up on this screen.
  /* 27 */ seq(line({.text = "不思議なかけら……なんだか温かい", .afterclose = false},
                    kMe.as(kAvatarName, LEFT, NORMAL1))));
}  // namespace

// serifdata_n0_2 starts from what is left here: the same background, both titles, the same music
// and the avatar on the LEFT, set there without a fade. If the last screen changes here, its first
// step has to change too, or the join will show.
COORD_SCENE_MODULE(serifdata_n0_1, kScene)
