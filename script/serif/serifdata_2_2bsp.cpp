// 2-SP2, after the battle: Rena takes her defeat cheerfully, and Hikari, tidying up,
// admits the day was not so bad.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Gives Rena and then Hikari the right side while the avatar stays on the left. No line sets
// afterclose, so the member's default holds for all of them, including steps 9 and 10, which
// belong to one speaker. Rena is unset in step 6, with the side and type she was set with, before
// Hikari is set in 7.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), mainTitle(kTitle), title(kSp2Title), bgm("bgm_lab"), fadeIn()),
  /* 2 */ seq(set(kMe.at(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 4}), kFadeIn)),
  /* 3 */ seq(line({.text = "えーっ、そんなあ！\nミシンの服、味方してくれなかった……", .file = "2_94"},
                   kRena.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 4}))),
  /* 4 */ seq(line({.text = "レナちゃんの発明コーデ、かわいかったよ"}, kMe.on(LEFT, NORMAL2))),
  /* 5 */ seq(line({.text = "ほんと？やったあ！\n次はもっとすごいの作るね！", .file = "2_95"},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 6 */ seq(unset(kRena.on(RIGHT, {.type = 4}))),
  /* 7 */ seq(set(kHikari.on(RIGHT, {.type = 5}))),
  /* 8 */ seq(line({.text = "……。"}, kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 9 */ seq(line({.text = "まったく、騒がしいわね。\nでも……退屈はしなかったわ", .file = "1_55"},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 10 */ seq(line({.text = "片付けは、ちゃんと手伝うのよ", .file = "1_56"},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 11 */ seq(fadeOut()));
}  // namespace

// Hikari's wordless line in step 8 carries no .file; her numbered lines start at 1_55, following
// 1_54 in serifdata_2_2sp.
COORD_SCENE_MODULE(serifdata_2_2bsp, kScene)
