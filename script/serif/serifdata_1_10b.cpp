// 1-10, after the battle: the head of the academy admits her defeat and leaves the
// avatar to find the way to the door itself.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage10Title),
              bgm("bgm_secret"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRosetta.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "見事ね。わたしの負けだわ", .file = "7_17", .afterclose = true},
                   kRosetta.at(RIGHT))),
  /* 4 */ seq(line({.text = "学園長……ありがとうございます", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "扉への道は、あなた自身で探しなさい", .file = "7_18", .afterclose = false},
                   kRosetta.at(RIGHT))),
  // A pause before her last words: the balloon closes, and the last one stays open.
  /* 6 */ seq(line({.text = "でも、その道は険しいわよ。\n迷ったら、かけらを信じなさい", .file = "7_19", .afterclose = true},
                   kRosetta.at(RIGHT))),
  /* 7 */ seq(line({.text = "あなたの物語は、まだ始まったばかりよ", .file = "7_20", .afterclose = false},
                   kRosetta.at(RIGHT))),
  /* 8 */ seq(fadeOut("bg_regular_007_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_10b, kScene)
