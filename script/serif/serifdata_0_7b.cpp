// 0-1, after the battle: Miruru cheers the first win, and Saki, won over, points the
// avatar to its next opponent, Ren.
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_001_01.png", kFillerPos), mainTitle(kTitle), title(kStage1Title),
              set({.id = 5, .pos = RIGHT}, kFadeIn), set({.id = kAvatar, .pos = LEFT}, kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "やったね、${username}！この会場で初勝利だよ！", .file = "5_34", .afterclose = true},
                   {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SMILE})),
  /* 3 */ seq(unset({.id = 5}, kFadeOut)),
  /* 4 */ seq(set({.id = 9, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 5 */ seq(line({.text = "悔しい……！\n初めてなのに、やるじゃない", .afterclose = false},
                   {.id = 9, .pos = RIGHT, .namepos = 2, .name = kName9})),
  /* 6 */ seq(line({.text = "あのコーデ、本当に\n初心者が組んだの？", .afterclose = true},
                   {.id = 9, .pos = RIGHT, .namepos = 2, .name = kName9})),
  /* 7 */ seq(line({.text = "えへへ……夢中で選んでたら\n自然とああなったの", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 8 */ seq(line({.text = "ふうん……センスがあるのね。\n気に入ったわ", .afterclose = false},
                   {.id = 9, .pos = RIGHT, .namepos = 2, .name = kName9})),
  /* 9 */ seq(line({.text = cat<"次は", kName10, "って子と戦うといいわ">, .afterclose = false},
                   {.id = 9, .pos = RIGHT, .namepos = 2, .name = kName9})),
  /* 10 */ seq(line({.text = cat<kName10, "の色使いは、審査員も\nうならせるわ。覚悟しておきなさい">, .afterclose = true},
                    {.id = 9, .pos = RIGHT, .namepos = 2, .name = kName9})),
  /* 11 */ seq(line({.text = "そ、そんな人と戦うの……！？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 12 */ seq(line({.text = "大丈夫、あなたならいけるわ。\nまたバトルしましょうね", .afterclose = true},
                    {.id = 9, .pos = RIGHT, .namepos = 2, .name = kName9})),
  /* 13 */ seq(line({.text = cat<"うん！ありがとう、", kName9, "ちゃん。\nまたね！">, .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 14 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_7b, kScene)
