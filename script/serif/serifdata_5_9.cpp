// 5-9, before the battle: Miruru blames herself for the night before; a voice calls,
// Miruru is lost in the fog, and the phantom challenger offers the way to the door for a win.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays a long talk whose right side changes once, from Miruru to Mirage, while the avatar stays
// on the left. A voice comes first in step 14, then step 16 removes Miruru and step 17 fades
// Mirage in. The avatar's cry in step 15 has afterclose false although another speaker is next, so
// her window is still open during the swap; elsewhere false leads straight to another line by the
// same speaker. Steps 3 to 6 show the usual case: three open lines, and a fourth that closes the
// turn.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), bgm("bgm_ch_5"), fadeIn(), mainTitle(kTitle),
              title(kStage9Title)),
  /* 2 */ seq(set(kMe.on(LEFT, SURPRISE), kFadeIn), set(kMiruru.on(RIGHT, SERIOUS), kFadeIn)),
  /* 3 */ seq(line({.text = "ミルル、どうしたの？\nさっきから黙っちゃって", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 4 */ seq(line({.text = "昨日、あの人を見失ったこと、\nまだ気にしてる？", .afterclose = false},
                   kMe.at(LEFT, TROUBLE))),
  /* 5 */ seq(line({.text = "わたしは平気だよ。\nけがもしてないし", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "それより、扉のことを\nもっと調べなきゃ", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 7 */ seq(line({.text = "ごめんね。わたしのせいで\n ${username}を夜の廊下で……", .afterclose = false},
                   kMiruru.at(RIGHT, {.emotion = SAD, .balloon = 7}))),
  /* 8 */ seq(line({.text = "案内役なのに、ちゃんと\n守れなかった", .afterclose = true},
                   kMiruru.at(RIGHT, SAD))),
  /* 9 */ seq(line({.text = "そんなことないよ。\nミルルがいたから走れたんだ", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 10 */ seq(line({.text = "ありがとう……${username}はやさしいね", .afterclose = false},
                    kMiruru.at(RIGHT, SAD))),
  /* 11 */ seq(line({.text = "でも、この先はもっと\n危ないかもしれないの", .afterclose = true},
                    kMiruru.at(RIGHT, SAD))),
  /* 12 */ seq(line({.text = "だったら、なおさら\nふたりで行こう", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 9}))),
  /* 13 */ seq(line({.text = "（ミルル、ずっと\n責任を感じてたんだ……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(line({.text = "見つけたわ。\n扉を探している子ね", .afterclose = true}, {.id = kExtra.id, .name = kUnknownName})),
  /* 15 */ seq(line({.text = "！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 16 */ seq(unset(kMiruru.on(RIGHT))),
  /* 17 */ seq(set(kMirage.on(RIGHT, {.type = 999}), kFadeIn)),
  /* 18 */ seq(line({.text = "はじめまして。\n噂の旅人さんに、会いたかったの", .afterclose = true},
                    kMirage.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .type = 999}))),
  /* 19 */ seq(line({.text = "その声……試練の国で聞いた……！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 20 */ seq(line({.text = "（霧が出てきた……いつの間にか、\nミルルがいない……）", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 21 */ seq(line({.text = "わたしは ${username}。あなたはだれですか？", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 22 */ seq(line({.text = cat<"わたしは", kName37, "。\n扉の行き先を知っているわ">, .afterclose = true},
                    kMirage.at(RIGHT, {.emotion = NORMAL1, .type = 999}))),
  /* 23 */ seq(line({.text = "（扉の行き先……？\nノワールさんの仲間？）", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 24 */ seq(line({.text = "それじゃあ、扉の場所を\n知ってるんですか！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 25 */ seq(line({.text = "まあ、まっすぐな子！\n知りたいなら、勝つことね", .afterclose = false},
                    kMirage.at(RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 999}))),
  /* 26 */ seq(line({.text = cat<kStage9ThemeRow1, "\n", kStage9ThemeRow2>, .afterclose = true},
                    kMirage.at(RIGHT, {.emotion = SERIOUS, .type = 999}))),
  /* 27 */ seq(fadeOut()));
}  // namespace

// The scene passed on here hides a name and then gives it. Step 14 builds its speaker by hand from
// the id of kExtra and kUnknownName, so the voice is labelled unknown, and step 18 gives Mirage
// that same label through as. In step 22 cat puts kName37 into her sentence, and from there she
// speaks through at, without the replacement name. Moving that line would break the order of the
// reveal. Her type 999 is needed in the entrance and in each later line.
COORD_SCENE_MODULE(serifdata_5_9, kScene)
