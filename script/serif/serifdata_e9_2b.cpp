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
              set({.id = kAvatar, .pos = LEFT}, kFadeIn),
              set({.id = 3, .pos = RIGHT, .type = 3}, kFadeIn)),
  /* 2 */ seq(line({.text = "かなわないなあ。ふふ、楽しかった", .afterclose = true},
                   {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = SMILE, .type = 3})),
  /* 3 */ seq(line({.text = "ミオちゃんのコーデも、元気いっぱいだった", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 4 */ seq(line({.text = "叔母さんも大喜びだよ", .afterclose = true},
                   {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = NORMAL1, .type = 3})),
  /* 5 */ seq(line({.text = "ブーケトス、ミオちゃんも見に行く？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 6 */ seq(line({.text = "その日は用事なの。わたしの分まで見てきて", .afterclose = true},
                   {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = SMILE, .type = 3})),
  /* 7 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_e9_2b, kScene)
