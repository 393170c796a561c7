// 2-6, after the battle: the masked girl gives herself away with one word, leaves the
// piece and flees; the avatar wonders what the senior is hiding.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Both characters are set within step 1, along with the backdrop and titles, and fadeIn() is
// listed last, so the scene opens with the two already facing each other; the scenes before this
// one bring them in during step 2. Hikari keeps the role name and .type 3 on her lines even once
// step 5 tells her that the mask has slipped.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage6Title),
              set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 3}), kFadeIn), bgm("bgm_ch_2"),
              fadeIn()),
  /* 2 */ seq(line({.text = "くっ……まさか、また\nあなたに負けるなんて", .afterclose = false},
                   kHikari.as(kStage6RoleName, RIGHT, {.emotion = ANGRY, .balloon = 7, .type = 3}))),
  /* 3 */ seq(line({.text = "この仮面、前がよく見えないのよ", .afterclose = false},
                   kHikari.as(kStage6RoleName, RIGHT, {.emotion = BADMOOD, .type = 3}))),
  /* 4 */ seq(line({.text = "……い、今のは独り言よ！\n仮面が曇っていただけなの！", .afterclose = true},
                   kHikari.as(kStage6RoleName, RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 3}))),
  /* 5 */ seq(line({.text = "先輩……仮面、\nずれてますよ？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 6 */ seq(line({.text = "そ、それは……その……", .afterclose = false},
                   kHikari.as(kStage6RoleName, RIGHT, {.emotion = TROUBLE, .balloon = 10, .type = 3}))),
  /* 7 */ seq(line({.text = "かけらは置いていくわ！\n次は、仮面なしで勝つんだから！", .afterclose = true},
                   kHikari.as(kStage6RoleName, RIGHT, {.emotion = ANGRY, .type = 3}))),
  /* 8 */ seq(line({.text = "――タタタタッ！"}, kHikari.on(RIGHT, {.type = 3})), unset(kHikari)),
  /* 9 */ seq(line({.text = "……かけら、ちゃんと置いてってくれた", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = "仮面のわけ、いつか話してくれるかな", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 11 */ seq(fadeOut()));
}  // namespace

// Step 8 pairs the running sound with Hikari's unset, and nobody takes RIGHT after her, so steps 9
// and 10 are the avatar thinking aloud alone. Their afterclose goes false, then true, as one turn
// in two parts.
COORD_SCENE_MODULE(serifdata_2_6b, kScene)
