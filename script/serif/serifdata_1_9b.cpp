// 1-9, after the battle: Rena, Akira and Hikari come to the winner one by one; the
// academy's representative battle lies ahead.
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage9Title),
              bgm("bgm_secret"), fadeIn()),
  /* 2 */ seq(set({.id = -999, .pos = 1}, kFadeIn), set({.id = 2, .pos = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "やったー！勝っちゃったね！", .file = "2_30", .afterclose = true},
                   {.id = 2, .pos = 2, .namepos = 2, .name = kName2, .emotion = 4})),
  /* 4 */ seq(unset({.id = 2}, kFadeOut)),
  /* 5 */ seq(set({.id = 4, .pos = 2}, kFadeIn)),
  /* 6 */ seq(line({.text = "あーあ、本気でもかなわなかったか", .file = "4_33", .afterclose = false},
                   {.id = 4, .pos = 2, .namepos = 2, .name = kName4, .emotion = 4})),
  /* 7 */ seq(line({.text = "キミのコーデ、みんなの想いが\n詰まってた", .file = "4_34", .afterclose = true},
                   {.id = 4, .pos = 2, .namepos = 2, .name = kName4, .emotion = 4})),
  /* 8 */ seq(line({.text = "みんなのおかげだよ", .afterclose = true},
                   {.id = -999, .pos = 1, .namepos = 1, .emotion = 2})),
  /* 9 */ seq(unset({.id = 4}, kFadeOut)),
  /* 10 */ seq(set({.id = 1, .pos = 2}, kFadeIn)),
  /* 11 */ seq(line({.text = "おめでとう。よくがんばったわね", .file = "1_19", .afterclose = true},
                    {.id = 1, .pos = 2, .namepos = 2, .name = kName1, .emotion = 1})),
  /* 12 */ seq(unset({.id = 1}, kFadeOut)),
  /* 13 */ seq(set({.id = 2, .pos = 2}, kFadeIn)),
  /* 14 */ seq(line({.text = "でも、これで終わりじゃ\nないんだよね？", .file = "2_31", .afterclose = false},
                    {.id = 2, .pos = 2, .namepos = 2, .name = kName2, .emotion = 6})),
  /* 15 */ seq(line({.text = "次は、もっと大きな勝負なんでしょ？", .file = "2_32", .afterclose = true},
                    {.id = 2, .pos = 2, .namepos = 2, .name = kName2, .emotion = 1})),
  /* 16 */ seq(unset({.id = 2}, kFadeOut)),
  /* 17 */ seq(set({.id = 1, .pos = 2}, kFadeIn)),
  /* 18 */ seq(line({.text = "次は学園代表を決める戦いよ。\n気を抜かないことね", .file = "1_20", .afterclose = true},
                    {.id = 1, .pos = 2, .namepos = 2, .name = kName1, .emotion = 16})),
  /* 19 */ seq(line({.text = "（学園の代表なんて……\nわたしに、なれるのかな）", .afterclose = false},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 1})),
  /* 20 */ seq(line({.text = "（ううん、なってみせる。\nみんなといっしょに！）", .afterclose = true},
                    {.id = -999, .pos = 1, .namepos = 1, .emotion = 1})),
  /* 21 */ seq(fadeOut("bg_regular_007_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_9b, kScene)
