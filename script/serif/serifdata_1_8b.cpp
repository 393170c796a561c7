// 1-8, after the battle: Noir praises the avatar's light in the dark, hints that she
// was waiting for someone like her, and vanishes into the night.
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp001_001_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage8bTitle),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 8, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "……すばらしい", .afterclose = false},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8, .balloon = 12})),
  /* 4 */ seq(line({.text = "夜の闇にも負けない、\nまっすぐな輝きだった", .afterclose = false},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  // Her turn stays open across the avatar's question.
  /* 5 */ seq(line({.text = "きみのような子を、\nわたしは待っていたのかもしれない", .afterclose = false},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 6 */ seq(line({.text = "ノワールさん、それって……？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 7 */ seq(line({.text = "いずれ、わかるときが来る", .afterclose = false},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 8 */ seq(line({.text = "今夜はもう遅い。お帰り", .afterclose = false},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 9 */ seq(line({.text = "また、月の夜に会おう", .afterclose = true},
                   {.id = 8, .pos = RIGHT, .namepos = 2, .name = kName8})),
  /* 10 */ seq(narration({.text = "――カタン……"})),
  /* 11 */ seq(fadeOut("bg_chp001_001_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_8b, kScene)
