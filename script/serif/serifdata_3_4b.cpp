// 3-4, after the battle: the green examiner passes the avatar; Miruru steps in to cheer
// it as itself again, and the examiner bids it not overreach in the trials ahead.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;
using coord::STORY_COMMANDID;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage4Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 6}), kFadeIn)),
  /* 3 */ seq(line({.text = "ふふ、合格よ。それでこそあなただわ", .afterclose = true},
                   kHikari.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 4 */ seq(line({.text = "ありがとうございます、ひかり先輩", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(line({.text = "なんだか、肩の力が\n抜けた気がします", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  // The examiner and Miruru trade places while the balloons stay as they are.
  /* 6 */ seq(cmd(STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = kHikari.on(RIGHT, {.type = 6})})),
  /* 7 */ seq(cmd(STORY_COMMANDID::CHARACTER_SET,
                  {.data = Data{.afterclose = false}, .character = kMiruru.on(RIGHT)})),
  /* 8 */ seq(line({.text = "かっこよかった、${username}！\nいつものあなただったよ！", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SMILE, .balloon = 2}))),
  /* 9 */ seq(line({.text = "えへへ……ありがとう", .afterclose = true},
                   kMe.at(LEFT, SHY1))),
  /* 10 */ seq(unset(kMiruru.on(RIGHT))),
  /* 11 */ seq(cmd(STORY_COMMANDID::CHARACTER_SET,
                   {.data = Data{.afterclose = false}, .character = kHikari.on(RIGHT, {.type = 6})})),
  /* 12 */ seq(line({.text = "今のその顔、あなたに似合っているわ", .afterclose = false},
                    kHikari.as(kStage4RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 13 */ seq(line({.text = "この先の試練でも、\n背伸びはしないことね", .afterclose = true},
                    kHikari.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 14 */ seq(line({.text = "はい、飾らずに進みます！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 15 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_4b, kScene)
