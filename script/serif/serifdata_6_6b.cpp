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

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara diva(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = emotion, .balloon = balloon,
          .type = 21};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_003_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn),
              set({.id = 2, .pos = RIGHT, .emotion = CONTEMPT, .type = 21}, kFadeIn)),
  /* 3 */ seq(line({.text = "……あーあ。今夜はわたしの負け", .afterclose = true}, diva(BADMOOD))),
  /* 4 */ seq(line({.text = "すごく楽しかった！", .afterclose = false}, me(SMILE))),
  /* 5 */ seq(line({.text = "レナちゃんの歌、\nバトルのあいだもずっと聞こえてた", .afterclose = true}, me(NORMAL1))),
  /* 6 */ seq(line({.text = "……約束は守るよ。\nいっしょに歌ってあげる", .afterclose = true}, diva(CONTEMPT))),
  /* 7 */ seq(line({.text = "やった！", .afterclose = true}, me(SMILE, 11))),
  /* 8 */ seq(line({.text = "言っとくけど、歌うのは夜だけだからね", .afterclose = true}, diva(BADMOOD, 4))),
  /* 9 */ seq(line({.text = "うん、わかってるよ", .afterclose = true}, me(SMILE))),
  /* 10 */ seq(line({.text = "……ねえ", .afterclose = false}, diva(SLEEP))),
  /* 11 */ seq(line({.text = "わたしね、走るのも大好きなんだ", .afterclose = false}, diva(SLEEP))),
  /* 12 */ seq(line({.text = "でも、ときどき思うの。\n走るだけじゃ、つまんないかなって", .afterclose = true}, diva(BADMOOD))),
  /* 13 */ seq(line({.text = "走ってるレナちゃん、かっこいいよ", .afterclose = true}, me(NORMAL1))),
  /* 14 */ seq(line({.text = "そっか……歌も走るのも、わたしか", .afterclose = true}, diva(SLEEP))),
  /* 15 */ seq(line({.text = "うん。どっちのレナちゃんも、\nわたしは大好きだよ", .afterclose = true}, me(SMILE))),
  /* 16 */ seq(line({.text = "……ふふっ", .afterclose = false}, diva(LAUGH))),
  /* 17 */ seq(line({.text = "ありがと。あなたの前だと、素直になれる", .afterclose = true}, diva(LAUGH, 3))),
  /* 18 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_6b, kScene)
