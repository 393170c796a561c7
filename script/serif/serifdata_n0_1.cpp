// The other opening, at home: the same birthday morning up to the present, unvoiced; the
// avatar's last line holds the scene open, and the next scene goes on from it.
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"
#include "script/text/opening_lines.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_008_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleHome),
              set({.id = 6, .pos = RIGHT}, kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = kHomeWake, .afterclose = true},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = SURPRISE})),
  /* 3 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 4 */ seq(line({.text = kHomeLate, .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = SURPRISE, .balloon = 6})),
  /* 5 */ seq(line({.text = kHomeBreakfast, .afterclose = false},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = NORMAL1})),
  /* 6 */ seq(line({.text = kHomeWork, .afterclose = true},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = NORMAL1})),
  /* 7 */ seq(line({.text = kHomeBirthday, .afterclose = true},
                   {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = SMILE})),
  /* 8 */ seq(line({.text = kHomeThanks, .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = SMILE})),
  /* 9 */ seq(narration({.text = kHomeDoor, .afterclose = true})),
  /* 10 */ seq(unset({.id = 6}, kFadeOut), unset({.id = kAvatar}, kFadeOut)),
  /* 11 */ seq(fadeOut()),
  /* 12 */ seq(fadeIn()),
  /* 13 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn)),
  /* 14 */ seq(line({.text = kHomeRemembered, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL3})),
  /* 15 */ seq(line({.text = kHomeFestival, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL2})),
  /* 16 */ seq(line({.text = kHomeGetReady, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL2})),
  /* 17 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 18 */ seq(bg("bg_regular_008_02.png", kFadeIn)),
  // A wait of the host's own length.
  /* 19 */ seq(delay()),
  /* 20 */ seq(bg("bg_regular_008_01.png")),
  /* 21 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 22 */ seq(line({.text = kHomeBox, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL2})),
  /* 23 */ seq(line({.text = kHomeRibbon, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL3, .balloon = 3})),
  /* 24 */ seq(line({.text = kHomePresent, .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = SURPRISE, .balloon = 6})),
  /* 25 */ seq(line({.text = kHomeOpen, .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL2})),
  /* 26 */ seq(popup({.id1 = 2})),
  // No balloon and no closing fade: the next scene picks up on this screen.
  /* 27 */ seq(line({.text = "不思議なかけら……なんだか温かい", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .name = kAvatarName, .emotion = NORMAL1})));
}  // namespace

COORD_SCENE_MODULE(serifdata_n0_1, kScene)
