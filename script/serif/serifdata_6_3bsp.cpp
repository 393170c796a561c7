// 6-SP3, after the battle: Rena takes the lead of the lab, thanks Mio for the push, and
// Akira runs ahead to tell Hikari.
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp3Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 22}, kFadeIn)),
  /* 3 */ seq(line({.text = "あーあ、負けた！\nでも、心が決まった！", .file = "2177_2_15", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SMILE, .type = 22})),
  /* 4 */ seq(line({.text = "レナちゃん、\nすごく輝いてたよ", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 5 */ seq(unset({.id = 2, .pos = RIGHT, .type = 22})),
  /* 6 */ seq(set({.id = 3, .pos = RIGHT, .type = 1})),
  /* 7 */ seq(line({.text = "よかった……\nレナちゃん、笑ってる", .file = "2177_3_7", .afterclose = false},
                   {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = CRY, .type = 1})),
  /* 8 */ seq(line({.text = "……。", .afterclose = true},
                   {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = SHY1, .type = 1})),
  /* 9 */ seq(line({.text = "えっ、ミオちゃん、泣いてるの？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 6})),
  /* 10 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 11 */ seq(set({.id = 2, .pos = LEFT, .type = 22})),
  /* 12 */ seq(line({.text = "ミオ、ありがとね。\n迷ってるの、気づいてくれて", .file = "2177_2_16", .afterclose = false},
                    {.id = 2, .pos = LEFT, .namepos = 1, .name = kName2, .emotion = NORMAL3, .balloon = 10, .type = 22})),
  /* 13 */ seq(line({.text = "わたし、リーダーやってみる", .file = "2177_2_17", .afterclose = true},
                    {.id = 2, .pos = LEFT, .namepos = 1, .name = kName2, .emotion = NORMAL1, .type = 22})),
  /* 14 */ seq(line({.text = "うん！応援してるね", .file = "2177_3_8", .afterclose = true},
                    {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = SMILE, .type = 1})),
  /* 15 */ seq(unset({.id = 2, .pos = LEFT, .type = 22})),
  /* 16 */ seq(unset({.id = 3, .pos = RIGHT, .type = 1})),
  /* 17 */ seq(set({.id = 4, .pos = RIGHT, .type = 19})),
  /* 18 */ seq(line({.text = "レナらしいリーダーに\nなりそうだね", .file = "2177_4_8", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = SMILE, .type = 19})),
  /* 19 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL1})),
  /* 20 */ seq(line({.text = "ひかり先輩にも、\n知らせに行こう！", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1, .balloon = 6})),
  /* 21 */ seq(line({.text = "（ひかり先輩、\n喜んでくれるかな）", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE})),
  /* 22 */ seq(line({.text = "（来年のラボも、\nきっとにぎやかだ）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SMILE, .balloon = 10})),
  /* 23 */ seq(line({.text = "よーし、ラボまで\n全速力で戻ろう！", .file = "2177_4_9", .afterclose = true},
                    {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = SMILE, .type = 19})),
  /* 24 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_3bsp, kScene)
