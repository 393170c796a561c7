// E9-2, after the battle: Mio and the avatar at dusk outside the shop.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::events;

// Mio is set with type 3 and no emotion, and her lines then name both; a new line for her needs
// the type as well, or it takes the default. Speakers alternate, and every line has afterclose
// true. Her refusal in step 6 matters beyond this scene: she is absent from the bouquet toss in
// serifdata_e9_3b, where Rena says in step 18 that Mio must be told.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_003_02.png", kFillerPos),
              mainTitle(worlds::kEvent30006Name),
              title(kE9_2Title),
              bgm("bgm_e9"),
              fadeIn(),
              set(kMe.on(LEFT), kFadeIn),
              set(kMio.on(RIGHT, {.type = 3}), kFadeIn)),
  /* 2 */ seq(line({.text = "かなわないなあ。ふふ、楽しかった", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 3 */ seq(line({.text = "ミオちゃんのコーデも、元気いっぱいだった", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 4 */ seq(line({.text = "叔母さんも大喜びだよ", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 5 */ seq(line({.text = "ブーケトス、ミオちゃんも見に行く？", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "その日は用事なの。わたしの分まで見てきて", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 7 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_e9_2b, kScene)
