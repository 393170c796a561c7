// 3-9, before the battle: at dusk a school chime sounds behind the door, and the
// president of the academy there stops the avatar. Alone, the avatar hears a voice warn
// that the way home grows longer with every trial; in tears, it still decides to go on,
// and the president tests whether it belongs at her school.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// The president and Miruru share RIGHT, and it changes hands many times while the avatar stays on
// LEFT. Each is set four times, the president at steps 9, 29, 44 and 57, and fades in just the
// first time. Step 22 clears RIGHT before the voice speaks, so the avatar stands alone for steps
// 23 to 28; yet Miruru says at step 38 that she heard it too, so she is away from the stage but
// not out of earshot. The avatar's CRY at step 28 must come before the president's question about
// tears at step 30, and it lasts through step 35.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_02.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage9Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "この国に来て、何度目の夕方かな", .afterclose = true}, kMe.on(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "むう……扉は開いたのに、\nまだ学園に帰れないよ", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = BADMOOD, .balloon = 1}))),
  /* 5 */ seq(line({.text = "番人さんが、どこかにいるのかな", .afterclose = true}, kMe.on(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "――キーンコーンカーンコーン……", .afterclose = true}, kExtra)),
  /* 7 */ seq(line({.text = "チャイム……？\n学校みたいな音だね", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 8 */ seq(unset(kMiruru.on(RIGHT))),
  /* 9 */ seq(set(kPresident.on(RIGHT), kFadeIn)),
  /* 10 */ seq(line({.text = "下校の時刻です。\nそこのあなた、止まりなさい", .afterclose = true}, kPresident.at(RIGHT, {.balloon = 5}))),
  /* 11 */ seq(line({.text = "は、はい！止まります！", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 12 */ seq(line({.text = "よろしい、${username}さん。\n名簿で、お名前は存じています", .afterclose = true}, kPresident.at(RIGHT))),
  /* 13 */ seq(line({.text = "名簿に、わたしの名前が……？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(line({.text = "わたしはこの学園の生徒会長。\n生徒のことはすべて把握しています", .afterclose = true}, kPresident.at(RIGHT))),
  /* 15 */ seq(line({.text = "わたし、ここの生徒じゃ……", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(line({.text = "（扉の向こうにも、\n学園があるなんて……）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(unset(kPresident.on(RIGHT))),
  /* 18 */ seq(set(kMiruru.on(RIGHT))),
  /* 19 */ seq(line({.text = "あの人が次の番人みたい。\nでも、ちょっと様子が変だよ", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 20 */ seq(line({.text = "うん……なんだか、\nさびしそうな目をしてた", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "――ザザッ……ザザザ……", .afterclose = true}, kExtra)),
  /* 22 */ seq(unset(kMiruru.on(RIGHT))),
  // A voice from nowhere, to the avatar alone.
  /* 23 */ seq(line({.text = "${username}……聞こえる……？", .afterclose = false}, kExtra)),
  /* 24 */ seq(line({.text = "扉の試練は、あと少し……", .afterclose = false}, kExtra)),
  /* 25 */ seq(line({.text = "でも、進めば進むほど\n帰り道は遠くなる", .afterclose = false}, kExtra)),
  /* 26 */ seq(line({.text = "大切な人たちのこと、\n忘れないで……", .afterclose = false}, kExtra)),
  /* 27 */ seq(line({.text = "あなたの、はじまりの場所を……", .afterclose = true}, kExtra)),
  /* 28 */ seq(line({.text = "待って！舞台の前で聞いた声……！", .afterclose = true}, kMe.at(LEFT, CRY))),
  /* 29 */ seq(set(kPresident.on(RIGHT))),
  /* 30 */ seq(line({.text = "……泣いているのですか？", .afterclose = true}, kPresident.at(RIGHT, {.balloon = 10}))),
  /* 31 */ seq(line({.text = "ごめんなさい。急に\n声が聞こえて……", .afterclose = false}, kMe.at(LEFT, CRY))),
  /* 32 */ seq(line({.text = "みんなの顔を思い出したら、\n涙が止まらなくて", .afterclose = true}, kMe.at(LEFT, CRY))),
  /* 33 */ seq(line({.text = "わたしにも、そういう日が\nありました", .afterclose = false}, kPresident.at(RIGHT))),
  /* 34 */ seq(line({.text = "それでも、生徒会長として\nあなたを試さねばなりません", .afterclose = true}, kPresident.at(RIGHT))),
  /* 35 */ seq(line({.text = "そんな……今、ですか……？", .afterclose = true}, kMe.at(LEFT, CRY))),
  /* 36 */ seq(unset(kPresident.on(RIGHT))),
  /* 37 */ seq(set(kMiruru.on(RIGHT, SAD))),
  /* 38 */ seq(line({.text = "声、わたしにも聞こえたよ。\n帰り道のこと、知らなかったの", .afterclose = true}, kMiruru.at(RIGHT, SAD))),
  /* 39 */ seq(line({.text = "ううん、ミルルのせいじゃないよ", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 40 */ seq(line({.text = "（学園が、遠くなっていく……）", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 41 */ seq(line({.text = "（それでも、わたしは）", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 42 */ seq(line({.text = "（この扉の先を、見てみたい）", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 43 */ seq(unset(kMiruru.on(RIGHT))),
  /* 44 */ seq(set(kPresident.on(RIGHT))),
  /* 45 */ seq(line({.text = "心は決まりましたか？", .afterclose = false}, kPresident.at(RIGHT))),
  /* 46 */ seq(line({.text = "扉の先へ進む覚悟が\nあるのなら……", .afterclose = false}, kPresident.at(RIGHT))),
  // Cuts in before the president has finished.
  /* 47 */ seq(line({.text = "はい。わたし、進みます"}, kMe.at(LEFT, NORMAL1))),
  /* 48 */ seq(line({.text = "よろしい。はっきりした答えですね", .afterclose = true}, kPresident.at(RIGHT, {.balloon = 6}))),
  /* 49 */ seq(line({.text = "でも、帰る場所も\nちゃんと守ります！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 50 */ seq(line({.text = "……欲張りな人ですね", .afterclose = true}, kPresident.at(RIGHT, {.balloon = 10}))),
  /* 51 */ seq(line({.text = "えっ、ダメですか！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 52 */ seq(unset(kPresident.on(RIGHT))),
  /* 53 */ seq(set(kMiruru.on(RIGHT))),
  /* 54 */ seq(line({.text = "ううん、それでこそだよ！\nわたしも応援してる", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 55 */ seq(line({.text = "ありがとう、ミルル", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 56 */ seq(unset(kMiruru.on(RIGHT))),
  /* 57 */ seq(set(kPresident.on(RIGHT))),
  /* 58 */ seq(line({.text = "生徒会の試練は、\nひとつだけです", .afterclose = false}, kPresident.at(RIGHT, {.balloon = 6}))),
  /* 59 */ seq(line({.text = "この学園の生徒として\nふさわしいかどうか", .afterclose = false}, kPresident.at(RIGHT))),
  /* 60 */ seq(line({.text = "その装いで示しなさい", .afterclose = false}, kPresident.at(RIGHT))),
  /* 61 */ seq(line({.text = cat<"校則どおりに、とは言いません。\n", tagged<kStage9Colour, kStage9Phrase>, "で勝負しましょう">, .afterclose = true},
                    kPresident.at(RIGHT, {.balloon = 11}))),
  /* 62 */ seq(fadeOut()));
}  // namespace

// Voice, noise and chime are spoken through kExtra, which names no place on stage. The voice's
// five lines keep .afterclose false until the last, step 27, so they read as one message. Steps 45
// and 46 are the exception: both are false with no closing true, because step 47 interrupts, and
// that reply gives no .afterclose at all. Step 61 puts the coloured phrase in the middle: cat
// joins its parts in the order written, so the opening sentence and its line break come first,
// then the tagged kStage9Phrase, then the ending, which has to follow on grammatically from
// whatever the phrase says.
COORD_SCENE_MODULE(serifdata_3_9, kScene)
