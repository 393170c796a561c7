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

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara shadow(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage5RoleName, .emotion = emotion, .balloon = balloon, .type = 3};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_02.png"), mainTitle(kTitle), title(kStage5Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 3}, kFadeIn)),
  /* 3 */ seq(line({.text = "……納得したわ。\nあなたの覚悟、たしかに見た", .afterclose = true}, shadow(NORMAL1))),
  /* 4 */ seq(line({.text = "かけら、もらってもいい？", .afterclose = true}, avatar(NORMAL3))),
  /* 5 */ seq(line({.text = "ええ。影の名にかけて……はい！", .afterclose = true}, shadow(SMILE, 5))),
  /* 6 */ seq(line({.text = "……今の『はい！』、いつものレナちゃんだ", .afterclose = true}, avatar(NORMAL3, 10))),
  /* 7 */ seq(line({.text = cat<"ち、ちがうわ。\n今日は最後まで", kStage5RoleName, "なの">, .afterclose = false},
                   shadow(NORMAL1))),
  /* 8 */ seq(line({.text = "今日の仕事は、ここまで。\n暗くなる前に帰りなさい", .afterclose = false}, shadow(NORMAL1))),
  /* 9 */ seq(line({.text = "影の忠告は、聞くものよ。\n……ふふっ", .afterclose = true}, shadow(CONTEMPT))),
  /* 10 */ seq(line({.text = "（影の副会長、ちょっと\n楽しくなってきてるのかも)", .afterclose = true}, avatar(SURPRISE, 8))),
  /* 11 */ seq(line({.text = "――ピピーッ！", .afterclose = true}, {.id = 99})),
  /* 12 */ seq(line({.text = "（あっ、陸上部の集合の笛だ……！）", .afterclose = true}, avatar(SURPRISE))),
  /* 13 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_5b, kScene)
