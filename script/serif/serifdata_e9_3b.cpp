// E9-3, after the battle: the avatar, still dressed as a bridesmaid, catches the bouquet.
// The dress goes on again before the view fades in, as the scene may play on its own.
#include "script/serif/outfits_e9.h"
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using coord::STORY_COMMANDID;
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::events;

// Both characters are set without a fade and the clothes are changed while the view is still dark;
// fadeIn has a step to itself so that it comes after all of that. Moved up into step 1 ahead of
// the change, as the other E9 scenes have it, it could show the avatar in the wrong clothes. In
// the dialogue, afterclose is false just where the same speaker goes on, as from step 3 to step 4,
// and true where the speaker changes or the scene ends. Step 14 is a sound, not speech, so it goes
// to kExtra with no name.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_evt201806a_001_01.png", kFillerPos),
              mainTitle(worlds::kEvent30006Name),
              title(kE9_3Title),
              bgm("bgm_e9"),
              set(kMe.on(LEFT)),
              cmd(STORY_COMMANDID::AVATAR_CHANGECLOTHES, {.character = Chara{.itemparts = kStage3Outfit}}),
              set(kRena.on(RIGHT, {.type = 24}))),
  /* 2 */ seq(fadeIn()),
  /* 3 */ seq(line({.text = "姉ちゃんの前なのに、完敗だあ！", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 24}))),
  /* 4 */ seq(line({.text = "でも、姉ちゃん\nすっごく喜んでたよ", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 24}))),
  /* 5 */ seq(line({.text = "レナちゃんの森の妖精コーデ、\n本物みたいだったよ", .afterclose = true},
                   kMe.at(LEFT, SMILE))),
  /* 6 */ seq(line({.text = "へへ、ありがと", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = SHY1, .type = 24}))),
  /* 7 */ seq(line({.text = "この衣装、そのままもらっていいって\n姉ちゃんが言ってた", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 24}))),
  /* 8 */ seq(line({.text = "えっ、いいの！？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(line({.text = "付き添いのお礼だってさ", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 24}))),
  /* 10 */ seq(line({.text = "ふふん、大事にしてよね", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SLEEP, .type = 24}))),
  /* 11 */ seq(line({.text = "うん、ずっと大事にする！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SMILE, .balloon = 3}))),
  /* 12 */ seq(line({.text = "ユリさんにも、ちゃんとお礼を言わなくちゃ", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 13 */ seq(line({.text = "あっ、姉ちゃんがブーケを\n投げるみたい！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SURPRISE, .type = 24}))),
  /* 14 */ seq(line({.text = "――ふわっ……ポスッ", .afterclose = true},
                    {.id = kExtra.id, .namepos = 2})),
  /* 15 */ seq(line({.text = "わっ！ブーケが、\nわたしの手に……！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 16 */ seq(line({.text = "次の花嫁は、あなただね！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 24}))),
  /* 17 */ seq(line({.text = "ま、まだ早いってば……！", .afterclose = true},
                    kMe.at(LEFT, SHY2))),
  /* 18 */ seq(line({.text = "あはは！ミオにも教えなきゃ！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 24}))),
  /* 19 */ seq(fadeOut()));
}  // namespace

// No step takes kStage3Outfit off again before the closing fade, which agrees with step 7, where
// Rena says the avatar may keep the dress. Rena's type 24 stands in her set call and all her
// lines, so a change of her look has to reach every one.
COORD_SCENE_MODULE(serifdata_e9_3b, kScene)
