// 3-3, after the battle: the parade's leader lets the avatar join the march and drums
// off ahead; Miruru cheers the parade's new favourite.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;
using coord::STORY_COMMANDID;

// Step 9 is written with cmd because the departure itself has to carry afterclose = true: the
// leader's last line, step 8, leaves it false, so his turn is closed by his going and not by his
// words. Using a plain unset there would lose the flag. It also frees the right for Miruru in step
// 11, after the drums of step 10, which kExtra sounds without taking a side.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_002_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage3Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kParadeLeader.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "むむむ……見事だ！", .afterclose = false},
                   kParadeLeader.at(RIGHT, {.balloon = 7}))),
  /* 4 */ seq(line({.text = "おまえの衣装を見て、\n団員たちが踊りだしたぞ", .afterclose = false},
                   kParadeLeader.at(RIGHT))),
  /* 5 */ seq(line({.text = "合格だ！行進に加わる資格あり！", .afterclose = true},
                   kParadeLeader.at(RIGHT, {.balloon = 11}))),
  /* 6 */ seq(line({.text = "（よかった……\nみんな笑ってくれてる）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "さあ、行進は次の広場へ向かう", .afterclose = false},
                   kParadeLeader.at(RIGHT))),
  /* 8 */ seq(line({.text = "おまえも、遅れずについてこい！", .afterclose = false},
                   kParadeLeader.at(RIGHT))),
  // The leader marches off with the turn closed; the drums then sound on an empty right.
  /* 9 */ seq(cmd(STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = kParadeLeader.on(RIGHT)})),
  /* 10 */ seq(line({.text = "――ドンドン、パフパフー！", .file = "s_as_53069"}, kExtra)),
  /* 11 */ seq(set(kMiruru.on(RIGHT))),
  /* 12 */ seq(line({.text = "${username}、すごかったね！\nパレードの人気者だよ！", .afterclose = true},
                    kMiruru.at(RIGHT, SMILE))),
  /* 13 */ seq(line({.text = "人気者なんて……団長さんには負けるよ", .afterclose = false},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 10}))),
  /* 14 */ seq(line({.text = "パレードについていこう、ミルル！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 15 */ seq(fadeOut()));
}  // namespace

// The drum line names a sound file here, though the same words in the script before the battle
// have none. As there, ${username} must stay exactly as typed.
COORD_SCENE_MODULE(serifdata_3_3b, kScene)
