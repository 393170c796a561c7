// E9-4, after the battle: Hikari, beaten, already has her next dress in mind.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::events;

// Hikari keeps type 1 from her set call through all her lines while her emotion moves between
// NORMAL1, NORMAL2 and SHY2. The avatar has the last four lines in a row, steps 10 to 13, and the
// first three of them have afterclose false because she goes on speaking. Steps 11 and 12 are
// thoughts, though they use the same line call as speech: the full-width brackets in the text are
// the only mark of it, and without them she would seem to say this to Hikari, who is still on
// screen. Step 13 turns back to her aloud.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png", kFillerPos),
              mainTitle(worlds::kEvent30006Name),
              title(kE9_4Title),
              bgm("bgm_e9"),
              fadeIn(),
              set(kMe.on(LEFT), kFadeIn),
              set(kHikari.on(RIGHT, {.type = 1}), kFadeIn)),
  /* 2 */ seq(line({.text = "負けたわ。でも、不思議と\n晴れやかな気分よ", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 1}))),
  /* 3 */ seq(line({.text = "先輩の花嫁コーデ、本当に\nすてきでした！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 4 */ seq(line({.text = "……当然よ。でも、あなたとの勝負で\nまた新しいドレスを思いついたわ", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL2, .type = 1}))),
  /* 5 */ seq(line({.text = "ほんとですか！", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 6 */ seq(line({.text = "ええ。完成したら、\nまたあなたに着てほしいの", .afterclose = false},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 1}))),
  /* 7 */ seq(line({.text = "……あなたの寸法なら、\n今日もう測ってあるもの", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = SHY2, .type = 1}))),
  /* 8 */ seq(line({.text = "ふふっ、ぜひ着させてください！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SHY2, .balloon = 6}))),
  /* 9 */ seq(line({.text = "……約束よ", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = SHY2, .type = 1}))),
  /* 10 */ seq(line({.text = "はい！約束です！", .afterclose = false},
                    kMe.at(LEFT, NORMAL2))),
  /* 11 */ seq(line({.text = "（わたしも、いつか自分だけの\n一着を見つけたいな）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 12 */ seq(line({.text = "（先輩の次のドレス……\nどんなデザインになるのかな）", .afterclose = false},
                    kMe.at(LEFT, SHY2))),
  /* 13 */ seq(line({.text = "よーし！先輩、片付け手伝います！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 3}))),
  /* 14 */ seq(fadeOut()));
}  // namespace

// The scene has no step that unsets Hikari or the avatar, so both stay up until the closing fade.
// A line added after step 13 would need afterclose on step 13 looked at again.
COORD_SCENE_MODULE(serifdata_e9_4b, kScene)
