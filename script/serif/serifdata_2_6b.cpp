// 2-6, after the battle: the masked girl gives herself away with one word, leaves the
// piece and flees; the avatar wonders what the senior is hiding.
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
constexpr Chara masked(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RoleName, .emotion = emotion, .balloon = balloon, .type = 3};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage6Title),
              set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 1, .pos = RIGHT, .type = 3}, kFadeIn), bgm("bgm_ch_2"),
              fadeIn()),
  /* 2 */ seq(line({.text = "くっ……まさか、また\nあなたに負けるなんて", .afterclose = false}, masked(ANGRY, 7))),
  /* 3 */ seq(line({.text = "この仮面、前がよく見えないのよ", .afterclose = false}, masked(BADMOOD))),
  /* 4 */ seq(line({.text = cat<"……って、ちがうわ！\nわたしは", kStage6RoleName, "なのよ！">, .afterclose = true},
                   masked(SURPRISE, 6))),
  /* 5 */ seq(line({.text = "先輩……仮面、\nずれてますよ？", .afterclose = true}, avatar(SURPRISE, 3))),
  /* 6 */ seq(line({.text = "そ、それは……その……", .afterclose = false}, masked(TROUBLE, 10))),
  /* 7 */ seq(line({.text = "かけらは置いていくわ！\n今日のことは忘れなさい！", .afterclose = true}, masked(ANGRY))),
  /* 8 */ seq(line({.text = "――タタタタッ！"}, {.id = 1, .pos = RIGHT, .type = 3}), unset({.id = 1})),
  /* 9 */ seq(line({.text = "……かけら、ちゃんと置いてってくれた", .afterclose = false}, avatar(NORMAL3))),
  /* 10 */ seq(line({.text = "仮面のわけ、いつか話してくれるかな", .afterclose = true}, avatar(NORMAL3))),
  /* 11 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_6b, kScene)
