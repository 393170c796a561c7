// 2-5, after the battle: the shadow hands over the piece and keeps up her act, badly,
// until a whistle from the track calls her to practice.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara avatar(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = -999, .pos = 1, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara shadow(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = 2, .namepos = 2, .name = kStage5RoleName, .emotion = emotion, .balloon = balloon, .type = 3};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_02.png"), mainTitle(kTitle), title(kStage5Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = -999, .pos = 1}, kFadeIn), set({.id = 2, .pos = 2, .type = 3}, kFadeIn)),
  /* 3 */ seq(line({.text = "……納得したわ。\nあなたの覚悟、たしかに見た", .afterclose = true}, shadow(1))),
  /* 4 */ seq(line({.text = "かけら、もらってもいい？", .afterclose = true}, avatar(3))),
  /* 5 */ seq(line({.text = "ええ。影の名にかけて……はい！", .afterclose = true}, shadow(4, 5))),
  /* 6 */ seq(line({.text = "……今の『はい！』、いつものレナちゃんだ", .afterclose = true}, avatar(3, 10))),
  /* 7 */ seq(line({.text = cat<"ち、ちがうわ。\n今日は最後まで", kStage5RoleName, "なの">, .afterclose = false},
                   shadow(1))),
  /* 8 */ seq(line({.text = "今日の仕事は、ここまで。\n暗くなる前に帰りなさい", .afterclose = false}, shadow(1))),
  /* 9 */ seq(line({.text = "影の忠告は、聞くものよ。\n……ふふっ", .afterclose = true}, shadow(16))),
  /* 10 */ seq(line({.text = "（今、ふふって……\n役、ぜんぜん続いてないよ)", .afterclose = true}, avatar(10, 8))),
  /* 11 */ seq(line({.text = "――ピピーッ！", .afterclose = true}, {.id = 99})),
  /* 12 */ seq(line({.text = "（あっ、陸上部の集合の笛だ……！）", .afterclose = true}, avatar(10))),
  /* 13 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_5b, kScene)
