// 6-5, after the battle: the traveller agrees to travel together, and at the sound of
// the avatar's name she finds her own again.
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
constexpr Chara traveller(std::string_view name, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 4, .pos = RIGHT, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 18};
}
constexpr auto kTraveller = kStage5RivalName;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(set({.id = 4, .pos = RIGHT, .type = 18}, kFadeIn)),
  /* 4 */ seq(line({.text = "やられたなあ……キミの勝ちだね", .afterclose = false}, traveller(kTraveller, SMILE))),
  /* 5 */ seq(line({.text = "キミとなら、どこまでも\n行けそうな気がするよ", .afterclose = true},
                   traveller(kTraveller, NORMAL1))),
  /* 6 */ seq(line({.text = "本当！？じゃあ、いっしょに……", .afterclose = true}, me(SMILE))),
  /* 7 */ seq(line({.text = "ああ。旅は道連れって言うしね", .afterclose = true}, traveller(kTraveller, SMILE))),
  /* 8 */ seq(line({.text = cat<"ねえ、旅人さんじゃなくて\n", kName4, "くんとして来てくれる？">, .afterclose = true}, me(NORMAL1))),
  /* 9 */ seq(line({.text = "ふぁ……夢の中くらい、旅人でいたいな", .afterclose = true},
                   traveller(kTraveller, SLEEP))),
  /* 10 */ seq(line({.text = "『${username}』って、\n一度くらい、名前で呼んでよ", .afterclose = true},
                    me(SERIOUS))),
  /* 11 */ seq(line({.text = "${username}……！なんだか、目が覚めたよ", .afterclose = true},
                    traveller(kTraveller, SURPRISE))),
  /* 12 */ seq(line({.text = cat<kName5, "のことも心配なの。手伝って">, .afterclose = true}, me(TROUBLE))),
  /* 13 */ seq(line({.text = "しかたないなあ……旅人は、ここまでだ", .afterclose = false}, traveller(kTraveller, SLEEP))),
  /* 14 */ seq(line({.text = cat<"ここからは、", kName4, "として\nキミの旅についていくよ">, .afterclose = true},
                    traveller(kStage5WakingName, SMILE, 9))),
  /* 15 */ seq(line({.text = cat<kName4, "くん……！">, .afterclose = false}, me(SURPRISE, 6))),
  /* 16 */ seq(line({.text = "（心強い仲間ができた……！）", .afterclose = true}, me(SMILE))),
  /* 17 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_5b, kScene)
