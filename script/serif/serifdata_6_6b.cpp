// 6-6, after the battle: the black diva keeps her word, a little grudgingly, and begins
// to wonder about the friend who loves to run.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr Chara me(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = -999, .pos = 1, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara diva(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = 2, .namepos = 2, .name = kStage6RivalName, .emotion = emotion, .balloon = balloon,
          .type = 21};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_003_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set({.id = -999, .pos = 1, .emotion = 3}, kFadeIn),
              set({.id = 2, .pos = 2, .emotion = 16, .type = 21}, kFadeIn)),
  /* 3 */ seq(line({.text = "……あーあ。今夜はわたしの負け", .afterclose = true}, diva(15))),
  /* 4 */ seq(line({.text = "すごく楽しかった！", .afterclose = false}, me(4))),
  /* 5 */ seq(line({.text = "レナちゃんの歌、\nバトルの間もずっと聞こえてた", .afterclose = true}, me(1))),
  /* 6 */ seq(line({.text = "……約束は守るよ。\nいっしょに歌ってあげる", .afterclose = true}, diva(16))),
  /* 7 */ seq(line({.text = "やった！", .afterclose = true}, me(4, 11))),
  /* 8 */ seq(line({.text = "言っとくけど、歌うのは夜だけだからね", .afterclose = true}, diva(15, 4))),
  /* 9 */ seq(line({.text = "うん、わかってるよ", .afterclose = true}, me(4))),
  /* 10 */ seq(line({.text = "……ねえ", .afterclose = false}, diva(5))),
  /* 11 */ seq(line({.text = "わたしね、走るのも大好きなんだ", .afterclose = false}, diva(5))),
  /* 12 */ seq(line({.text = "でも、ときどき思うの。\n走るだけじゃ、つまんないかなって", .afterclose = true}, diva(15))),
  /* 13 */ seq(line({.text = "走ってるレナちゃん、かっこいいよ", .afterclose = true}, me(1))),
  /* 14 */ seq(line({.text = "そっか……歌も走るのも、わたしか", .afterclose = true}, diva(5))),
  /* 15 */ seq(line({.text = "うん。どっちのレナちゃんも、\nわたしは大好きだよ", .afterclose = true}, me(4))),
  /* 16 */ seq(line({.text = "……ふふっ", .afterclose = false}, diva(18))),
  /* 17 */ seq(line({.text = "ありがと。あなたには、かなわないな", .afterclose = true}, diva(18, 3))),
  /* 18 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_6b, kScene)
