// Special route 1, after the battle: Akira cannot believe the loss, Rena hails the new
// chief, and the avatar, a little shy, wonders what a chief does.
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// No line of this scene says whether its balloon closes.
constexpr Data bare(std::string_view t) { return {.text = t}; }
constexpr Data bare(std::string_view t, std::string_view clip) { return {.text = t, .file = clip}; }

constexpr Chara me(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion}; }

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), bgm("bgm_lab"), mainTitle(kTitle), title(kSp1Title)),
  /* 2 */ seq(set({.id = 2, .pos = LEFT, .type = 6}), set({.id = 4, .pos = RIGHT, .type = 7})),
  /* 3 */ seq(line(bare("うわ、やられた……！\n今日からキミが主任だ", "4_85"),
                   {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = SURPRISE, .balloon = 9, .type = 7})),
  /* 4 */ seq(line(bare("すごーい！\n新しい主任の誕生だね！", "2_106"),
                   {.id = 2, .pos = LEFT, .namepos = 1, .name = kName2, .emotion = SURPRISE, .type = 6})),
  /* 5 */ seq(unset({.id = 2, .pos = LEFT, .type = 6})),
  /* 6 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 7 */ seq(line(bare("えへへ、なんだか照れるな"), me(NORMAL1))),
  /* 8 */ seq(line(bare("（主任って、何をすれば\nいいんだろう……）"), me(NORMAL1))),
  /* 9 */ seq(line(bare("（白衣を着たら、\nちょっと主任っぽいかも）"), me(NORMAL3))),
  /* 10 */ seq(line(bare("アキラくん、いい勝負だった。\nラボのこと、任せてね"), me(NORMAL3))),
  /* 11 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_1bsp, kScene)
