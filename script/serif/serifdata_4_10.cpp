// 4-10, before the battle: the three pieces bring the avatar back to the head's office
// at night, where Akira waits as the last trial; he had told Rena he asked for the part
// himself. He challenges the avatar in the look he always laughed off.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter4.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter4;

// The talk in the office is cut in two by a memory. Step 7 darkens the view and takes both figures
// off, 8 to 13 play against another background with Akira and Rena, and 14 darkens and clears
// again before 15 brings the first background back. Akira's .type tells the two times apart: 9 in
// the office, 1 in the memory, and each unset names the same .type as the set it undoes. Step 16
// also gives him the NORMAL1 face, since he stands through the avatar's line at 17 before he
// speaks at 18. The music is named once, at step 1, and no later step changes it.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType),
              bgm("bgm_secret"),
              fadeIn(),
              mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT, {.type = 9}), kFadeIn)),
  /* 3 */ seq(line({.text = "おかえり。かけら、みっつとも集めたんだね", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 4 */ seq(line({.text = "アキラくん……！ここ、学園長室……？", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "（みっつのかけらが光って、\n気づいたら学園に戻ってた……）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "それに、アキラくんのその衣装……", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(fadeOut(), unset(kMe, kFadeOut), unset({.id = kAkira.id, .type = 9}, kFadeOut)),
  /* 8 */ seq(bg("bg_regular_007_02.png"), fadeIn()),
  /* 9 */ seq(set(kAkira.on(RIGHT, {.type = 1}), kFadeIn), set(kRena.on(LEFT), kFadeIn)),
  /* 10 */ seq(line({.text = "レナ、もう戻ってたんだ。\nなんだか潮のにおいがするね", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = SLEEP, .type = 1}))),
  /* 11 */ seq(line({.text = "で、話って？", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 1}))),
  /* 12 */ seq(line({.text = "最後の試練の相手、\nアキラが引き受けたんでしょ？", .afterclose = true},
                    kRena.at(LEFT, NORMAL1))),
  /* 13 */ seq(line({.text = "……まあね。これだけは\n譲れないんだ", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SLEEP, .type = 1}))),
  /* 14 */ seq(fadeOut(), unset(kAkira.on(RIGHT, {.type = 1})), unset(kRena.on(LEFT))),
  // Back in the office behind the dark screen; the view comes up with both standing.
  /* 15 */ seq(bg("bg_regular_007_01.png")),
  /* 16 */ seq(fadeIn(), set(kMe.on(LEFT)), set(kAkira.on(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 17 */ seq(line({.text = "もしかして……アキラくんが、わたしの相手？", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "そう。学園長に頼んで\nこの役をもらったんだ", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 9}))),
  /* 19 */ seq(line({.text = "でも、どうして……", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 20 */ seq(line({.text = "キミの決意を、ボクが\nいちばん近くで見たかったから", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 21 */ seq(line({.text = "そんなふうに思ってくれてたんだ……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 22 */ seq(line({.text = "それにさ、ボクにも\nキミに見せたいものがある", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = TROUBLE, .type = 9}))),
  /* 23 */ seq(line({.text = "いつも冗談でごまかしてた、\nボクの本当の『好き』", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 24 */ seq(line({.text = "今夜は、それを全部\nこの服に込めてきたんだ", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 9}))),
  /* 25 */ seq(line({.text = "（ゼロのときも、学園一の勝負も……\nあのキュートな服、本気だったんだ）", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 26 */ seq(line({.text = "（自分の『好き』を、こんなに\n堂々と着てる……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 27 */ seq(line({.text = "……わかった", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 28 */ seq(line({.text = "（わたしも、ちゃんと\n応えなきゃ）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 29 */ seq(line({.text = "（これが、わたしの決意だ）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 30 */ seq(line({.text = "うん、その顔が見たかった", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 31 */ seq(line({.text = "今夜のボクを、全部見て。\nキミも全力でおいで", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 9}))),
  /* 32 */ seq(line({.text = "うん。よろしくね、アキラくん！", .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 33 */ seq(line({.text = cat<kStage10ThemeRow1, "\n", kStage10ThemeRow2>, .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SERIOUS, .type = 9}))),
  /* 34 */ seq(fadeOut()));
}  // namespace

// Fields in braces are designated initializers, which C++ accepts only in the order the struct
// declares them, so a new one has to keep the order seen at step 18: .emotion, then .balloon, then
// .type. Since .type is written out at each of Akira's steps, a line added for him needs it too, 9
// before step 7 or after 15 and 1 between them. A false afterclose is followed by the same
// speaker, as from 22 through 24. Step 4 is true although the avatar also has step 5, because
// there it turns from speaking aloud to a thought in brackets.
COORD_SCENE_MODULE(serifdata_4_10, kScene)
