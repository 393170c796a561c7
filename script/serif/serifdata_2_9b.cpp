// 2-9, after the battle: Ryou hands the piece over, sleepy Miruru looks in, and Ryou
// comes back to say the avatar's look gave her tomorrow's first song.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Brings Ryou on twice, with a short exchange between the avatar and Miruru in the gap. Step 8
// calls cmd with CHARACTER_UNSET directly because this exit also carries Data with afterclose set,
// where the unset calls elsewhere in the scene pass just a character. Miruru then has the right
// side from step 9 to 12, and Ryou is set there again before she calls out in step 14. Miruru's
// SLEEP emotion goes with a sigh of relief: step 11 says she held her breath while watching, not
// that she is tired.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_003_01.png"), mainTitle(kTitle), title(kStage9Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kRyo.on(RIGHT))),
  /* 3 */ seq(line({.text = "くぅ～～っ、今のコーデ、最高にシビれたぜ！", .afterclose = false},
                   kRyo.at(RIGHT))),
  /* 4 */ seq(line({.text = "……火がついたぜ。このかけらは\nあんたに持っていってもらう", .afterclose = true},
                   kRyo.at(RIGHT))),
  /* 5 */ seq(line({.text = "ほ、本当にいいんですか？", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 6 */ seq(line({.text = "ああ。あとは今夜、言葉を磨くだけさ", .afterclose = true},
                   kRyo.at(RIGHT))),
  /* 7 */ seq(line({.text = "ライブ、がんばってください。\nきっと嵐みたいになります！", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 8 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = kRyo.on(RIGHT)})),
  /* 9 */ seq(set(kMiruru.on(RIGHT))),
  /* 10 */ seq(line({.text = "ふう……ドキドキしたぁ", .afterclose = true},
                    kMiruru.at(RIGHT, SLEEP))),
  /* 11 */ seq(line({.text = "（ミルル、ずっと息を止めて\n見てたみたい）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 12 */ seq(unset(kMiruru.on(RIGHT))),
  /* 13 */ seq(set(kRyo.on(RIGHT))),
  /* 14 */ seq(line({.text = "おーい、待った！ひとつだけ！", .afterclose = false},
                    kRyo.at(RIGHT))),
  /* 15 */ seq(line({.text = "明日の一曲目、あんたのコーデで書けたんだ", .afterclose = true},
                    kRyo.at(RIGHT))),
  /* 16 */ seq(line({.text = "えっ、わたしのコーデが歌に！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 17 */ seq(line({.text = "（わたしのコーデが、だれかの力に……！\n扉まで、あと少しだ）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 18 */ seq(line({.text = "曲の名前は『嵐の前夜』。\n今夜のことは、忘れないぜ　", .afterclose = false},
                    kRyo.at(RIGHT))),
  /* 19 */ seq(line({.text = "じゃあな、夜道に気をつけろよ！", .afterclose = true},
                    kRyo.at(RIGHT, {.balloon = 5}))),
  /* 20 */ seq(fadeOut()));
}  // namespace

// The song title in step 18 means the eve of a storm and picks up Ryou's talk of a storm in 2-9 as
// well as the avatar's wish in step 7. A change to one of these lines should be carried to the
// others.
COORD_SCENE_MODULE(serifdata_2_9b, kScene)
