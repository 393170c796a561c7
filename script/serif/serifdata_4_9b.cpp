// 4-9, after the battle: Rena gives the piece into the avatar's keeping and promises to
// meet again at the academy.
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), bgm("bgm_ch_4"), fadeIn(), mainTitle(kTitle),
              title(kStage9Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 2, .pos = RIGHT, .type = 7})),
  /* 3 */ seq(line({.text = "あちゃー、やられた！\nでも、気持ちいい負けかも！", .afterclose = false},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage9RivalName, .emotion = SMILE, .type = 7})),
  /* 4 */ seq(line({.text = "はい、このかけら。\nしっかり預けたからね", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage9RivalName, .emotion = NORMAL1, .type = 7})),
  /* 5 */ seq(line({.text = "うん、たしかに預かったよ！", .afterclose = true}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 6 */ seq(line({.text = "わたしも、もう少しだけ\nこの浜辺を走ったら帰るね", .afterclose = false},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage9RivalName, .emotion = NORMAL1, .type = 7})),
  /* 7 */ seq(line({.text = "学園で待ってるから！\n約束だよ！", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage9RivalName, .emotion = SMILE, .type = 7})),
  /* 8 */ seq(line({.text = "うん、約束！", .afterclose = true}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_9b, kScene)
