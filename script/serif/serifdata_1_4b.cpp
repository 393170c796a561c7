// 1-4, after the battle: Rena loses cheerfully, and the two grow closer.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Runs as a plain dialogue between two characters: the avatar at LEFT and Rena at RIGHT are both
// set in step 2 and stay until the closing fade, so there are no swaps to keep in order. What
// varies is the face and the grouping of lines. In steps 9 to 11 Rena goes through SLEEP, NORMAL1
// and SMILE within one run, with afterclose true just on the last.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage4Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "えーっ、うそでしょ！？", .file = "2_18", .afterclose = true},
                   kRena.at(RIGHT, SURPRISE))),
  /* 4 */ seq(line({.text = "レナちゃんのコーデ、見てると\n元気がわいてきたよ", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "えへへ、ありがと！", .file = "2_19", .afterclose = false},
                   kRena.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = "でも、ゴール前で抜かれた気分～！", .file = "2_20", .afterclose = true},
                   kRena.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = "わたし、すっごくわくわくした", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 8 */ seq(line({.text = "（レナちゃんと、もっと仲良くなれたかな）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(line({.text = "ふう……思いきり動いたら\nなんだかすっきりした！", .file = "2_21", .afterclose = false},
                   kRena.at(RIGHT, SLEEP))),
  /* 10 */ seq(line({.text = "明日もいっしょに遊ぼうね！", .file = "2_22", .afterclose = false},
                    kRena.at(RIGHT, NORMAL1))),
  /* 11 */ seq(line({.text = "次は負けないんだから！", .file = "2_23", .afterclose = true},
                    kRena.at(RIGHT, SMILE))),
  /* 12 */ seq(fadeOut("bg_regular_004_01.png")));
}  // namespace

// Rena's file keys run from 2_18 to 2_23, following on from 2_17 at the end of the scene before
// the battle.
COORD_SCENE_MODULE(serifdata_1_4b, kScene)
