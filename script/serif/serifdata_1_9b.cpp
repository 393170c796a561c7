// 1-9, after the battle: Rena, Akira and Hikari come to the winner one by one; the
// academy's representative battle lies ahead.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Runs a queue of visitors through one slot. The avatar holds the left side throughout, while
// Rena, Akira, Hikari, Rena and Hikari take the right in turn. Each change is an unset with
// kFadeOut, then a set with kFadeIn, in separate steps, so the outgoing figure is removed before
// the next one claims the same side. The line before each unset has afterclose true, which ends
// the turn first.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage9Title),
              bgm("bgm_secret"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "やったー！勝っちゃったね！", .file = "2_30", .afterclose = true},
                   kRena.at(RIGHT, SMILE))),
  /* 4 */ seq(unset(kRena, kFadeOut)),
  /* 5 */ seq(set(kAkira.on(RIGHT), kFadeIn)),
  /* 6 */ seq(line({.text = "あーあ、本気でもかなわなかったか", .file = "4_33", .afterclose = false},
                   kAkira.at(RIGHT, SMILE))),
  /* 7 */ seq(line({.text = "キミのコーデ、みんなの想いが\n詰まってた", .file = "4_34", .afterclose = true},
                   kAkira.at(RIGHT, SMILE))),
  /* 8 */ seq(line({.text = "みんなのおかげだよ", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 9 */ seq(unset(kAkira, kFadeOut)),
  /* 10 */ seq(set(kHikari.on(RIGHT), kFadeIn)),
  /* 11 */ seq(line({.text = "おめでとう。よくがんばったわね", .file = "1_19", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 12 */ seq(unset(kHikari, kFadeOut)),
  /* 13 */ seq(set(kRena.on(RIGHT), kFadeIn)),
  /* 14 */ seq(line({.text = "でも、これで終わりじゃ\nないんだよね？", .file = "2_31", .afterclose = false},
                    kRena.at(RIGHT, TROUBLE))),
  /* 15 */ seq(line({.text = "次は、だれと勝負するの？", .file = "2_32", .afterclose = true},
                    kRena.at(RIGHT, NORMAL1))),
  /* 16 */ seq(unset(kRena, kFadeOut)),
  /* 17 */ seq(set(kHikari.on(RIGHT), kFadeIn)),
  /* 18 */ seq(line({.text = "次は学園代表を決める戦いよ。\n気を抜かないことね", .file = "1_20", .afterclose = true},
                    kHikari.at(RIGHT, CONTEMPT))),
  /* 19 */ seq(line({.text = "（学園の代表なんて……\n考えたこともなかった）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 20 */ seq(line({.text = "（ううん、なってみせる。\nみんなといっしょに！）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 21 */ seq(fadeOut("bg_regular_007_01.png")));
}  // namespace

// The .file values in the scene passed on here follow the speaker: 1_ for Hikari, 2_ for Rena, 4_
// for Akira, with the second number rising in order of use, such as 2_30, 2_31, 2_32. The avatar's
// lines leave it out. Giving a line to another speaker without changing its .file would break that
// pattern.
COORD_SCENE_MODULE(serifdata_1_9b, kScene)
