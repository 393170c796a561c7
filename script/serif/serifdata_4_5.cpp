// 4-5, before the battle: worn out from the search, the avatar meets Himari, who hands out
// cheer in bright colours and will not let a tired face pass.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Himari is a stranger until step 13, so her lines at 10 and 12 use as() with kUnknownName; from
// 13 on she speaks through at(), which takes no replacement label. Step 13 itself is put together
// by cat around kName30, so the name in her greeting comes from the names header. Any line of hers
// added before that point needs the unknown label, or the box gives her name away early. Miruru's
// errand at step 7 frees RIGHT for her: unset at 8, set at 9. Miruru does not come back in this
// scene.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "はあ……かけら探しって、\nけっこう歩くね", .afterclose = true},
                   kMe.on(LEFT, {.emotion = TROUBLE, .balloon = 5}))),
  /* 4 */ seq(line({.text = "がんばったもんね。\nちょっと休もうか", .afterclose = true},
                   kMiruru.at(RIGHT, SMILE))),
  /* 5 */ seq(line({.text = "――ぐうぅぅ～……", .afterclose = true}, kExtra)),
  /* 6 */ seq(line({.text = "あっ……！い、今のは\nその……", .afterclose = true},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 6}))),
  /* 7 */ seq(line({.text = "えっ、おなかの音？\nわたし、何か買ってくるね！", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(unset(kMiruru.on(RIGHT))),
  /* 9 */ seq(set(kHimari.on(RIGHT), kFadeIn)),
  /* 10 */ seq(line({.text = "ちょっと、そこのおつかれさーん！", .afterclose = true},
                    kHimari.as(kUnknownName, RIGHT))),
  /* 11 */ seq(line({.text = "……もしかして、わたしのことですか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 12 */ seq(line({.text = "そう、あなた！\n顔に『元気ない』って書いてあるよ！", .afterclose = false},
                    kHimari.as(kUnknownName, RIGHT))),
  /* 13 */ seq(line({.text = cat<"あたしは", kName30, "！\nこの街の元気の配達人だよ！">, .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 14 */ seq(line({.text = "元気なら、今すごくほしいです……", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "わたし、ちょっと探し物を\nしていて……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(line({.text = "探し物？だったらなおさら、\n元気がなくちゃ！", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 17 */ seq(line({.text = "そ、そうでしょうか", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 18 */ seq(line({.text = "そうだよ！元気の源は、\nまず服から！", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 19 */ seq(line({.text = "元気の源って、てっきりごはんかと……", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 20 */ seq(line({.text = "ま、まさか、おなかの音、聞こえてました！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 21 */ seq(line({.text = "ごはんも大事！でもね、服も同じくらい大事！", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 22 */ seq(line({.text = "明るい色を着るとね、\n気持ちまでぱっと明るくなるの", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 23 */ seq(line({.text = "オレンジにレモンイエロー、\nライムグリーン！", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 24 */ seq(line({.text = "たしかに、見てるだけで\n元気が出そうな色……", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 25 */ seq(line({.text = "ヒマリさんの服も、すごく明るいですね", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 26 */ seq(line({.text = "でしょ？\nあたしの自慢のビタミンカラー！", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 27 */ seq(line({.text = "なんだか、前を向けそうです", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(line({.text = "あなた、今日はずっと\n下を向いて歩いてたでしょ", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 29 */ seq(line({.text = "そういうの、見てるとほっとけないの", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 30 */ seq(line({.text = "だって、探し物は顔を上げないと\n見つからないもん", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 31 */ seq(line({.text = "……そうかもしれません。焦ってました", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(line({.text = "よーし！じゃあ、あたしと\nバトルしよう！", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 33 */ seq(line({.text = "思いきり楽しめば、\n元気なんてすぐ戻るよ！", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 34 */ seq(line({.text = "えっ、今すぐですか！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 35 */ seq(line({.text = "そう、今すぐ！\n元気は、着た瞬間から始まるの！", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 36 */ seq(line({.text = "あなたの好きな服を、\n楽しんで着てみて！", .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 37 */ seq(line({.text = "……はい、わかりました。\nやってみます！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 38 */ seq(line({.text = "いいね、その返事！", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 39 */ seq(line({.text = "元気のお届けものは、これ！", .afterclose = false},
                    kHimari.at(RIGHT))),
  /* 40 */ seq(line({.text = kStage5Theme, .afterclose = true},
                    kHimari.at(RIGHT))),
  /* 41 */ seq(fadeOut()));
}  // namespace

// At step 25 the avatar says Himari's name as plain text inside the line, so a change to kName30
// would reach her greeting at 13 but not this reply; the two have to be kept in step by hand. The
// theme at step 40 is a single constant and needs no cat, unlike the two-row themes of 4-4 and
// 4-6. It closes a run of three lines by Himari, 38 to 40, where only the last has afterclose
// true. Keep it as the final line, since 39 announces it with the word for "this".
COORD_SCENE_MODULE(serifdata_4_5, kScene)
