// Special route 3, after the battle: Rena loses and glimpses the new self she wanted;
// Hikari finds her coat's buttons borrowed, Akira counts three defeats, and when the
// chime sends them home Hikari admits the day in the lab was fun, almost smiling.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data says(std::string_view t, std::string_view clip) { return {.text = t, .file = clip, .afterclose = true}; }
constexpr Data goesOn(std::string_view t, std::string_view clip) {
  return {.text = t, .file = clip, .afterclose = false};
}

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara hikari(Emotion emotion) {
  return {.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .emotion = emotion, .type = 7};
}
constexpr Chara rena(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = emotion, .balloon = balloon, .type = 6};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp3Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 6}, kFadeIn)),
  /* 3 */ seq(line(goesOn("クールって、むずかしいなあ……でも", "2_124"), rena(NORMAL1))),
  /* 4 */ seq(line(says("新しいわたし、ちょっと見えたかも！", "2_125"), rena(SMILE, 2))),
  /* 5 */ seq(line(says("クールなレナちゃん、\nドキッとしちゃった！"), me(SHY1, 10))),
  /* 6 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 7 */ seq(set({.id = 1, .pos = LEFT, .type = 7}, kFadeIn)),
  /* 8 */ seq(line(says("レナ、わたしの白衣のボタン、\n勝手に使ったでしょう", "1_79"), hikari(ANGRY))),
  /* 9 */ seq(line(says("えへへ、ばれた？\nクールに見えるかなって", "2_126"), rena(NORMAL1))),
  /* 10 */ seq(unset({.id = 1, .pos = LEFT, .type = 7})),
  /* 11 */ seq(set({.id = 4, .pos = LEFT, .type = 7})),
  /* 12 */ seq(line(says("これで三人とも、\n主任に負けたわけだ", "4_100"),
                    {.id = 4, .pos = LEFT, .namepos = 1, .name = kName4, .emotion = NORMAL1, .type = 7})),
  /* 13 */ seq(unset({.id = 4, .pos = LEFT, .type = 7})),
  /* 14 */ seq(line({.text = "――キーンコーンカーンコーン……"}, {.id = 99})),
  // Tidying up after the chime.
  /* 15 */ seq(fadeOut()),
  /* 16 */ seq(fadeIn()),
  /* 17 */ seq(set({.id = 1, .pos = LEFT, .emotion = NORMAL1, .type = 7})),
  /* 18 */ seq(line(says("もう下校の時間かあ", "2_127"), rena(NORMAL1))),
  /* 19 */ seq(line(says("レナ、ボタンは今日じゅうに\n縫いつけて返しなさい", "1_80"), hikari(ANGRY))),
  /* 20 */ seq(line(says("はーい、わかってまーす！", "2_128"), rena(SMILE))),
  /* 21 */ seq(line(says("……今日のラボ、\n少しは楽しかったわ", "1_81"), hikari(NORMAL1))),
  /* 22 */ seq(unset({.id = 1, .pos = LEFT, .type = 7})),
  /* 23 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 24 */ seq(line(says("えっ、先輩が\n『楽しかった』って……！"), me(SURPRISE, 10))),
  /* 25 */ seq(line(says("また明日も、\nラボで実験しようね！", "2_129"), rena(NORMAL1))),
  /* 26 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_3bsp, kScene)
