// 4-10, after the battle: Akira owns his defeat and his taste; alone, the
// avatar looks back on the doors behind it and makes up its mind.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Step 6 spells out its CHARACTER_UNSET command because it carries Data with afterclose set to
// true, next to the figure to remove; the plain unset calls of the neighbouring scenes pass just a
// figure and sometimes a fade. It has to come after Akira's last line and before 7, so that the
// avatar's thoughts run with the right side empty. Those thoughts form one run: 7 to 10 keep
// afterclose false and 11 ends it with true, just ahead of the fade.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType),
              fadeIn(),
              bgm("bgm_secret"),
              mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT, {.type = 9}), kFadeIn)),
  /* 3 */ seq(line({.text = "……すごいな。ボクの本気、受け止めてくれた", .afterclose = false},
                   kAkira.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 9}))),
  /* 4 */ seq(line({.text = "ありがとう。ボクも、もう\n自分の『好き』を笑ってごまかさない", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SMILE, .type = 9}))),
  /* 5 */ seq(line({.text = "アキラくんの衣装、\nすごくかわいかった！", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = kAkira.on(RIGHT, {.type = 9})})),
  /* 7 */ seq(line({.text = "（ひみつの扉、試練の扉、決意の扉……）", .afterclose = false},
                   kMe.at(LEFT, SERIOUS))),
  /* 8 */ seq(line({.text = "（たくさんの扉を越えて\nここまで来た）", .afterclose = false},
                   kMe.at(LEFT, SERIOUS))),
  /* 9 */ seq(line({.text = "（そして今、新しい扉が\n目の前にある）", .afterclose = false},
                   kMe.at(LEFT, SERIOUS))),
  /* 10 */ seq(line({.text = "（かけらが、また光ってる）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 11 */ seq(line({.text = "（この扉の向こうへ\n進んでいこう）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 12 */ seq(fadeOut()));
}  // namespace

// The name kScene recurs in the neighbouring scene files without a clash because the unnamed
// namespace keeps it local to this one; the first argument is what tells the modules apart.
COORD_SCENE_MODULE(serifdata_4_10b, kScene)
