// 3-1, after the battle: the black-clad judge passes the avatar and still denies being
// Rena; she is gone with the parade's fanfare, and Miruru is back to lead the way on.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;
using coord::STORY_COMMANDID;

// Gives the judge's verdict, sends her off and brings Miruru back. The music is bgm_parade from
// the start, the track that 3-1 last switched to, so the two parts join across the battle. She
// still speaks through as(kStage1RivalName, ...) with type 5, which keeps the question in step 5
// open. Steps 8 and 10 call cmd directly because they pass Data with afterclose set along with the
// character, and step 10 adds the fade-in as its animation.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage1Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 5}), kFadeIn)),
  /* 3 */ seq(line({.text = "……ふうん。審査は合格よ", .afterclose = false},
                   kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 4 */ seq(line({.text = "あなたの黒は、ただ暗い\nだけの色じゃなかった", .afterclose = true},
                   kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 5 */ seq(line({.text = "あの……あなたは本当に\nレナちゃんじゃないんですか？", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "言ったでしょう？わたしは審査員よ", .afterclose = false},
                   kRena.as(kStage1RivalName, RIGHT, {.emotion = CONTEMPT, .type = 5}))),
  /* 7 */ seq(line({.text = "次の試練は、そう甘くは\nいかないわ。せいぜい励みなさい", .afterclose = true},
                   kRena.as(kStage1RivalName, RIGHT, {.emotion = CONTEMPT, .type = 5}))),
  // She leaves with her own turn closed, before the fanfare.
  /* 8 */ seq(cmd(STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = Chara{.id = kRena.id, .type = 5}})),
  /* 9 */ seq(narration({.text = "――パッパカパーン！"})),
  /* 10 */ seq(cmd(STORY_COMMANDID::CHARACTER_SET,
                   {.data = Data{.afterclose = true}, .character = kMiruru.on(RIGHT), .animation = kFadeIn})),
  /* 11 */ seq(line({.text = "ミルル！どこに行ってたの？", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 12 */ seq(line({.text = "ごめんね。審査員の前には、\nわたしは出られないの", .afterclose = true},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 13 */ seq(line({.text = "そっか……でも、\nちゃんと勝てたよ！", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 14 */ seq(line({.text = "（それにしても、あの人……\n本当にレナちゃんに似てた）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 15 */ seq(line({.text = "パレードの音が呼んでるよ。\n次の試練へ行こう！", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 16 */ seq(fadeOut()));
}  // namespace

// Miruru must not be set before the judge is gone: in step 12 she explains that she cannot appear
// in front of a judge, which also accounts for her leaving in 3-1 just before the judge came on.
// Any new step that puts the two on stage together would contradict that line.
COORD_SCENE_MODULE(serifdata_3_1b, kScene)
