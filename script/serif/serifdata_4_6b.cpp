// 4-6, after the battle: the avatar has heard what the wood was saying, and Midori
// names it her resolve.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Nobody enters or leaves after step 2, so both sides keep their figure until the fade. Miruru is
// only hinted at in the last line, as the friend who is searching, and is not set. Midori's
// closing words, 7 to 9, form one turn and share one afterclose run.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMidori.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……聞こえたかしら、森の声", .afterclose = true},
                   kMidori.at(RIGHT, {.balloon = 12}))),
  /* 4 */ seq(line({.text = "はい。迷っていても、自分の足で\n扉を選びたいんです", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 5 */ seq(line({.text = "ふふ、森の答えと同じね", .afterclose = true},
                   kMidori.at(RIGHT))),
  /* 6 */ seq(line({.text = "ありがとうございます、ミドリさん", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 7 */ seq(line({.text = "迷ったら、またいらっしゃい", .afterclose = false},
                   kMidori.at(RIGHT))),
  /* 8 */ seq(line({.text = "森はいつでも、あなたの声を\n聞いているから", .afterclose = false},
                   kMidori.at(RIGHT))),
  /* 9 */ seq(line({.text = "さあ、お友だちが\n探しているわよ", .afterclose = true},
                   kMidori.at(RIGHT))),
  /* 10 */ seq(fadeOut()));
}  // namespace

// The avatar's thanks at step 6 spell out Midori's name in the text, so it does not follow kName31
// if that constant is changed.
COORD_SCENE_MODULE(serifdata_4_6b, kScene)
