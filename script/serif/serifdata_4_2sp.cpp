// 4-SP2, before the battle: Rena practises being the shop's face; the senior wants
// more than a voice, and the avatar offers the one thing it can: a battle.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// The scene plays on two backgrounds, with the change at 20 to 22: both sides are emptied, the
// view fades out, and only then does the new background come up. Hikari changes sides along the
// way. She is on the left for 7 to 11, in the avatar's place, and on the right from 18 to 20 and
// again from 28 to 32, in Rena's. Her lines must name the side she was last set on, so 8 and 10
// use LEFT while 19 and 29 use RIGHT. Step 33 brings Rena back on the right for the challenge,
// once Hikari has been taken off at 32.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_004_01.png"), fadeIn(), bgm("bgm_shop"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT, {.type = 8}), kFadeIn)),
  /* 3 */ seq(line({.text = "いらっしゃいませ！\n……どうかな、今の？", .file = "2_146", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 8}))),
  /* 4 */ seq(line({.text = "すごくいいよ、レナちゃん！", .afterclose = false},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 5 */ seq(line({.text = "本物の看板娘みたい！", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 6 */ seq(unset(kMe.on(LEFT))),
  /* 7 */ seq(set(kHikari.on(LEFT, {.type = 9}))),
  /* 8 */ seq(line({.text = "声は合格ね。でも、まだ足りないわ", .file = "1_97", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = NORMAL1, .type = 9}))),
  /* 9 */ seq(line({.text = "えー、まだ何かあるの？", .file = "2_147", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = TROUBLE, .balloon = 8, .type = 8}))),
  /* 10 */ seq(line({.text = "看板娘なら、服の魅力を\n自分の言葉で伝えなさい", .file = "1_98", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = BADMOOD, .type = 9}))),
  /* 11 */ seq(unset(kHikari.on(LEFT, {.type = 9}))),
  /* 12 */ seq(set(kMe.on(LEFT))),
  /* 13 */ seq(line({.text = "わっ、先輩、きびしい……！", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 14 */ seq(line({.text = "レナちゃんなら、できるよ", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 15 */ seq(line({.text = "お店の服、だれよりも\n大好きだもんね", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(line({.text = "……うん。ありがと", .file = "2_148", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 9, .type = 8}))),
  /* 17 */ seq(unset(kRena.on(RIGHT))),
  /* 18 */ seq(set(kHikari.on(RIGHT, {.type = 9}))),
  // A quiet aside of hers, the one line of the scene left without a clip.
  /* 19 */ seq(line({.text = "……少しは期待できそうね", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 20 */ seq(unset(kHikari.on(RIGHT, {.type = 9})), unset(kMe.on(LEFT))),
  /* 21 */ seq(fadeOut()),
  /* 22 */ seq(bg("bg_chp004_003_01.png"), fadeIn()),
  /* 23 */ seq(set(kMe.on(LEFT))),
  /* 24 */ seq(line({.text = "（レナちゃん、お店の奥で\nずっと練習してる）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 25 */ seq(line({.text = "（お世話になってるお店を\n守りたいんだよね）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(line({.text = "（わたしにできることは\nなんだろう）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 27 */ seq(line({.text = "（そうだ、練習の成果を\nバトルで見せてもらおう！）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SMILE, .balloon = 5}))),
  /* 28 */ seq(set(kHikari.on(RIGHT, {.type = 9}))),
  /* 29 */ seq(line({.text = "考えていることは\nなんとなくわかるわ", .file = "1_99", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 9}))),
  /* 30 */ seq(line({.text = "せ、先輩！？どうしてわかったんですか！？", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 31 */ seq(line({.text = "（……顔に出てたのかな）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(unset(kHikari.on(RIGHT, {.type = 9}))),
  /* 33 */ seq(set(kRena.on(RIGHT, {.type = 8}))),
  /* 34 */ seq(line({.text = "お待たせ！", .file = "2_149", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 35 */ seq(line({.text = "練習の成果、ばっちりだよ", .file = "2_150", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 8}))),
  /* 36 */ seq(line({.text = "うん。わたしと勝負しよう、\nレナちゃん！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 37 */ seq(line({.text = "もちろん！\n看板娘の意地、見せてあげる", .file = "2_151", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 8}))),
  /* 38 */ seq(line({.text = "わたしだって、本気でいくよ！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 6}))),
  /* 39 */ seq(line({.text = "お店の服で、お客さんを\nもっと笑顔にしたいの", .file = "2_152", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = SERIOUS, .type = 8}))),
  /* 40 */ seq(line({.text = cat<kSp2ThemeRow1, "\n", kSp2ThemeRow2>, .file = "2_153", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SERIOUS, .type = 8}))),
  /* 41 */ seq(fadeOut()));
}  // namespace

// Clip ids carry on from the 4-SP1 scene after its battle: Hikari's run from 1_97 at step 8 to
// 1_99 at 29, and Rena's from 2_146 at 3 to 2_153 at 40, where the scene after this battle picks
// up with 2_154. A voiced line slipped in between would need a number outside that run or a shift
// of the later ones. The theme at 40 joins two rows into one text and so has a single clip id for
// both. A line with afterclose false is followed by its own speaker, even where speech turns to
// thought, as from 30 to 31.
COORD_SCENE_MODULE(serifdata_4_2sp, kScene)
