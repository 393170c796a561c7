// 5-2, after the battle: the teacher passes the new student and warns her the next
// lesson will be no easier; Miruru, who had to hide all lesson, sulks.
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set({.id = -999, .pos = 1}, kFadeIn), set({.id = 33, .pos = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "……見事な着こなしだったわ", .afterclose = true},
                   {.id = 33, .pos = 2, .namepos = 2, .name = kName33, .balloon = 5})),
  /* 4 */ seq(line({.text = "先生にそう言ってもらえて、うれしいです！", .afterclose = true},
                   {.id = -999, .pos = 1, .namepos = 1, .emotion = 1, .balloon = 10})),
  /* 5 */ seq(line({.text = "合格よ。あなたをこのクラスの\n生徒として認めましょう", .afterclose = false},
                   {.id = 33, .pos = 2, .namepos = 2, .name = kName33})),
  /* 6 */ seq(line({.text = "ただし、次の授業は\nもっときびしくいくわよ", .afterclose = false},
                   {.id = 33, .pos = 2, .namepos = 2, .name = kName33})),
  /* 7 */ seq(line({.text = "それと、次は鐘より先に来なさい", .afterclose = true},
                   {.id = 33, .pos = 2, .namepos = 2, .name = kName33})),
  /* 8 */ seq(unset({.id = 33, .pos = 2})),
  /* 9 */ seq(set({.id = 5, .pos = 2, .namepos = 2, .name = kName5})),
  /* 10 */ seq(line({.text = "${username}ばっかりずるい！\nわたしも授業受けたかった！", .afterclose = true},
                    {.id = 5, .pos = 2, .namepos = 2, .name = kName5, .emotion = 15, .balloon = 7})),
  /* 11 */ seq(line({.text = "ふふ、ミルルが教室にいたら\n大さわぎだよ", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 4})),
  /* 12 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_2b, kScene)
