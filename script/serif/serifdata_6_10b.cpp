// 6-10, after the battle: the sister owns she regretted a little, takes the phantom's
// word and sends the avatar ahead; alone, the avatar looks to the last door.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Plays a talk between two sisters that turns into a monologue. The avatar fades in on the left,
// while her sister is set on the right in the same step without a fade. They trade turns up to
// step 15, where the sister closes her last speech. Step 17 then removes her, nobody takes the
// right side again, and the avatar speaks alone until the fade. Her turn opens in step 16 and is
// not closed before step 21, so those lines and the departure between them form one unbroken
// speech.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_03.png", kFillerType),
              fadeIn(),
              bgm("bgm_start"),
              mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kSister.on(RIGHT, {.type = 3}))),
  /* 3 */ seq(line({.text = "……参ったわ。\n本当に、強くなったのね", .afterclose = true},
                   kSister.at(RIGHT, {.emotion = TROUBLE, .balloon = 6, .type = 3}))),
  /* 4 */ seq(line({.text = "お姉ちゃんこそ、すごかった……", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "ごめんね。\nずっと、知らなくて", .afterclose = true},
                   kMe.at(LEFT, TROUBLE))),
  /* 6 */ seq(line({.text = "どうして謝るの？", .afterclose = false},
                   kSister.at(RIGHT, {.emotion = SURPRISE, .balloon = 3, .type = 3}))),
  /* 7 */ seq(line({.text = "謝るのはわたしよ。\nロゼッタ先生のことも、隠してた", .afterclose = false},
                   kSister.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 8 */ seq(line({.text = "帰ったことは、後悔してないわ", .afterclose = false},
                   kSister.at(RIGHT, {.emotion = CRY, .balloon = 8, .type = 3}))),
  /* 9 */ seq(line({.text = "……本当は、少しだけ\nしてたかもね", .afterclose = true},
                   kSister.at(RIGHT, {.emotion = TROUBLE, .type = 3}))),
  /* 10 */ seq(line({.text = "ミラージュさんから伝言だよ。\n『もう一度、はばたいていいのよ』", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 11 */ seq(line({.text = "……ありがとう。\nあの子の声、ちゃんと届いたわ", .afterclose = false},
                    kSister.at(RIGHT, {.emotion = NORMAL1, .balloon = 6, .type = 3}))),
  /* 12 */ seq(line({.text = "もう一度、はばたいてみる", .afterclose = true},
                    kSister.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 13 */ seq(line({.text = "うん。お姉ちゃんも、\nいっしょに行こう", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 14 */ seq(line({.text = "……ほんと、\n生意気になったんだから", .afterclose = false},
                    kSister.at(RIGHT, {.emotion = CRY, .balloon = 9, .type = 3}))),
  /* 15 */ seq(line({.text = "先に行きなさい。\nわたしも、すぐに追いかける", .afterclose = true},
                    kSister.at(RIGHT, {.emotion = NORMAL1, .type = 3}))),
  // The avatar's turn stays open while her sister goes.
  /* 16 */ seq(line({.text = "うん。待ってるからね！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 3}))),
  /* 17 */ seq(unset(kSister.on(RIGHT, {.type = 3}))),
  /* 18 */ seq(line({.text = "（お姉ちゃん、\nまた笑ってた）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3), kFadeOut)),
  /* 19 */ seq(line({.text = "（霧の外で、ミルルも\n待っててくれる）", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 20 */ seq(line({.text = "ノワールさん、見ていてください。\nちゃんと、帰ってきますから", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 21 */ seq(line({.text = "わたしは、\nはばたいてみせる！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 22 */ seq(fadeOut()));
}  // namespace

// Passes on a scene in which the sister has type 3 throughout, including the unset in step 17,
// which repeats the value from her entrance. Her longest turn shows how afterclose works here:
// steps 6, 7 and 8 leave it open while her emotion goes from SURPRISE through NORMAL1 to CRY, and
// step 9 closes it. Mirage has no entrance; her message is quoted inside the avatar's own line in
// step 10.
COORD_SCENE_MODULE(serifdata_6_10b, kScene)
