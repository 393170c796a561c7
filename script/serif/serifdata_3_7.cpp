// 3-7, before the battle: in a street full of violet smoke Miruru goes ahead alone; a
// bell calls the avatar into the fortune-teller's house. Miruru comes back, names the
// house's keeper as the next trial and goes on to look for the door; the keeper, who
// foresaw it all in her crystal, tells the avatar's fate with a battle.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// The avatar holds LEFT from start to end while Miruru and the fortune-teller take turns on RIGHT,
// with an unset before each change. RIGHT is empty from step 13 until step 16, so the second bell
// rings with the avatar alone. The bell lines use kExtra in place of a character with a position,
// and leave .afterclose out. Step 16 spells out its CHARACTER_SET through cmd so that it can give
// .afterclose false and a .namepos along with the fade; her later return at step 35 uses the plain
// set. The avatar enters with NORMAL3, the emotion of its first line.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage7Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ミルル、おかえり。不思議な通りだね", .afterclose = false}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 4 */ seq(line({.text = "紫色の煙が、あちこちから\n立ちのぼってる……", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = " ${username}、あの煙……\nただの煙じゃないみたい", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 6}))),
  /* 6 */ seq(line({.text = "何かの合図なのかな", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "――チリン、チリン……"}, kExtra)),
  /* 8 */ seq(line({.text = "わっ！？鈴の音！？", .afterclose = false}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(line({.text = "（どこから聞こえたの……？）", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(line({.text = "ミルル、どうしよう……", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 11 */ seq(line({.text = "ねえ ${username}、ここで待ってて。\n鈴の音を追ってみる！", .afterclose = true}, kMiruru.at(RIGHT, SERIOUS))),
  /* 12 */ seq(line({.text = "うん、わかった。\nすぐ戻ってきてね", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 13 */ seq(unset(kMiruru.on(RIGHT))),
  /* 14 */ seq(line({.text = "――チリン……チリン……"}, kExtra)),
  /* 15 */ seq(line({.text = "また鳴った……！\nだ、だれかいるの！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 16 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_SET, {.data = Data{.afterclose = false},
                                                  .character = Chara{.id = kFortuneTeller.id, .pos = RIGHT, .namepos = 2},
                                                  .animation = kFadeIn})),
  /* 17 */ seq(line({.text = "ようこそ、迷える子羊さん。\nここは占いの館よ", .afterclose = true}, kFortuneTeller.at(RIGHT, {.balloon = 8}))),
  /* 18 */ seq(line({.text = "わっ、煙の中から……！？", .afterclose = false}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 19 */ seq(line({.text = "あなたは……だれですか？", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 20 */ seq(line({.text = "わたしはこの館の主。\n星と水晶に導かれし者", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 21 */ seq(line({.text = "さっきの鈴も、あなたが鳴らしたんですか？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 22 */ seq(line({.text = "ええ。あなたを呼んだの。\nあなたの運命が見えたから", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 23 */ seq(line({.text = "運命なんて、急に言われても……", .afterclose = false},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 24 */ seq(line({.text = "（なんだか、あやしい人……）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 25 */ seq(line({.text = "でも、今は友だちを\n待っているところなので……", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 26 */ seq(line({.text = "ふふ、お友だちならすぐ戻るわ", .afterclose = false}, kFortuneTeller.at(RIGHT))),
  /* 27 */ seq(line({.text = "水晶がそう告げているもの。\nまたあとで会いましょう", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 28 */ seq(unset(kFortuneTeller.on(RIGHT))),
  /* 29 */ seq(set(kMiruru.on(RIGHT))),
  /* 30 */ seq(line({.text = "${username}！大丈夫？\n変な気配がしたけど……", .afterclose = false}, kMiruru.at(RIGHT, SERIOUS))),
  /* 31 */ seq(line({.text = "この館の主が、番人みたい。\nわたしは、次の扉の前で待ってるね！", .afterclose = true}, kMiruru.at(RIGHT, SERIOUS))),
  /* 32 */ seq(line({.text = "（館の主さんが、番人……）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 33 */ seq(line({.text = "（だから、わたしを呼んだんだ）", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 34 */ seq(unset(kMiruru.on(RIGHT))),
  /* 35 */ seq(set(kFortuneTeller.on(RIGHT))),
  /* 36 */ seq(line({.text = "やっぱり、あなたが番人なんですね", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 37 */ seq(line({.text = "水晶の言ったとおりね。\nお友だちは戻ってきたでしょう？", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 38 */ seq(line({.text = "えっ、水晶って、本当に当たるんですか！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 39 */ seq(line({.text = "運命は変えられない……\nと、言いたいところだけど", .afterclose = false}, kFortuneTeller.at(RIGHT))),
  /* 40 */ seq(line({.text = "あなたのおしゃれが\n運命を変えられるか、見せて", .afterclose = false}, kFortuneTeller.at(RIGHT))),
  /* 41 */ seq(line({.text = cat<tagged<kStage7Colour, kStage7Phrase>, "で運命を占うわ。\nさあ、水晶の前へどうぞ">, .afterclose = true},
                    kFortuneTeller.at(RIGHT))),
  /* 42 */ seq(fadeOut()));
}  // namespace

// The plot hangs on the order of the steps. The fortune-teller foretells Miruru's return at steps
// 26 and 27, before Miruru is set at step 29, and points back to it at step 37, after Miruru has
// left again. Miruru's promise at step 31 to wait by the next door is what the crystal shows in
// serifdata_3_7b at step 16, so the two lines must agree. The ${username} in steps 5, 11 and 30 is
// plain text as far as this constant goes: the scene is constexpr and cannot hold a player's name,
// so the placeholder has to be kept letter for letter.
COORD_SCENE_MODULE(serifdata_3_7, kScene)
