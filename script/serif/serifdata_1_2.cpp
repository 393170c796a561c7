// 1-2, before the battle: Mio from the club turns out to be the avatar's classmate; she
// chooses her clothes by the meaning of colours.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Carries a long talk between two classmates who enter in step 2 and keep their sides to the end.
// Control of the balloon follows the speaker: in a run by one person every line but the last has
// afterclose false, and the last closes it before the other replies. Steps 8 to 12 show this, with
// four lines of Mio's left open and the fifth closed. Step 8 also holds two actions in one seq, a
// set for the avatar and a line for Mio, so the new look belongs to the same step as her words
// rather than to one of its own.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_003_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage2Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "あれ？もしかして、同じクラス？", .file = "3_19", .afterclose = true},
                   kMio.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "ミオちゃん！\n知ってる子がいて、ほっとした", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 5 */ seq(line({.text = "ふふ、わたしも。中等部の友だちは\nみんな別のクラスなんだ", .file = "3_20", .afterclose = false},
                   kMio.at(RIGHT, SMILE))),
  /* 6 */ seq(line({.text = "これから一年間、よろしくね。\n研究会でも、教室でも", .file = "3_21", .afterclose = true},
                   kMio.at(RIGHT, {.emotion = SMILE, .balloon = 2}))),
  /* 7 */ seq(line({.text = "うん、よろしくね、ミオちゃん！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  // The avatar's look changes in place before the next line.
  /* 8 */ seq(set(kMe.on(LEFT, NORMAL1)),
              line({.text = "あっ、そうだ！図書室はもう見た？", .file = "3_22", .afterclose = false},
                   kMio.at(RIGHT, SURPRISE))),
  /* 9 */ seq(line({.text = "図書室には世界中のファッションの\n本がそろってるの", .file = "3_23", .afterclose = false},
                   kMio.at(RIGHT, NORMAL1))),
  /* 10 */ seq(line({.text = "わたし、図書委員になったんだ", .file = "3_24", .afterclose = false},
                    kMio.at(RIGHT, NORMAL1))),
  /* 11 */ seq(line({.text = "本を読んでコーデを考えるのが\nいちばんの楽しみなの", .file = "3_25", .afterclose = false},
                    kMio.at(RIGHT, NORMAL1))),
  /* 12 */ seq(line({.text = "あなたはどんなふうに\nコーデを考えてるの？", .file = "3_26", .afterclose = true},
                    kMio.at(RIGHT, SMILE))),
  /* 13 */ seq(line({.text = "ええっ、難しい質問……！", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 14 */ seq(line({.text = "うーん……そのときの気分で\n好きな服を選んでるかな", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "あんまり深く考えたこと\nなかったかも……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(line({.text = "気分で！？\nそれでアキラくんにも勝ったの？", .file = "3_27", .afterclose = true},
                    kMio.at(RIGHT, SURPRISE))),
  /* 17 */ seq(line({.text = "う、うん……たぶん", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "すごいなあ。わたしとは正反対", .file = "3_28", .afterclose = true},
                    kMio.at(RIGHT, SMILE))),
  /* 19 */ seq(line({.text = "ミオちゃんは、どうやって選ぶの？", .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 20 */ seq(line({.text = "え、聞いてくれるの？\n色の組み合わせから考えるの", .file = "3_29", .afterclose = false},
                    kMio.at(RIGHT, SURPRISE))),
  /* 21 */ seq(line({.text = "あっ、そのリボンも青でしょ？\n青は知的に見える色なんだよ", .file = "3_30", .afterclose = true},
                    kMio.at(RIGHT, SURPRISE))),
  /* 22 */ seq(line({.text = "ほんとだ！色にも意味があるんだね。\nレンさんも、色が大事って言ってた", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 23 */ seq(line({.text = "ねえ、せっかくだから\nわたしとバトルしてみない？", .file = "3_31", .afterclose = false},
                    kMio.at(RIGHT, SMILE))),
  /* 24 */ seq(line({.text = "あなたのコーデ、\nもっと近くで見てみたいの", .file = "3_32", .afterclose = true},
                    kMio.at(RIGHT, NORMAL1))),
  /* 25 */ seq(line({.text = "うん、やってみたい！\nミオちゃんの選び方、見せて", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 26 */ seq(line({.text = "決まりだね！\n昨日読んだ本から、お題を選ぶね", .file = "3_33", .afterclose = false},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 5}))),
  /* 27 */ seq(line({.text = cat<"<", kStage2Colour, ">", kStage2Phrase, "</", kStage2Colour, ">で勝負！\n",
                                 "わたしの選び方、よく見ててね">,
                     .file = "3_34", .afterclose = true},
                    kMio.at(RIGHT, NORMAL1))),
  /* 28 */ seq(fadeOut("bg_regular_003_01.png")));
}  // namespace

// Mio's ids in kScene run from 3_19 to 3_34 in the order she speaks and continue with 3_35 after
// the battle, so a line slipped in between cannot take the next number without a clash. The theme
// in step 27 is put together by cat from constants: kStage2Colour stands in the opening and the
// closing tag, and kStage2Phrase between them. Edit the constants rather than the pieces here, and
// the tags still match. The newline sits at the end of the piece after the closing tag, which
// leaves the theme on the first row and her last sentence on the second.
COORD_SCENE_MODULE(serifdata_1_2, kScene)
