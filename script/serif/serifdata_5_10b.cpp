// 5-10, after the battle: Rena hands over her post, Hikari gives the avatar this door's
// last piece, and the door opens onto a place the avatar knows.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// The scene plays in two places. Steps 1 to 16 use the background and music of step 1; step 16
// then takes both characters off and fades out, naming the same image as step 1, before step 17
// puts in the new background and fades in. With the background changed ahead of that fade-out, the
// switch would no longer be covered by it. Because step 16 removed the avatar, step 19 has to set
// the avatar again before the closing lines. On the right, Rena leaves in step 10 with the type 10
// she was set with, and only then does Hikari enter in 11.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType), bgm("bgm_secret"), fadeIn(), mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 10}), kFadeIn)),
  /* 3 */ seq(line({.text = "勝負、ついたね", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 4 */ seq(line({.text = "うん。わたしのサファイア、\nあと少し届かなかったな", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 10}))),
  /* 5 */ seq(line({.text = "レナちゃんも、\nすごくきれいだった", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "ありがと。さあ、\n扉の前へ進んで", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 7 */ seq(line({.text = "番人の役目は、\nこれで終わりなの？", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 8 */ seq(line({.text = "そう。あとはひかりに任せるね", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 9 */ seq(line({.text = "うん。またいっしょにコーデしようね", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 10 */ seq(unset(kRena.on(RIGHT, {.type = 10}))),
  /* 11 */ seq(set(kHikari.on(RIGHT), kFadeIn)),
  /* 12 */ seq(line({.text = "おめでとう。これを受け取りなさい", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 13 */ seq(line({.text = "？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 14 */ seq(line({.text = "頂点に立ったあなたへ。\nこのかけらで、扉は開くわ", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 15 */ seq(line({.text = "ありがとうございます、\nひかり先輩。扉、開けてきます！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 11}))),
  /* 16 */ seq(unset(kMe.on(LEFT)), unset(kHikari.on(RIGHT)), fadeOut("bg_regular_007_01.png")),
  /* 17 */ seq(bg("bg_regular_001_03.png"), fadeIn()),
  /* 18 */ seq(bgm("bgm_start"), narration({.text = "――ギイィィ……", .afterclose = true})),
  /* 19 */ seq(set(kMe.on(LEFT))),
  /* 20 */ seq(line({.text = "（扉の向こうは……\nいつもの学園？）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "（でも、ちがう。\n隣に、ミルルがいない）", .afterclose = false},
                    kMe.at(LEFT, NORMAL2))),
  /* 22 */ seq(line({.text = "ミルル、どこにいるの？", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 23 */ seq(line({.text = "（扉が開いたって、\nミルルに早く知らせなきゃ）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 24 */ seq(line({.text = "よし、探しに行こう！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 25 */ seq(line({.text = "ミルル、ひとりで泣いてないといいな", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(fadeOut()));
}  // namespace

// Steps 20 to 25 above form one unbroken turn: five lines with afterclose false, then true on the
// last, so a line added at the end takes over the true. Miruru is talked about there but has no
// set, and giving her one would contradict step 21, where the avatar notices that she is not
// there. The door's sound in step 18 is a narration, which names no character.
COORD_SCENE_MODULE(serifdata_5_10b, kScene)
