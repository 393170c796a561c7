// 2-2, before the battle: the voice that rings through the gym at night belongs to the
// sports captain, who has the second piece and wants a battle for it.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Hands the right side from Miruru to Natsuki and keeps the newcomer nameless at first. After
// Miruru's line come a delay, her unset and Natsuki's set, in that order, so the two do not share
// the side. Steps 8, 10 and 11 label the speaker kUnknownName; step 13 switches to at(RIGHT) in
// the same line whose text gives the name, answering the avatar's question in step 12. If steps
// are reordered, no at(...) line of Natsuki's may come before 13, or the label gives the answer
// away.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage2Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "次の七不思議は、体育館だっけ？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "うん。夜になると掛け声が聞こえるんだって", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(delay(1)),
  /* 6 */ seq(unset(kMiruru)),
  /* 7 */ seq(set(kNatsuki.on(RIGHT), kFadeIn)),
  /* 8 */ seq(line({.text = "そこのキミ！ちょっと待った！", .afterclose = true}, kNatsuki.as(kUnknownName, RIGHT))),
  /* 9 */ seq(line({.text = "（うわっ、声が大きい……！）", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(line({.text = "キミだな？生徒会の天音ひかりと\nバトルしてた新入生は！", .afterclose = false},
                    kNatsuki.as(kUnknownName, RIGHT))),
  /* 11 */ seq(line({.text = "あのときの一着、最高だったぞ！\nひと目で、ピンときたんだ！", .afterclose = true},
                    kNatsuki.as(kUnknownName, RIGHT))),
  /* 12 */ seq(line({.text = "あ、あの……\nどちらさまですか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 3}))),
  /* 13 */ seq(line({.text = cat<"おっと、驚かせたか！\nあたしは", kName15, "！">, .afterclose = false},
                    kNatsuki.at(RIGHT))),
  /* 14 */ seq(line({.text = "バスケ部のキャプテンで、\nこの体育館の顔さ！", .afterclose = true},
                    kNatsuki.at(RIGHT, {.balloon = 10}))),
  /* 15 */ seq(line({.text = "それで、こんな夜まで……？", .afterclose = false}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 16 */ seq(line({.text = "（もしかして、七不思議の\n掛け声って……）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "毎晩ここで特訓してるんだ！\nバトルも運動も、体力が勝負だからな", .afterclose = true},
                    kNatsuki.at(RIGHT))),
  /* 18 */ seq(line({.text = "やっぱり、あの声は先輩だったんですね", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(line({.text = "はっはっは！七不思議にされてたか！\nまあ、気にしない気にしない！", .afterclose = true},
                    kNatsuki.at(RIGHT))),
  /* 20 */ seq(line({.text = "あの、ここにパズルのかけらは……？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 21 */ seq(line({.text = "かけら？トロフィーについてる、これか？\n体育倉庫の奥で見つけたんだ！", .afterclose = false},
                    kNatsuki.at(RIGHT, {.balloon = 9}))),
  /* 22 */ seq(line({.text = "よし、こいつを賭けて勝負だ！\n一度、キミとやってみたかったんだ！", .afterclose = true}, kNatsuki.at(RIGHT))),
  /* 23 */ seq(line({.text = "わかりました。\nお手やわらかにお願いします！", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 24 */ seq(line({.text = "そうこなくっちゃ！お題はそうだな……", .afterclose = false}, kNatsuki.at(RIGHT))),
  /* 25 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true},
                    kNatsuki.at(RIGHT))),
  /* 26 */ seq(fadeOut()));
}  // namespace

// The name and the theme in the scene given to the macro come from constants joined at compile
// time. Step 13 inserts kName15 between a greeting and an exclamation mark, and step 25 puts a
// newline between kStage2ThemeRow1 and kStage2ThemeRow2, so the break between the rows is made in
// the scene. Step 24 has afterclose false, which leaves the turn open to run into that theme.
COORD_SCENE_MODULE(serifdata_2_2, kScene)
