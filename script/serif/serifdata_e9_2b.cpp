// E9-2, after the battle: Mio and the avatar at dusk outside the shop.
#include "script/serif/scene.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::events;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_003_02.png", kFillerPos),
              mainTitle(worlds::kEvent30006Name),
              title(kE9_2Title),
              bgm("bgm_e9"),
              fadeIn(),
              set({.id = -999, .pos = 1}, kFadeIn),
              set({.id = 3, .pos = 2, .type = 3}, kFadeIn)),
  /* 2 */ seq(line({.text = "かなわないなあ。ふふ、楽しかった", .afterclose = true},
                   {.id = 3, .pos = 2, .namepos = 2, .name = kName3, .emotion = 4, .type = 3})),
  /* 3 */ seq(line({.text = "ミオちゃんのコーデも、元気いっぱいだった", .afterclose = true},
                   {.id = -999, .pos = 1, .namepos = 1, .emotion = 4})),
  /* 4 */ seq(line({.text = "叔母さんも大喜びだよ", .afterclose = true},
                   {.id = 3, .pos = 2, .namepos = 2, .name = kName3, .emotion = 1, .type = 3})),
  /* 5 */ seq(line({.text = "ブーケトス、成功するといいね", .afterclose = true},
                   {.id = -999, .pos = 1, .namepos = 1, .emotion = 1})),
  /* 6 */ seq(line({.text = "次はいっしょに受け取ろうね", .afterclose = true},
                   {.id = 3, .pos = 2, .namepos = 2, .name = kName3, .emotion = 4, .type = 3})),
  /* 7 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_e9_2b, kScene)
