// 2-8, after the battle: Yui lets the piece go with her promise, and Miruru comes back
// to cheer the avatar on.
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_002_01.png"), mainTitle(kTitle), title(kStage8Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 19, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "ふふ、わたしの負けね", .afterclose = false},
                   {.id = 19, .pos = RIGHT, .namepos = 2, .name = kName19, .balloon = 11})),
  /* 4 */ seq(line({.text = "花壇の花も、喜んでるみたい", .afterclose = false},
                   {.id = 19, .pos = RIGHT, .namepos = 2, .name = kName19})),
  /* 5 */ seq(line({.text = "このかけらは、あなたに預けるわ。\n約束の続きを見つけてね", .afterclose = true},
                   {.id = 19, .pos = RIGHT, .namepos = 2, .name = kName19})),
  /* 6 */ seq(line({.text = "（ユイ先輩の大切なかけら……\nちゃんと受け取らなくちゃ）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 7 */ seq(line({.text = "（いつか、約束の友だちにも\n会えるといいな）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 8 */ seq(line({.text = "（そのときは、わたしも\nピクニックに呼んでもらおう）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 9 */ seq(line({.text = "ユイ先輩の約束ごと、お預かりします！", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 10 */ seq(unset({.id = 19, .pos = RIGHT})),
  /* 11 */ seq(set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 12 */ seq(line({.text = "やったね、${username}！\nこれで扉にまた一歩近づいたよ！", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 13 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_8b, kScene)
