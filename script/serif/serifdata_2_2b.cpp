// 2-2, after the battle: the captain hands over the piece, invites the avatar to her
// training and runs off for another lap; Miruru counts two pieces.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Winds down in two conversations, first with Natsuki, then with Miruru, who takes over the right
// side. Step 13 closes the last line before step 14 unsets Natsuki, and only then does step 15 set
// Miruru. The invitation is one open stretch: afterclose is false from step 6 through 10, across
// the change of speaker at 9, and first turns true at 11, when the avatar has answered.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage2Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kNatsuki.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "くーっ、負けた！\nキミ、思ったとおりの強さだな！", .afterclose = false}, kNatsuki.at(RIGHT, {.balloon = 5}))),
  /* 4 */ seq(line({.text = "こんなに燃えたバトルは久しぶりだ！", .afterclose = true}, kNatsuki.at(RIGHT))),
  /* 5 */ seq(line({.text = "ナツキ先輩の元気、ずっと伝わってきました", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "ほら、賭けたトロフィーだ。\nそーれ、パス！", .afterclose = false}, kNatsuki.at(RIGHT))),
  /* 7 */ seq(line({.text = "それから、キミの走りっぷり……\nいや、コーデっぷりに惚れた！", .afterclose = false},
                   kNatsuki.at(RIGHT))),
  /* 8 */ seq(line({.text = "今度、バスケ部の練習にも\n顔を出してくれよな！", .afterclose = false}, kNatsuki.at(RIGHT))),
  /* 9 */ seq(line({.text = "れ、練習……ですか？", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 10 */ seq(line({.text = "（あの特訓に混ざるのは、ちょっと……）", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 11 */ seq(line({.text = "ええと……考えておきます！\nかけら、ありがとうございました", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 12 */ seq(line({.text = "おう！じゃあ、あたしは\nもうひとっ走りしてくる！", .afterclose = true}, kNatsuki.at(RIGHT))),
  /* 13 */ seq(line({.text = "い、今からですか！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 14 */ seq(unset(kNatsuki)),
  /* 15 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 16 */ seq(line({.text = "これで、かけらはふたつだね！", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 17 */ seq(line({.text = "ふう。 すごく元気な先輩だったね。\nこっちまで体が熱くなっちゃった", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "（七不思議って、こわい話じゃ\nなかったのかも）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(fadeOut()));
}  // namespace

// The constant passed here has no use for kUnknownName, unlike the scene before the battle:
// Natsuki's lines all go through at(RIGHT), and the avatar says the name in step 5. Both rely on
// the introduction in serifdata_2_2 having come first.
COORD_SCENE_MODULE(serifdata_2_2b, kScene)
