// Special route 2, after the battle: the idea finally strikes Hikari, who writes without
// looking up; Akira credits the chief and wonders whose turn comes next.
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
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }
constexpr Data goesOn(std::string_view t, std::string_view clip) {
  return {.text = t, .file = clip, .afterclose = false};
}

// The avatar's lines here leave the name plate's side to the host.
constexpr Chara me(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .emotion = emotion}; }
constexpr Chara rena(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = emotion, .balloon = balloon, .type = 6};
}
constexpr Chara akira(Emotion emotion) {
  return {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = emotion, .type = 7};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp2Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 6}, kFadeIn)),
  /* 3 */ seq(line({.text = "――ピコーン！"}, {.id = 99})),
  /* 4 */ seq(line(goesOn("今の音、なに！？", "2_113"), rena(SURPRISE, 6))),
  /* 5 */ seq(line(says("あっ、ひかりの\nひらめきの音だ！", "2_114"), rena(SMILE))),
  /* 6 */ seq(line(goesOn("ひかり先輩、ノートに\nすごい勢いで書いてる"), me(NORMAL1))),
  /* 7 */ seq(line(goesOn("着てみたおかげで、\n何か見つかったのかな"), me(NORMAL1))),
  /* 8 */ seq(line(says("先輩のひらめき、戻ってきた！"), me(SMILE))),
  /* 9 */ seq(unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 10 */ seq(set({.id = 4, .pos = RIGHT, .type = 7})),
  /* 11 */ seq(line(goesOn("やるね、主任。\nひかりを動かすなんて", "4_91"), akira(SMILE))),
  /* 12 */ seq(line(says("さて、次はレナの番かな", "4_92"), akira(SMILE))),
  /* 13 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_2bsp, kScene)
