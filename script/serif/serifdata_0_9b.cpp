// 0-3, after the battle: Zero passes the avatar, Miruru celebrates leaving the hall,
// and Zero leaves a hint that they will meet again "as I really am".
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// Plays the talk after the battle with the avatar fixed on the left while Akira and Miruru take
// turns on the right. No step takes the avatar off, so its set in step 1 serves the whole scene.
// Each swap is an unset followed by a set: Akira out in 4 and Miruru in at 5, then back in 7 and
// 8, and the same again in 12 and 13, 15 and 16. Keep that order, or two figures would be given
// the same side. Balloons stay open only in 9 and 10, and 11 closes the run before Akira leaves.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_003_01.png", kFillerPos), mainTitle(kTitle), title(kStage3Title),
              set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT, {.type = 2}), kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "……負けたわ。\n思っていた以上ね", .afterclose = true},
                   kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 3 */ seq(line({.text = "やった……勝てたんだ！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 5}))),
  // The avatar is on stage already: this only changes its look.
  /* 4 */ seq(set(kMe.on(LEFT, NORMAL1)), unset(kAkira.on(RIGHT, {.type = 2}), kFadeOut)),
  /* 5 */ seq(set({.id = kMiruru.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 6 */ seq(line({.text = "すごいよ！これで会場は卒業だね！", .file = "5_37", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SMILE, .balloon = 11}))),
  /* 7 */ seq(unset(kMiruru, kFadeOut)),
  /* 8 */ seq(set({.id = kAkira.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 9 */ seq(line({.text = "文句なしの合格よ。おめでとう", .afterclose = false},
                   kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 10 */ seq(line({.text = "……ふふ、これから先も\nあなたの名前を聞きそうね", .afterclose = false},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SLEEP, .type = 2}))),
  /* 11 */ seq(line({.text = "また会いましょう。\n今度は、本当の姿でね", .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 12 */ seq(unset(kAkira.on(RIGHT, {.type = 2}), kFadeOut)),
  /* 13 */ seq(set({.id = kMiruru.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 14 */ seq(line({.text = "今の、どういう意味だろう……？", .file = "5_38", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 15 */ seq(unset(kMiruru, kFadeOut)),
  /* 16 */ seq(set({.id = kAkira.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 17 */ seq(line({.text = "ふふ、それはひみつ。\nあなたなら、すぐにわかるわ", .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 18 */ seq(line({.text = cat<kName4Disguised, "さん……ありがとうございました！">, .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 19 */ seq(line({.text = "お礼はまだ早いわ。\n本番は、これからよ", .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 20 */ seq(fadeOut()));
}  // namespace

// Nothing in kScene relies on how the scene before the battle ended: step 1 names the background,
// titles, music and cast again. The two share kTitle and kStage3Title, so a change to either
// constant reaches both. Miruru's ids 5_37 and 5_38 follow on from 5_36 there.
COORD_SCENE_MODULE(serifdata_0_9b, kScene)
