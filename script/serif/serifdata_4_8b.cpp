// 4-8, after the battle: Mio hands over the piece and the promise; at Miruru's call she
// is gone in a flash.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Mio has to be unset at step 13 before Miruru is set at 14, for two reasons: both stand on RIGHT,
// and at step 10 Mio has just said that nobody else at the academy knows her in frills. Her lines
// keep the label kStage8RivalName throughout, though the avatar calls her by name. Her type is 4
// in each step, the unset included, where only her emotion changes to SURPRISE.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png"), fadeIn(), mainTitle(kTitle), title(kStage8Title), bgm("bgm_ch_4")),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kMio.on(RIGHT, {.type = 4}))),
  /* 3 */ seq(line({.text = "むう……フリル一枚分届かなかった！", .afterclose = true},
                   kMio.as(kStage8RivalName, RIGHT, {.emotion = ANGRY, .type = 4}))),
  /* 4 */ seq(line({.text = "フリルのミオちゃん、\nまるでお人形さんみたいだった", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "お人形さんって……！\nわたし、本気だったのに！", .afterclose = false},
                   kMio.as(kStage8RivalName, RIGHT, {.emotion = ANGRY, .type = 4}))),
  /* 6 */ seq(line({.text = "……はい、お店の奥で見つけたかけら", .afterclose = true},
                   kMio.as(kStage8RivalName, RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 7 */ seq(line({.text = "ありがとう、ミオちゃん", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 8 */ seq(line({.text = "大事にするね", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(line({.text = "それと、このお店のことは\n内緒にしてね", .afterclose = false},
                   kMio.as(kStage8RivalName, RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 10 */ seq(line({.text = "学園の人でフリルのわたしを知ってるのは\nあなただけなんだから", .afterclose = true},
                    kMio.as(kStage8RivalName, RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 11 */ seq(line({.text = "うん。次はここで、フリルでお茶しようね", .afterclose = false},
                    kMe.at(LEFT, NORMAL2))),
  /* 12 */ seq(line({.text = "ひみつ、ちゃんと守るからね", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  // Mio starts at Miruru's call; these two records carry line keys, passed on as they are.
  /* 13 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = kMio.on(RIGHT, {.emotion = SURPRISE, .type = 4})})),
  /* 14 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_SET,
                  {.data = Data{.afterclose = false}, .character = kMiruru.on(RIGHT), .animation = kFadeIn})),
  /* 15 */ seq(line({.text = "おーい！あれ？\n今、だれかと話してなかった？", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 16 */ seq(delay(1)),
  /* 17 */ seq(fadeOut()));
}  // namespace

// Steps 13 and 14 spell out the command id because they also fill in data, with afterclose true
// for the one who leaves and false for the one who comes; the plain set and unset calls used
// elsewhere in these scenes are given only a figure and, at times, an animation. Put back into
// that short form, they would lose those keys.
COORD_SCENE_MODULE(serifdata_4_8b, kScene)
