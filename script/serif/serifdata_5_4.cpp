// 5-4, before the battle: after school in the library. Miruru finds a book on the
// academy's door with its key pages torn out; Mio, a library committee member here too,
// keeps them by the rules and will show them only to one who beats her.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays a long scene in two halves, held in one constant list of steps and divided by a fade. In
// the first half Miruru leaves RIGHT in step 7, an unnamed voice speaks, and she is set again in
// step 12 with the book. Step 23 clears both sides before the fade-out and fade-in of steps 24 and
// 25, so the second half starts from an empty stage. Step 26 then places the avatar and Mio, and
// the background and music cues from step 1 are not repeated. The battle theme in step 43 is the
// last line before the final fade.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set(kMe.on(LEFT, TROUBLE), kFadeIn), set(kMiruru.on(RIGHT, SAD), kFadeIn)),
  /* 3 */ seq(line({.text = "うーん……扉のことが\n書いてある本、ないなあ", .afterclose = true},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 4 */ seq(line({.text = "わたし、あっちの棚も\n探してくるね……", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SAD, .balloon = 7}))),
  /* 5 */ seq(line({.text = "（この世界の扉を見つけないと、\n次へ進めないのに）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "（手がかり、どこかにないかな）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(unset(kMiruru.on(RIGHT))),
  // A voice from the stacks, somewhere behind the avatar.
  /* 8 */ seq(line({.text = "そこの人、声が\n書架の奥まで響いてますよ", .afterclose = true},
                   {.id = kExtra.id, .pos = LEFT, .name = kUnknownName})),
  /* 9 */ seq(line({.text = "あっ、ごめんなさい！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 10 */ seq(line({.text = "それと、奥の書庫には入らないでくださいね", .afterclose = true},
                    {.id = kExtra.id, .pos = LEFT, .name = kUnknownName})),
  /* 11 */ seq(line({.text = "えっ、書庫があるんですか！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 12 */ seq(set(kMiruru.on(RIGHT))),
  /* 13 */ seq(line({.text = "${username}、見て見て！\nこんな本があったよ　", .afterclose = false},
                    kMiruru.at(RIGHT, SURPRISE))),
  /* 14 */ seq(line({.text = "『栄光の扉の伝説』\nだって！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 15 */ seq(line({.text = "栄光って、この学園の名前と同じ！", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 16 */ seq(line({.text = "（もしかして、これが\nこの世界の扉の手がかり？）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "ミルル、読んでみて！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 18 */ seq(line({.text = "${username}、ここ……\nページが破られてる", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 6}))),
  /* 19 */ seq(line({.text = "そんな……だれがこんなことを", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 20 */ seq(narration({.text = "――ギイィ……"})),
  /* 21 */ seq(line({.text = "書庫の扉が、開いた……！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 22 */ seq(line({.text = "（隠れなきゃ……！）", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  // The avatar slips away slowly; Miruru simply vanishes.
  /* 23 */ seq(unset(kMe.on(LEFT), Anim{.time = 1}), unset(kMiruru.on(RIGHT))),
  /* 24 */ seq(fadeOut()),
  /* 25 */ seq(fadeIn()),
  /* 26 */ seq(set(kMe.on(LEFT, NORMAL1)), set(kMio.on(RIGHT, {.type = 6}))),
  /* 27 */ seq(line({.text = "書庫の見回りです。そこにいるのは？", .afterclose = false},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = NORMAL1, .balloon = 5, .type = 6}))),
  /* 28 */ seq(line({.text = "あっ、その本……！", .afterclose = false},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = SURPRISE, .type = 6}))),
  /* 29 */ seq(line({.text = "その本、ずっと書庫に\nしまってあったはずなのに", .afterclose = true},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = NORMAL1, .balloon = 2, .type = 6}))),
  /* 30 */ seq(line({.text = "ご、ごめんなさい！\n勝手に読んじゃって……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 31 */ seq(line({.text = "（あれ？この子って……\nミオちゃん！？）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(line({.text = "ふふ、そんなに驚かないで。\nここでも図書委員なの　", .afterclose = false},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 33 */ seq(line({.text = "本当は、だれかに\n読んでほしかったの", .afterclose = false},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 34 */ seq(line({.text = "破られたページは、\nわたしが預かってるの", .afterclose = true},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = TROUBLE, .type = 6}))),
  /* 35 */ seq(line({.text = "えっ、そのページ……\n見せてもらえないかな？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 36 */ seq(line({.text = "（扉の手がかりかもしれない）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 37 */ seq(line({.text = "それは……\n決まりで、見せられないの", .afterclose = true},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = TROUBLE, .balloon = 8, .type = 6}))),
  /* 38 */ seq(line({.text = "（どうしよう……）", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 39 */ seq(line({.text = "（でも、ここであきらめる\nわけにはいかない）", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 40 */ seq(line({.text = "お願い！どうしても\n知りたいことがあるの", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 41 */ seq(line({.text = "……わかった", .afterclose = false},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .balloon = 6, .type = 6}))),
  /* 42 */ seq(line({.text = "それなら、その本のヒロインに\nなりきってみせて", .afterclose = false},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = SMILE, .type = 6}))),
  /* 43 */ seq(line({.text = cat<kStage4ThemeRow1, "\n", kStage4ThemeRow2>, .afterclose = true},
                    kMio.as(kStage4RivalName, RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 44 */ seq(fadeOut()));
}  // namespace

// Several cues in this scene differ from the usual pattern. The voice in steps 8 and 10 is a
// speaker written out by hand from kExtra.id with kUnknownName, and it has no set or unset, so
// nothing needs clearing for it. Its fields, like other designated initialisers, must keep the
// order in which the type declares them. The token ${username} in steps 13 and 18 is stored as
// plain text, since the constant is built before any player name exists, and must be kept letter
// for letter. Mio stays under kStage4RivalName even after the avatar recognises her in step 31.
COORD_SCENE_MODULE(serifdata_5_4, kScene)
