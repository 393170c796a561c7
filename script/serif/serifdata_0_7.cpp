// 0-1, before the battle: the avatar's first day at the hall; Miruru explains the
// battle, and Saki makes the avatar her first opponent.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// Alternates two partners at the right while the avatar stays at the left. Each swap takes two
// steps, an unset and then a set, both without a fade argument, so the place is emptied before the
// other figure takes it. Saki's first call goes through as() with kUnknownName; from step 9, where
// she gives her name, her lines use at() instead. Step 21 leaves the avatar's balloon open across
// the swap in steps 22 and 23, so its answer still stands as Saki comes back to announce the
// theme.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_001_01.png", kFillerPos), mainTitle(kTitle), title(kStage1Title),
              set(kMiruru.on(RIGHT), kFadeIn), set(kMe.on(LEFT, TROUBLE), kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "ここが……コーデバトルの会場？", .afterclose = true},
                   kMe.at(LEFT, TROUBLE))),
  /* 3 */ seq(line({.text = "そうだよ！ほら、みんな\n自分だけの一着で来てるでしょ？", .file = "5_31", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 4 */ seq(unset(kMiruru)),
  /* 5 */ seq(set({.id = kSaki.id, .pos = RIGHT, .namepos = 2})),
  /* 6 */ seq(line({.text = "ちょっと、そこのあなた！", .afterclose = true},
                   kSaki.as(kUnknownName, RIGHT, {.balloon = 6}))),
  /* 7 */ seq(line({.text = "えっ、わたしですか？", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}), {.time = 2})),
  /* 8 */ seq(line({.text = "な、何かご用ですか……？\nここに来たばかりなんです", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 9 */ seq(line({.text = "あたしはサキ。この会場の常連よ", .afterclose = false},
                   kSaki.at(RIGHT))),
  /* 10 */ seq(line({.text = "初めてなら、あたしが\n最初の相手になってあげる！", .afterclose = true},
                    kSaki.at(RIGHT))),
  /* 11 */ seq(unset(kSaki)),
  /* 12 */ seq(set({.id = kMiruru.id, .pos = RIGHT, .namepos = 2})),
  /* 13 */ seq(line({.text = "サキのコーデ、よく見ておいてね！", .file = "5_32", .afterclose = true},
                    kMiruru.at(RIGHT, SMILE))),
  /* 14 */ seq(unset(kMiruru)),
  /* 15 */ seq(set({.id = kSaki.id, .pos = RIGHT, .namepos = 2})),
  /* 16 */ seq(line({.text = "ルールは簡単。お題に合わせて\nコーデを組むだけよ", .afterclose = false},
                    kSaki.at(RIGHT))),
  /* 17 */ seq(line({.text = "審査員の点数が高いほうの勝ち！", .afterclose = true},
                    kSaki.at(RIGHT))),
  /* 18 */ seq(unset(kSaki)),
  /* 19 */ seq(set({.id = kMiruru.id, .pos = RIGHT, .namepos = 2})),
  /* 20 */ seq(line({.text = "${username}なら、きっとできるよ！", .file = "5_33", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 21 */ seq(line({.text = "……うん、やってみる！", .afterclose = false},
                    kMe.at(LEFT, SERIOUS), {.time = 2})),
  /* 22 */ seq(unset(kMiruru)),
  /* 23 */ seq(set({.id = kSaki.id, .pos = RIGHT, .namepos = 2})),
  /* 24 */ seq(line({.text = "いい返事ね。じゃあお題を発表するわ", .afterclose = false},
                    kSaki.at(RIGHT))),
  /* 25 */ seq(line({.text = cat<"<", kStage1Colour, ">", kStage1Phrase, "</", kStage1Colour, ">で\n勝負よ！">,
                     .afterclose = true},
                    kSaki.at(RIGHT))),
  /* 26 */ seq(fadeOut("bg_tutorial_001_01.png")));
}  // namespace

// The scene is a compile-time constant, so the player's name cannot be in it: step 20 carries the
// username placeholder as plain text, to be filled in later. The theme in step 25 is different,
// joined from constants, with one colour constant giving both the opening and the closing tag so
// that they match.
COORD_SCENE_MODULE(serifdata_0_7, kScene)
