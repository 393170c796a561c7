// 5-7, before the battle: on the way to the principal's office the avatar meets the
// principal without knowing her; she comes back to test whether the avatar may seek
// the door.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays a three-way talk with two places on screen: the avatar holds the left throughout, while
// Miruru and the principal take turns on the right. Each change is an unset of the one followed by
// a set of the other, and the line before it has afterclose true, so no speech is left open across
// a swap. First entrances use kFadeIn, but the returns in steps 11 and 14 leave it out and so cut
// straight back. The principal speaks under kUnknownName in step 7 and under her own entry from
// step 17, because Miruru names her in step 12; keep that order.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage7Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "校長先生に会いに行くなんて、\nなんだか緊張するね", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 4 */ seq(line({.text = "校長先生は、手ごわそう……\n窓の外から、こっそり応援するね", .afterclose = true},
                   kMiruru.at(RIGHT, SERIOUS))),
  /* 5 */ seq(unset(kMiruru.on(RIGHT))),
  /* 6 */ seq(set(kPrincipal.on(RIGHT), kFadeIn)),
  /* 7 */ seq(line({.text = "あなたが、黒崎先生の\n新しい生徒さんね", .afterclose = true},
                   kPrincipal.as(kUnknownName, RIGHT))),
  /* 8 */ seq(line({.text = "！？", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(line({.text = "あの……どちらさまですか？\n今、校長室に行くところで", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(unset(kPrincipal.on(RIGHT))),
  /* 11 */ seq(set(kMiruru.on(RIGHT))),
  /* 12 */ seq(line({.text = "胸の名札を見て！\nこの学園の校長先生だよ！", .afterclose = true},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 13 */ seq(unset(kMiruru.on(RIGHT))),
  /* 14 */ seq(set(kPrincipal.on(RIGHT))),
  /* 15 */ seq(line({.text = "こ、校長先生！？", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 16 */ seq(line({.text = "（さっき、失礼なことを\n言っちゃったかも……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "驚かせたわね。実は今日は、\n退学の話をしに来たの", .afterclose = true},
                    kPrincipal.at(RIGHT))),
  /* 18 */ seq(line({.text = "！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 19 */ seq(line({.text = "ふふ、半分は冗談よ", .afterclose = false},
                    kPrincipal.at(RIGHT))),
  /* 20 */ seq(line({.text = "あなたの活躍は聞いています。\n学園中の噂ですもの", .afterclose = true},
                    kPrincipal.at(RIGHT))),
  /* 21 */ seq(line({.text = "……。", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "だから、わたし自身の目で\n確かめることにしました", .afterclose = false},
                    kPrincipal.at(RIGHT))),
  /* 23 */ seq(line({.text = "頂点に挑み、扉を探してよいか、\nコーデで見せてちょうだい", .afterclose = false},
                    kPrincipal.at(RIGHT))),
  /* 24 */ seq(line({.text = "負ければ、この学園に眠る\n扉のことは忘れてもらいます", .afterclose = true},
                    kPrincipal.at(RIGHT))),
  /* 25 */ seq(line({.text = "負けません。扉は、わたしが見つけます！", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(line({.text = "その言葉、信じてみましょう。\nこの学園の伝統を、お題にします", .afterclose = false},
                    kPrincipal.at(RIGHT))),
  /* 27 */ seq(line({.text = cat<kStage7ThemeRow1, "\n", kStage7ThemeRow2>, .afterclose = true},
                    kPrincipal.at(RIGHT))),
  /* 28 */ seq(fadeOut()));
}  // namespace

// The scene passed on here is complete at compile time, including step 27, where cat joins the two
// theme rows with a line break into one text. Both rows must therefore be constants usable as
// template arguments. That step closes the speech opened in step 26, so the theme is shown as part
// of the principal's turn, just before the fade.
COORD_SCENE_MODULE(serifdata_5_7, kScene)
