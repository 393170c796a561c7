// 3-8, after the battle: the photographer takes her defeat with a grin, snaps one more
// picture and shows the avatar its own unguarded smile before opening the door.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }

constexpr Chara keeper(std::optional<int> balloon = std::nullopt) {
  return {.id = 27, .pos = RIGHT, .namepos = 2, .name = kStage8RivalName, .balloon = balloon};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage8Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 27, .pos = RIGHT})),
  /* 3 */ seq(line(goesOn("……シャッターが、追いつかなかった！"), keeper(5))),
  /* 4 */ seq(line(goesOn("でも、撮りそびれたのに\nわくわくしちゃった"), keeper())),
  /* 5 */ seq(line(says("記念にもう一枚、いい？"), keeper())),
  /* 6 */ seq(narration({.text = "パシャッ！"})),
  /* 7 */ seq(line(says("もう、返事する前に\n撮ってるじゃないですか"), {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 8 */ seq(line(goesOn("ふふ、見て。ほら、自然に\n笑ってるでしょ？"), keeper(2))),
  /* 9 */ seq(line(goesOn("それが、あなたのいちばんいい顔よ"), keeper())),
  /* 10 */ seq(line(says("扉は開いたわ。\nその笑顔のまま行きなさい！"), keeper(6))),
  /* 11 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_8b, kScene)
