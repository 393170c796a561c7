// 1-3, after the battle: Hikari owns the defeat; the crowd talks while Rena watches
// alone, and Hikari leaves the avatar with a warning.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Plays in three stretches: the avatar and Hikari at the sides, then Rena alone at CENTER, then
// the first pair again. Step 7 clears both sides before Rena is set, and step 12 clears her before
// the pair returns. The crowd's two lines in between come from kExtra, which this scene does not
// set on stage. The delays in steps 6 and 11 stand just before each clearing, so there is a pause
// between the last words and the change of cast.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_01.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage3Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……なかなかね。認めてあげるわ\n", .file = "1_12", .afterclose = true},
                   kHikari.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "あ、ありがとうございます！", .afterclose = false},
                   kMe.at(LEFT, NORMAL2))),
  /* 5 */ seq(line({.text = "（ひかり先輩に、勝てた……？）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 6 */ seq(delay(Anim{.time = 1})),
  /* 7 */ seq(unset(kHikari, kFadeOut), unset(kMe, kFadeOut)),
  /* 8 */ seq(set(kRena.on(CENTER), kFadeIn)),
  /* 9 */ seq(line({.text = "今の見た？天音先輩が負けてた！", .file = "s_as_117914", .afterclose = false},
                   kExtra.as(kCrowdName, RIGHT))),
  /* 10 */ seq(line({.text = "あの新入生、いったい何者なの……？", .afterclose = true},
                    kExtra.as(kCrowdName, RIGHT))),
  /* 11 */ seq(delay(Anim{.time = 1})),
  /* 12 */ seq(unset(kRena.on(CENTER), kFadeOut)),
  /* 13 */ seq(set(kMe.on(LEFT, SURPRISE), kFadeIn), set(kHikari.on(RIGHT), kFadeIn)),
  /* 14 */ seq(line({.text = "（今の、レナちゃん……？\n最初から見てたのかな）", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 15 */ seq(line({.text = "浮かれるのは、まだ早いわよ", .file = "1_13", .afterclose = false},
                    kHikari.at(RIGHT, CONTEMPT))),
  /* 16 */ seq(line({.text = "この学園のいちばんは、わたしじゃないのよ", .file = "1_14", .afterclose = true},
                    kHikari.at(RIGHT, CONTEMPT))),
  /* 17 */ seq(unset(kHikari.on(RIGHT)),
               line({.text = "えっ、だれが……って、先輩、歩くの速い！", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 18 */ seq(line({.text = "（この学園、すごい人ばっかりだ……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(fadeOut("bg_regular_004_01.png")));
}  // namespace

// Step 13 already sets the avatar with SURPRISE, the face her line in step 14 uses. Step 17 keeps
// Hikari's removal and the avatar's line together, since the line remarks on how fast she walks
// off.
COORD_SCENE_MODULE(serifdata_1_3b, kScene)
