// 2-7, before the battle: the piano that plays itself at night is a pianist who cannot
// play before others by day; the piece lies on her music stand.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Stages the night meeting in numbered steps, with the avatar on the left and the pianist on the
// right. Step 3 gives the piano notes to kExtra while only the avatar is on stage, and Kanade is
// set in step 5, ahead of her first line. Steps 6, 8 and 9 speak through as(kUnknownName, ...)
// because she has not introduced herself; step 11 does so by joining kName18 into her line, and
// from there she speaks through at(). afterclose is false where the same speaker goes straight on,
// as in steps 20 to 22, and true where the turn passes or the talk ends, as in step 23.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage7Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "――ポロン……ポロロン……"}, kExtra)),
  /* 4 */ seq(line({.text = "（ピアノの音……？　だれもいないのに）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 5 */ seq(set(kKanade.on(RIGHT), kFadeIn)),
  /* 6 */ seq(line({.text = "……だれ？わたしの演奏をじゃまするのは", .afterclose = true},
                   kKanade.as(kUnknownName, RIGHT, {.balloon = 6}))),
  /* 7 */ seq(line({.text = "（この人が、ピアノを弾いてたんだ）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 7}))),
  /* 8 */ seq(line({.text = "……まあ、いいわ\n", .afterclose = false}, kKanade.as(kUnknownName, RIGHT, {.balloon = 4}))),
  /* 9 */ seq(line({.text = "夜の音楽室に来るなんて、\nあなたも物好きね", .afterclose = true},
                   kKanade.as(kUnknownName, RIGHT))),
  /* 10 */ seq(line({.text = "あの、七不思議を調べていて……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 11 */ seq(line({.text = cat<"わたしは", kName18, "。\nこの音楽室は、夜だけわたしの舞台">, .afterclose = true},
                    kKanade.at(RIGHT))),
  /* 12 */ seq(line({.text = "じゃあ、ひとりでに鳴るピアノって……", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 13 */ seq(line({.text = "ええ、わたしのことでしょうね", .afterclose = true}, kKanade.at(RIGHT))),
  /* 14 */ seq(line({.text = "どうして、夜にだけ弾くんですか？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "昼間は、人前だと指が震えるの", .afterclose = false}, kKanade.at(RIGHT))),
  /* 16 */ seq(line({.text = "でも、夜の音楽室なら\nだれの目も気にならないから", .afterclose = true},
                    kKanade.at(RIGHT))),
  /* 17 */ seq(line({.text = "そうだったんですね……", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 18 */ seq(line({.text = "（わたしも、人前だと\n足がすくむことがあるな）", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 19 */ seq(line({.text = "あの、パズルのかけらを知りませんか？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 20 */ seq(line({.text = "……この子のこと？わたしの音で光るの", .afterclose = false}, kKanade.at(RIGHT))),
  /* 21 */ seq(line({.text = "この子を連れていきたいなら、\n一曲だけつきあって", .afterclose = false}, kKanade.at(RIGHT))),
  /* 22 */ seq(line({.text = "わたしの音に合う装いで、隣に立って", .afterclose = false}, kKanade.at(RIGHT))),
  /* 23 */ seq(line({.text = cat<tagged<kStage7Colour, kStage7Phrase>, "を\nいっしょに奏でましょう">,
                     .afterclose = true},
                    kKanade.at(RIGHT))),
  /* 24 */ seq(fadeOut()));
}  // namespace

// The unnamed namespace gives kScene internal linkage, so the other scene files can use the same
// name without a clash at link time. Its members stay visible in the rest of this file, which is
// why the macro can name kScene unqualified after the closing brace.
COORD_SCENE_MODULE(serifdata_2_7, kScene)
