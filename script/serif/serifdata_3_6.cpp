// 3-6, before the battle: in a hall of mirrors Miruru vanishes, and a girl steps out of
// the glass; she shows the avatar its own fear, and the avatar answers with a challenge.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Miruru is unset at step 7, one step after the avatar misses her, and only then can the girl take
// RIGHT. The girl speaks under kUnknownName at step 9 because she gives her name at step 12; from
// there on her lines use her own entry. Her face is changed through .type, not an emotion: step 28
// sets her again on RIGHT with type 2, without an unset, and step 35 returns her to type 1. Lines
// in between must carry type 2 (steps 29, 31 and 32), and those outside that stretch type 1, or
// the line and the figure on stage disagree.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_003_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage6Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ここは……鏡の部屋？", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "どこを見ても鏡ばっかり！\n迷子になりそう", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "うん。はぐれないように\n気をつけて進もう", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "……あれ？ミルル？", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(unset(kMiruru.on(RIGHT))),
  /* 8 */ seq(set(kMirrorGirl.on(RIGHT, {.type = 1}), kFadeIn)),
  /* 9 */ seq(line({.text = "ミルルなら、鏡の向こうよ", .afterclose = true},
                   kMirrorGirl.as(kUnknownName, RIGHT, {.type = 1}))),
  /* 10 */ seq(line({.text = "えっ……鏡の中から、声が！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 11 */ seq(line({.text = "（鏡の中から、\n女の子が出てきた……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 12 */ seq(line({.text = cat<"わたしは", kStage6RivalName, "。\nこの部屋の主">, .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 13 */ seq(line({.text = "あなたのことは、\n鏡がみんな教えてくれたわ", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 14 */ seq(line({.text = "ミルルを返してください！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 15 */ seq(line({.text = "返すわ。\nあなたがわたしに勝てたらね", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.balloon = 9, .type = 1}))),
  /* 16 */ seq(line({.text = "そんな……ミルルを賭けて勝負なんですか！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 17 */ seq(line({.text = "（この子、なんだか\nわたしに似てる……？）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "（鏡の中の、わたし……？）", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  // She cuts in before the question is finished.
  /* 19 */ seq(line({.text = "あなたは、いったい――", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 20 */ seq(line({.text = "ふふ、知りたい？", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.balloon = 1, .type = 1}))),
  /* 21 */ seq(line({.text = "……はい", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "鏡はね、うつしたものの\n本当の姿を見せるの", .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 23 */ seq(line({.text = "あなたが隠している気持ちもね", .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 24 */ seq(line({.text = "見せてあげる", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 25 */ seq(line({.text = "わたし、何も隠してなんか……", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 26 */ seq(line({.text = "ここまで、ずっと\n勝ち続けてきたあなた", .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 27 */ seq(line({.text = "でも本当は、こわいんでしょう？", .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  // The glass shows the avatar's fear on her.
  /* 28 */ seq(set(kMirrorGirl.on(RIGHT, {.type = 2}))),
  /* 29 */ seq(line({.text = "負けたら、帰れなくなる。\nそう思っているのよね", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.type = 2}))),
  /* 30 */ seq(line({.text = "それは……", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 31 */ seq(line({.text = "ほら、鏡の中のあなたも\nこんなに不安な顔", .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 2}))),
  /* 32 */ seq(line({.text = "これが、あなたの心", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.type = 2}))),
  /* 33 */ seq(line({.text = "ちがう……！", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 34 */ seq(line({.text = "こわいけど、\nそれだけじゃありません！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 35 */ seq(set(kMirrorGirl.on(RIGHT, {.type = 1}))),
  /* 36 */ seq(line({.text = "……へえ", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.balloon = 7, .type = 1}))),
  /* 37 */ seq(line({.text = "（ミルルも、学園のみんなも\nわたしを待ってる）", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 38 */ seq(line({.text = "わたしは、前に進みたいんです。\nだから勝負してください！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 39 */ seq(line({.text = "いいわ。その言葉が\n本物か、うつしてあげる", .afterclose = false},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 40 */ seq(line({.text = cat<tagged<kStage6Colour, kStage6Phrase>, "で\nうつし合いましょう">, .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.type = 1}))),
  /* 41 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_6, kScene)
