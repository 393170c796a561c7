// 6-3, before the battle: searching the night square for Miruru, the avatar finds an
// invitation and a voice that calls the finder to a masked ball; its masked host
// promises a meeting with Miruru to whoever dances the night through.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The voice in steps 11 and 13 speaks through kExtra, which no step sets on the stage; the
// avatar's answer in step 12, that nobody is there, relies on that. Steps 15 to 19 clear the
// avatar, fade out, name the same picture again, fade in and set both figures without kFadeIn,
// unlike step 2. Steps 3 to 9 are one long turn of the avatar, so .afterclose stays false until
// step 10, where the voice is about to cut in.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage3Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = cat<kName5, "ー！ミオちゃんも、どこー？">, .afterclose = false},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 4 */ seq(line({.text = "（すっかり夜になっちゃった）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "（街の人に聞いても、\nだれも見てないって……）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 6 */ seq(line({.text = "（ミオちゃんといっしょなら\n大丈夫だと思うけど）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "（ひとりだと、この街はちょっと心細いな）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 8 */ seq(line({.text = "……くよくよするのは、おしまい", .afterclose = false}, kMe.at(LEFT, SERIOUS))),
  /* 9 */ seq(line({.text = cat<kName5, "を見つけて、\n扉の手がかりも探さなきゃ">, .afterclose = false}, kMe.at(LEFT, SERIOUS))),
  /* 10 */ seq(line({.text = "……あれ？この紙は……？", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 11 */ seq(line({.text = "招待状の主は、広間で待っているよ", .afterclose = true}, kExtra.as(kUnknownName, RIGHT))),
  /* 12 */ seq(line({.text = "えっ……！？だれもいないのに", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 13 */ seq(line({.text = "仮面の夜会は、もうすぐ始まる……", .afterclose = true}, kExtra.as(kUnknownName, RIGHT))),
  /* 14 */ seq(line({.text = "待って！夜会って、何のこと？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(unset(kMe.on(LEFT))),
  /* 16 */ seq(fadeOut()),
  // The avatar follows the voice round the square and comes out at the same place.
  /* 17 */ seq(bg("bg_chp006_002_01.png")),
  /* 18 */ seq(fadeIn()),
  /* 19 */ seq(set(kMe.on(LEFT)), set(kNoir.on(RIGHT, {.type = 4}))),
  /* 20 */ seq(line({.text = "ようこそ、招待状を持つお嬢さん", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 21 */ seq(line({.text = "あなたが、わたしを呼んだんですか？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 22 */ seq(line({.text = "いかにも。今宵は仮面の夜会だからね", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = SMILE, .balloon = 3, .type = 4}))),
  /* 23 */ seq(line({.text = "わたしは${username}。お名前を聞いても……？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 24 */ seq(line({.text = "名を聞くのは野暮というものさ。\n今夜は、だれもが仮面の下", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 25 */ seq(line({.text = "（月を背にした、この立ち姿……\n夜の学園の、あの人？）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(line({.text = "あの、わたしの友だちを\n見かけませんでしたか？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 27 */ seq(line({.text = "おや、友だち……にぎやかなお嬢さんかな", .afterclose = false},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = SURPRISE, .type = 4}))),
  /* 28 */ seq(line({.text = "心配いらない。進めば、また会えるさ", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 29 */ seq(line({.text = "また会えるんですね！？", .afterclose = false}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 30 */ seq(line({.text = "よかった……じゃあ、先に進まないと", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 31 */ seq(line({.text = "ただし、踊りきれぬ者には\nここで引き返してもらう", .afterclose = false},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = ANGRY, .type = 4}))),
  /* 32 */ seq(line({.text = "仮面の下の輝きを、見せてくれたまえ", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .balloon = 12, .type = 4}))),
  /* 33 */ seq(line({.text = "夜会の踊りなら、まず衣装で勝負ですね", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 34 */ seq(line({.text = "察しがいい。ずいぶん場慣れしているね", .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 35 */ seq(line({.text = "たくさんの人と勝負してきましたから", .afterclose = false}, kMe.at(LEFT, SERIOUS))),
  /* 36 */ seq(line({.text = "（この人に勝てば、きっと道が開ける）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 37 */ seq(line({.text = "お受けします！", .afterclose = true}, kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 8}))),
  /* 38 */ seq(line({.text = "それでこそだ。仮面の夜会の\n装いは、これだよ", .afterclose = false},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .balloon = 10, .type = 4}))),
  /* 39 */ seq(line({.text = cat<tagged<kStage3Colour, kStage3Phrase>, "\nそのドレスで、月明かりの下に立ちたまえ">,
                     .afterclose = true},
                    kNoir.as(kUnknownName, RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 40 */ seq(fadeOut()));
}  // namespace

// Noir's lines all go through as() with kUnknownName, since the host refuses to give a name in
// step 24 and the avatar only has a suspicion in step 25; the name comes out in step 6 of the
// scene after the battle. A plain at() in a new line would drop that mask. Step 39 nests two
// compile-time pieces: tagged makes the theme from a colour and a phrase, and cat adds a line
// break and the closing sentence. The theme is therefore edited in kStage3Colour and
// kStage3Phrase, while the sentence after it is edited here.
COORD_SCENE_MODULE(serifdata_6_3, kScene)
