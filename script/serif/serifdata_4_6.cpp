// 4-6, before the battle: a voice calls from the wood at the edge of town; Midori, who
// tends it, says the wood speaks to those who have lost their way.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Three kinds of sound are told apart by speaker. The rustle and the birdcall at steps 10 and 13
// are lines by kExtra as it stands; the voice at 16 and 18 borrows the id of kExtra but sets
// kUnknownName as its label, so it reads as an unknown speaker and still needs no figure on stage.
// Midori must not be given those lines, for at step 26 she says the voice was not hers. Miruru
// runs off at 19 and is unset at 20 so that Midori can take RIGHT at 21; the avatar's call after
// her at 22 is therefore spoken with Midori already set.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ミルルの焼きいも、おいしかった！\nこの街、緑も多いんだね", .afterclose = false},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 4 */ seq(line({.text = "あっちに森が見えるよ", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "${username}、あの森には\nあまり近づかないほうがいいかも", .afterclose = true},
                   kMiruru.at(RIGHT, SERIOUS))),
  /* 6 */ seq(line({.text = "どうして？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "街の人が言ってたの。\n森から声が聞こえるんだって", .afterclose = true},
                   kMiruru.at(RIGHT, SERIOUS))),
  /* 8 */ seq(line({.text = "お化け……じゃないよね？", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 9 */ seq(line({.text = "（ちょっと、こわいかも……）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = "――ザワ……ザワザワ……", .afterclose = true}, kExtra)),
  /* 11 */ seq(line({.text = "${username}、今の聞こえた？", .afterclose = true},
                    kMiruru.at(RIGHT, SURPRISE))),
  /* 12 */ seq(line({.text = "う、うん。風の音……だよね？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 13 */ seq(line({.text = "――ピィーッ、ピピピッ", .afterclose = true}, kExtra)),
  /* 14 */ seq(line({.text = "ひゃっ！\nと、鳥の声かあ……", .afterclose = true},
                    kMiruru.at(RIGHT, SURPRISE))),
  /* 15 */ seq(line({.text = "もう、おどかさないで！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 16 */ seq(line({.text = "……こっちへ……おいで……", .afterclose = true}, {.id = kExtra.id, .name = kUnknownName})),
  /* 17 */ seq(line({.text = "い、今のは……！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 18 */ seq(line({.text = "……森の奥で……待っている……", .afterclose = true}, {.id = kExtra.id, .name = kUnknownName})),
  /* 19 */ seq(line({.text = "${username}、わたし怒った！\n声の主、つかまえてくる！", .afterclose = true},
                    kMiruru.at(RIGHT, BADMOOD))),
  /* 20 */ seq(unset(kMiruru.on(RIGHT))),
  /* 21 */ seq(set(kMidori.on(RIGHT), kFadeIn)),
  /* 22 */ seq(line({.text = "ミルル、待って……\nあっ、足音……？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 23 */ seq(line({.text = cat<"驚かせてごめんなさい。\nわたしは", kName31>, .afterclose = false},
                    kMidori.at(RIGHT))),
  /* 24 */ seq(line({.text = "森のそばで、草木の手入れを\nしているの", .afterclose = true},
                    kMidori.at(RIGHT))),
  /* 25 */ seq(line({.text = "さっきの声、あなたですか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 10}))),
  /* 26 */ seq(line({.text = "いいえ。あれは森の声よ", .afterclose = false},
                    kMidori.at(RIGHT))),
  /* 27 */ seq(line({.text = "この森は、心の迷っている人に\n話しかけるの", .afterclose = true},
                    kMidori.at(RIGHT))),
  /* 28 */ seq(line({.text = "じゃあ、わたしに話しかけて……？", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 29 */ seq(line({.text = "わたし、迷ってるのかな\u3000", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 30 */ seq(line({.text = "ふふ、答えは服が教えてくれるわ", .afterclose = true},
                    kMidori.at(RIGHT, {.balloon = 11}))),
  /* 31 */ seq(line({.text = "どういうことですか？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(line({.text = "森の色をまとうとね、\n心が静かになるの", .afterclose = false},
                    kMidori.at(RIGHT))),
  /* 33 */ seq(line({.text = "自分の本当の気持ちが\n聞こえてくるのよ", .afterclose = true},
                    kMidori.at(RIGHT))),
  /* 34 */ seq(line({.text = "わたしの気持ち……\n知りたいです", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 35 */ seq(line({.text = "わたしと、コーデバトルを\nしてみない？", .afterclose = false},
                    kMidori.at(RIGHT))),
  /* 36 */ seq(line({.text = "森の声に、いっしょに\n耳をすませるために", .afterclose = true},
                    kMidori.at(RIGHT))),
  /* 37 */ seq(line({.text = "……はい。耳をすませてみます！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 38 */ seq(line({.text = cat<kStage6ThemeRow1, "\n", kStage6ThemeRow2>, .afterclose = true},
                    kMidori.at(RIGHT))),
  /* 39 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_4_6, kScene)
