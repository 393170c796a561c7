// 3-10, after the battle: Mio loses and wants another go; the sister passes by, cheering,
// and Mio invites the avatar back to the club room: it is home again.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }

constexpr Chara me(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion}; }
constexpr Chara mio(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = emotion, .balloon = balloon, .type = 3};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_01.png", kFillerType), fadeIn(), bgm("bgm_start"), mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 3, .pos = RIGHT, .type = 3})),
  /* 3 */ seq(line(goesOn("うう……今日も勝てなかった"), mio(TROUBLE, 8))),
  /* 4 */ seq(line(says("やっぱり${username}は\nすごいなあ"), mio(TROUBLE))),
  /* 5 */ seq(line(says("ミオちゃんの晴れ着コーデ、\n入学式を思い出したよ"), me(NORMAL1))),
  /* 6 */ seq(line(goesOn("ほんと？ありがとう！"), mio(SMILE))),
  /* 7 */ seq(line(says("でも、このままじゃ終わらないからね！"), mio(ANGRY))),
  /* 8 */ seq(line(says("うん！ミオちゃんの次のコーデ、楽しみ！"), me(SMILE))),
  /* 9 */ seq(unset({.id = 3, .pos = RIGHT, .type = 3})),
  // The sister looks in on her way past, and is gone again.
  /* 10 */ seq(set({.id = 6, .pos = RIGHT, .emotion = SURPRISE}, kFadeIn)),
  /* 11 */ seq(line(says("見てたわよ！朝から\nすごいバトルだったわね"),
                    {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = SURPRISE, .balloon = 3})),
  /* 12 */ seq(unset({.id = 6, .pos = RIGHT}), set({.id = 3, .pos = RIGHT, .type = 3})),
  /* 13 */ seq(line(says("お姉さん、もう走っていったね。\n忙しそう"), mio(NORMAL1))),
  /* 14 */ seq(line(says("うん、朝から\n準備があるんだって"), me(NORMAL1))),
  /* 15 */ seq(line(says("ねえ、今日の放課後\n部室に寄っていかない？"), mio(SMILE))),
  /* 16 */ seq(line(says("うん！アキラくんたちにも会いたいな"), me(NORMAL1))),
  /* 17 */ seq(line(says("えっ、${username}から\nそう言ってくれるなんて！"), mio(SURPRISE))),
  /* 18 */ seq(line(says("ただいま、ミオちゃん"), me(SMILE))),
  /* 19 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_10b, kScene)
