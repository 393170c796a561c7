// 1-SP1, after the battle: the two old friends alone; the rooftop key goes back, and
// both admit the newcomer has caught their eye.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Alternates four lines between two figures placed in step 2. As the speaker changes every time,
// each line closes its balloon before the other answers. Both figures carry type 2 in their
// entrance and again in every line, so a new line needs it too.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_003_02.png", kFadeIn), mainTitle(kTitle), title(kSp1Title), bgm("bgm_school"),
              fadeIn()),
  /* 2 */ seq(set({.id = kHikari.id, .pos = LEFT, .namepos = 1, .type = 2}, kFadeIn),
              set({.id = kRena.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "……それで、屋上の鍵は？", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = BADMOOD, .type = 2}))),
  /* 4 */ seq(line({.text = "ちぇっ、今日は屋上おあずけかあ。\nはい、鍵は返しておくよ", .file = "2_48", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 5 */ seq(line({.text = "本当に、世話が焼けるわね", .file = "1_29", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = TROUBLE, .type = 2}))),
  /* 6 */ seq(line({.text = "でもさ、あの子すごいよね。\nひかりも気になってるんでしょ？", .file = "2_49", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 7 */ seq(fadeOut()));
}  // namespace

// Two id counts run side by side here, 1_29 for Hikari and 2_48 to 2_49 for Rena; both go on in
// 1-SP2, from 1_30 and 2_50.
COORD_SCENE_MODULE(serifdata_1_1bsp, kScene)
