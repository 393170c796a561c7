// 3-3, after the battle: the parade's leader lets the avatar join the march and drums
// off ahead; Miruru cheers the parade's new favourite.
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;
using coord::STORY_COMMANDID;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_002_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage3Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 21, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "むむむ……見事だ！", .afterclose = false},
                   {.id = 21, .pos = RIGHT, .namepos = 2, .name = kStage3RivalName, .balloon = 7})),
  /* 4 */ seq(line({.text = "おまえの衣装を見て、\n団員たちが踊りだしたぞ", .afterclose = false},
                   {.id = 21, .pos = RIGHT, .namepos = 2, .name = kStage3RivalName})),
  /* 5 */ seq(line({.text = "合格だ！行進に加わる資格あり！", .afterclose = true},
                   {.id = 21, .pos = RIGHT, .namepos = 2, .name = kStage3RivalName, .balloon = 11})),
  /* 6 */ seq(line({.text = "（よかった……\nみんな笑ってくれてる）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 7 */ seq(line({.text = "さあ、行進は次の広場へ向かう", .afterclose = false},
                   {.id = 21, .pos = RIGHT, .namepos = 2, .name = kStage3RivalName})),
  /* 8 */ seq(line({.text = "おまえも、遅れずについてこい！", .afterclose = false},
                   {.id = 21, .pos = RIGHT, .namepos = 2, .name = kStage3RivalName})),
  // The leader marches off with the turn closed; the drums then sound on an empty right.
  /* 9 */ seq(cmd(STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = Chara{.id = 21, .pos = RIGHT}})),
  /* 10 */ seq(line({.text = "――ドンドン、パフパフー！", .file = "s_as_53069"}, {.id = 99})),
  /* 11 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 12 */ seq(line({.text = "${username}、すごかったね！\nパレードの人気者だよ！", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SMILE})),
  /* 13 */ seq(line({.text = "人気者なんて……ちょっと照れるな", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE, .balloon = 10})),
  /* 14 */ seq(line({.text = "パレードについていこう、ミルル！", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 15 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_3b, kScene)
