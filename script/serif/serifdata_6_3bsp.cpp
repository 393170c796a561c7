// 6-SP3, after the battle: Rena takes the lead of the lab, thanks Mio for the push, and
// Akira runs ahead to tell Hikari.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Rena appears on both sides: on the right in steps 2 to 5, then on the left from step 11, where
// she takes the avatar's place to face Mio. Each unset names the side she is on at that moment,
// RIGHT in step 5 and LEFT in step 15. After steps 15 and 16 the stage is empty, Akira speaks
// alone in step 18, and the avatar returns in step 19, before her line in step 20.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp3Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 22}), kFadeIn)),
  /* 3 */ seq(line({.text = "ふう、届かなかった！でも、\n心が決まった！", .file = "2177_2_15", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 22}))),
  /* 4 */ seq(line({.text = "レナちゃん、\nすごく輝いてたよ", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 5 */ seq(unset(kRena.on(RIGHT, {.type = 22}))),
  /* 6 */ seq(set(kMio.on(RIGHT, {.type = 1}))),
  /* 7 */ seq(line({.text = "よかった……\nレナちゃん、笑ってる", .file = "2177_3_7", .afterclose = false},
                   kMio.at(RIGHT, {.emotion = CRY, .type = 1}))),
  /* 8 */ seq(line({.text = "……。", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SHY1, .type = 1}))),
  /* 9 */ seq(line({.text = "えっ、ミオちゃん、泣いてるの？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 10 */ seq(unset(kMe.on(LEFT))),
  /* 11 */ seq(set(kRena.on(LEFT, {.type = 22}))),
  /* 12 */ seq(line({.text = "ミオ、ありがとね。\n迷ってるの、気づいてくれて", .file = "2177_2_16", .afterclose = false},
                    kRena.at(LEFT, {.emotion = NORMAL3, .balloon = 10, .type = 22}))),
  /* 13 */ seq(line({.text = "わたし、リーダーやってみる", .file = "2177_2_17", .afterclose = true},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 22}))),
  /* 14 */ seq(line({.text = "うん！応援してるね", .file = "2177_3_8", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .type = 1}))),
  /* 15 */ seq(unset(kRena.on(LEFT, {.type = 22}))),
  /* 16 */ seq(unset(kMio.on(RIGHT, {.type = 1}))),
  /* 17 */ seq(set(kAkira.on(RIGHT, {.type = 19}))),
  /* 18 */ seq(line({.text = "レナらしいリーダーに\nなりそうだね", .file = "2177_4_8", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 19}))),
  /* 19 */ seq(set(kMe.on(LEFT, NORMAL1))),
  /* 20 */ seq(line({.text = "ひかり先輩にも、\n知らせに行こう！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 6}))),
  /* 21 */ seq(line({.text = "（ひかり先輩、\n喜んでくれるかな）", .afterclose = false},
                    kMe.at(LEFT, SMILE))),
  /* 22 */ seq(line({.text = "（来年のラボも、\nきっとにぎやかだ）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SMILE, .balloon = 10}))),
  /* 23 */ seq(line({.text = "よーし、ひかりのところまで\n全速力だ！", .file = "2177_4_9", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 19}))),
  /* 24 */ seq(fadeOut()));
}  // namespace

// Clips are counted for each speaker, so two names may differ only in the middle: 2177_3_8 is Mio
// in step 14 and 2177_4_8 is Akira in step 18. Step 8 is a silent line and has no clip, though
// Mio's line before it has one; both belong to one turn, so .afterclose is false in step 7 and
// true in step 8.
COORD_SCENE_MODULE(serifdata_6_3bsp, kScene)
