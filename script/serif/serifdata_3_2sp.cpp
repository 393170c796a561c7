// Special route 2, before the battle: Hikari hides her invention notebook and sighs;
// Rena teases, Akira explains that she shows nothing before the idea comes, and the
// avatar offers to think it through with her. Hikari admits the idea will not come,
// and Akira has her wear a look to find it; Hikari names it for the battle.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Three characters change sides in the course of this scene, so a line has to name the side its
// speaker holds at that moment. Hikari stands on the left from step 11 and on the right from step
// 26; Rena moves from right to left in step 31, and Akira in step 38. Each unset names the side
// being left, not the one to come: step 17 takes Hikari off the left, though she returns on the
// right. Moving a line across one of these changes means checking its side again. Entrances here
// are plain sets without kFadeIn.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), mainTitle(kTitle), title(kSp2Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kRena.on(RIGHT, {.type = 6}))),
  /* 3 */ seq(line({.text = "ねえねえ、困ったことに\nなっちゃった", .file = "2_107", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = TROUBLE, .type = 6}))),
  /* 4 */ seq(line({.text = "ひかりが、発明ノートを\n見せてくれないの", .file = "2_108", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 5 */ seq(line({.text = "レナちゃんにも見せないなんて", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "（ひかり先輩、昨日から\n何か書いてたけど……）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "（主任の座を、\nまだ狙ってるのかな）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 8 */ seq(line({.text = "（ノートを抱えて、ずっと窓の外……）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(line({.text = "（何か、悩んでるのかも）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(unset(kMe.on(LEFT))),
  /* 11 */ seq(set(kHikari.on(LEFT, {.type = 7}))),
  /* 12 */ seq(line({.text = "レナ、勝手に話を\n広めないでちょうだい", .file = "1_68", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = NORMAL1, .type = 7}))),
  /* 13 */ seq(line({.text = "だってひかり、ずっと\nため息ついてるんだもん", .file = "2_109", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 6}))),
  /* 14 */ seq(line({.text = "ため息なんてついていないわ", .file = "1_69", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = CONTEMPT, .type = 7}))),
  /* 15 */ seq(line({.text = "ほらー、またそうやって\nごまかすんだから", .file = "2_110", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 6}))),
  // Trails off: she leaves before the balloon is settled.
  /* 16 */ seq(line({.text = "……少し、考えごとをしていただけよ", .file = "1_70"}, kHikari.at(LEFT, {.emotion = SLEEP, .type = 7}))),
  /* 17 */ seq(unset(kHikari.on(LEFT, {.type = 7})), unset(kRena.on(RIGHT, {.type = 6}))),
  /* 18 */ seq(set(kMe.on(LEFT)), set(kAkira.on(RIGHT, {.type = 7}))),
  /* 19 */ seq(line({.text = "ひかりは完璧主義だからね", .file = "4_86", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 20 */ seq(line({.text = "ひらめきが降りてくるまで\nだれにも見せないんだ", .file = "4_87", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 21 */ seq(line({.text = "昔からそうさ", .file = "4_88", .afterclose = false},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 22 */ seq(line({.text = "でも、キミなら\nひかりを動かせるかもね", .file = "4_89", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 23 */ seq(line({.text = "（ひかり先輩の、ひらめき……）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 24 */ seq(line({.text = "わたし、話してみるね", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 25 */ seq(unset(kAkira.on(RIGHT, {.type = 7}))),
  /* 26 */ seq(set(kHikari.on(RIGHT, {.type = 7}))),
  /* 27 */ seq(line({.text = "……あなたまで来たの？", .file = "1_71", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 28 */ seq(line({.text = "わっ、先輩！いっしょに考えさせてください！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 29 */ seq(line({.text = "主任になったからって、\nずいぶん強気ね", .file = "1_72", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = CONTEMPT, .type = 7}))),
  /* 30 */ seq(unset(kMe.on(LEFT))),
  /* 31 */ seq(set(kRena.on(LEFT, {.type = 6}))),
  /* 32 */ seq(line({.text = "ひかり、素直になりなよ", .file = "2_111", .afterclose = false},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 6}))),
  /* 33 */ seq(line({.text = "ひとりで悩むより、\nみんなで考えたほうが楽しいよ", .file = "2_112", .afterclose = true},
                    kRena.at(LEFT, {.emotion = NORMAL1, .type = 6}))),
  // A silence before she gives in: no words, so no clip.
  /* 34 */ seq(line({.text = "……。", .afterclose = false}, kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 35 */ seq(line({.text = "……そうね。認めるわ", .file = "1_73", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 36 */ seq(line({.text = "ひらめきが、ずっと\n降りてこなかったの", .file = "1_74", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 7}))),
  /* 37 */ seq(unset(kRena.on(LEFT, {.type = 6}))),
  /* 38 */ seq(set(kAkira.on(LEFT, {.type = 7}))),
  /* 39 */ seq(line({.text = "そうだ！それなら、着てみれば\nひらめくかもしれない！", .file = "4_90", .afterclose = false},
                    kAkira.at(LEFT, {.emotion = SURPRISE, .type = 7}))),
  /* 40 */ seq(line({.text = "まったく、あなたはいつも\n強引なんだから", .file = "1_75", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = BADMOOD, .balloon = 4, .type = 7}))),
  /* 41 */ seq(line({.text = cat<tagged<kSp2Colour, kSp2Phrase>, "で勝負よ！">, .file = "1_76", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SERIOUS, .type = 7}))),
  /* 42 */ seq(fadeOut()));
}  // namespace

// Clips are numbered per speaker in order of speech: Rena has 2_107 to 2_112, Hikari 1_68 to 1_76
// and Akira 4_86 to 4_90. The next script opens its series at 2_113 and 4_91, so these ranges have
// no room at their upper end for Rena or Akira. The wordless step 34 takes no number, which is why
// 1_72 in step 29 is followed by 1_73 in step 35. Step 41 builds its text from kSp2Colour and
// kSp2Phrase at compile time, but the clip 1_76 is named by hand, so new wording there does not
// bring a new recording with it.
COORD_SCENE_MODULE(serifdata_3_2sp, kScene)
