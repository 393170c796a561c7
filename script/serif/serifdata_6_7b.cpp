// 6-7, after the battle: the messenger of light owns the avatar's light and points it
// to the far end of the town, warning of the moon's shadow on the way.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// A plain exchange between two figures who both enter in step 2 and stay until the fadeOut. The
// warning is left open on purpose: the avatar guesses at Noir in step 9, and step 10 neither
// confirms nor denies it. The answer comes in 6-8, where Noir sends a pupil who gives her name as
// 月影シオン, so a rewrite of step 10 must not settle the question early.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType),
              fadeIn(),
              bgm("bgm_ch_6"),
              mainTitle(kTitle),
              title(kStage7Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 20}), kFadeIn)),
  /* 3 */ seq(line({.text = "……まぶしいくらいの光。\n羽たちが、あなたを選んだわ", .afterclose = true},
                   kHikari.as(kStage7RivalName, RIGHT, {.emotion = SURPRISE, .type = 20}))),
  /* 4 */ seq(line({.text = "ありがとうございます。\n先輩の光に、負けたくなかったんです", .afterclose = false},
                   kMe.at(LEFT, SMILE))),
  /* 5 */ seq(line({.text = "扉のこと、教えてもらえますか？", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "はばたきの扉は、この街の\nいちばん奥にあるわ", .afterclose = true},
                   kHikari.as(kStage7RivalName, RIGHT, {.emotion = NORMAL1, .type = 20}))),
  /* 7 */ seq(line({.text = "そこに、最後の扉が……", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 8 */ seq(line({.text = "でも、覚えておいて。\n月の影が、あなたを引きとめに来るわ", .afterclose = true},
                   kHikari.as(kStage7RivalName, RIGHT, {.emotion = TROUBLE, .balloon = 6, .type = 20}))),
  /* 9 */ seq(line({.text = "月の影……？ノワールさんのことですか？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 10 */ seq(line({.text = "それは、あなた自身の目で\n確かめなさい", .afterclose = true},
                    kHikari.as(kStage7RivalName, RIGHT, {.emotion = SLEEP, .type = 20}))),
  /* 11 */ seq(line({.text = "はい。先輩、また学園で！", .afterclose = true},
                    kMe.at(LEFT, SMILE))),
  /* 12 */ seq(fadeOut()));
}  // namespace

// In the scene passed on here only step 4 has .afterclose = false, since the avatar goes straight
// on to ask about the door in step 5; the other lines each end a turn.
COORD_SCENE_MODULE(serifdata_6_7b, kScene)
