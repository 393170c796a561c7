// 6-3, after the battle: the masked host turns out to be Noir, who crossed the door
// before the avatar to look for someone who left her dream behind.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The change of name label is the point of this scene. Step 4 still uses as() with kUnknownName,
// and from step 6, where Noir gives the name aloud, the lines use at(). A line put in before step
// 6 should keep the unknown label, or the reveal comes too early. Both figures stay on from step 2
// to the end, so there are no swaps to keep in order.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage3Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kNoir.on(RIGHT, {.type = 4}), kFadeIn)),
  /* 3 */ seq(line({.text = "はあ……踊りきりました！", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 4 */ seq(line({.text = "見事だ。その輝き、冬の夜以来だね", .afterclose = true},
                   kNoir.as(kUnknownName, RIGHT, {.emotion = SMILE, .balloon = 6, .type = 4}))),
  /* 5 */ seq(line({.text = "冬の夜って……！じゃあ、あなたは……", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 6 */ seq(line({.text = cat<"ふふ、気づかれたか。\nわたしだよ、", kName8, "さ">, .afterclose = true},
                   kNoir.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 7 */ seq(line({.text = cat<kName8, "さん！？\nやっぱり、扉の向こうに……">, .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "わたしも、扉を越えてきたのさ。\n……きみより少し前にね", .afterclose = true},
                   kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 9 */ seq(line({.text = cat<kName8, "さんも、\nパズルのかけらを？">, .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 10 */ seq(line({.text = "いいや。わたしが探しているのは\nかけらではない", .afterclose = false},
                    kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 11 */ seq(line({.text = "この世界のどこかにいる、ある人の影さ", .afterclose = false},
                    kNoir.at(RIGHT, {.emotion = TROUBLE, .type = 4}))),
  /* 12 */ seq(line({.text = "その人は、自分の夢を\n置き去りにしてしまったんだ", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = TROUBLE, .balloon = 10, .type = 4}))),
  /* 13 */ seq(line({.text = "夢って、置いていけるものなんですか？", .afterclose = false}, kMe.at(LEFT))),
  /* 14 */ seq(line({.text = "（この世界では、みんな\n心の奥の夢を生きてる……）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "（じゃあ、夢を置いてきた人は\nどうなるんだろう）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(line({.text = "その人、見つかるといいですね", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 17 */ seq(line({.text = "ありがとう。きみは、相変わらずやさしいね", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = SMILE, .balloon = 3, .type = 4}))),
  /* 18 */ seq(line({.text = cat<kName8, "さんは、\nこれからどこへ？">, .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 19 */ seq(line({.text = "夜が明ければ、またどこかで。\nきみの旅が続くかぎりね", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = NORMAL1, .balloon = 12, .type = 4}))),
  /* 20 */ seq(line({.text = cat<"はい。わたしも、", kName5, "を\n探しに行きます">, .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 21 */ seq(line({.text = "ああ。きみの旅路に、月の光があらんことを", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 22 */ seq(fadeOut()));
}  // namespace

// kName8 is joined into the text in steps 6, 7, 9 and 18, and kName5 in step 20, so a name is
// changed in its constant and not in the sentences. The line breaks are written by hand around the
// names, so a longer name needs a look at the rows. Step 13 gives the avatar a side but no
// emotion, the one line here that leaves it to the default.
COORD_SCENE_MODULE(serifdata_6_3b, kScene)
