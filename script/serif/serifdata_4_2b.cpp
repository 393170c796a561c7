// 4-2, after the battle: the new student takes her defeat with the wind at her back
// and promises a rematch.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// The gusts at 5 and 8 are lines given to kExtra as it stands, with no side, face or balloon, so
// both figures keep their places while the sound is written out. Each gust has to come right
// before its answer: the avatar notices the wind at 6 and cries out at 9. Hayate's steps never
// name an emotion; only 3 and 10 add a balloon.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType),
              fadeIn(),
              bgm("bgm_ch_4"),
              mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHayate.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……負けた、か", .afterclose = false},
                   kHayate.at(RIGHT, {.balloon = 1}))),
  /* 4 */ seq(line({.text = "あなたの服、風より速かったな", .afterclose = true},
                   kHayate.at(RIGHT))),
  /* 5 */ seq(line({.text = "――ヒュウゥ……", .afterclose = true},
                   kExtra)),
  /* 6 */ seq(line({.text = "ハヤテさんのまわりだけ、風が……", .afterclose = false},
                   kMe.at(LEFT, SURPRISE))),
  /* 7 */ seq(line({.text = "この風、ハヤテさんの\n味方なんですか？", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 8 */ seq(line({.text = "――ザアァッ……！", .afterclose = true},
                   kExtra)),
  /* 9 */ seq(line({.text = "きゃっ！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 10 */ seq(line({.text = "ふっ。風はだれの味方もしない", .afterclose = false},
                    kHayate.at(RIGHT, {.balloon = 6}))),
  /* 11 */ seq(line({.text = "ただ、前に進む者の\n背中を押すだけだ", .afterclose = false},
                    kHayate.at(RIGHT))),
  /* 12 */ seq(line({.text = "わたしの試練は、ここまでだ。\n先へ行け、ライバル", .afterclose = true},
                    kHayate.at(RIGHT))),
  /* 13 */ seq(line({.text = "はい。次は、向かい風でも負けません！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 14 */ seq(fadeOut()));
}  // namespace

// The scene closes with both figures still set, since no step here unsets anyone. The last fade
// therefore has to stay after the avatar's reply at 13.
COORD_SCENE_MODULE(serifdata_4_2b, kScene)
