// 6-4, before the battle: in a theatre in the morning mist, the director Kaede has lost
// her lead, who hides on the dark stage; the avatar offers to help, and Kaede makes the
// avatar earn the costume in a battle.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Kaede keeps the right while the avatar and the assistant take turns on the left, so the two
// never stand there together; each swap is an unset and then a set, as in steps 27 and 28. Step 22
// puts the avatar's return and her first line into one seq. Steps 11 and 12 write the pose out
// field by field to move namepos from 1 to 2 as the voice turns. They are also the exception to
// the .afterclose habit: both are true although the same girl speaks twice.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_004_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（朝もやの中に、\n大きな劇場が建ってる）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "だれか、いませんかー？", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 5 */ seq(set(kKaede.on(RIGHT))),
  /* 6 */ seq(line({.text = "稽古中よ。勝手に入らないでくれる？", .afterclose = true},
                   kKaede.as(kUnknownName, RIGHT, {.balloon = 3}))),
  /* 7 */ seq(line({.text = "ご、ごめんなさい！友だちを探してて……", .afterclose = true},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 6}))),
  /* 8 */ seq(unset(kMe.on(LEFT))),
  /* 9 */ seq(unset(kKaede.on(RIGHT))),
  // The lead, hiding on the dark stage; the voice turns from the wings to the stalls.
  /* 10 */ seq(set(kLeadActress.on(CENTER))),
  /* 11 */ seq(line({.text = "……だれ？カエデさんの、新しい子……？", .afterclose = true},
                    {.id = kLeadActress.id, .pos = CENTER, .namepos = 1, .name = kUnknownName})),
  /* 12 */ seq(line({.text = "わたしなんか、いなくてもいいんだ……", .afterclose = true},
                    {.id = kLeadActress.id, .pos = CENTER, .namepos = 2, .name = kUnknownName})),
  /* 13 */ seq(unset(kLeadActress.on(CENTER))),
  /* 14 */ seq(set(kKaede.on(RIGHT))),
  /* 15 */ seq(set(kMe.on(LEFT))),
  /* 16 */ seq(line({.text = "今、舞台のほうから声がしませんでした？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 17 */ seq(line({.text = cat<"気のせいよ。\nわたしは", kName44, "、この劇場の演出家">, .afterclose = true},
                    kKaede.at(RIGHT))),
  /* 18 */ seq(unset(kMe.on(LEFT))),
  /* 19 */ seq(set({.id = kAssistant.id, .pos = LEFT, .namepos = 1})),
  /* 20 */ seq(line({.text = "主演の子、夢を信じられなくなったって……", .afterclose = true}, kAssistant.at(LEFT))),
  /* 21 */ seq(unset(kAssistant.on(LEFT))),
  /* 22 */ seq(set(kMe.on(LEFT)),
               line({.text = "それって、大変なことなんじゃ……", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 23 */ seq(line({.text = "その人に、何があったんですか？", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 24 */ seq(line({.text = "舞台がこわいんですって。\n初日は三日後なのに", .afterclose = true}, kKaede.at(RIGHT))),
  /* 25 */ seq(line({.text = "そんな……代わりの人はいないんですか？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 26 */ seq(line({.text = "いないわ。あの役は、\nあの子に合わせて作った役なの", .afterclose = true}, kKaede.at(RIGHT, {.balloon = 3}))),
  /* 27 */ seq(unset(kMe.on(LEFT))),
  /* 28 */ seq(set(kAssistant.on(LEFT))),
  /* 29 */ seq(line({.text = "カエデさん、客席の予約は\nもう満席なんですよ……", .afterclose = true},
                    kAssistant.at(LEFT))),
  /* 30 */ seq(unset(kAssistant.on(LEFT))),
  /* 31 */ seq(set(kMe.on(LEFT))),
  /* 32 */ seq(line({.text = "ポスターの『ふたつの影』って？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 33 */ seq(line({.text = "劇の題名よ。光と影、ふたりの少女の物語", .afterclose = true}, kKaede.at(RIGHT))),
  /* 34 */ seq(line({.text = "胸に響きそうなお話ですね", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 35 */ seq(line({.text = "衣装だって、もうできてるの", .afterclose = false}, kKaede.at(RIGHT))),
  /* 36 */ seq(line({.text = "なのに、着てくれる子がいないなんて", .afterclose = true}, kKaede.at(RIGHT, {.balloon = 3}))),
  /* 37 */ seq(line({.text = "あの……その衣装、わたしに\n見せてもらえませんか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 8}))),
  /* 38 */ seq(unset(kMe.on(LEFT))),
  /* 39 */ seq(set(kAssistant.on(LEFT))),
  /* 40 */ seq(line({.text = "カエデさん、この人本気みたいですよ", .afterclose = true}, kAssistant.at(LEFT))),
  /* 41 */ seq(unset(kAssistant.on(LEFT))),
  /* 42 */ seq(set(kMe.on(LEFT))),
  /* 43 */ seq(line({.text = "衣装のことなら、少しはわかるつもりです", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 44 */ seq(line({.text = "……考えておくわ。今日はもう帰って", .afterclose = true}, kKaede.at(RIGHT))),
  /* 45 */ seq(unset(kKaede.on(RIGHT))),
  /* 46 */ seq(unset(kMe.on(LEFT))),
  /* 47 */ seq(delay(Anim{.type = FADEIN, .time = 1})),
  /* 48 */ seq(set(kMe.on(LEFT))),
  /* 49 */ seq(line({.text = "（断られちゃった、のかな……）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 50 */ seq(line({.text = "（でも、あの衣装……\nだれかに着てほしそうだった）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  // The next morning, at the same door.
  /* 51 */ seq(fadeOut()),
  /* 52 */ seq(fadeIn()),
  /* 53 */ seq(set(kKaede.on(RIGHT))),
  /* 54 */ seq(line({.text = "また来たのね", .afterclose = true}, kKaede.at(RIGHT))),
  /* 55 */ seq(line({.text = "昨日のお話、やっぱり気になってしまって", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 56 */ seq(line({.text = "……あなた、変わってるわね", .afterclose = true}, kKaede.at(RIGHT))),
  /* 57 */ seq(line({.text = "よく言われます", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 58 */ seq(unset(kMe.on(LEFT))),
  /* 59 */ seq(set(kAssistant.on(LEFT))),
  /* 60 */ seq(line({.text = "カエデさん、決めました？\nこの人に賭けてみましょうよ", .afterclose = false},
                    kAssistant.at(LEFT))),
  /* 61 */ seq(line({.text = "初日まで、もう時間がありませんし！", .afterclose = true}, kAssistant.at(LEFT))),
  /* 62 */ seq(line({.text = "わかってる。でも、舞台は甘くないわ", .afterclose = true}, kKaede.at(RIGHT))),
  /* 63 */ seq(unset(kAssistant.on(LEFT))),
  /* 64 */ seq(set(kMe.on(LEFT))),
  /* 65 */ seq(line({.text = "どうすれば、認めてもらえますか？", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 66 */ seq(line({.text = "簡単よ。わたしと勝負して", .afterclose = false}, kKaede.at(RIGHT))),
  /* 67 */ seq(line({.text = "幕が上がるつもりで、着てみて", .afterclose = false}, kKaede.at(RIGHT, {.balloon = 3}))),
  /* 68 */ seq(line({.text = tagged<kStage4Colour, kStage4Phrase>, .afterclose = false}, kKaede.at(RIGHT))),
  /* 69 */ seq(line({.text = "勝ったら、主演の衣装をあなたに預けるわ", .afterclose = true}, kKaede.at(RIGHT))),
  /* 70 */ seq(fadeOut()));
}  // namespace

// Kaede is labelled kUnknownName in step 6 and uses at() from step 17, where she introduces
// herself with kName44. The night passes in steps 45 to 52: both figures leave, a delay follows,
// the avatar returns for two thoughts, and the picture fades out and in. She is not unset before
// that fade, so step 53 sets only Kaede; an extra unset there would leave step 55 without its
// speaker on stage. In step 68 tagged is the whole text, with nothing joined to it, and the prize
// in step 69 must stay after it as the end of Kaede's turn.
COORD_SCENE_MODULE(serifdata_6_4, kScene)
