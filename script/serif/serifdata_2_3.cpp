// 2-3, before the battle: the keeper who hushes the library is a quiet senior; she keeps
// the third piece in a book and will only battle in a hushed style.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// The script is a constexpr value, so its steps and joined texts are fixed at compile time and
// can't depend on the player. The numbers in front of the steps are plain comments, so adding a
// step means renumbering the rest by hand. Miruru and Shiori share the RIGHT place, which is why
// step 5 takes one off before step 6 puts the other on. Shiori speaks under kUnknownName in steps
// 7 and 9; step 10 gives her name through kName16, and from there at() replaces as(). Moving step
// 10 means switching the lines around it too.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage3Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "次は図書室の番人……\n騒ぐと叱られるんだっけ", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 4 */ seq(line({.text = "うん。わたしは入口で見張ってるね！", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(unset(kMiruru)),
  /* 6 */ seq(set(kShiori.on(RIGHT), kFadeIn)),
  /* 7 */ seq(line({.text = "しーっ。図書室では、お静かに", .afterclose = true}, kShiori.as(kUnknownName, RIGHT, {.balloon = 6}))),
  /* 8 */ seq(line({.text = "（いつの間に……！？　気づかなかった）", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 9 */ seq(line({.text = "あなたが、七不思議を\n調べてまわっている子ね", .afterclose = false},
                   kShiori.as(kUnknownName, RIGHT))),
  /* 10 */ seq(line({.text = cat<"わたしは", kName16, "。図書室の番人よ">, .afterclose = true}, kShiori.at(RIGHT))),
  /* 11 */ seq(line({.text = "番人って……本当にいたんだ", .afterclose = true}, kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 12 */ seq(line({.text = "本は静かに読まれるのを\n待っているもの", .afterclose = false}, kShiori.at(RIGHT))),
  /* 13 */ seq(line({.text = "騒がしい人は、わたしが追い出すの", .afterclose = true}, kShiori.at(RIGHT))),
  /* 14 */ seq(line({.text = "（叱る声の正体は……　この人だ）", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 15 */ seq(line({.text = "あの、わたし、パズルのかけらを\n探しているんです", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 16 */ seq(line({.text = "ここにあるって聞いて……", .afterclose = true}, kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 17 */ seq(line({.text = "かけら……ああ、しおりに\n使っていた、あの石ね", .afterclose = false},
                    kShiori.at(RIGHT))),
  /* 18 */ seq(line({.text = "あれは大切な本に挟んであるわ", .afterclose = false}, kShiori.at(RIGHT))),
  /* 19 */ seq(line({.text = "本ごと貸してもいいわ。でも、\n図書室には図書室の決まりがあるの", .afterclose = true},
                    kShiori.at(RIGHT))),
  /* 20 */ seq(line({.text = "もしかして……バトルですか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 21 */ seq(line({.text = "ええ。ただし、ここは図書室。\n騒がしいコーデは禁止よ", .afterclose = false},
                    kShiori.at(RIGHT))),
  /* 22 */ seq(line({.text = cat<tagged<kStage3Colour, kStage3Phrase>, "で\n静かに勝負よ">, .afterclose = true},
                    kShiori.at(RIGHT))),
  /* 23 */ seq(fadeOut()));
}  // namespace

// Here afterclose is false where the same speaker goes on in the next step and true on the last
// line of a turn: steps 17 to 19 run false, false, true. Splitting or joining lines should keep
// that run. The first argument matches the file's name, while kScene can have the same name in
// each scene file because it sits in an unnamed namespace.
COORD_SCENE_MODULE(serifdata_2_3, kScene)
