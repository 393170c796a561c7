// 3-10, after the battle: Mio loses and wants another go; the sister passes by, cheering,
// and Mio invites the avatar back to the club room: it is home again.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Lets Mio lose, has the sister look in, and ends on the avatar's homecoming. The right side
// changes hands twice: Mio is unset in step 9 so that the sister can take it in step 10, and step
// 12 removes the sister and brings Mio back together. Mio's remark in step 13 that the sister has
// already run off depends on that exit. Each set, unset and line for Mio gives type 3, so her look
// stays the same across the interruption.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_01.png", kFillerType), fadeIn(), bgm("bgm_start"), mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kMio.on(RIGHT, {.type = 3}))),
  /* 3 */ seq(line({.text = "うう……今日も勝てなかった", .afterclose = false},
                   kMio.at(RIGHT, {.emotion = TROUBLE, .balloon = 8, .type = 3}))),
  /* 4 */ seq(line({.text = "やっぱり${username}は\nすごいなあ", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = TROUBLE, .type = 3}))),
  /* 5 */ seq(line({.text = "ミオちゃんの晴れ着コーデ、\n入学式を思い出したよ", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "ほんと？ありがとう！", .afterclose = false}, kMio.at(RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 7 */ seq(line({.text = "でも、このままじゃ終わらないからね！", .afterclose = true}, kMio.at(RIGHT, {.emotion = ANGRY, .type = 3}))),
  /* 8 */ seq(line({.text = "うん！ミオちゃんの次のコーデ、楽しみ！", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 9 */ seq(unset(kMio.on(RIGHT, {.type = 3}))),
  // The sister looks in on her way past, and is gone again.
  /* 10 */ seq(set(kSister.on(RIGHT, SURPRISE), kFadeIn)),
  /* 11 */ seq(line({.text = "見てたわよ！朝から\nすごいバトルだったわね", .afterclose = true},
                    kSister.at(RIGHT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 12 */ seq(unset(kSister.on(RIGHT)), set(kMio.on(RIGHT, {.type = 3}))),
  /* 13 */ seq(line({.text = "お姉さん、もう走っていったね。\n忙しそう", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 14 */ seq(line({.text = "うん、朝から\n準備があるんだって", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 15 */ seq(line({.text = "ねえ、今日の放課後\n部室に寄っていかない？", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 16 */ seq(line({.text = "うん！アキラくんたちにも会いたいな", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 17 */ seq(line({.text = "えっ、${username}から\nそう言ってくれるなんて！", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SURPRISE, .type = 3}))),
  /* 18 */ seq(line({.text = "ただいま、ミオちゃん", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 19 */ seq(fadeOut()));
}  // namespace

// Step 18 is the point the scene works towards: the avatar tells Mio it is home, the greeting it
// could not give her in 3-10, where it only said it had been far away. It has to stay the last
// line before the fade out.
COORD_SCENE_MODULE(serifdata_3_10b, kScene)
