// 1-10, before the battle: the avatar is shown into the head's office; the head of the
// academy speaks of the door hidden in it and tests the avatar herself.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Brings the avatar before the head in two stages, using one place on the right. Akira speaks
// first and is unset in step 5, which frees that side for Rosetta in step 6; the avatar keeps the
// left throughout. Her speech is one long run: steps 7 to 16 all leave the balloon open and 17
// closes it, just before the avatar answers. A line added inside the run needs afterclose false,
// and one added at its end must take over the true from 17. The same pattern returns in small with
// 19 and 20.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage10Title),
              bgm("bgm_secret"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ここが学園長室だ。\n学園長がキミを呼んでる", .file = "4_35", .afterclose = false},
                   kAkira.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "ボクに勝ったんだ。胸を張っていきなよ", .file = "4_36", .afterclose = true},
                   kAkira.at(RIGHT, NORMAL1))),
  /* 5 */ seq(unset(kAkira, kFadeOut)),
  /* 6 */ seq(set(kRosetta.on(RIGHT), kFadeIn)),
  /* 7 */ seq(line({.text = "ようこそ、わたしの学園へ", .file = "7_1", .afterclose = false},
                   kRosetta.at(RIGHT))),
  /* 8 */ seq(line({.text = cat<"わたしが学園長の", kName7, "。\nずっとあなたを見ていたわ">, .file = "7_2",
                     .afterclose = false},
                   kRosetta.at(RIGHT))),
  /* 9 */ seq(line({.text = "入学してからの活躍、感心したわ", .file = "7_3", .afterclose = false},
                   kRosetta.at(RIGHT))),
  /* 10 */ seq(line({.text = "お姉さんとの勝負も\n生徒会との勝負もね", .file = "7_4", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 11 */ seq(line({.text = "この学園は、おしゃれで\n夢をかなえる場所", .file = "7_7", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 12 */ seq(line({.text = "そして学園の奥には\nひみつの扉が眠っているの", .file = "7_8", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 13 */ seq(line({.text = "その扉を開けられるのは、選ばれた者だけ", .file = "7_9", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 14 */ seq(line({.text = "あなたが持っているパズルの\nかけら、それが鍵なのよ", .file = "7_10", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 15 */ seq(line({.text = "かけらは、まだ足りないけれど", .file = "7_11", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 16 */ seq(line({.text = "あなたには、それを集める\n力があると信じているわ", .file = "7_12", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 17 */ seq(line({.text = "だから最後に、わたし自身が\nあなたの前に立ちましょう", .file = "7_13", .afterclose = true},
                    kRosetta.at(RIGHT))),
  /* 18 */ seq(line({.text = "……学園長と、本気の勝負ですか", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 19 */ seq(line({.text = "ええ。おじけづいたかしら？", .file = "7_14", .afterclose = false},
                    kRosetta.at(RIGHT))),
  /* 20 */ seq(line({.text = "断ってもいいのよ。\nでも、扉は遠ざかるわね", .file = "7_15", .afterclose = true},
                    kRosetta.at(RIGHT))),
  /* 21 */ seq(line({.text = "……いいえ、受けて立ちます！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 22 */ seq(line({.text = cat<"<", kStage10Colour, ">", kStage10Phrase, "</", kStage10Colour, ">で挑みなさい。\n",
                                 "あなたの覚悟、見せてもらうわ">,
                     .file = "7_16", .afterclose = true},
                    kRosetta.at(RIGHT))),
  /* 23 */ seq(fadeOut("bg_regular_007_01.png")));
}  // namespace

// Rosetta's ids go from 7_4 straight to 7_7, and no line here names 7_5 or 7_6. Do not close the
// gap by renumbering: the count runs on to 7_16 and continues with 7_17 after the battle. In step
// 22 kStage10Colour fills both the opening and the closing tag around the phrase, so the two
// match.
COORD_SCENE_MODULE(serifdata_1_10, kScene)
