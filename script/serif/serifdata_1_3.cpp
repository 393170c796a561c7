// 1-3, before the battle: Hikari comes on student-council business to test the newcomer
// everyone talks about; her admirers get in the way before she names the theme.
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_01.png", kFillerPos), mainTitle(kTitle), title(kStage3Title), bgm("bgm_school"),
              fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(line({.text = "生徒会から呼び出しなんて\nわたし、何かしちゃったかな", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  // Left open: the senior walks in on the avatar's words.
  /* 4 */ seq(line({.text = "……あっ、だれか来た！", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 9})),
  /* 5 */ seq(set({.id = 1, .pos = RIGHT}, kFadeIn)),
  /* 6 */ seq(line({.text = "待たせたわね。急に呼び出して悪かったわ", .afterclose = true},
                   {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1})),
  /* 7 */ seq(line({.text = "あっ、ひかり先輩……！", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 8 */ seq(line({.text = "今日は研究会じゃなくて、\n生徒会の用事なの", .file = "1_4",
                     .afterclose = true},
                   {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1})),
  /* 9 */ seq(line({.text = "わたし、規則違反なんてしてません……", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 10 */ seq(line({.text = "まさか入学早々、\nお説教……ですか？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 11 */ seq(line({.text = "あれ？先輩、いきなり\nどこへ行くんですか？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 12 */ seq(unset({.id = 1})),
  // Heard from the corridor while nobody stands at the right.
  /* 13 */ seq(line({.text = "ねえ、今の見た！？\nひかりさまが一年生と話してた！"},
                    {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCorridorVoiceName})),
  /* 14 */ seq(delay(1.5)),
  /* 15 */ seq(set({.id = 99, .pos = RIGHT})),
  /* 16 */ seq(line({.text = "あなた、ひかりさまとどういう関係！？"},
                    {.id = 99, .pos = RIGHT, .namepos = 2, .name = kAdmirerName})),
  /* 17 */ seq(line({.text = "ええっ！？\nわ、わたしはただの後輩で……", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 8})),
  /* 18 */ seq(unset({.id = 99}), set({.id = 1, .pos = RIGHT})),
  // The text ends on its break: the second row stays empty.
  /* 19 */ seq(line({.text = "まったく、あの子たちったら……\n", .file = "1_5", .afterclose = false},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = BADMOOD})),
  /* 20 */ seq(line({.text = "騒がしくてごめんなさいね", .file = "1_6", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = BADMOOD})),
  /* 21 */ seq(line({.text = "い、いえ……ちょっと驚きましたけど", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 22 */ seq(line({.text = "それより、わたしに話って\nコーデバトルのことですか？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 23 */ seq(line({.text = "お姉ちゃんに勝ったことが\n噂になってるって聞きました", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 24 */ seq(line({.text = "もしそうなら、わたし\n逃げるつもりはありません", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SERIOUS})),
  /* 25 */ seq(line({.text = "話が早くて助かるわ。\n生徒会は新入生の実力を見るの", .file = "1_7", .afterclose = false},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1})),
  /* 26 */ seq(line({.text = "今年の注目株は、あなた。\nだからわたしが直接来たのよ", .file = "1_8", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1})),
  /* 27 */ seq(line({.text = "そんな、買いかぶりです……！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 1})),
  /* 28 */ seq(line({.text = "謙遜はいいわ。期待しているわよ", .file = "1_9", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1})),
  /* 29 */ seq(line({.text = "き、緊張してきた……", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 3})),
  /* 30 */ seq(line({.text = "ふふ、そんな顔をしないで。\n取って食ったりしないわよ", .file = "1_10", .afterclose = false},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = CONTEMPT})),
  /* 31 */ seq(line({.text = cat<"<", kStage3Colour, ">", kStage3Phrase, "</", kStage3Colour, ">で勝負よ。\n",
                                 "先輩の実力、見せてあげる">,
                     .file = "1_11", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kName1, .emotion = NORMAL1})),
  /* 32 */ seq(fadeOut("bg_regular_004_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_3, kScene)
