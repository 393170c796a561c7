// 6-1, after the battle: Rena admits defeat and sees the avatar off to the sixth door.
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
constexpr Chara rena(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = emotion, .balloon = balloon, .type = 20};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png", kFillerType), fadeIn(), bgm("bgm_start"), mainTitle(kTitle),
              title(kStage1Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 20}, kFadeIn)),
  /* 3 */ seq(line({.text = "はあ、はあ……レナちゃん、強かった", .afterclose = true}, me(NORMAL2))),
  /* 4 */ seq(line({.text = "春の新作、かなわなかったー！", .afterclose = false}, rena(SMILE))),
  /* 5 */ seq(line({.text = "春風みたいに、まっすぐなコーデだった", .afterclose = false}, rena(NORMAL1))),
  /* 6 */ seq(line({.text = "これなら、扉の先でもきっと大丈夫だね", .afterclose = true}, rena(SMILE, 3))),
  /* 7 */ seq(line({.text = "ありがとう、レナちゃん", .afterclose = true}, me(NORMAL1))),
  /* 8 */ seq(line({.text = "いってらっしゃい！\n帰ってきたら、話を聞かせてね", .afterclose = true}, rena(SMILE))),
  /* 9 */ seq(line({.text = "うん、いってきます！", .afterclose = true}, me(SERIOUS))),
  /* 10 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_1b, kScene)
