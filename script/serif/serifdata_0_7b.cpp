// 0-1, after the battle: Miruru cheers the first win, and Saki, won over, points the
// avatar to its next opponent, Ren.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// Hands the right side over once, from Miruru to Saki, and then lets Saki and the avatar talk
// until the fade. Unlike the swaps before the battle, this one passes kFadeOut and kFadeIn. The
// avatar stands silent at the left until step 7. Saki's advice in steps 8 to 10 is one run under
// an open balloon, closed before the avatar's startled reply.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_001_01.png", kFillerPos), mainTitle(kTitle), title(kStage1Title),
              set(kMiruru.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "やったね、${username}！この会場で初勝利だよ！", .file = "5_34", .afterclose = true},
                   kMiruru.at(RIGHT, SMILE))),
  /* 3 */ seq(unset(kMiruru, kFadeOut)),
  /* 4 */ seq(set({.id = kSaki.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 5 */ seq(line({.text = "悔しい……！\n初めてなのに、やるじゃない", .afterclose = false},
                   kSaki.at(RIGHT))),
  /* 6 */ seq(line({.text = "あのコーデ、本当に\n初心者が組んだの？", .afterclose = true},
                   kSaki.at(RIGHT))),
  /* 7 */ seq(line({.text = "えへへ……夢中で選んでたら\n自然とああなったの", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 8 */ seq(line({.text = "ふうん……センスがあるのね。\n気に入ったわ", .afterclose = false},
                   kSaki.at(RIGHT))),
  /* 9 */ seq(line({.text = cat<"次は", kName10, "って子と戦うといいわ">, .afterclose = false},
                   kSaki.at(RIGHT))),
  /* 10 */ seq(line({.text = cat<kName10, "の色使いは、審査員も\nうならせるの。覚悟しておきなさい">, .afterclose = true},
                    kSaki.at(RIGHT))),
  /* 11 */ seq(line({.text = "そ、そんな人と戦うの……！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 12 */ seq(line({.text = "大丈夫、あなたならいけるわ。\nまたバトルしましょうね", .afterclose = true},
                    kSaki.at(RIGHT))),
  /* 13 */ seq(line({.text = cat<"うん！ありがとう、", kName9, "ちゃん。\nまたね！">, .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 14 */ seq(fadeOut()));
}  // namespace

// Names of other characters are joined into the texts with cat, so steps 9 and 10 follow one
// constant. The final fadeOut() takes no picture, though step 1 did set a background.
COORD_SCENE_MODULE(serifdata_0_7b, kScene)
