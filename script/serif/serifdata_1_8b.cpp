// 1-8, after the battle: Noir praises the avatar's light in the dark, hints that she
// was waiting for someone like her, and vanishes into the night.
#include "script/serif/cast.h"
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
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set({.id = kNoir.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "……すばらしい", .afterclose = false},
                   kNoir.at(RIGHT, {.balloon = 12}))),
  /* 4 */ seq(line({.text = "夜の闇にも負けない、\nまっすぐな輝きだった", .afterclose = false},
                   kNoir.at(RIGHT))),
  // Her turn stays open across the avatar's question.
  /* 5 */ seq(line({.text = "きみのような子を、\nわたしは待っていたのかもしれない", .afterclose = false},
                   kNoir.at(RIGHT))),
  /* 6 */ seq(line({.text = "ノワールさん、それって……？", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 7 */ seq(line({.text = "いずれ、わかるときが来る", .afterclose = false},
                   kNoir.at(RIGHT))),
  /* 8 */ seq(line({.text = "今夜はもう遅い。お帰り", .afterclose = false},
                   kNoir.at(RIGHT))),
  /* 9 */ seq(line({.text = "また、月の夜に会おう", .afterclose = true},
                   kNoir.at(RIGHT))),
  /* 10 */ seq(narration({.text = "――カタン……"})),
  /* 11 */ seq(fadeOut("bg_chp001_001_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_8b, kScene)
