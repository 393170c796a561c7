// 4-4, before the battle: looking for the next piece, the avatar follows a beat into a
// back alley, where Akira keeps the street for the head of the academy and sets its terms.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// Akira's label changes as he is recognised: kUnknownName at step 19, then kStage4RivalName from
// 21, the line where he gives his role in the alley. Miruru has to be gone before he appears,
// because both use RIGHT; steps 13 and 14 give her a reason to go, and 4-4b finds her on the main
// street again. Step 9 changes the background without a fade or a new set, and the avatar goes on
// speaking from LEFT. The crashes and thuds of 5 and 7 are lines by kExtra, while the beat at 10
// is a narration with a file key.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp004_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_4"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = "（かけらは、まだひとつも\n見つかってない……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "でも、どこを探せばいいんだろう", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 5 */ seq(line({.text = "――ドンッ！ガシャン！", .afterclose = true}, kExtra)),
  /* 6 */ seq(line({.text = "な、なに！？何か倒れた！？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 7 */ seq(line({.text = "――ズン、ズン、ズン……", .afterclose = true}, kExtra)),
  /* 8 */ seq(line({.text = "（路地の奥から聞こえる……\n行ってみよう）", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 9 */ seq(bg("bg_chp004_001_02.png")),
  /* 10 */ seq(narration({.text = "――ズンッ、チャッ、ズンズンッ", .file = "s_as_53153", .afterclose = true})),
  /* 11 */ seq(line({.text = "音楽……？だれかが踊ってるの？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 12 */ seq(set(kMiruru.on(RIGHT, SERIOUS), kFadeIn)),
  /* 13 */ seq(line({.text = "${username}、この先は路地裏だよ。\nよそ者は近づくなって……", .afterclose = false},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 14 */ seq(line({.text = "わたしは表の通りで、\nかけらの気配を探してるね", .afterclose = true},
                    kMiruru.at(RIGHT, SERIOUS))),
  /* 15 */ seq(line({.text = "うん、ありがとう。\nすぐ戻るね", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(delay(1)),
  /* 17 */ seq(unset(kMiruru.on(RIGHT))),
  /* 18 */ seq(set(kAkira.on(RIGHT, {.emotion = SAD, .type = 8}), kFadeIn)),
  /* 19 */ seq(line({.text = "……やっぱり来たんだね、キミも", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, {.emotion = SAD, .balloon = 8, .type = 8}))),
  /* 20 */ seq(line({.text = "アキラくん！？王冠なんかかぶって……？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 21 */ seq(line({.text = "……ボクだよ。この路地では\n『路地裏の王』って役なんだ", .afterclose = true},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = SAD, .type = 8}))),
  /* 22 */ seq(line({.text = "王さま……！？アキラくん、\nこの街で何をしてるの？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 23 */ seq(line({.text = "学園長の頼みでね。\nひとりきりで、この路地の番さ", .afterclose = true},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = SAD, .type = 8}))),
  /* 24 */ seq(line({.text = "学園長が頼んだ『別の用』って、それ……？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 25 */ seq(line({.text = "キミこそ、何しに来たんだい？", .afterclose = true},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = NORMAL1, .type = 8}))),
  /* 26 */ seq(line({.text = "わたし、パズルのかけらを\n探してるの", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 27 */ seq(line({.text = "学園長に、この街にあるって\n教えてもらって", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(line({.text = "扉の先へ進むって、決めたから", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 29 */ seq(line({.text = "だから、どんな場所でも\n探しに行くつもり", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 30 */ seq(line({.text = "ねえ、何か知らない？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 31 */ seq(line({.text = "かけら……！キミも、\nあれを探してたのか", .afterclose = false},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = SURPRISE, .type = 8}))),
  /* 32 */ seq(line({.text = "それなら、ボクが持ってる。\nこの路地で見つけたんだ", .afterclose = false},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = TROUBLE, .type = 8}))),
  /* 33 */ seq(line({.text = "でも、ただでは渡せない。\n路地裏には掟があるからね", .afterclose = true},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = TROUBLE, .type = 8}))),
  /* 34 */ seq(line({.text = "掟って……コーデバトル？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 6}))),
  /* 35 */ seq(line({.text = "話が早いね。この路地じゃ、\nコーデが名刺代わりなのさ", .afterclose = false},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 36 */ seq(line({.text = cat<kStage4ThemeRow1, "\n", kStage4ThemeRow2>, .afterclose = true},
                    kAkira.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 8}))),
  /* 37 */ seq(fadeOut()));
}  // namespace

// Step 36 builds its text with cat from two rows of the chapter's text header, with a line break
// between them, so the theme is worded in one place and a change there reaches this line by
// itself. The pieces are template arguments and so must be constants. Through the scene,
// afterclose is false where the same speaker goes on in the next step and true where the turn
// ends: steps 26 to 29 are false and 30, the last of the avatar's run, is true. Splitting or
// joining lines means setting the flag again by that pattern.
COORD_SCENE_MODULE(serifdata_4_4, kScene)
