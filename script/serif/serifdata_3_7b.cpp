// 3-7, after the battle: the fortune teller's crystal was wrong for once; after a pause
// she tells the avatar why she came to lean on fortunes, that she will read from now on
// to cheer others, and where Miruru waits.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }

constexpr Chara me(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion}; }
constexpr Chara keeper(std::optional<int> balloon = std::nullopt) {
  return {.id = 26, .pos = RIGHT, .namepos = 2, .name = kStage7RivalName, .balloon = balloon};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage7Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 26, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line(goesOn("まさか……水晶が外れるなんて"), keeper())),
  /* 4 */ seq(line(says("あなたの運命、わたしにも\n読みきれなかったわ"), keeper())),
  /* 5 */ seq(line(says("運命は、自分で選ぶものだと\n思うんです"), me(SERIOUS))),
  // A silence between the battle's end and her story.
  /* 6 */ seq(fadeOut()),
  /* 7 */ seq(fadeIn()),
  /* 8 */ seq(line(says("……少し、昔話をしてもいいかしら"), keeper(3))),
  /* 9 */ seq(line(says("はい、聞かせてください"), me(NORMAL3))),
  /* 10 */ seq(line(goesOn("わたしも昔は、未来がこわくて\n占いにすがっていたの"), keeper())),
  /* 11 */ seq(line(says("これからは、占いで\nだれかを励ましてみようかしら"), keeper())),
  /* 12 */ seq(line(says("占いで元気になる人、\nきっとたくさんいますよ"), me(NORMAL3))),
  /* 13 */ seq(line(says("……ふふ、いいことを言うわね"), keeper())),
  /* 14 */ seq(line(goesOn("（ミルル、ちゃんと待ってるかな）"), me(TROUBLE))),
  /* 15 */ seq(line(says("友だちは、もう次の扉に\n着いているでしょうか？"), me(NORMAL1))),
  /* 16 */ seq(line(says("次の扉の前よ。\n水晶にはっきりうつっているわ"), keeper(10))),
  /* 17 */ seq(line(says("ありがとうございます！\n行ってみます"), me(SERIOUS))),
  /* 18 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_7b, kScene)
