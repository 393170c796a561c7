// 3-1, after the battle: the black-clad judge passes the avatar and still denies being
// Rena; she is gone with the parade's fanfare, and Miruru is back to lead the way on.
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;
using coord::STORY_COMMANDID;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage1Title),
              bgm("bgm_parade")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 5}, kFadeIn)),
  /* 3 */ seq(line({.text = "……ふうん。審査は合格よ", .afterclose = false},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage1RivalName, .emotion = NORMAL1, .type = 5})),
  /* 4 */ seq(line({.text = "あなたの黒は、ただ暗い\nだけの色じゃなかった", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage1RivalName, .emotion = NORMAL1, .type = 5})),
  /* 5 */ seq(line({.text = "あの……あなたは本当に\nレナちゃんじゃないんですか？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 6 */ seq(line({.text = "何度言わせるの？わたしは審査員よ", .afterclose = false},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage1RivalName, .emotion = CONTEMPT, .type = 5})),
  /* 7 */ seq(line({.text = "次の試練は、そう甘くは\nいかないわ。せいぜい励みなさい", .afterclose = true},
                   {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage1RivalName, .emotion = CONTEMPT, .type = 5})),
  // She leaves with her own turn closed, before the fanfare.
  /* 8 */ seq(cmd(STORY_COMMANDID::CHARACTER_UNSET,
                  {.data = Data{.afterclose = true}, .character = Chara{.id = 2, .type = 5}})),
  /* 9 */ seq(narration({.text = "――パッパカパーン！"})),
  /* 10 */ seq(cmd(STORY_COMMANDID::CHARACTER_SET,
                   {.data = Data{.afterclose = true}, .character = Chara{.id = 5, .pos = RIGHT}, .animation = kFadeIn})),
  /* 11 */ seq(line({.text = "ミルル！どこに行ってたの？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 12 */ seq(line({.text = "ごめんね。審査員の前には、\nわたしは出られないの", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SERIOUS})),
  /* 13 */ seq(line({.text = "そっか……でも、\nちゃんと勝てたよ！", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 14 */ seq(line({.text = "（それにしても、あの人……\n本当にレナちゃんに似てた）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 3})),
  /* 15 */ seq(line({.text = "パレードの音が呼んでるよ。\n次の試練へ行こう！", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 16 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_1b, kScene)
