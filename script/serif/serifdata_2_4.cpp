// 2-4, before the battle: the drama club's dress vanishes at night. The avatar and Miruru
// come back after dark and corner the shadow carrying it: the costume maker, remaking in
// secret the dress she designed and thinks too plain.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Steps 8 to 10 turn day into night by clearing both characters, fading out and fading in again;
// backdrop and music aren't set anew, so the chime in step 11 and the dialogue have to carry the
// change of time. RIGHT then goes from Mari to Miruru and back in steps 15 to 19, with an unset
// ahead of each set. Those sets are written out field by field, which lets step 19 bring Mari back
// with kUnknownName as her name, in keeping with the label on her lines before she has introduced
// herself.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png", kFillerType), mainTitle(kTitle), title(kStage4Title), bgm("bgm_ch_2"),
              fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "よっつめの七不思議は『消えたドレス』！", .afterclose = true}, kMiruru.at(RIGHT, SMILE))),
  /* 4 */ seq(line({.text = "演劇部のドレスが、夜になると\n消えちゃうんだっけ？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 5 */ seq(line({.text = "そうなの……えへへ、こわいけど\n夜の学園に忍びこんじゃおう！", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SHY1, .balloon = 2}))),
  /* 6 */ seq(line({.text = "ええっ……でも、それしかないか", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "じゃあ、夜にまたここで待ち合わせね！", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 8 */ seq(unset(kMe), unset(kMiruru)),
  /* 9 */ seq(fadeOut()),
  /* 10 */ seq(fadeIn()),
  /* 11 */ seq(line({.text = "――ボーン……ボーン……", .afterclose = true}, kExtra)),
  /* 12 */ seq(set(kMe.on(LEFT)), set(kMari.on(RIGHT), kFadeIn)),
  /* 13 */ seq(line({.text = "だれ！？\nこんな時間に、何の用？", .afterclose = true}, kMari.as(kUnknownName, RIGHT, {.balloon = 5}))),
  /* 14 */ seq(line({.text = "ひゃっ！？ひ、人がいた……！", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 15 */ seq(unset(kMari)),
  /* 16 */ seq(set({.id = kMiruru.id, .pos = RIGHT, .name = kMiruru.name})),
  /* 17 */ seq(line({.text = "ドレス持ってる……！挟みうちする？", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SHY1, .balloon = 5}))),
  /* 18 */ seq(unset({.id = kMiruru.id, .name = kMiruru.name})),
  /* 19 */ seq(set({.id = kMari.id, .pos = RIGHT, .name = kUnknownName})),
  /* 20 */ seq(line({.text = "もう……しつこいわね！\n向こうにも人がいるなんて", .afterclose = true},
                    kMari.as(kUnknownName, RIGHT, {.balloon = 11}))),
  /* 21 */ seq(line({.text = "――ギィィ……", .afterclose = true}, kExtra)),
  /* 22 */ seq(line({.text = "そのドレス、演劇部の\n消えたドレスですよね？", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 23 */ seq(line({.text = "……だったら、どうだっていうの", .afterclose = true}, kMari.as(kUnknownName, RIGHT, {.balloon = 6}))),
  /* 24 */ seq(line({.text = "演劇部のみんな、探してるんですよ！", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 25 */ seq(line({.text = "――コツ、コツ、コツ……", .afterclose = true}, kExtra)),
  /* 26 */ seq(line({.text = "（だれか来る……！）", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 27 */ seq(narration({.text = "足音は、廊下の向こうへ遠ざかっていった"})),
  /* 28 */ seq(line({.text = "……い、今のは危なかった", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 29 */ seq(line({.text = "……はあ。あなたのせいで\n見つかるところだったわ", .afterclose = true},
                    kMari.as(kUnknownName, RIGHT, {.balloon = 8}))),
  /* 30 */ seq(line({.text = "ご、ごめんなさい……\nでも、どうしてドレスを？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 1}))),
  /* 31 */ seq(line({.text = "このドレスは、わたしのデザイン。\nでも、どうしても地味に見えて", .afterclose = false},
                    kMari.as(kUnknownName, RIGHT, {.balloon = 11}))),
  /* 32 */ seq(line({.text = "だから夜ごと、こっそり作り直していたの", .afterclose = true}, kMari.as(kUnknownName, RIGHT))),
  /* 33 */ seq(line({.text = "（盗んだんじゃ、なかったんだ）", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 34 */ seq(line({.text = "それなら、演劇部のみなさんに\n話してみたらどうですか……？", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 35 */ seq(line({.text = "言えるわけないでしょう！", .afterclose = true}, kMari.as(kUnknownName, RIGHT, {.balloon = 7}))),
  /* 36 */ seq(line({.text = cat<"わたしは衣装係の", kName17, "。\nみんなの前では、胸を張っていたいの">, .afterclose = false},
                    kMari.at(RIGHT))),
  /* 37 */ seq(line({.text = "こんなにすてきなドレスなのに……", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 38 */ seq(line({.text = "本番は明日。それまでに\n絶対に輝くドレスにしてみせる", .afterclose = false}, kMari.at(RIGHT, {.balloon = 5}))),
  /* 39 */ seq(line({.text = "演劇部のみんなには、\n本番で驚いてもらいたいの", .afterclose = true}, kMari.at(RIGHT))),
  /* 40 */ seq(line({.text = "楽しみにしてます。それと、かけらを……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 41 */ seq(line({.text = "胸もとの飾りのこと？そうね……\nあなたのコーデが舞台映えしたらね", .afterclose = false},
                    kMari.at(RIGHT, {.balloon = 9}))),
  /* 42 */ seq(line({.text = cat<tagged<kStage4Colour, kStage4Phrase>, "で勝負！">, .afterclose = true},
                    kMari.at(RIGHT))),
  /* 43 */ seq(fadeOut()));
}  // namespace

// Mari's lines from step 13 to step 35 go through as(kUnknownName, ...). Step 36 joins kName17
// into her introduction and is the first to use at(), so a new line of hers placed before it needs
// as(), or it gives her away early. The sounds in steps 11, 21 and 25 are lines spoken by kExtra,
// while step 27 uses narration(), which is given a text and no speaker. Step 42 builds the theme
// from the stage's colour and phrase constants, so a new theme is changed there and not in this
// text. Mari is known by the end, so serifdata_2_4b can use at() from her first line.
COORD_SCENE_MODULE(serifdata_2_4, kScene)
