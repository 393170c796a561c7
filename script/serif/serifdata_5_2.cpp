// 5-2, before the battle: the first lesson. The strict form teacher keeps leaving the
// room while Miruru peeks in behind her back; the lesson she comes back for is a battle.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// The avatar stays on the left from step 2 on, and the right passes back and forth: Miruru has it
// in 2 to 11, 16 to 18 and 29 to 31, Kurosaki in 12 to 15, 19 to 28, 32 to 35 and from 37. The
// joke rests on the two not meeting, so Miruru's unset in 18 and 31 has to come before the
// teacher's set in 19 and 32. kFadeIn marks the first entrances, in 2 and 12, and the quick
// returns have none. Kurosaki's lines name no emotion, at most a balloon, so hers stays at the
// default.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "ここが栄光学園の教室……！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 4 */ seq(line({.text = "今日は最初の授業だね。\nどんな授業かな？", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "ファッションの授業なら\nうれしいな", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "――キーンコーンカーンコーン"}, kExtra)),
  /* 7 */ seq(line({.text = "あっ、チャイム！", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "ミルル、先生が来ちゃうよ！", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 9 */ seq(line({.text = "先生に見つかったら大変！\nしっかりね！", .afterclose = true},
                   kMiruru.at(RIGHT, SERIOUS))),
  /* 10 */ seq(line({.text = "うん、がんばる！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 11 */ seq(unset(kMiruru.at(RIGHT))),
  /* 12 */ seq(set({.id = kKurosaki.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 13 */ seq(line({.text = "席につきなさい。\n……あら、あなたは？", .afterclose = true},
                    kKurosaki.at(RIGHT, {.balloon = 5}))),
  /* 14 */ seq(line({.text = "きょ、今日からこのクラスに\n入りました！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  // The teacher goes to check the roll; Miruru looks in while she is out.
  /* 15 */ seq(unset(kKurosaki.on(RIGHT))),
  /* 16 */ seq(set(kMiruru.on(RIGHT))),
  /* 17 */ seq(line({.text = "あの先生、こわそう……！\n背すじ、のばしてね", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 18 */ seq(unset(kMiruru.on(RIGHT))),
  /* 19 */ seq(set(kKurosaki.on(RIGHT))),
  /* 20 */ seq(line({.text = "名簿にはなかったけれど、\n門番が通したなら構わないわ", .afterclose = false},
                    kKurosaki.at(RIGHT))),
  /* 21 */ seq(line({.text = "わたしは黒崎。\nこのクラスの担任よ", .afterclose = true},
                    kKurosaki.at(RIGHT))),
  /* 22 */ seq(line({.text = "よろしくお願いします、黒崎先生！", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 23 */ seq(line({.text = "（なんだか、ピリピリした先生……）", .afterclose = true},
                    kMe.at(LEFT))),
  /* 24 */ seq(line({.text = "この学園では実力がすべて。\n覚えておきなさい", .afterclose = true},
                    kKurosaki.at(RIGHT))),
  /* 25 */ seq(line({.text = "……。", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 26 */ seq(line({.text = "……廊下が騒がしいわね。\n見てくるわ", .afterclose = true},
                    kKurosaki.at(RIGHT))),
  /* 27 */ seq(line({.text = "先生、廊下にはきっと\n何もいないと思います！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 10}))),
  /* 28 */ seq(unset(kKurosaki)),
  /* 29 */ seq(set(kMiruru.on(RIGHT))),
  // Miruru sees the teacher coming back and flees.
  /* 30 */ seq(line({.text = "！？", .afterclose = true},
                    {.id = kMiruru.id, .pos = RIGHT, .name = kMiruru.name, .emotion = SURPRISE, .balloon = 10})),
  /* 31 */ seq(unset(kMiruru.on(RIGHT))),
  /* 32 */ seq(set(kKurosaki.on(RIGHT))),
  /* 33 */ seq(line({.text = "……気のせいだったようね。\n授業の支度をしてくるわ", .afterclose = true},
                    kKurosaki.at(RIGHT))),
  /* 34 */ seq(line({.text = "は、はい……", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 35 */ seq(unset(kKurosaki.on(RIGHT))),
  /* 36 */ seq(line({.text = "（今のうちに、背すじをのばしておこう）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 37 */ seq(set(kKurosaki.on(RIGHT))),
  /* 38 */ seq(line({.text = "待たせたわね。\n最初の授業は、コーデの実技よ", .afterclose = true},
                    kKurosaki.at(RIGHT, {.balloon = 12}))),
  /* 39 */ seq(line({.text = "実技……！？\n初日から、もう本番ですか！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 40 */ seq(line({.text = "転入生だからといって、\n甘い点はつけないわよ", .afterclose = false},
                    kKurosaki.at(RIGHT))),
  /* 41 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true},
                    kKurosaki.at(RIGHT))),
  /* 42 */ seq(fadeOut()));
}  // namespace

// Two characters above are written out by hand: step 12 adds namepos 2 for the right side, and
// step 30 lists id, pos, name, emotion and balloon in member order, as designated initialisers
// require. A member left out, such as namepos in 30, takes its default. Turns of two lines, such
// as 20 to 21 and 22 to 23, have afterclose false and then true. Steps 34 and 36 both belong to
// the avatar and are both true, because the teacher leaves in between and each is a turn of its
// own. Step 41 puts both theme rows into one text, so the challenge appears as a single line call.
COORD_SCENE_MODULE(serifdata_5_2, kScene)
