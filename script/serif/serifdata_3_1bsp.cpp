// Special route 1, after the battle: Akira cannot believe the loss, Rena hails the new
// chief, and the avatar, a little shy, wonders what a chief does.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp1Title)),
  /* 2 */ seq(set(kRena.on(LEFT, {.type = 6})), set(kAkira.on(RIGHT, {.type = 7}))),
  /* 3 */ seq(line({.text = "うわ、実験失敗だ……！\n今日からキミが主任だ", .file = "4_85"},
                   kAkira.at(RIGHT, {.emotion = SURPRISE, .balloon = 9, .type = 7}))),
  /* 4 */ seq(line({.text = "すごーい！\n新しい主任の誕生だね！", .file = "2_106"},
                   kRena.at(LEFT, {.emotion = SURPRISE, .type = 6}))),
  /* 5 */ seq(unset(kRena.on(LEFT, {.type = 6}))),
  /* 6 */ seq(set(kMe.on(LEFT))),
  /* 7 */ seq(line({.text = "えへへ、主任なんて初めてだよ"}, kMe.at(LEFT, NORMAL1))),
  /* 8 */ seq(line({.text = "（主任って、何をすれば\nいいんだろう……）"}, kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(line({.text = "（白衣を着たら、\nちょっと主任っぽいかも）"}, kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = "アキラくん、いい勝負だった。\nラボのこと、任せてね"}, kMe.at(LEFT, NORMAL3))),
  /* 11 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_1bsp, kScene)
