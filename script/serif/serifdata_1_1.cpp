// 1-1, before the battle: entrance day. The elder sister, a senior at the academy, meets
// the avatar at the gate and after the ceremony makes herself its first opponent.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Runs a dialogue of two figures who enter together in step 2 and stay until the closing fade,
// with no unset between. The fade out and in at 9 and 10 marks the passing of the ceremony;
// background and cast are not set again after it, so the later lines rest on steps 1 and 2. Most
// open balloons lead to another line by the same speaker, as 14 does to 15. Steps 3 and 8 are the
// exceptions, where the avatar's balloon stays open until the sister speaks, so do not set their
// afterclose to true for the sake of uniformity.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage1Title),
              bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kSister.on(RIGHT), kFadeIn)),
  // The avatar's first line keeps its balloon open into the sister's answer.
  /* 3 */ seq(line({.text = "今日から、この学園の生徒……！", .afterclose = false},
                   {.id = kMe.id, .namepos = 1, .emotion = NORMAL1})),
  /* 4 */ seq(line({.text = "ふふっ、入学おめでとう。\n制服、よく似合ってるわよ", .file = "6_5", .afterclose = false},
                   {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = SMILE})),
  /* 5 */ seq(line({.text = "校門で待ってたのよ、新入生さん", .file = "6_6", .afterclose = true},
                   {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = NORMAL1, .balloon = 3})),
  /* 6 */ seq(line({.text = "お姉ちゃん！？先に出たはずじゃ……！？", .afterclose = true},
                   {.id = kMe.id, .namepos = 1, .emotion = SURPRISE, .balloon = 10})),
  /* 7 */ seq(line({.text = "だって、心配だったんだもの。\n朝から迷子にならないか、って", .file = "6_7", .afterclose = true},
                   {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = TROUBLE})),
  // Stays open across the fades: the talk picks up after the ceremony.
  /* 8 */ seq(line({.text = "もう、子どもじゃないんだから……\n迷子になんてならないよ", .afterclose = false},
                   {.id = kMe.id, .namepos = 1, .emotion = TROUBLE})),
  /* 9 */ seq(fadeOut()),
  /* 10 */ seq(fadeIn()),
  /* 11 */ seq(line({.text = "学園長、今年も欠席だったわね", .file = "6_8", .afterclose = true},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = TROUBLE})),
  /* 12 */ seq(line({.text = "学園長って、どんな人なの？", .afterclose = false},
                    {.id = kMe.id, .namepos = 1, .emotion = TROUBLE})),
  /* 13 */ seq(line({.text = "入学式にも来ないなんて\nなんだか不思議だね", .afterclose = true},
                    {.id = kMe.id, .namepos = 1, .emotion = TROUBLE})),
  /* 14 */ seq(line({.text = "だれも会ったことがないの。\n学園でいちばんになれば会えるって噂よ", .file = "6_9", .afterclose = false},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = NORMAL1})),
  /* 15 */ seq(line({.text = "でも、簡単な道じゃないわ", .file = "6_10", .afterclose = true},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = TROUBLE})),
  /* 16 */ seq(line({.text = "それって……\nコーデバトルで、ってこと？", .afterclose = false},
                    {.id = kMe.id, .namepos = 1, .emotion = TROUBLE})),
  /* 17 */ seq(line({.text = "わたし、まだ初心者なのに……", .afterclose = true},
                    {.id = kMe.id, .namepos = 1, .emotion = TROUBLE, .balloon = 3})),
  /* 18 */ seq(line({.text = "あら、もう弱気なの？", .file = "6_11", .afterclose = false},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = SURPRISE})),
  /* 19 */ seq(line({.text = cat<kName9, "や", kName10, "にも勝ったって\nちゃんと聞いてるわよ">, .file = "6_12",
                     .afterclose = true},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = NORMAL1})),
  /* 20 */ seq(line({.text = "あれは、夢中だっただけで……", .afterclose = true},
                    {.id = kMe.id, .namepos = 1, .emotion = TROUBLE})),
  // The sister pauses before her challenge: her balloon closes between the two lines.
  /* 21 */ seq(line({.text = "だったら、今ここで確かめましょう。\nあなたの本当の実力を", .file = "6_13", .afterclose = true},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = NORMAL1})),
  /* 22 */ seq(line({.text = "入学祝いに、お姉ちゃんが相手よ！", .file = "6_14", .afterclose = true},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = SMILE})),
  /* 23 */ seq(line({.text = "……うん、わかった。負けないよ！", .afterclose = true},
                    {.id = kMe.id, .namepos = 1, .emotion = NORMAL1})),
  /* 24 */ seq(line({.text = "それでこそ、わたしの妹ね。\nお題は、お姉ちゃんが決めるわよ", .file = "6_15", .afterclose = false},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = NORMAL1})),
  /* 25 */ seq(line({.text = cat<kStage1ThemeRow1, "\n", kStage1ThemeRow2>, .file = "6_16", .afterclose = true},
                    {.id = kSister.id, .namepos = 2, .name = kSister.name, .emotion = NORMAL1, .balloon = 5})),
  /* 26 */ seq(fadeOut("bg_regular_001_01.png")));
}  // namespace

// The lines in kScene write out their speaker in braces, with namepos 1 for the avatar on the left
// and 2 for the sister on the right, matching the sides given in step 2. Designated initialisers
// must follow the order in which the members are declared, so .name goes after .namepos and before
// .emotion, and .file between .text and .afterclose. The sister's ids run from 6_5 to 6_16 without
// a gap and go on with 6_17 after the battle; the avatar's lines have none. Step 25 joins two
// theme constants with a newline, so each fills its own row of the balloon.
COORD_SCENE_MODULE(serifdata_1_1, kScene)
