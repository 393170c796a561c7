// 6-4, after the battle: the lead has watched the battle from the back of the stalls and
// comes back; Kaede gives the stage to her and makes the avatar the costume keeper.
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
constexpr Chara kaede(std::optional<int> balloon = std::nullopt) {
  return {.id = 44, .pos = RIGHT, .namepos = 2, .name = kName44, .balloon = balloon};
}
constexpr Chara kAssistant{.id = 45, .pos = LEFT, .namepos = 1, .name = kName45};

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_004_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage4Title)),
  // The assistant has run up to Kaede before the avatar is back from the battle.
  /* 2 */ seq(set({.id = 45, .pos = LEFT}, kFadeIn), set({.id = 44, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "……見事な舞台だったわ。文句なしね", .afterclose = true}, kaede(3))),
  /* 4 */ seq(line({.text = "カエデさん、見てください！\n客席のうしろに、あの子が", .afterclose = true},
                   kAssistant)),
  /* 5 */ seq(unset({.id = 45, .pos = LEFT})),
  /* 6 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 7 */ seq(line({.text = "主演の子……来てくれたんですね", .afterclose = false}, me(SURPRISE))),
  /* 8 */ seq(line({.text = "バトル、見ててくれたのかな", .afterclose = false}, me(SMILE))),
  /* 9 */ seq(line({.text = "よかった……", .afterclose = true}, me(NORMAL1))),
  /* 10 */ seq(line({.text = "あなたのコーデに、光を見つけたみたい", .afterclose = false}, kaede())),
  /* 11 */ seq(line({.text = "影は、光があるから生まれるもの……", .afterclose = true}, kaede(3))),
  /* 12 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 13 */ seq(set({.id = 45, .pos = LEFT})),
  /* 14 */ seq(line({.text = "これで、ふたつの影がそろいますね！", .afterclose = true}, kAssistant)),
  /* 15 */ seq(unset({.id = 45, .pos = LEFT})),
  /* 16 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 17 */ seq(line({.text = "あの、わたしはもう\n舞台に立たなくても……？", .afterclose = true}, me(NORMAL3))),
  /* 18 */ seq(line({.text = "ええ。主演は、あの子よ。\nあなたには、衣装係をお願い", .afterclose = true},
                    kaede())),
  /* 19 */ seq(line({.text = "わたしが、この劇の衣装を……！？", .afterclose = false}, me(SURPRISE, 6))),
  /* 20 */ seq(line({.text = "はい、心を込めてお手伝いします！", .afterclose = false}, me(SMILE, 11))),
  /* 21 */ seq(line({.text = "（ふたつの影の舞台、\nきっと成功するよね）", .afterclose = true}, me(NORMAL3))),
  /* 22 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_4b, kScene)
