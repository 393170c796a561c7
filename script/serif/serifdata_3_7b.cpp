// 3-7, after the battle: the fortune teller's crystal was wrong for once; after a pause
// she tells the avatar why she came to lean on fortunes, that she will read from now on
// to cheer others, and where Miruru waits.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage7Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kFortuneTeller.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "まさか……水晶が外れるなんて", .afterclose = false}, kFortuneTeller.at(RIGHT))),
  /* 4 */ seq(line({.text = "あなたの運命、わたしにも\n読みきれなかったわ", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 5 */ seq(line({.text = "運命は、自分で選ぶものだと\n思うんです", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  // A silence between the battle's end and her story.
  /* 6 */ seq(fadeOut()),
  /* 7 */ seq(fadeIn()),
  /* 8 */ seq(line({.text = "……少し、昔話をしてもいいかしら", .afterclose = true}, kFortuneTeller.at(RIGHT, {.balloon = 3}))),
  /* 9 */ seq(line({.text = "はい、聞かせてください", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = "わたしも昔は、未来がこわくて\n占いにすがっていたの", .afterclose = false}, kFortuneTeller.at(RIGHT))),
  /* 11 */ seq(line({.text = "これからは、占いで\nだれかを励ましてみようかしら", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 12 */ seq(line({.text = "占いで元気になる人、\nきっとたくさんいますよ", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "……ふふ、いいことを言うわね", .afterclose = true}, kFortuneTeller.at(RIGHT))),
  /* 14 */ seq(line({.text = "（ミルル、ちゃんと待ってるかな）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(line({.text = "その水晶で、\nミルルの様子もわかりますか？", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(line({.text = "次の扉の前よ。\n水晶にはっきりうつっているわ", .afterclose = true},
                    kFortuneTeller.at(RIGHT, {.balloon = 10}))),
  /* 17 */ seq(line({.text = "ありがとうございます！\n行ってみます", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 18 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_7b, kScene)
