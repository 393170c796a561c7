// 6-2, after the battle: the idol feels she has known the avatar before; while the
// avatar is away she asks Miruru to come with her, and the avatar comes back to find
// them both gone.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Mio stands on both sides in this scene. She is unset from the right in step 8 to make room for
// Miruru, and after the avatar leaves in step 13 she comes back on the left, so her lines in steps
// 15 to 17 and her unset in step 19 all say LEFT. Moving her means changing the side in all of
// these together.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT, {.emotion = CRY, .type = 15}), kFadeIn)),
  /* 3 */ seq(line({.text = "ステージの上で、こんな気持ち……\n初めてです", .afterclose = false},
                   kMio.as(kStage2RivalName, RIGHT, {.emotion = CRY, .type = 15}))),
  /* 4 */ seq(line({.text = "あなたのコーデを見てたら、\n胸があったかくなって", .afterclose = true},
                   kMio.as(kStage2RivalName, RIGHT, {.emotion = NORMAL1, .type = 15}))),
  /* 5 */ seq(line({.text = "すてきなステージだったよ、ミオちゃん", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "ミオ……ちゃん。不思議。そう呼ばれると", .afterclose = false},
                   kMio.as(kStage2RivalName, RIGHT, {.emotion = TROUBLE, .type = 15}))),
  /* 7 */ seq(line({.text = "なんだか、懐かしい気持ちになるんです", .afterclose = true},
                   kMio.as(kStage2RivalName, RIGHT, {.emotion = SMILE, .balloon = 8, .type = 15}))),
  /* 8 */ seq(unset(kMio.on(RIGHT, {.type = 15}))),
  /* 9 */ seq(set(kMiruru.on(RIGHT))),
  /* 10 */ seq(line({.text = "ミオちゃん、少しだけ思い出したのかな……", .afterclose = true}, kMiruru.at(RIGHT, CRY))),
  /* 11 */ seq(line({.text = "そうだといいな。\nわたし、飲み物を買ってくるね", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 12 */ seq(line({.text = "いってらっしゃい！${username}、すぐ戻ってきてね", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SMILE, .balloon = 10}))),
  /* 13 */ seq(unset(kMe.on(LEFT))),
  /* 14 */ seq(set(kMio.on(LEFT, {.type = 15}))),
  /* 15 */ seq(line({.text = "あなた、あの人のお友だちですよね。\n少しいいですか？", .afterclose = false},
                    kMio.as(kStage2RivalName, LEFT, {.emotion = NORMAL1, .type = 15}))),
  /* 16 */ seq(line({.text = "あの人、ずっと前から知ってる気がして", .afterclose = false},
                    kMio.as(kStage2RivalName, LEFT, {.emotion = TROUBLE, .type = 15}))),
  /* 17 */ seq(line({.text = "もっと知りたいんです。\n森まで、いっしょにお散歩しませんか？", .afterclose = true},
                    kMio.as(kStage2RivalName, LEFT, {.emotion = SERIOUS, .type = 15}))),
  /* 18 */ seq(line({.text = "森に手がかりがあるかも。${username}に、メモを残すね", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 19 */ seq(unset(kMio.on(LEFT, {.type = 15})), unset(kMiruru.on(RIGHT))),
  /* 20 */ seq(set(kMe.on(LEFT))),
  /* 21 */ seq(line({.text = cat<"お待たせ、", kName5, "……\nあれ？">, .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 22 */ seq(line({.text = cat<"（『ミオちゃんと出かけるね』って\nメモだけ……", kName5, "、どこへ？）">, .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 23 */ seq(fadeOut()));
}  // namespace

// The avatar is off the stage from step 13 to step 20 and cannot know what was said in between; in
// step 22 she has only the note that Miruru promises in step 18, so those two texts must agree.
// Steps 21 and 22 join kName5 into the sentence with cat at compile time: step 21 becomes the
// greeting, the name, a pause, a line break and a puzzled word. The name is thus spelled in one
// place for the scenes that use it.
COORD_SCENE_MODULE(serifdata_6_2b, kScene)
