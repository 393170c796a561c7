// 3-1, before the battle: falling asleep at home with its piece glowing like the door,
// the avatar wakes in the land of trials; Miruru explains, a parade strikes up, and a
// black-clad judge with Rena's face, who knows neither her name nor the avatar, sets the
// first trial.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Moves the avatar from its bedroom to the land of trials and on to the first judge. Step 5 fades
// out before step 6 swaps the background, and step 7 fades in with the new music, so the change of
// place happens out of sight. Step 18 starts the parade track in the same step as the fanfare
// text, so the two belong together. Miruru is unset in step 22, before the judge takes the right
// side. The judge is drawn from kRena with type 5 but speaks through as(kStage1RivalName, ...), so
// her face suggests Rena while the label does not.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage1Title),
              bgm("bgm_start")),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = "（扉と同じ光……かけらが、\nほんのり温かい……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（もうすぐ、夏休み……\n今夜も、かけらを握って眠ろう）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 5 */ seq(fadeOut()),
  /* 6 */ seq(bg("bg_chp003_001_01.png")),
  /* 7 */ seq(fadeIn(), bgm("bgm_ch_3")),
  /* 8 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 9 */ seq(line({.text = "${username}、起きて！${username}ってば！", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 10 */ seq(line({.text = "ミルル！？ここは……どこ？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 11 */ seq(line({.text = "扉の向こうの世界、\n『試練の国』だよ！", .afterclose = true},
                    kMiruru.at(RIGHT, SMILE))),
  /* 12 */ seq(line({.text = "ゆうべ、かけらを握ったまま\n部屋で眠ってたはずなのに", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 13 */ seq(line({.text = "かけらに選ばれた人は、\nここに呼ばれるんだって", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 14 */ seq(line({.text = "呼ばれて、何をするの？", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(line({.text = "この国の試練を、\nコーデで乗りこえるの", .afterclose = false},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 16 */ seq(line({.text = "全部乗りこえたら、\n元の世界に帰れるよ！", .afterclose = true},
                    kMiruru.at(RIGHT, SMILE))),
  /* 17 */ seq(line({.text = "コーデバトルなら、\nわたしにもできるかも", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 18 */ seq(line({.text = "――パッパカパーン！"}, kExtra), bgm("bgm_parade")),
  /* 19 */ seq(line({.text = "わっ！？な、なにこの音！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 20 */ seq(line({.text = "パレード……？\nだれかがこっちに来る！", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 21 */ seq(line({.text = "――カツ、カツ、カツ……"}, kExtra)),
  /* 22 */ seq(unset(kMiruru.on(RIGHT))),
  /* 23 */ seq(set(kRena.on(RIGHT, {.emotion = LAUGH, .type = 5}), kFadeIn)),
  /* 24 */ seq(line({.text = "ふふっ、迷いこんだ子がいるわね", .afterclose = true},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = LAUGH, .type = 5}))),
  /* 25 */ seq(line({.text = "レナちゃん……？そのドレス……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 26 */ seq(line({.text = "（……ちがう。レナちゃんは\nあんな冷たい目をしない）", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 27 */ seq(line({.text = "レナ？知らない名前ね", .afterclose = false},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 28 */ seq(line({.text = cat<"わたしは", kStage1RivalName, "。\n最初の試練は、わたしが見るわ">, .afterclose = true},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 29 */ seq(line({.text = "わたし、この国に来たばかりで……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 30 */ seq(line({.text = "この国に来た者は、まず\nわたしの審査を受けるの", .afterclose = true},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 31 */ seq(line({.text = "受けなかったら、どうなるんですか？", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(line({.text = "……さあ。帰り道の扉が、\n開くといいわね", .afterclose = true},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = SLEEP, .type = 5}))),
  /* 33 */ seq(line({.text = "そ、そんな……！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 34 */ seq(line({.text = "（……やるしかない！）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 35 */ seq(line({.text = "ふふっ、覚悟は決まったようね", .afterclose = false},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = LAUGH, .type = 5}))),
  /* 36 */ seq(line({.text = "衣装部屋は好きに使いなさい", .afterclose = true},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 37 */ seq(line({.text = "わかりました。審査、お願いします！", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 38 */ seq(line({.text = "いいわ。この国の最初の色は、黒よ", .afterclose = false},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 39 */ seq(line({.text = kStage1Theme, .afterclose = true},
                    kRena.as(kStage1RivalName, RIGHT, {.emotion = NORMAL1, .type = 5}))),
  /* 40 */ seq(fadeOut()));
}  // namespace

// Type 5 is given again on each of the judge's lines as well as on her entry in step 23, and a new
// line for her needs it too, just as it needs as() with the rival name. Her introduction in step
// 28 joins the same kStage1RivalName into the text, so label and spoken name cannot drift apart.
// Step 39 is the theme alone: kStage1Theme is used whole as the text, with no cat around it, and
// step 38 leads up to it by naming black. The avatar's doubt in step 26 is a bracketed thought,
// yet the judge's reply in step 27 answers the name spoken aloud in step 25.
COORD_SCENE_MODULE(serifdata_3_1, kScene)
