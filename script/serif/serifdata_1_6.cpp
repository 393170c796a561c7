// 1-6, before the battle: walking home alone, the avatar remembers Miruru's promise;
// back in the dusk, Maya steps out of the shadows and asks for a battle.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Frames a short memory inside the walk home, then turns to the meeting with Maya. Step 7 takes
// the avatar off before step 8 changes the backdrop, so she does not stand in the remembered
// place; steps 10 and 11 restore the first backdrop and then put her back. The music is started
// once, in step 1, and no cue changes it for the memory. The footsteps in step 12 come before Maya
// is set in step 14, which gives the avatar's cry in step 13 its reason.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage6Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（今日はみんな用事があって、\nひとりで帰ることに……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（たまには、こういうのもいいかな）", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(narration({.text = "――ヒュウウ……", .afterclose = true})),
  /* 6 */ seq(line({.text = "……なんだか、さびしくなってきた", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(unset(kMe.on(LEFT))),
  // A memory: the partner's voice over another place.
  /* 8 */ seq(bg("bg_regular_004_05.png", kFadeIn)),
  /* 9 */ seq(line({.text = "ひとりじゃないよ。\nいつでも、そばにいるからね", .afterclose = true},
                   kExtra.as(kName5, RIGHT))),
  /* 10 */ seq(bg("bg_regular_004_03.png", kFadeIn)),
  /* 11 */ seq(set(kMe.on(LEFT))),
  /* 12 */ seq(narration({.text = "――カツン……カツン……", .afterclose = true})),
  /* 13 */ seq(line({.text = "だ、だれ！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 14 */ seq(set({.id = kMaya.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 15 */ seq(line({.text = "ひとりで帰るの？", .afterclose = true},
                    kMaya.as(kUnknownName, RIGHT))),
  /* 16 */ seq(line({.text = "え、あの……あなたは？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 17 */ seq(line({.text = "暗い帰り道は、嫌いじゃないわ", .afterclose = false},
                    kMaya.as(kUnknownName, RIGHT))),
  /* 18 */ seq(line({.text = "静かで、わたしにぴったりだもの", .afterclose = true},
                    kMaya.as(kUnknownName, RIGHT))),
  /* 19 */ seq(line({.text = "ちょっと、わかる気がします……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 20 */ seq(line({.text = "わたしは黒木マヤ。二年生よ", .afterclose = false},
                    kMaya.at(RIGHT))),
  /* 21 */ seq(line({.text = "あなた、研究会の一年生ね", .afterclose = false},
                    kMaya.at(RIGHT))),
  /* 22 */ seq(line({.text = "部室の前で、よく笑ってる子、でしょう？", .afterclose = true},
                    kMaya.at(RIGHT))),
  /* 23 */ seq(line({.text = "み、見られてたんですか！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 24 */ seq(line({.text = "ふふ。ちょうどいいわ", .afterclose = false},
                    kMaya.at(RIGHT))),
  /* 25 */ seq(line({.text = "帰り道のおともに、\n一戦お願いできるかしら", .afterclose = false},
                    kMaya.at(RIGHT))),
  /* 26 */ seq(line({.text = cat<"<", kStage6Colour, ">", kStage6Phrase, "</", kStage6Colour, ">で\n勝負よ">,
                     .afterclose = true},
                    kMaya.at(RIGHT))),
  /* 27 */ seq(fadeOut("bg_regular_004_03.png")));
}  // namespace

// Maya speaks under kUnknownName in steps 15, 17 and 18 and under her own entry from step 20, the
// line in which she says her name. A line moved across that point has to switch between as() and
// at(), or her name would be shown too early or hidden too late.
COORD_SCENE_MODULE(serifdata_1_6, kScene)
