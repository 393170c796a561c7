// 3-9, after the battle: the president owns that the avatar outgrows her school, and
// that she came through the door long ago and chose to stay; the avatar wishes to meet
// her at its own academy someday.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_02.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage9Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kPresident.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "文句なしです。あなたは\nこの学園にふさわしい", .afterclose = false}, kPresident.at(RIGHT, {.balloon = 5}))),
  /* 4 */ seq(line({.text = "いえ……それ以上ですね", .afterclose = true}, kPresident.at(RIGHT))),
  /* 5 */ seq(line({.text = "うれしいです……！ありがとうございます", .afterclose = false}, kMe.at(LEFT, SMILE))),
  /* 6 */ seq(line({.text = "あの、生徒会長さんは\nどうしてここに……？", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 7 */ seq(line({.text = "この国に来たのは、ずいぶん前のこと。\n残ると決めたのは、わたし自身です", .afterclose = true}, kPresident.at(RIGHT))),
  // Breaks off: the answer is left for later.
  /* 8 */ seq(line({.text = "いつか、わたしたちの学園にも\n遊びに来てくださいね", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_9b, kScene)
