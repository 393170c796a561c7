// 0-4, before the battle: a few days after the fest, nearly late for the academy's day
// for new students, the avatar meets Mio, who takes it to her fashion club afterwards.
// There it finds the boy from the street again (Akira), then Rena and the club's leader
// Hikari, and Akira sets the entrance test: the prologue's last battle.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// The right side is shared by turns: sequence 33 unsets Mio and then sets Akira there, and 35
// swaps them back, so each pair must keep its order and a new line must come while its speaker is
// on. Those sets give the plate side but no name; the name comes with the line. Akira speaks as
// kUnknownName until he introduces himself in 55, where at() first shows his own, and 73 shows
// kStage4Rival. Sequence 43 puts Rena on the left in the avatar's place, with plate 1; at 56 she
// returns on the right with plate 2.
constexpr auto kScene = scene(
  // The street: no music of its own yet.
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kTitle), title(kStage4Title),
              set(kMe.on(LEFT), kFadeIn), fadeIn()),
  /* 2 */ seq(line({.text = "あれ？ここって、あの日の通り……", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 3 */ seq(line({.text = cat<kName5, "は、フェスのあとから眠ったままだし">, .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "会場でのバトル、楽しかったな。\n今でも夢みたい", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = cat<kName4Disguised, "さんの『本当の姿』って、なんだろう">, .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "それに、この通りで出会った\nあの子のことも気になるし……", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "もう一度、会えたらいいな……", .afterclose = false}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 8 */ seq(line({.text = "……って、いけない！\n入学説明会に遅れちゃう！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(unset(kMe.on(LEFT), kFadeOut)),
  /* 10 */ seq(narration({.text = "――キーンコーンカーンコーン……", .afterclose = true})),
  /* 11 */ seq(fadeOut()),
  // School.
  /* 12 */ seq(bg("bg_regular_003_01.png"), bgm("bgm_school"), fadeIn()),
  /* 13 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 14 */ seq(line({.text = "はあ、はあ……なんとか間に合った……", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(set(kMio.on(RIGHT), kFadeIn)),
  /* 16 */ seq(line({.text = "おはよう。朝から元気だね", .file = "3_1", .afterclose = true},
                    kMio.as(kUnknownName, RIGHT, SMILE))),
  /* 17 */ seq(line({.text = "えっと……あなたは？", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 18 */ seq(line({.text = cat<"わたしは", kName3, "。\n春から同じ一年生だよ、よろしくね">, .file = "3_2",
                     .afterclose = true},
                    kMio.at(RIGHT, SMILE))),
  /* 19 */ seq(line({.text = "あっ、そのバッジ……会場の人もつけてた！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 9}))),
  /* 20 */ seq(line({.text = "そう。中等部のころから、\nコーデ研究会でバトルしてるの", .file = "3_3", .afterclose = false},
                    kMio.at(RIGHT, NORMAL1))),
  /* 21 */ seq(line({.text = "あなたも、コーデバトルをするんでしょ？", .file = "3_4", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = NORMAL1, .balloon = 2}))),
  /* 22 */ seq(line({.text = "うん！わたしは${username}。\nバトルを始めたばかりなの", .afterclose = true},
                    kMe.at(LEFT, SMILE))),
  /* 23 */ seq(line({.text = "やっぱり！フェスの会場で\nあなたのバトル、見てたんだ", .file = "3_5", .afterclose = false},
                    kMio.at(RIGHT, SMILE))),
  /* 24 */ seq(line({.text = "説明会が終わったら、部室に来て。\nみんなに紹介したいの", .file = "3_6", .afterclose = false},
                    kMio.at(RIGHT, NORMAL1))),
  /* 25 */ seq(line({.text = "きっと楽しいと思うよ", .file = "3_7", .afterclose = true}, kMio.at(RIGHT, NORMAL1))),
  /* 26 */ seq(line({.text = "うん、行ってみる！", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 27 */ seq(unset(kMe, kFadeOut), unset(kMio, kFadeOut)),
  /* 28 */ seq(fadeOut()),
  // The club room, after class.
  /* 29 */ seq(bg("bg_regular_006_01.png"), bgm("bgm_lab"), fadeIn()),
  /* 30 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT), kFadeIn)),
  /* 31 */ seq(line({.text = "ここが研究会の部室だよ。\n入部してくれたらうれしいな", .file = "3_8", .afterclose = true},
                    kMio.at(RIGHT, NORMAL1))),
  /* 32 */ seq(line({.text = "わあ……！服がいっぱい！", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 33 */ seq(unset(kMio, kFadeOut), set({.id = kAkira.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 34 */ seq(line({.text = "あーっ！キミ、あのときの！", .file = "4_12", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, SURPRISE))),
  /* 35 */ seq(unset(kAkira, kFadeOut), set({.id = kMio.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 36 */ seq(line({.text = "えっ、ふたりとも知り合いなの？", .file = "3_9", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 37 */ seq(line({.text = "う、うん……フェスの日に、\n通りでちょっとね", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 38 */ seq(unset(kMio, kFadeOut), set({.id = kAkira.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 39 */ seq(line({.text = "ミオが連れてくる新人って、キミだったのか", .file = "4_13", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 40 */ seq(line({.text = "あのときは、ありがとう", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 41 */ seq(line({.text = "あなたのおかげで、\nコーデがもっと好きになったの", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 42 */ seq(line({.text = "へへっ。なら、奥で試着してきなよ！", .file = "4_14", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, SMILE))),
  // The avatar goes to try clothes on; the others talk while it is away.
  /* 43 */ seq(unset(kMe, kFadeOut), set({.id = kRena.id, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 44 */ seq(line({.text = "ねえ、ひかり見なかった？\n……あれ、新入りが来てるの！？", .file = "2_1"},
                    kRena.as(kUnknownName, LEFT, NORMAL1))),
  /* 45 */ seq(line({.text = "ひかりなら、まだ説明会の仕事さ。\n新入りの子は、奥で試着中だよ", .file = "4_15", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 46 */ seq(unset(kRena, kFadeOut)),
  /* 47 */ seq(set({.id = kMio.id, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 48 */ seq(line({.text = "あれ？今、だれか来てなかった？", .file = "3_10", .afterclose = true},
                    kMio.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 49 */ seq(line({.text = "レナだよ。ひかりを探して、\nまた走っていっちゃった", .file = "4_16", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, SMILE))),
  /* 50 */ seq(line({.text = "ふふ、レナちゃんらしいね", .file = "3_11", .afterclose = false}, kMio.at(LEFT, SMILE))),
  /* 51 */ seq(line({.text = "あ、着替え終わったみたい", .file = "3_12", .afterclose = true}, kMio.at(LEFT))),
  /* 52 */ seq(unset({.id = kMio.id, .emotion = NORMAL1}, kFadeOut), set(kMe.at(LEFT), kFadeIn)),
  /* 53 */ seq(line({.text = "ど、どうかな……？", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 54 */ seq(line({.text = "ちょっと派手すぎる気がして", .afterclose = true},
                    kMe.at(LEFT))),
  /* 55 */ seq(line({.text = cat<"似合ってるよ！そうだ、\n名乗ってなかったな。ボクは", kName4>, .file = "4_17",
                     .afterclose = true},
                    kAkira.at(RIGHT, NORMAL1))),
  /* 56 */ seq(unset(kAkira, kFadeOut), set({.id = kRena.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  // Rena's two lines are spoken apart: her balloon closes between them.
  /* 57 */ seq(line({.text = cat<"わたし、", kName2, "！四月から\n一年生。走るのが得意なんだ！">, .file = "2_2",
                     .afterclose = true},
                    kRena.at(RIGHT, NORMAL1))),
  /* 58 */ seq(line({.text = "その服、すっごく似合ってる！\nわたしも着てみたいなあ", .file = "2_3", .afterclose = true},
                    kRena.at(RIGHT))),
  /* 59 */ seq(unset(kRena, kFadeOut), set({.id = kHikari.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 60 */ seq(line({.text = "……ただいま。お客さん？聞いてないわね", .afterclose = true}, kHikari.at(RIGHT, NORMAL1))),
  /* 61 */ seq(unset(kHikari.on(RIGHT), kFadeOut), set({.id = kMio.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 62 */ seq(line({.text = "あの人が、ひかり先輩。研究会の\nリーダーで、生徒会の役員なの", .file = "3_13",
                     .afterclose = false},
                    kMio.at(RIGHT, NORMAL1))),
  /* 63 */ seq(line({.text = "でも今日は、なんだか機嫌が悪そう……", .file = "3_14", .afterclose = true}, kMio.at(RIGHT, NORMAL1))),
  /* 64 */ seq(line({.text = "わたし、来ちゃまずかったかな", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 65 */ seq(line({.text = "ひかり先輩に認めてもらえるか\n心配になってきた……", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 66 */ seq(line({.text = "でも、ここで帰るのはいやだな", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 67 */ seq(unset(kMio, kFadeOut), set({.id = kHikari.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 68 */ seq(line({.text = "……別に、機嫌なんて悪くないわ", .file = "1_1", .afterclose = false},
                    kHikari.at(RIGHT, BADMOOD))),
  /* 69 */ seq(line({.text = cat<"入部したいなら、", kName4, "に勝ってみせなさい">, .file = "1_2", .afterclose = true},
                    kHikari.at(RIGHT, BADMOOD))),
  /* 70 */ seq(unset(kHikari, kFadeOut), set({.id = kAkira.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 71 */ seq(line({.text = "やれやれ、ひかりは相変わらずだな", .file = "4_18", .afterclose = false}, kAkira.at(RIGHT, SLEEP))),
  /* 72 */ seq(line({.text = "よし、入部テストといこうか！", .file = "4_19", .afterclose = false}, kAkira.at(RIGHT, NORMAL1))),
  // The theme comes before the avatar's answer, and Akira's balloon stays open for it.
  /* 73 */ seq(line({.text = cat<"お題はこれ！\n<", kStage4Colour, ">", kStage4Phrase, "</", kStage4Colour,
                               ">で勝負だ！">,
                     .file = "4_20", .afterclose = false},
                    kAkira.as(kStage4Rival, RIGHT, NORMAL1))),
  /* 74 */ seq(line({.text = "えっ、今から！？……が、がんばる！", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 75 */ seq(fadeOut("bg_regular_006_01.png")));
}  // namespace

// Passes on kScene's 95 commands in 75 sequences without copying them: sequence 1 is commands 0 to
// 4, sequence 2 is command 5, and the last offset, 95, closes sequence 75. Asking the module for
// sequence 76 therefore gives no function, and so does 0. The arrays belong to kScene, so it has
// to stay at namespace scope; a table taken from a local would leave the module with dangling
// spans. The commands are issued in table order within a sequence, and moving from one sequence to
// the next is left to whoever calls the functions.
COORD_SCENE_MODULE(serifdata_0_10, kScene)
