// 3-8, after the battle: the photographer takes her defeat with a grin, snaps one more
// picture and shows the avatar its own unguarded smile before opening the door.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage8Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kPhotoDemon.on(RIGHT))),
  /* 3 */ seq(line({.text = "……シャッターが、追いつかなかった！", .afterclose = false}, kPhotoDemon.at(RIGHT, {.balloon = 5}))),
  /* 4 */ seq(line({.text = "でも、撮りそびれたのに\nわくわくしちゃった", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 5 */ seq(line({.text = "記念にもう一枚、いい？", .afterclose = true}, kPhotoDemon.at(RIGHT))),
  /* 6 */ seq(narration({.text = "パシャッ！"})),
  /* 7 */ seq(line({.text = "もう、返事する前に\n撮ってるじゃないですか", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 8 */ seq(line({.text = "ふふ、見て。ほら、自然に\n笑ってるでしょ？", .afterclose = false}, kPhotoDemon.at(RIGHT, {.balloon = 2}))),
  /* 9 */ seq(line({.text = "それが、あなたのいちばんいい顔よ", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 10 */ seq(line({.text = "扉は開いたわ。\nその笑顔のまま行きなさい！", .afterclose = true}, kPhotoDemon.at(RIGHT, {.balloon = 6}))),
  /* 11 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_8b, kScene)
