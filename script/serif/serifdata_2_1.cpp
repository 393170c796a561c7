// 2-1, before the battle: Miruru has heard of the academy's seven mysteries; while she
// looks around, the avatar finds Mio hosting the secret tea party in the part handed down
// to her, and Mio asks for a battle before she gives up the piece.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Swaps the right-hand partner and reveals the newcomer by stages. Miruru's last line closes in
// step 9, a delay follows, and step 11 unsets her, so the right side is free when step 15 sets
// Mio. In between, the first words come from kExtra under kUnknownName, a speaker who is never
// set. Mio's lines carry kUnknownName in 16 and 17, then kStage1RoleName from 20, the very line in
// which she announces it; the avatar's guess in step 18 does not change the label.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage1Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "${username}、ただいま！かけらに呼ばれた気がして", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "おかえり、ミルル！学園長がね、\n学園にはひみつの扉があるって", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 6}))),
  /* 5 */ seq(line({.text = "ひみつの扉……！それにね、噂を聞いたの！\nこの学園には七不思議があるって", .afterclose = true},
                   kMiruru.at(RIGHT, SMILE))),
  /* 6 */ seq(line({.text = "そのひとつが『ひみつのお茶会』。\n放課後、どこかで開かれるんだって",
                    .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = "七不思議に、かけらが\n隠されてるのかな？", .afterclose = true},
                   {.id = kMe.id, .emotion = NORMAL3})),
  /* 8 */ seq(line({.text = "きっとそうだよ！\nわたし、ちょっと様子を見てくるね", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 9 */ seq(line({.text = "ここで待っててね！すぐ戻るから！", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SMILE, .balloon = 5}))),
  /* 10 */ seq(delay(1)),
  /* 11 */ seq(unset(kMiruru)),
  /* 12 */ seq(line({.text = "……あら、お客さまかしら？"}, {.id = kExtra.id, .name = kUnknownName})),
  /* 13 */ seq(narration({.text = "――カチャ……コトン"})),
  /* 14 */ seq(line({.text = "な、何の音……！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 15 */ seq(set(kMio.as(kUnknownName, RIGHT, {.emotion = SURPRISE, .type = 2}), kFadeIn)),
  /* 16 */ seq(line({.text = "ひ、ひみつのお茶会へ\nようこそ……って、あなたは！？", .afterclose = false},
                    {.id = kMio.id, .namepos = 2, .name = kUnknownName, .emotion = SURPRISE, .balloon = 6, .type = 2})),
  /* 17 */ seq(line({.text = "も、もう！ここは、選ばれた\n人だけのお茶会なのよ", .afterclose = false},
                    {.id = kMio.id, .namepos = 2, .name = kUnknownName, .emotion = ANGRY, .type = 2})),
  /* 18 */ seq(line({.text = "ミオちゃん、だよね？その格好……", .afterclose = false},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 3}))),
  /* 19 */ seq(line({.text = "（いつもと、ぜんぜん雰囲気がちがう……）", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 20 */ seq(line({.text = cat<"し、しーっ！ここでのわたしは\n", kStage1RoleName, "。お茶会の主よ">, .afterclose = false},
                    {.id = kMio.id, .namepos = 2, .name = kStage1RoleName, .emotion = ANGRY, .type = 2})),
  /* 21 */ seq(line({.text = "だから主と呼んで。お茶会の決まりなの", .afterclose = true},
                    {.id = kMio.id, .namepos = 2, .name = kStage1RoleName, .emotion = BADMOOD, .balloon = 12, .type = 2})),
  /* 22 */ seq(line({.text = "えっと……光るかけらを探してるんだけど", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 23 */ seq(line({.text = "かけらは、先輩から受け継いだ宝物なの……", .afterclose = false},
                    {.id = kMio.id, .namepos = 2, .name = kStage1RoleName, .emotion = CRY, .type = 2})),
  /* 24 */ seq(line({.text = "主よりすてきに装ったお客さまが、\n宝物をもらう。それが決まりなの！", .afterclose = false},
                    {.id = kMio.id, .namepos = 2, .name = kStage1RoleName, .emotion = ANGRY, .type = 2})),
  /* 25 */ seq(line({.text = "本気でいくからね！", .afterclose = true},
                    {.id = kMio.id, .namepos = 2, .name = kStage1RoleName, .emotion = ANGRY, .type = 2})),
  /* 26 */ seq(line({.text = "え、ええっ！？じゃあ……がんばるね！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 27 */ seq(line({.text = cat<kStage1ThemeRow1, "\n", kStage1ThemeRow2>, .afterclose = true},
                    {.id = kMio.id, .namepos = 2, .name = kStage1RoleName, .emotion = ANGRY, .type = 2})),
  /* 28 */ seq(fadeOut()));
}  // namespace

// In the scene passed on here, .type = 2 appears in Mio's set and in all her lines, so a new line
// for her should repeat it. Designated initializers must follow the declaration order of the
// members, hence .name before .emotion, .balloon and .type; another order does not compile. Step
// 27 joins the two theme rows with a newline, so rows A and B become one text of two rows. The
// ${username} in step 3 stays in the constant as a placeholder, since the player's name is unknown
// at compile time.
COORD_SCENE_MODULE(serifdata_2_1, kScene)
