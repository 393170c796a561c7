// 5-8, before the battle: the avatar and Miruru search the school at night for the
// door; a voice sends them running, and deeper inside the night guard, Noir in a part,
// bars the way.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays one scene in two places. The first half pairs the avatar with Miruru; step 12 then clears
// both sides, step 13 fades out, and step 14 changes the background before fading in again, so the
// change is made while the picture is dark. Step 15 has to set the avatar anew, since she was
// cleared with Miruru, and brings in Noir on the right. No second bgm call is made, so the music
// is named just once, in step 1. Within each half, afterclose false joins lines of one speaker, as
// in steps 22 to 24.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage8Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "夜の校舎って、昼間と\nぜんぜん雰囲気がちがうね", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 4 */ seq(line({.text = "校長先生、夜の校舎って言ってた。\n扉はきっとこの先だよ", .afterclose = true},
                   kMiruru.at(RIGHT, SERIOUS))),
  /* 5 */ seq(line({.text = "でも、見つかったら\n怒られちゃうよね……", .afterclose = true},
                   kMe.at(LEFT, TROUBLE))),
  /* 6 */ seq(line({.text = "大丈夫！\nすぐに戻れば平気だよ", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = "おや？そこにいるのはだれだい？", .afterclose = true}, kExtra)),
  /* 8 */ seq(line({.text = "えっ！？見つかっちゃった！？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(line({.text = "${username}、こっち！急いで隠れて！", .afterclose = true},
                   kMiruru.at(RIGHT, TROUBLE))),
  /* 10 */ seq(line({.text = "ま、待ってよミルル！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 11 */ seq(line({.text = "奥の廊下まで走るよ！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 8}))),
  /* 12 */ seq(unset(kMe.on(LEFT)), unset(kMiruru.on(RIGHT))),
  /* 13 */ seq(fadeOut("bg_chp005_001_01.png")),
  /* 14 */ seq(bg("bg_chp005_002_01.png"), fadeIn()),
  /* 15 */ seq(set(kMe.on(LEFT), kFadeIn), set(kNoir.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 16 */ seq(line({.text = "わっ！？だ、だれですか！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 17 */ seq(line({.text = "この学園の警備員さ", .afterclose = false},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 18 */ seq(line({.text = "こんな夜ふけに、\nきみは何をしているのかな", .afterclose = true},
                    kNoir.as(kStage8RivalName, RIGHT, {.balloon = 3, .type = 2}))),
  /* 19 */ seq(line({.text = "え、ええと……\n夜のお散歩を……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 20 */ seq(line({.text = "ふふ、うそが下手だね", .afterclose = true},
                    kNoir.as(kStage8RivalName, RIGHT, {.balloon = 12, .type = 2}))),
  /* 21 */ seq(line({.text = "ど、どうしてわかるんですか！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 22 */ seq(line({.text = "ここは立ち入り禁止の区域でね", .afterclose = false},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 23 */ seq(line({.text = "散歩をする場所じゃないだろう？", .afterclose = false},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 24 */ seq(line({.text = "この先へ、きみひとりを\n行かせるわけにはいかないね", .afterclose = true},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 25 */ seq(line({.text = "……。", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 26 */ seq(line({.text = "それでも、先へ進みたいかな？", .afterclose = true},
                    kNoir.as(kStage8RivalName, RIGHT, {.balloon = 3, .type = 2}))),
  /* 27 */ seq(line({.text = "はい。わたし、\nどうしても扉を見つけたいんです　", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(line({.text = "本気のようだね。相手をしよう", .afterclose = false},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 29 */ seq(line({.text = cat<kStage8ThemeRow1, "\n", kStage8ThemeRow2>, .afterclose = true},
                    kNoir.as(kStage8RivalName, RIGHT, {.type = 2}))),
  /* 30 */ seq(fadeOut()));
}  // namespace

// Some details of this scene depend on matching values. Noir is set with type 2, and each of his
// lines repeats it and passes kStage8RivalName, so he speaks under the rival's name and not his
// own. The voice in step 7 uses kExtra directly, with no side and no set step, so it takes neither
// place from the pair on screen. In step 9, ${username} stays in the constant as plain text,
// because the user's name cannot be known at compile time.
COORD_SCENE_MODULE(serifdata_5_8, kScene)
