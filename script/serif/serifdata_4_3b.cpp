// 4-3, after the battle: the masked lady loses her mask for a moment and keeps to
// her part all the same.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// The whole dialogue is one compile-time value, so anything put in a step must be a constant
// expression or the build stops. The avatar holds LEFT from step 2 to the end, while RIGHT is
// shared: Hikari leaves at step 7 before Miruru is set at 8, and Miruru leaves at 10 before Hikari
// returns at 11. Keep each unset ahead of the next set, or two figures are given the same side.
// Hikari's lines go through as() with kStage3RivalName, so her label stays the masked role even
// after Miruru says her real name in step 9.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), mainTitle(kTitle), title(kStage3Title), bgm("bgm_ch_4")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 8}), kFadeIn)),
  /* 3 */ seq(line({.text = "くっ……薔薇の誇りが、\nこんなところで……", .afterclose = false},
                   kHikari.as(kStage3RivalName, RIGHT, {.emotion = BADMOOD, .balloon = 7, .type = 8}))),
  /* 4 */ seq(line({.text = "でも、いい勝負だったわ！\nふふん、さすがね！", .afterclose = true},
                   kHikari.as(kStage3RivalName, RIGHT, {.emotion = LAUGH, .type = 8}))),
  /* 5 */ seq(line({.text = "真紅のドレス、すごくすてきでした！", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "（赤い薔薇、先輩にぴったりだった）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 8}))),
  /* 7 */ seq(unset(kHikari.on(RIGHT, {.type = 8}))),
  /* 8 */ seq(set(kMiruru.on(RIGHT, BADMOOD), kFadeIn)),
  /* 9 */ seq(line({.text = "${username}、ひかり先輩ってば\n最後まで役のままだね", .afterclose = true},
                   kMiruru.at(RIGHT, BADMOOD))),
  /* 10 */ seq(unset(kMiruru.on(RIGHT))),
  /* 11 */ seq(set(kHikari.on(RIGHT, {.type = 8}))),
  /* 12 */ seq(line({.text = "ふふっ、わたしの舞台はまだ終わらないわ！", .afterclose = true},
                    kHikari.as(kStage3RivalName, RIGHT, {.emotion = LAUGH, .type = 8}))),
  /* 13 */ seq(line({.text = "――カランッ……", .afterclose = true},
                    kExtra)),
  /* 14 */ seq(line({.text = "あっ！薔薇のブローチが……！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 15 */ seq(line({.text = "ふふふっ、ブローチが落ちても\n薔薇の誇りは落ちないわ！", .afterclose = true},
                    kHikari.as(kStage3RivalName, RIGHT, {.emotion = LAUGH, .type = 8}))),
  /* 16 */ seq(line({.text = "（先輩、ブローチより輝いてる）", .afterclose = false},
                    kMe.at(LEFT, SHY1))),
  /* 17 */ seq(line({.text = "は、はい！誇り、ちゃんと見てました！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 18 */ seq(line({.text = "よろしい！", .afterclose = false},
                    kHikari.as(kStage3RivalName, RIGHT, {.emotion = LAUGH, .balloon = 2, .type = 8}))),
  /* 19 */ seq(line({.text = "また会いましょう、\n決意の扉をくぐりし者よ！", .afterclose = true},
                    kHikari.as(kStage3RivalName, RIGHT, {.emotion = LAUGH, .type = 8}))),
  /* 20 */ seq(line({.text = "――ファサッ……"},
                    kExtra)),
  /* 21 */ seq(unset(kHikari.on(RIGHT, {.type = 8}))),
  /* 22 */ seq(line({.text = "……去り際まで、お嬢さまだった", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 6}))),
  /* 23 */ seq(set(kMiruru.on(RIGHT))),
  /* 24 */ seq(line({.text = "もう、ひやひやしたよ……", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = FEAR, .balloon = 12}))),
  /* 25 */ seq(fadeOut()));
}  // namespace

// kScene lives in an unnamed namespace, which lets each scene file reuse that name without a clash
// at link time; it also means this line has to stay in the same file, below the definition. The
// module name is the file name without its extension. Step 20 leaves afterclose out, so that one
// line takes whatever default the field has, unlike the other lines, which spell it out.
COORD_SCENE_MODULE(serifdata_4_3b, kScene)
