// 2-9, after the battle: Ryou hands the piece over, sleepy Miruru looks in, and Ryou
// comes back to say the avatar's look gave her tomorrow's first song.
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_003_01.png"), mainTitle(kTitle), title(kStage9Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 20, .pos = RIGHT})),
  /* 3 */ seq(line({.text = "くぅ～～っ、今のコーデ、最高にシビれたぜ！", .afterclose = false},
                   {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20})),
  /* 4 */ seq(line({.text = "歌は、できた。このかけらは\nあんたに持っていってもらう", .afterclose = true},
                   {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20})),
  /* 5 */ seq(line({.text = "ほ、本当にいいんですか？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 6 */ seq(line({.text = "ああ。あとは今夜、言葉を磨くだけさ", .afterclose = true},
                   {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20})),
  /* 7 */ seq(line({.text = "ライブ、がんばってください。\nきっと嵐みたいになります！", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 8 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = Chara{.id = 20, .pos = RIGHT}})),
  /* 9 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 10 */ seq(line({.text = "ふう……ドキドキしたぁ", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SLEEP})),
  /* 11 */ seq(line({.text = "（ミルル、ずっと息を止めて\n見てたみたい）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 12 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 13 */ seq(set({.id = 20, .pos = RIGHT})),
  /* 14 */ seq(line({.text = "おーい、待った！ひとつだけ！", .afterclose = false},
                    {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20})),
  /* 15 */ seq(line({.text = "明日の一曲目、あんたのコーデで書けたんだ", .afterclose = true},
                    {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20})),
  /* 16 */ seq(line({.text = "えっ、わたしのコーデが歌に！？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 6})),
  /* 17 */ seq(line({.text = "（わたしのコーデが、だれかの力に……！\n扉まで、あと少しだ）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 10})),
  /* 18 */ seq(line({.text = "曲の名前は『嵐の前夜』。\n今夜のことは、忘れないぜ　", .afterclose = false},
                    {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20})),
  /* 19 */ seq(line({.text = "じゃあな、夜道に気をつけろよ！", .afterclose = true},
                    {.id = 20, .pos = RIGHT, .namepos = 2, .name = kName20, .balloon = 5})),
  /* 20 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_9b, kScene)
