// Opening 2, in the street: the avatar runs into Akira, still unnamed; the puzzle piece
// falls out, Akira knows what it is and challenges the avatar to a coordinate contest.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

// Stages a collision, a find and a challenge, with the talk broken in the middle by a popup.
// Speakers go through as(), which pairs the figure with a name to show: Akira keeps his own id but
// speaks under kUnknownName, since he has not introduced himself yet. Step 12 clears both figures
// before popup 3 opens, the avatar speaks while it is up, and step 15 closes it by the same id.
// Step 16 must then set both figures again, or the quarrel would go on with neither of them put
// back on stage.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "はあ、はあ……フェスの会場は\nこの先の広場だよね", .afterclose = false},
                   kMe.as(kAvatarName, LEFT, NORMAL1))),
  /* 3 */ seq(line({.text = "あっ、そうだ！近道しちゃおう！", .afterclose = false},
                   kMe.as(kAvatarName, LEFT, SURPRISE))),
  /* 4 */ seq(set(kAkira.on(RIGHT), kFadeIn)),
  /* 5 */ seq(line({.text = "うわっ、危ない！", .file = "4_1", .afterclose = true},
                   kAkira.as(kUnknownName, RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 6 */ seq(narration({.text = "――ドンッ！"})),
  /* 7 */ seq(line({.text = "いたた……\nご、ごめんなさい！", .afterclose = true},
                   kMe.as(kAvatarName, LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 8 */ seq(line({.text = "ちゃんと前を見て走れよな！", .file = "4_2", .afterclose = true},
                   kAkira.as(kUnknownName, RIGHT, {.emotion = ANGRY, .balloon = 7}))),
  /* 9 */ seq(line({.text = "本当に、ごめんなさい……", .afterclose = true},
                   kMe.as(kAvatarName, LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 10 */ seq(line({.text = "……ん？足元に何か\n落ちてるぞ", .file = "4_3", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 11 */ seq(line({.text = "これ……パズルのかけらじゃないか！", .file = "4_4", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 12 */ seq(unset(kMe), unset(kAkira)),
  /* 13 */ seq(popup({.id1 = 3, .text1 = "open"})),
  /* 14 */ seq(line({.text = "今朝のプレゼントに入ってた\nかけら……また落としてたんだ", .afterclose = true},
                    kMe.as(kAvatarName, LEFT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 15 */ seq(popup({.id1 = 3, .text1 = "close"})),
  /* 16 */ seq(set(kMe.on(LEFT), kFadeIn), set(kAkira.on(RIGHT), kFadeIn)),
  /* 17 */ seq(line({.text = "……。", .afterclose = false},
                    kAkira.as(kUnknownName, RIGHT))),
  /* 18 */ seq(line({.text = "このかけらの持ち主は、キミか", .file = "4_5", .afterclose = false},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 19 */ seq(line({.text = "かけらを持つ者は、コーデで\n力を示さなきゃならない", .file = "4_6", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 20 */ seq(line({.text = "えっ、いきなり何の話ですか？\nわたし、急いでるんですけど……", .afterclose = true},
                    kMe.as(kAvatarName, LEFT, SURPRISE))),
  /* 21 */ seq(line({.text = "話はあとだよ。ここで勝負だ！", .file = "4_7", .afterclose = false},
                    kAkira.as(kUnknownName, RIGHT, ANGRY))),
  /* 22 */ seq(line({.text = "キミのコーデ、\n見せてもらうよ", .file = "4_8", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 23 */ seq(fadeOut()));
}  // namespace

// Steps run in the order of the arguments to scene(); the numbers beside them are plain comments,
// so a step put in between means renumbering by hand. Keep the open and close of popup 3 as a pair
// around step 14, and change the id in both if it changes in one.
COORD_SCENE_MODULE(serifdata_0_2, kScene)
