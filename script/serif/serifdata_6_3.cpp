// 6-3, before the battle: searching the night square for Miruru, the avatar finds an
// invitation and a voice that calls the finder to a masked ball; its masked host
// promises a meeting with Miruru to whoever dances the night through.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
// The voice from the dark, heard from the right before anyone stands there.
constexpr Chara kVoice{.id = 99, .pos = RIGHT, .namepos = 2, .name = kUnknownName};
// The host keeps his mask on for the whole scene.
constexpr Chara host(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 8, .pos = RIGHT, .namepos = 2, .name = kUnknownName, .emotion = emotion, .balloon = balloon, .type = 4};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage3Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn)),
  /* 3 */ seq(line({.text = cat<kName5, "ー！どこにいるのー？">, .afterclose = false}, me(TROUBLE, 10))),
  /* 4 */ seq(line({.text = "（すっかり夜になっちゃった）", .afterclose = false}, me(NORMAL3))),
  /* 5 */ seq(line({.text = "（街の人に聞いても、\nだれも見てないって……）", .afterclose = false}, me(TROUBLE))),
  /* 6 */ seq(line({.text = "（ミオちゃんといっしょなら\n大丈夫だと思うけど）", .afterclose = false}, me(NORMAL3))),
  /* 7 */ seq(line({.text = "（ひとりだと、この街はちょっと心細いな）", .afterclose = false}, me(TROUBLE))),
  /* 8 */ seq(line({.text = "……くよくよするのは、おしまい", .afterclose = false}, me(SERIOUS))),
  /* 9 */ seq(line({.text = cat<kName5, "を見つけて、\n次のかけらも探さなきゃ">, .afterclose = false}, me(SERIOUS))),
  /* 10 */ seq(line({.text = "……あれ？この紙は……？", .afterclose = true}, me(SURPRISE, 6))),
  /* 11 */ seq(line({.text = "招待状を拾った子……こちらへおいで", .afterclose = true}, kVoice)),
  /* 12 */ seq(line({.text = "この声……！？姿が見えない", .afterclose = true}, me(SURPRISE, 6))),
  /* 13 */ seq(line({.text = "仮面の夜会は、もうすぐ始まる……", .afterclose = true}, kVoice)),
  /* 14 */ seq(line({.text = "待って！夜会って、何のこと？", .afterclose = true}, me(TROUBLE))),
  /* 15 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 16 */ seq(fadeOut()),
  // The avatar follows the voice round the square and comes out at the same place.
  /* 17 */ seq(bg("bg_chp006_002_01.png")),
  /* 18 */ seq(fadeIn()),
  /* 19 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 8, .pos = RIGHT, .type = 4})),
  /* 20 */ seq(line({.text = "ようこそ、招待状を持つお嬢さん", .afterclose = true}, host(NORMAL1))),
  /* 21 */ seq(line({.text = "あなたが、わたしを呼んだんですか？", .afterclose = true}, me(SURPRISE))),
  /* 22 */ seq(line({.text = "いかにも。今宵は仮面の夜会だからね", .afterclose = true}, host(SMILE, 3))),
  /* 23 */ seq(line({.text = "わたしは${username}。お名前を聞いても……？", .afterclose = true}, me(TROUBLE))),
  /* 24 */ seq(line({.text = "名を聞くのは野暮というものさ。\n今夜は、だれもが仮面の下", .afterclose = true},
                    host(NORMAL1))),
  /* 25 */ seq(line({.text = "（月を背にした、この立ち姿……\n夜の学園の、あの人？）", .afterclose = false}, me(NORMAL3))),
  /* 26 */ seq(line({.text = "あの、わたしの友だちを\n見かけませんでしたか？", .afterclose = true}, me(TROUBLE))),
  /* 27 */ seq(line({.text = "おや、友だち……にぎやかなお嬢さんかな", .afterclose = false}, host(SURPRISE))),
  /* 28 */ seq(line({.text = "心配いらない。進めば、また会えるさ", .afterclose = true}, host(SMILE))),
  /* 29 */ seq(line({.text = "また会えるんですね！？", .afterclose = false}, me(SURPRISE, 6))),
  /* 30 */ seq(line({.text = "よかった……じゃあ、先に進まないと", .afterclose = true}, me(NORMAL1))),
  /* 31 */ seq(line({.text = "ただし、踊りきれぬ者には\nここで引き返してもらう", .afterclose = false}, host(ANGRY))),
  /* 32 */ seq(line({.text = "仮面の下の輝きを、見せてくれたまえ", .afterclose = true}, host(NORMAL1, 12))),
  /* 33 */ seq(line({.text = "踊りきる……つまり、コーデバトルですね", .afterclose = true}, me(SERIOUS))),
  /* 34 */ seq(line({.text = "察しがいい。ずいぶん場慣れしているね", .afterclose = true}, host(SMILE))),
  /* 35 */ seq(line({.text = "たくさんの人と勝負してきましたから", .afterclose = false}, me(SERIOUS))),
  /* 36 */ seq(line({.text = "（この人に勝てば、きっと道が開ける）", .afterclose = false}, me(NORMAL3))),
  /* 37 */ seq(line({.text = "お受けします！", .afterclose = true}, me(SERIOUS, 8))),
  /* 38 */ seq(line({.text = "それでこそだ。仮面の夜会の\n装いは、これだよ", .afterclose = false}, host(NORMAL1, 10))),
  /* 39 */ seq(line({.text = cat<tagged<kStage3Colour, kStage3Phrase>, "\n月明かりの下、輝きを見せたまえ">,
                     .afterclose = true},
                    host(SMILE))),
  /* 40 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_3, kScene)
