// 2-5, after the battle: the shadow hands over the piece and keeps up her act, badly,
// until a whistle from the track calls her to practice.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// The backdrop is the council room that serifdata_2_5 changes to in its step 6, not the one it
// opens with, so the two scenes join up; a new picture for the room has to go into both files.
// Rena's lines keep the role name as label and .type 3, even in step 5 where her own manner slips
// out, because the joke needs the label to hold on to the act.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_02.png"), mainTitle(kTitle), title(kStage5Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 3}), kFadeIn)),
  /* 3 */ seq(line({.text = "……納得したわ。\nあなたの覚悟、たしかに見た", .afterclose = true},
                   kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 4 */ seq(line({.text = "かけら、もらってもいい？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "ええ。影の名にかけて……はい！", .afterclose = true},
                   kRena.as(kStage5RoleName, RIGHT, {.emotion = SMILE, .balloon = 5, .type = 3}))),
  /* 6 */ seq(line({.text = "……今の『はい！』、いつものレナちゃんだ", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 7 */ seq(line({.text = cat<"ち、ちがうわ。\n今日は最後まで", kStage5RoleName, "なの">, .afterclose = false},
                   kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 8 */ seq(line({.text = "今日の仕事は、ここまで。\n暗くなる前に帰りなさい", .afterclose = false},
                   kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 9 */ seq(line({.text = "影の忠告は、聞くものよ。\n……ふふっ", .afterclose = true},
                   kRena.as(kStage5RoleName, RIGHT, {.emotion = CONTEMPT, .type = 3}))),
  /* 10 */ seq(line({.text = "（えっ、影の副会長、もしかして\n楽しくなってきてる……！？)", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 8}))),
  /* 11 */ seq(line({.text = "――ピピーッ！", .afterclose = true}, kExtra)),
  /* 12 */ seq(line({.text = "（あっ、陸上部の集合の笛だ……！）", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 13 */ seq(fadeOut()));
}  // namespace

// No one is swapped here: the two characters set in step 2 stay until the closing fade, and the
// whistle in step 11 is a kExtra line that needs no place on stage. The role name inside step 7
// comes from the same constant as the label, so both change together.
COORD_SCENE_MODULE(serifdata_2_5b, kScene)
