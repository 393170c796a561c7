// 6-3, after the battle: the masked host turns out to be Noir, who crossed the door
// before the avatar to look for someone who left her dream behind.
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
// The host under his mask, then under his own name once he gives it.
constexpr Chara noir(std::string_view name, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 8, .pos = RIGHT, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 4};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage3Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 8, .pos = RIGHT, .type = 4}, kFadeIn)),
  /* 3 */ seq(line({.text = "はあ……踊りきりました！", .afterclose = true}, me(NORMAL2))),
  /* 4 */ seq(line({.text = "見事だ。その輝き、冬の夜以来だね", .afterclose = true}, noir(kUnknownName, SMILE, 6))),
  /* 5 */ seq(line({.text = "まさか、夜の校舎の……？あなたは……", .afterclose = true}, me(SURPRISE))),
  /* 6 */ seq(line({.text = cat<"ふふ、気づかれたか。\nわたしだよ、", kName8, "さ">, .afterclose = true},
                   noir(kName8, SMILE))),
  /* 7 */ seq(line({.text = cat<kName8, "さん！？\nやっぱり、扉の向こうに……">, .afterclose = true}, me(SURPRISE, 6))),
  /* 8 */ seq(line({.text = "わたしも、扉を越えてきたのさ。\n……きみより少し前にね", .afterclose = true},
                   noir(kName8, NORMAL1))),
  /* 9 */ seq(line({.text = cat<kName8, "さんも、\nパズルのかけらを？">, .afterclose = true}, me(TROUBLE))),
  /* 10 */ seq(line({.text = "いいや。わたしが探しているのは\nかけらではない", .afterclose = false},
                    noir(kName8, NORMAL1))),
  /* 11 */ seq(line({.text = "この世界のどこかにいる、ある人の影さ", .afterclose = false}, noir(kName8, TROUBLE))),
  /* 12 */ seq(line({.text = "その人は、自分の夢を\n置き去りにしてしまったんだ", .afterclose = true},
                    noir(kName8, TROUBLE, 10))),
  /* 13 */ seq(line({.text = "夢って、置いていけるものなんですか？", .afterclose = false}, {.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 14 */ seq(line({.text = "（この世界では、みんな\n心の奥の夢を生きてる……）", .afterclose = false}, me(NORMAL3))),
  /* 15 */ seq(line({.text = "（じゃあ、夢を置いてきた人は\nどうなるんだろう）", .afterclose = false}, me(NORMAL3))),
  /* 16 */ seq(line({.text = "その人、見つかるといいですね", .afterclose = true}, me(NORMAL1))),
  /* 17 */ seq(line({.text = "ありがとう。きみは、相変わらずやさしいね", .afterclose = true}, noir(kName8, SMILE, 3))),
  /* 18 */ seq(line({.text = cat<kName8, "さんは、\nこれからどこへ？">, .afterclose = true}, me(NORMAL1))),
  /* 19 */ seq(line({.text = "夜が明ければ、またどこかで。\nきみの旅が続くかぎりね", .afterclose = true},
                    noir(kName8, NORMAL1, 12))),
  /* 20 */ seq(line({.text = cat<"はい。", kName5, "を見つけたら、\nまた会いに行きます">, .afterclose = true},
                    me(SERIOUS))),
  /* 21 */ seq(line({.text = "ああ。きみの旅路に、月の光があらんことを", .afterclose = true}, noir(kName8, NORMAL1))),
  /* 22 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_3b, kScene)
