// 5-8, after the battle: the beaten guard will not say whether he is Noir; the door
// wakes with a rumble, and he shows himself once more before he goes.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays the aftermath on the background where the earlier scene ended, with the avatar fixed on
// the left and the right side passing from Noir to Miruru, back to Noir and to Miruru again. Each
// swap is an unset followed by a set, after a line or narration that closes its window. Miruru's
// first entrance fades in, while the later swaps in steps 12 to 13 and 16 to 17 have no fade. Step
// 11 pairs a sound with narration in one seq, so the rumble belongs to its text.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage8Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kNoir.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 3 */ seq(line({.text = "……すばらしい。実に美しい一着だったよ", .afterclose = false},
                   kNoir.as(kStage8RivalName, RIGHT, {.balloon = 4, .type = 2}))),
  /* 4 */ seq(line({.text = "今夜の散歩は、見なかったことにしよう", .afterclose = true},
                   kNoir.as(kStage8RivalName, RIGHT, {.balloon = 4, .type = 2}))),
  /* 5 */ seq(line({.text = "ひょっとして、あなたは……\nノワールさんですか？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 6 */ seq(line({.text = "さあ、どうかな。夜の見回りは、長いのでね", .afterclose = true},
                   kNoir.as(kStage8RivalName, RIGHT, {.balloon = 6, .type = 2}))),
  /* 7 */ seq(unset(kNoir.on(RIGHT, {.type = 2}))),
  /* 8 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 9 */ seq(line({.text = "${username}！よかった、無事だったんだね", .afterclose = false},
                   kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 6}))),
  /* 10 */ seq(line({.text = "今の人、ただの警備員じゃ\nなかったよ", .afterclose = true},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 11 */ seq(se("s_as_108614"), narration({.text = "――ゴゴゴゴゴ……", .afterclose = true})),
  /* 12 */ seq(unset(kMiruru.on(RIGHT))),
  /* 13 */ seq(set(kNoir.on(RIGHT, {.type = 2}))),
  /* 14 */ seq(line({.text = "奥の扉が、目を覚ましたようだね", .afterclose = false},
                    kNoir.as(kStage8RivalName, RIGHT, {.balloon = 12, .type = 2}))),
  /* 15 */ seq(line({.text = "進むも戻るも、きみ次第さ", .afterclose = true},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 16 */ seq(unset(kNoir.on(RIGHT, {.type = 2}))),
  /* 17 */ seq(set(kMiruru.on(RIGHT))),
  /* 18 */ seq(line({.text = "${username}、追いかけよう！\nあの人、何か知ってる", .afterclose = true},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 19 */ seq(line({.text = "うん！でも、\nどこへ行ったんだろう……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 20 */ seq(line({.text = "扉の音がしたほうだよ。\n行こう！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 9}))),
  /* 21 */ seq(fadeOut()));
}  // namespace

// In the scene passed on here, Noir keeps kStage8RivalName even after step 5 asks who he is, so
// the name shown does not answer her. His type 2 is repeated in set, unset and each line.
COORD_SCENE_MODULE(serifdata_5_8b, kScene)
