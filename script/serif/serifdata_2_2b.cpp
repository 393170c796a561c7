// 2-2, after the battle: the captain hands over the piece, invites the avatar to her
// training and runs off for another lap; Miruru counts two pieces.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara avatar(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion}; }
constexpr Chara captain(std::optional<int> balloon = std::nullopt) {
  return {.id = 15, .pos = RIGHT, .namepos = 2, .name = kName15, .balloon = balloon};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage2Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 15, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "くーっ、負けた！\nキミ、思ったとおりの強さだな！", .afterclose = false}, captain(5))),
  /* 4 */ seq(line({.text = "こんなに燃えたバトルは久しぶりだ！", .afterclose = true}, captain())),
  /* 5 */ seq(line({.text = "ナツキ先輩の元気、ずっと伝わってきました", .afterclose = true}, avatar(NORMAL1))),
  /* 6 */ seq(line({.text = "ほら、賭けたトロフィーだ。\nそーれ、パス！", .afterclose = false}, captain())),
  /* 7 */ seq(line({.text = "それから、キミの走りっぷり……\nいや、コーデっぷりに惚れた！", .afterclose = false},
                   captain())),
  /* 8 */ seq(line({.text = "今度、運動部の練習にも\n顔を出してくれよな！", .afterclose = false}, captain())),
  /* 9 */ seq(line({.text = "れ、練習……ですか？", .afterclose = false}, avatar(NORMAL1))),
  /* 10 */ seq(line({.text = "（あの特訓に混ざるのは、ちょっと……）", .afterclose = false}, avatar(NORMAL1))),
  /* 11 */ seq(line({.text = "ええと……考えておきます！\nかけら、ありがとうございました", .afterclose = true},
                    avatar(NORMAL3))),
  /* 12 */ seq(line({.text = "おう！じゃあ、あたしは\nもうひとっ走りしてくる！", .afterclose = true}, captain())),
  /* 13 */ seq(line({.text = "い、今からですか！？", .afterclose = true}, avatar(SURPRISE))),
  /* 14 */ seq(unset({.id = 15})),
  /* 15 */ seq(set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 16 */ seq(line({.text = "ふたつめのかけら、ゲットだね！", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1, .balloon = 10})),
  /* 17 */ seq(line({.text = "ふう。 すごく元気な先輩だったね。\nこっちまで体が熱くなっちゃった", .afterclose = false},
                    avatar(NORMAL3))),
  /* 18 */ seq(line({.text = "（七不思議って、こわい話じゃ\nなかったのかも）", .afterclose = true}, avatar(NORMAL3))),
  /* 19 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_2b, kScene)
