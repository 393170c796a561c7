// 6-6, after the battle: the black diva keeps her word, a little grudgingly, and begins
// to wonder about the friend who loves to run.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Step 2 sets both figures at once and nothing unsets them, so the talk needs no stage moves and
// the change in the singer is carried by .emotion: BADMOOD and CONTEMPT while she grudges her
// promise, SLEEP as she begins to confide in steps 10 and 11, LAUGH in steps 16 and 17. She speaks
// as kStage6RivalName to the end, even once she owns both the singing and the running in step 14;
// unlike the traveller of 6-5 she does not go back to a waking name. Her entry and her lines all
// repeat .type = 21.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_003_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn),
              set(kRena.on(RIGHT, {.emotion = CONTEMPT, .type = 21}), kFadeIn)),
  /* 3 */ seq(line({.text = "……歌い負けた、かな。今夜はあなたの夜", .afterclose = true},
                   kRena.as(kStage6RivalName, RIGHT, {.emotion = BADMOOD, .type = 21}))),
  /* 4 */ seq(line({.text = "すごく楽しかった！", .afterclose = false}, kMe.at(LEFT, SMILE))),
  /* 5 */ seq(line({.text = "レナちゃんの歌、\nバトルのあいだもずっと聞こえてた", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "……いいよ。今夜は\nいっしょに歌ってあげる", .afterclose = true},
                   kRena.as(kStage6RivalName, RIGHT, {.emotion = CONTEMPT, .type = 21}))),
  /* 7 */ seq(line({.text = "やった！", .afterclose = true}, kMe.at(LEFT, {.emotion = SMILE, .balloon = 11}))),
  /* 8 */ seq(line({.text = "言っとくけど、歌うのは夜だけだからね", .afterclose = true},
                   kRena.as(kStage6RivalName, RIGHT, {.emotion = BADMOOD, .balloon = 4, .type = 21}))),
  /* 9 */ seq(line({.text = "うん、わかってるよ", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 10 */ seq(line({.text = "……ねえ", .afterclose = false},
                    kRena.as(kStage6RivalName, RIGHT, {.emotion = SLEEP, .type = 21}))),
  /* 11 */ seq(line({.text = "わたしね、走るのも大好きなんだ", .afterclose = false},
                    kRena.as(kStage6RivalName, RIGHT, {.emotion = SLEEP, .type = 21}))),
  /* 12 */ seq(line({.text = "でも、ときどき思うの。\n走るだけじゃ、つまんないかなって", .afterclose = true},
                    kRena.as(kStage6RivalName, RIGHT, {.emotion = BADMOOD, .type = 21}))),
  /* 13 */ seq(line({.text = "走ってるレナちゃん、かっこいいよ", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 14 */ seq(line({.text = "そっか……歌も走るのも、わたしか", .afterclose = true},
                    kRena.as(kStage6RivalName, RIGHT, {.emotion = SLEEP, .type = 21}))),
  /* 15 */ seq(line({.text = "うん。どっちのレナちゃんも、\nわたしは大好きだよ", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 16 */ seq(line({.text = "……ふふっ", .afterclose = false},
                    kRena.as(kStage6RivalName, RIGHT, {.emotion = LAUGH, .type = 21}))),
  /* 17 */ seq(line({.text = "ありがと。あなたの前だと、素直になれる", .afterclose = true},
                    kRena.as(kStage6RivalName, RIGHT, {.emotion = LAUGH, .balloon = 3, .type = 21}))),
  /* 18 */ seq(fadeOut()));
}  // namespace

// Passes on a scene whose turns can be read from .afterclose: steps 10 and 11 are false because
// she is still speaking, and step 12 is true because the avatar answers next. Splitting or joining
// lines means moving that true along.
COORD_SCENE_MODULE(serifdata_6_6b, kScene)
