// 6-8, before the battle: at night Noir sends his pupil Shion to stop the avatar. The
// messenger of light calls him to account; the avatar, who overheard, meets Shion in
// her moonlit dress.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Four figures share two places, so each place is cleared before the next one takes it. The left
// goes from Shion to the avatar in steps 17 and 18, to kHikari in steps 20 and 21, and back to the
// avatar in steps 25 and 26. The right is Noir's, apart from the gap between steps 17 and 22,
// until Shion takes it over in steps 32 and 33. An unset left out would leave two figures for one
// place. Only the entries of step 2 carry kFadeIn; the later ones go without it.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType),
              fadeIn(),
              bgm("bgm_ch_6"),
              mainTitle(kTitle),
              title(kStage8Title)),
  /* 2 */ seq(set(kNoir.on(RIGHT, {.type = 4}), kFadeIn), set(kShion.on(LEFT, {.type = 2}), kFadeIn)),
  /* 3 */ seq(line({.text = "来てくれたね、シオン", .afterclose = true},
                   kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 4 */ seq(line({.text = "はい、ノワールさま。お呼びでしょうか", .afterclose = true},
                   kShion.at(LEFT, {.balloon = 3, .type = 2}))),
  /* 5 */ seq(line({.text = "――ヒュウウ……", .afterclose = true},
                   kExtra.on(RIGHT))),
  /* 6 */ seq(line({.text = "光の使者が、あの子を認めてしまった", .afterclose = true},
                   kNoir.at(RIGHT, {.emotion = TROUBLE, .type = 4}))),
  /* 7 */ seq(line({.text = "あの旅人を……ですか", .afterclose = true},
                   kShion.at(LEFT, {.type = 2}))),
  /* 8 */ seq(line({.text = "このままでは、あの子は\n最後の扉にたどり着く", .afterclose = false},
                   kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 9 */ seq(line({.text = "あの扉だけは、くぐらせたくない", .afterclose = false},
                   kNoir.at(RIGHT, {.emotion = SERIOUS, .balloon = 12, .type = 4}))),
  /* 10 */ seq(line({.text = "シオン、あの子を止めてくれたまえ", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 11 */ seq(line({.text = "わたしが……？", .afterclose = true},
                    kShion.at(LEFT, {.balloon = 6, .type = 2}))),
  /* 12 */ seq(line({.text = "きみの月の装いなら、\n傷つけずに止められるさ", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 13 */ seq(line({.text = "……かしこまりました", .afterclose = true},
                    kShion.at(LEFT, {.balloon = 10, .type = 2}))),
  /* 14 */ seq(line({.text = "おや……子猫が迷いこんだようだ", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = SURPRISE, .type = 4}))),
  /* 15 */ seq(line({.text = "――カタン……", .afterclose = true},
                    kExtra.on(RIGHT))),
  /* 16 */ seq(line({.text = "では、わたしはこれで", .afterclose = true},
                    kShion.at(LEFT, {.type = 2}))),
  // Shion leaves in the look she came in; her exit names none.
  /* 17 */ seq(unset(kNoir.on(RIGHT, {.type = 4})), unset(kShion.on(LEFT))),
  /* 18 */ seq(set(kMe.on(LEFT))),
  /* 19 */ seq(line({.text = "（今の声……ノワールさん？\nだれかと話してたみたい）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 3}))),
  /* 20 */ seq(unset(kMe.on(LEFT))),
  /* 21 */ seq(set(kHikari.on(LEFT, {.type = 20}))),
  /* 22 */ seq(set(kNoir.on(RIGHT, {.type = 4}))),
  /* 23 */ seq(line({.text = "ノワール。あの子に\n何をするつもり？", .afterclose = true},
                    kHikari.as(kStage7RivalName, LEFT, {.emotion = TROUBLE, .type = 20}))),
  // Noir keeps his turn: he speaks on once she has gone.
  /* 24 */ seq(line({.text = "光の使者か。これは、わたしの役目さ", .afterclose = false},
                    kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 25 */ seq(unset(kHikari.on(LEFT, {.type = 20}))),
  /* 26 */ seq(set(kMe.on(LEFT))),
  /* 27 */ seq(line({.text = "……ふむ、聞いていたのかい", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = SURPRISE, .type = 4}))),
  /* 28 */ seq(line({.text = "ノワールさん、どうして\nわたしを止めるんですか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 8}))),
  /* 29 */ seq(line({.text = "あの扉の先で、きみを失いたくないのさ", .afterclose = false},
                    kNoir.at(RIGHT, {.emotion = CRY, .balloon = 6, .type = 4}))),
  /* 30 */ seq(line({.text = "それでも進むと言うのなら、\nわが弟子に勝ってみたまえ", .afterclose = true},
                    kNoir.at(RIGHT, {.emotion = NORMAL1, .type = 4}))),
  /* 31 */ seq(line({.text = "ノワールさんに、弟子が……！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 32 */ seq(unset(kNoir.on(RIGHT, {.type = 4}))),
  /* 33 */ seq(set(kShion.on(RIGHT, {.type = 1}))),
  /* 34 */ seq(line({.text = "はじめまして、旅人さん。\n月影シオンと申します", .afterclose = false},
                    kShion.at(RIGHT, {.balloon = 6, .type = 1}))),
  /* 35 */ seq(line({.text = "ノワールさまのご命令です。\nここから先へは通しません", .afterclose = false},
                    kShion.at(RIGHT, {.type = 1}))),
  /* 36 */ seq(line({.text = cat<"今宵は", tagged<kStage8Colour, kStage8Phrase>, "\n月の光のもと、お相手いたします">, .afterclose = true},
                    kShion.at(RIGHT, {.type = 1}))),
  /* 37 */ seq(fadeOut()));
}  // namespace

// Shion appears twice in the scene passed on here, and the two must not be mixed: on the left with
// .type = 2 as the pupil taking her orders, then from step 33 on the right with .type = 1 as the
// opponent. Place and type are written out again on each line, so moving a line from one part to
// the other means changing both. Her lines name no .emotion and vary only in .balloon, while
// Noir's lines each name one. Steps 5 and 15 are sounds, given to kExtra, which is never set on
// stage. The challenge in step 36 builds its theme from the stage 8 constants.
COORD_SCENE_MODULE(serifdata_6_8, kScene)
