// 6-4, after the battle: the lead has watched the battle from the back of the stalls and
// comes back; Kaede gives the stage to her and makes the avatar the costume keeper.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_004_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage4Title)),
  // The assistant has run up to Kaede before the avatar is back from the battle.
  /* 2 */ seq(set(kAssistant.on(LEFT), kFadeIn), set(kKaede.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……負けよ。幕が上がったみたいだった", .afterclose = true}, kKaede.at(RIGHT, {.balloon = 3}))),
  /* 4 */ seq(line({.text = "カエデさん、見てください！\n客席のうしろに、あの子が", .afterclose = true},
                   kAssistant.at(LEFT))),
  /* 5 */ seq(unset(kAssistant.on(LEFT))),
  /* 6 */ seq(set(kMe.on(LEFT))),
  /* 7 */ seq(line({.text = "主演の子……来てくれたんですね", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 8 */ seq(line({.text = "バトル、見ててくれたのかな", .afterclose = false}, kMe.at(LEFT, SMILE))),
  /* 9 */ seq(line({.text = "よかった……", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 10 */ seq(line({.text = "あなたのコーデに、光を見つけたみたい", .afterclose = false}, kKaede.at(RIGHT))),
  /* 11 */ seq(line({.text = "影は、光があるから生まれるもの……", .afterclose = true}, kKaede.at(RIGHT, {.balloon = 3}))),
  /* 12 */ seq(unset(kMe.on(LEFT))),
  /* 13 */ seq(set(kAssistant.on(LEFT))),
  /* 14 */ seq(line({.text = "これで初日に、間に合いますね！", .afterclose = true}, kAssistant.at(LEFT))),
  /* 15 */ seq(unset(kAssistant.on(LEFT))),
  /* 16 */ seq(set(kMe.on(LEFT))),
  /* 17 */ seq(line({.text = "あの、わたしはもう\n舞台に立たなくても……？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "ええ。主演は、あの子よ。\nあなたは、初日に客席へ来て", .afterclose = true},
                    kKaede.at(RIGHT))),
  /* 19 */ seq(line({.text = "わたし、初日を見に来ていいんですか！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 20 */ seq(line({.text = "うれしい……いちばん前で応援します！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SMILE, .balloon = 11}))),
  /* 21 */ seq(line({.text = "（ふたつの影の舞台、\nきっと成功するよね）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_4b, kScene)
