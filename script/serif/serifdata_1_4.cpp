// 1-4, before the battle: Rena keeps dropping by to make an after-school promise while
// the class gossips; when the bell rings she comes back and challenges the avatar.
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage4Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "ねえねえ！さっきのバトル見たよ！", .file = "2_7"},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 4 */ seq(line({.text = "やっぱり、レナちゃんだったんだ！"}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2},
                   {.time = 1})),
  /* 5 */ seq(unset({.id = 2}, kFadeOut)),
  /* 6 */ seq(set({.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName}, kFadeIn)),
  /* 7 */ seq(line({.text = "月島さんが、まただれかに\n声をかけてる……"},
                   {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 8 */ seq(unset({.id = 99}, kFadeOut)),
  /* 9 */ seq(set({.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2}, kFadeIn)),
  /* 10 */ seq(line({.text = "放課後、ここで待っててね！", .file = "2_8"},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 11 */ seq(unset({.id = 2}, kFadeOut)),
  /* 12 */ seq(line({.text = "月島さんって、陸上部の\nエースなんでしょ？"},
                    {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 13 */ seq(line({.text = "コーデバトルも強いらしいよ"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 14 */ seq(line({.text = "入学してすぐ、もう期待の新人だって"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 15 */ seq(line({.text = "え、ええと……今のは、いったい……？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 10})),
  /* 16 */ seq(line({.text = "（嵐みたい……放課後に\n何があるんだろう？）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 17 */ seq(line({.text = "月島さん、もう廊下の向こうだよ"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 18 */ seq(set({.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2}, kFadeIn)),
  /* 19 */ seq(line({.text = "あっ、言い忘れてた！\n絶対に先に帰っちゃダメだよ！", .file = "2_9"},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 20 */ seq(unset({.id = 2}, kFadeOut)),
  /* 21 */ seq(line({.text = "あはは、月島さんらしいね"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 22 */ seq(line({.text = "走るのもおしゃべりも、速いんだよね"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 23 */ seq(line({.text = "そ、そうなんだ……"}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 24 */ seq(set({.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2}, kFadeIn)),
  /* 25 */ seq(line({.text = "授業が始まっちゃう！\nまたあとでね！", .file = "2_10"},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SMILE})),
  /* 26 */ seq(line({.text = "約束だからね！", .file = "2_11"},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SMILE})),
  /* 27 */ seq(line({.text = "（なんだか、にぎやかな子だなあ）"}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 28 */ seq(line({.text = "（でも……放課後が楽しみかも）"}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 29 */ seq(unset({.id = 2, .pos = RIGHT}, kFadeIn)),
  /* 30 */ seq(line({.text = "月島さんに気に入られたみたいだね"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 31 */ seq(line({.text = "あとで結果を教えてね！"}, {.id = 99, .pos = RIGHT, .namepos = 2, .name = kCrowdName})),
  /* 32 */ seq(narration({.text = "――キーンコーンカーンコーン"})),
  /* 33 */ seq(set({.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2}, kFadeIn)),
  /* 34 */ seq(line({.text = "お待たせ！ちゃんと待っててくれたね！", .file = "2_12", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 35 */ seq(line({.text = "えへへ、うれしいな", .file = "2_13", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 36 */ seq(line({.text = "約束したもんね。\nそれで、用事って？", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1, .balloon = 10})),
  /* 37 */ seq(line({.text = "（ひょっとして、バトルのお誘い？）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 38 */ seq(line({.text = "ひかりとのバトル、\nすっごくかっこよかった！", .file = "2_14", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 39 */ seq(line({.text = "見てたら、うずうずしちゃって", .file = "2_15", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 40 */ seq(line({.text = "だから、わたしとも勝負して！", .file = "2_16", .afterclose = false},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = NORMAL1})),
  /* 41 */ seq(line({.text = cat<"<", kStage4Colour, ">", kStage4Phrase, "</", kStage4Colour, ">で\n勝負しよっ！">,
                     .file = "2_17", .afterclose = true},
                    {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = SMILE, .balloon = 5})),
  /* 42 */ seq(fadeOut("bg_regular_004_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_1_4, kScene)
