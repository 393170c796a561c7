// 5-6, after the battle: the tennis ace tells the avatar that only the principal can
// let her challenge for the top, and all but catches sight of Miruru.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Builds the talk as a compile-time constant, in which each seq is one numbered step and scene
// takes the steps in playing order. The stage is dressed first, then the avatar is put on the left
// and Hikari on the right, and lines pass between them until the fade. An afterclose of false
// holds a speech open for the same speaker, so steps 5 and 6 run on into step 7, which closes it.
// Hikari needs type 10 in her entrance and again in each line.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), bgm("bgm_ch_5"), fadeIn(), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kHikari.on(RIGHT, {.type = 10}), kFadeIn)),
  /* 3 */ seq(line({.text = "ゲームセット、ね。\nあなた、また腕を上げたわね", .afterclose = true},
                   kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 4 */ seq(line({.text = "……。", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "ねえ、ひとつ教えてあげる", .afterclose = false},
                   kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 6 */ seq(line({.text = "頂点に挑みたいなら、\nまず校長先生に認めてもらうことね", .afterclose = false},
                   kHikari.as(kStage6RivalName, RIGHT, {.emotion = TROUBLE, .type = 10}))),
  /* 7 */ seq(line({.text = "校長室を訪ねてみるといいわ", .afterclose = true},
                   kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 8 */ seq(line({.text = "校長室……\nありがとうございます！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 9 */ seq(line({.text = "？　肩の小さなお友だち、\nここでは隠しておきなさい", .afterclose = true},
                   kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 10}))),
  /* 10 */ seq(line({.text = "（！？　先輩、ミルルに\n気づいてたんだ……）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 11 */ seq(fadeOut()));
}  // namespace

// Passes the finished scene on under the same name as the file. The unnamed namespace keeps kScene
// local, so other scene files can reuse that name without a clash.
COORD_SCENE_MODULE(serifdata_5_6b, kScene)
