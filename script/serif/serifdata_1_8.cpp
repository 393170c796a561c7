// 1-8, before the battle: back at school at night for something forgotten, the avatar
// finds the masked designer Noir in the sewing room and keeps her secret.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Stages a meeting in which one speaker's name is withheld until it is spoken. The avatar stands
// alone on the left for steps 3 to 6, and step 6 has afterclose true, so that turn is over before
// step 7 brings Noir in on the right. Noir's lines then go through as(kUnknownName, ...) up to
// step 14; from step 17, where the name is given, they use at(...) instead. Moving a line across
// that point means switching the call too, or the name is given away early or withheld too long.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp001_001_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage8Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（忘れ物を取りに来たけど……\n夜の学園って、こわいな）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（あれ？被服室の明かりが\nついてる……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "だれか、いるんですか……？", .afterclose = false},
                   kMe.at(LEFT, SURPRISE))),
  /* 6 */ seq(line({.text = "（ミシンの音がする……）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(set({.id = kNoir.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 8 */ seq(line({.text = "こんな夜ふけに、お客さまとは", .afterclose = true},
                   kNoir.as(kUnknownName, RIGHT, {.balloon = 6}))),
  /* 9 */ seq(line({.text = "わ、わたしは${username}です！\n忘れ物を取りに来て……", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = "ほう、忘れ物か。それは災難だね", .afterclose = false},
                    kNoir.as(kUnknownName, RIGHT))),
  /* 11 */ seq(line({.text = "ミシンの音に、誘われてしまったかな", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT))),
  /* 12 */ seq(line({.text = "あの、あなたは……？その仮面は？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 13 */ seq(line({.text = "名乗るほどの者ではないが", .afterclose = false},
                    kNoir.as(kUnknownName, RIGHT))),
  /* 14 */ seq(line({.text = "夜にだけ現れる、しがないデザイナーさ", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.balloon = 2}))),
  /* 15 */ seq(line({.text = "こんな時間まで、お仕事を……？", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(line({.text = "（仮面のデザイナーなんて、\nちょっと、あやしい……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "ノワール、と呼んでくれたまえ", .afterclose = true},
                    kNoir.at(RIGHT))),
  /* 18 */ seq(line({.text = "ノワールさん……夜の色の名前ですね", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(line({.text = "ここは、わたしのアトリエでね", .afterclose = false},
                    kNoir.at(RIGHT, {.balloon = 2}))),
  /* 20 */ seq(line({.text = "夜の学園は静かで、\n創作がはかどるのさ", .afterclose = false},
                    kNoir.at(RIGHT))),
  /* 21 */ seq(line({.text = "このことは、ふたりだけのひみつだよ", .afterclose = true},
                    kNoir.at(RIGHT))),
  /* 22 */ seq(line({.text = "わかりました。だれにも言いません", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 23 */ seq(line({.text = "素直な子だ。気に入ったよ", .afterclose = false},
                    kNoir.at(RIGHT))),
  /* 24 */ seq(line({.text = "では、ひみつを守るお礼に", .afterclose = false},
                    kNoir.at(RIGHT))),
  /* 25 */ seq(line({.text = "わたしの新作と、勝負してみないか", .afterclose = true},
                    kNoir.at(RIGHT))),
  /* 26 */ seq(line({.text = "……はい。新作、見せてください！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 27 */ seq(line({.text = "さて、幕を上げようか", .afterclose = false},
                    kNoir.at(RIGHT))),
  /* 28 */ seq(line({.text = cat<"<", kStage8Colour, ">", kStage8Phrase, "</", kStage8Colour, ">で\n夜の舞台を彩ろう">,
                     .afterclose = true},
                    kNoir.at(RIGHT, {.balloon = 5}))),
  /* 29 */ seq(fadeOut("bg_chp001_001_01.png")));
}  // namespace

// Step 28 of the scene passed on here is joined from named pieces at compile time. kStage8Colour
// appears twice in it, in the opening and in the closing tag, so changing the constant keeps the
// pair matched: with a colour of red and a phrase of X, the text is X between two red tags, then
// the rest of the sentence. Dropping one piece would leave the tags unbalanced. The step numbers
// are only comments, so inserting a step means renumbering the rest by hand.
COORD_SCENE_MODULE(serifdata_1_8, kScene)
