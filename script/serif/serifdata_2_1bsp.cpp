// 2-SP1, after the battle: Akira owns his defeat, and Hikari entrusts the avatar with
// mending the legendary costume.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Replaces the cast one side at a time, so that somebody is on stage during each change. Steps 5
// and 6 trade Akira for Hikari on the right while Mio stays; steps 8 and 9 then trade Mio for the
// avatar on the left while Hikari stays. Each line has afterclose true, so no turn is open when a
// figure leaves.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), mainTitle(kTitle), title(kSp1Title), bgm("bgm_lab"), fadeIn()),
  /* 2 */ seq(set(kMio.on(LEFT)), set(kAkira.on(RIGHT, {.type = 5}))),
  /* 3 */ seq(line({.text = "すごい勝負だったね！", .file = "3_46", .afterclose = true},
                   kMio.at(LEFT, {.emotion = NORMAL1, .balloon = 6}))),
  /* 4 */ seq(line({.text = "ふふ、直すのはキミの手がいいな", .file = "4_60", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 5 */ seq(unset(kAkira.on(RIGHT, {.type = 5}))),
  /* 6 */ seq(set(kHikari.on(RIGHT, {.type = 5}))),
  /* 7 */ seq(line({.text = "……いいわ。あなたになら任せられる", .file = "1_52", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 8 */ seq(unset(kMio.on(LEFT))),
  /* 9 */ seq(set(kMe.on(LEFT))),
  /* 10 */ seq(line({.text = "伝説の衣装、必ず直してみせます", .afterclose = true}, kMe.on(LEFT, SERIOUS))),
  /* 11 */ seq(line({.text = "ええ。仕上がりを楽しみにしているわ", .file = "1_53", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 12 */ seq(line({.text = "はい！傷んだところから見てみます", .afterclose = true},
                    kMe.on(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 13 */ seq(fadeOut()));
}  // namespace

// The .file numbers used here run on in serifdata_2_2sp, as with 4_60 here and 4_61 there, so an
// extra line cannot simply take the next number.
COORD_SCENE_MODULE(serifdata_2_1bsp, kScene)
