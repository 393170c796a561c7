// 5-3, after the battle: the exchange student owns herself beaten and appoints the avatar
// her guide to the school in Miruru's place.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays a short two-hander as a constant list of steps: the opening cues, one joint entrance,
// seven alternating turns and a fade-out. The avatar holds LEFT and Rena holds RIGHT from step 2
// to the end, so no side has to be cleared midway. Rena keeps type 9 and the kStage3RivalName
// label throughout, though the avatar calls her by her own name in steps 4 and 9.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage3Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kRena.on(RIGHT, {.type = 9}), kFadeIn)),
  /* 3 */ seq(line({.text = "ええっ、うそ！\nこの留学生さまが！？", .afterclose = true},
                   kRena.as(kStage3RivalName, RIGHT, {.emotion = SURPRISE, .balloon = 9, .type = 9}))),
  /* 4 */ seq(line({.text = "レナちゃんのネオンカラーも、\nすごく似合ってたよ", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 3}))),
  /* 5 */ seq(line({.text = "……ふん。まあ、\n今日のところは引いてあげる", .afterclose = false},
                   kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 6 */ seq(line({.text = "その代わり、この学園の\nもっと上まで勝ち上がりなさい", .afterclose = true},
                   kRena.as(kStage3RivalName, RIGHT, {.emotion = SMILE, .type = 9}))),
  /* 7 */ seq(line({.text = "ええっ！？\n来たばかりなのに？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "当然でしょ。\nあなた、わたしに勝ったんだもの", .afterclose = true},
                   kRena.as(kStage3RivalName, RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 9 */ seq(line({.text = "あはは……がんばるね、レナちゃん", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(fadeOut()));
}  // namespace

// The unnamed namespace keeps kScene private to this source, so the same name can be reused by
// other scenes; the first argument is what tells this one apart.
COORD_SCENE_MODULE(serifdata_5_3b, kScene)
