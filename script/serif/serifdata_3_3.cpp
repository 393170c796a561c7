// 3-3, before the battle: the parade reaches the street, and its loud leader stops the
// avatar in its path; Miruru peeks in between, and the leader names the theme for the
// march.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// The avatar holds the left throughout, while Miruru and the leader take turns on the right. Each
// exchange is a pair of steps, unset and then set: 9 and 10, 13 and 14, 16 and 17, 26 and 27, 29
// and 30. The halves of a pair belong together, and a line for either of them must fall inside
// that character's own stretch. The leader gets kFadeIn in step 10 only, on his first entrance.
// The noise in step 6 comes from kExtra, which has no side, so it can sound before he is set. His
// lines choose a balloon at most, never an emotion or type.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_002_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage3Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "アキラくんは、団長が\n待ってるって言ってたけど……", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "団長って、パレードで\nいちばんえらい人かな？", .afterclose = true},
                   kMiruru.at(RIGHT, TROUBLE))),
  /* 5 */ seq(line({.text = "どんな人なんだろう……", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "――ドンドン、パフパフー！"}, kExtra)),
  /* 7 */ seq(line({.text = "わっ、パレードが来た！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "先頭で旗を持ってる人、\nきっと団長だよ！", .afterclose = true},
                   kMiruru.at(RIGHT, SMILE))),
  /* 9 */ seq(unset(kMiruru.on(RIGHT))),
  /* 10 */ seq(set(kParadeLeader.on(RIGHT), kFadeIn)),
  /* 11 */ seq(line({.text = "止まれーっ！\n行進の前を横切るのはだれだ！", .afterclose = true},
                    kParadeLeader.at(RIGHT, {.balloon = 5}))),
  /* 12 */ seq(line({.text = "ご、ごめんなさい！", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 13 */ seq(unset(kParadeLeader.on(RIGHT))),
  /* 14 */ seq(set(kMiruru.on(RIGHT))),
  /* 15 */ seq(line({.text = "あわわ……怒らせちゃったかも", .afterclose = true},
                    kMiruru.at(RIGHT, TROUBLE))),
  /* 16 */ seq(unset(kMiruru.on(RIGHT))),
  /* 17 */ seq(set(kParadeLeader.on(RIGHT))),
  /* 18 */ seq(line({.text = "む？おまえ、見かけない顔だな", .afterclose = false},
                    kParadeLeader.at(RIGHT))),
  /* 19 */ seq(line({.text = "さては、騎士どのが\n話していた旅人か！", .afterclose = true},
                    kParadeLeader.at(RIGHT, {.balloon = 11}))),
  /* 20 */ seq(line({.text = "はい。試練を受けに来ました", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "（旗より声のほうが目立ってる……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "よろしい！このパレードは、\n試練の国の名物だ", .afterclose = false},
                    kParadeLeader.at(RIGHT))),
  /* 23 */ seq(line({.text = "国中をめぐって、\nみんなを笑顔にする", .afterclose = false},
                    kParadeLeader.at(RIGHT))),
  /* 24 */ seq(line({.text = "だが、ただ歩くだけの者は\nこの列には入れん！", .afterclose = true},
                    kParadeLeader.at(RIGHT))),
  /* 25 */ seq(line({.text = "じゃあ、どうすれば列に加われるんですか！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 26 */ seq(unset(kParadeLeader.on(RIGHT))),
  /* 27 */ seq(set(kMiruru.on(RIGHT))),
  /* 28 */ seq(line({.text = "${username}、気をつけて。あの人、本気みたい", .afterclose = true},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 29 */ seq(unset(kMiruru.on(RIGHT))),
  /* 30 */ seq(set(kParadeLeader.on(RIGHT))),
  /* 31 */ seq(line({.text = "さあ、準備はいいか！", .afterclose = true},
                    kParadeLeader.at(RIGHT))),
  /* 32 */ seq(line({.text = "はい！いつでもどうぞ！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 33 */ seq(line({.text = "はっはっは！威勢がいいな！", .afterclose = false},
                    kParadeLeader.at(RIGHT, {.balloon = 11}))),
  /* 34 */ seq(line({.text = "見よ、この団旗を！\n行進の先頭に立つ者の証だ", .afterclose = false},
                    kParadeLeader.at(RIGHT))),
  /* 35 */ seq(line({.text = "この旗のもとで、\nおまえの輝きを見せてみろ", .afterclose = true},
                    kParadeLeader.at(RIGHT, {.balloon = 3}))),
  /* 36 */ seq(line({.text = "（旗が、風に鳴ってる……！）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 37 */ seq(line({.text = "衣装は、行進の心臓だ", .afterclose = false},
                    kParadeLeader.at(RIGHT))),
  /* 38 */ seq(line({.text = "見る者の胸が躍らなければ\n意味がない！", .afterclose = true},
                    kParadeLeader.at(RIGHT))),
  /* 39 */ seq(line({.text = "（みんなが笑顔になる服……\nそれなら、考えたことがある）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 40 */ seq(line({.text = "団員たち、旗を掲げよ！", .afterclose = false},
                    kParadeLeader.at(RIGHT))),
  /* 41 */ seq(line({.text = cat<tagged<kStage3Colour, kStage3Phrase>, "で行進するのだ！">, .afterclose = true},
                    kParadeLeader.at(RIGHT, {.balloon = 5}))),
  /* 42 */ seq(fadeOut()));
}  // namespace

// The ${username} in step 28 means nothing to C++ and stays in the string exactly as typed, so its
// spelling has to be kept for whatever fills it in later. Step 41 is different: cat and tagged put
// kStage3Colour and kStage3Phrase into the line while compiling, so the theme is edited in those
// constants. The fields in braces are designated initializers, which C++ accepts only in the order
// the struct declares them; a new line should keep text before afterclose, and emotion before
// balloon.
COORD_SCENE_MODULE(serifdata_3_3, kScene)
