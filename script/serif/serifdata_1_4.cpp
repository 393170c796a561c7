// 1-4, before the battle: Rena keeps dropping by to make an after-school promise while
// the class gossips; when the bell rings she comes back and challenges the avatar.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Builds its rhythm from Rena's comings and goings: she is set at RIGHT five times, in steps 2, 9,
// 18, 24 and 33, and the class talks about her in the gaps. The avatar stays at LEFT from step 2
// to the end. The bell in step 32 is the turning point: it moves the story to after school with no
// change of backdrop or music, so Rena's last entrance has to come after it. From there on only
// she and the avatar speak, and her run of lines leads up to the challenge in step 41.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage4Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ねえねえ！さっきのバトル見たよ！", .file = "2_7"},
                   kRena.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "やっぱり、レナちゃんだったんだ！"}, kMe.at(LEFT, NORMAL2),
                   {.time = 1})),
  /* 5 */ seq(unset(kRena, kFadeOut)),
  /* 6 */ seq(set(kExtra.as(kCrowdName, RIGHT), kFadeIn)),
  /* 7 */ seq(line({.text = "月島さんが、まただれかに\n声をかけてる……"},
                   kExtra.as(kCrowdName, RIGHT))),
  /* 8 */ seq(unset(kExtra, kFadeOut)),
  /* 9 */ seq(set(kRena.at(RIGHT), kFadeIn)),
  /* 10 */ seq(line({.text = "放課後、ここで待っててね！", .file = "2_8"},
                    kRena.at(RIGHT, NORMAL1))),
  /* 11 */ seq(unset(kRena, kFadeOut)),
  /* 12 */ seq(line({.text = "月島さんって、陸上部の\nエースなんでしょ？"},
                    kExtra.as(kCrowdName, RIGHT))),
  /* 13 */ seq(line({.text = "コーデバトルも強いらしいよ"}, kExtra.as(kCrowdName, RIGHT))),
  /* 14 */ seq(line({.text = "入学してすぐ、もう期待の新人だって"}, kExtra.as(kCrowdName, RIGHT))),
  /* 15 */ seq(line({.text = "え、ええと……今のは、いったい……？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 16 */ seq(line({.text = "（嵐みたい……放課後に\n何があるんだろう？）", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 17 */ seq(line({.text = "月島さん、もう廊下の向こうだよ"}, kExtra.as(kCrowdName, RIGHT))),
  /* 18 */ seq(set(kRena.at(RIGHT), kFadeIn)),
  /* 19 */ seq(line({.text = "あっ、言い忘れてた！\n絶対に先に帰っちゃダメだよ！", .file = "2_9"},
                    kRena.at(RIGHT, NORMAL1))),
  /* 20 */ seq(unset(kRena, kFadeOut)),
  /* 21 */ seq(line({.text = "あはは、月島さんらしいね"}, kExtra.as(kCrowdName, RIGHT))),
  /* 22 */ seq(line({.text = "走るのもおしゃべりも、速いんだよね"}, kExtra.as(kCrowdName, RIGHT))),
  /* 23 */ seq(line({.text = "そ、そうなんだ……"}, kMe.at(LEFT, SURPRISE))),
  /* 24 */ seq(set(kRena.at(RIGHT), kFadeIn)),
  /* 25 */ seq(line({.text = "授業が始まっちゃう！\nまたあとでね！", .file = "2_10"},
                    kRena.at(RIGHT, SMILE))),
  /* 26 */ seq(line({.text = "とっておきの服で行くからね！", .file = "2_11"},
                    kRena.at(RIGHT, SMILE))),
  /* 27 */ seq(line({.text = "（なんだか、にぎやかな子だなあ）"}, kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(line({.text = "（でも……放課後が楽しみかも）"}, kMe.at(LEFT, NORMAL3))),
  /* 29 */ seq(unset(kRena.on(RIGHT), kFadeIn)),
  /* 30 */ seq(line({.text = "月島さんに気に入られたみたいだね"}, kExtra.as(kCrowdName, RIGHT))),
  /* 31 */ seq(line({.text = "あとで結果を教えてね！"}, kExtra.as(kCrowdName, RIGHT))),
  /* 32 */ seq(narration({.text = "――キーンコーンカーンコーン"})),
  /* 33 */ seq(set(kRena.at(RIGHT), kFadeIn)),
  /* 34 */ seq(line({.text = "お待たせ！ちゃんと待っててくれたね！", .file = "2_12", .afterclose = false},
                    kRena.at(RIGHT, NORMAL1))),
  /* 35 */ seq(line({.text = "えへへ、うれしいな", .file = "2_13", .afterclose = true},
                    kRena.at(RIGHT, NORMAL1))),
  /* 36 */ seq(line({.text = "約束したもんね。\nそれで、用事って？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 37 */ seq(line({.text = "（ひょっとして、バトルのお誘い？）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 38 */ seq(line({.text = "ひかりとのバトル、\nすっごくかっこよかった！", .file = "2_14", .afterclose = false},
                    kRena.at(RIGHT, NORMAL1))),
  /* 39 */ seq(line({.text = "見てたら、うずうずしちゃって", .file = "2_15", .afterclose = false},
                    kRena.at(RIGHT, NORMAL1))),
  /* 40 */ seq(line({.text = "だから、わたしとも勝負して！", .file = "2_16", .afterclose = false},
                    kRena.at(RIGHT, NORMAL1))),
  /* 41 */ seq(line({.text = cat<"<", kStage4Colour, ">", kStage4Phrase, "</", kStage4Colour, ">で\n勝負しよっ！">,
                     .file = "2_17", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .balloon = 5}))),
  /* 42 */ seq(fadeOut("bg_regular_004_01.png")));
}  // namespace

// The crowd is set on stage only for step 7, in step 6, and cleared in step 8 so that Rena can
// take RIGHT again; its later lines are spoken by kExtra without a set(). Rena's file keys run
// from 2_7 to 2_17 in scene order, so a line added in the middle needs a key outside that run or a
// renumbering. Steps 38 to 40 keep afterclose false and step 41 ends the run with true. In step 41
// the line break follows the closing colour tag and one particle, so the whole coloured phrase
// stays on one side of the break.
COORD_SCENE_MODULE(serifdata_1_4, kScene)
