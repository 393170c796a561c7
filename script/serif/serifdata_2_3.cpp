// 2-3, before the battle: the keeper who hushes the library is a quiet senior; she keeps
// the third piece in a book and will only battle in a hushed style.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara keeper(std::string_view name, std::optional<int> balloon = std::nullopt) {
  return {.id = 16, .pos = RIGHT, .namepos = 2, .name = name, .balloon = balloon};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage3Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "次は図書室の番人……\n騒ぐと叱られるんだっけ", .afterclose = true}, avatar(NORMAL3, 3))),
  /* 4 */ seq(line({.text = "うん。わたしは入口で見張ってるね！", .afterclose = true},
                   {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 5 */ seq(unset({.id = 5})),
  /* 6 */ seq(set({.id = 16, .pos = RIGHT}, kFadeIn)),
  /* 7 */ seq(line({.text = "しーっ。図書室では、お静かに", .afterclose = true}, keeper(kUnknownName, 6))),
  /* 8 */ seq(line({.text = "（いつの間に……！？　気づかなかった）", .afterclose = true}, avatar(SURPRISE))),
  /* 9 */ seq(line({.text = "あなたが、七不思議を\n調べてまわっている子ね", .afterclose = false},
                   keeper(kUnknownName))),
  /* 10 */ seq(line({.text = cat<"わたしは", kName16, "。図書室の番人よ">, .afterclose = true}, keeper(kName16))),
  /* 11 */ seq(line({.text = "番人って……本当にいたんだ", .afterclose = true}, avatar(TROUBLE, 10))),
  /* 12 */ seq(line({.text = "本は静かに読まれるのを\n待っているもの", .afterclose = false}, keeper(kName16))),
  /* 13 */ seq(line({.text = "騒がしい人は、わたしが追い出すの", .afterclose = true}, keeper(kName16))),
  /* 14 */ seq(line({.text = "（叱る声の正体は……　この人だ）", .afterclose = false}, avatar(SURPRISE, 6))),
  /* 15 */ seq(line({.text = "あの、わたし、扉のかけらを\n探しているんです", .afterclose = false}, avatar(TROUBLE))),
  /* 16 */ seq(line({.text = "ここにあるって聞いて……", .afterclose = true}, avatar(TROUBLE, 8))),
  /* 17 */ seq(line({.text = "かけら……ああ、しおりに\n使っていた、あの石ね", .afterclose = false},
                    keeper(kName16))),
  /* 18 */ seq(line({.text = "あれは大切な本に挟んであるわ", .afterclose = false}, keeper(kName16))),
  /* 19 */ seq(line({.text = "本ごと貸してもいいわ。でも、\n図書室には図書室の決まりがあるの", .afterclose = true},
                    keeper(kName16))),
  /* 20 */ seq(line({.text = "もしかして……バトルですか？", .afterclose = true}, avatar(SURPRISE, 10))),
  /* 21 */ seq(line({.text = "ええ。ただし、ここは図書室。\n騒がしいコーデは禁止よ", .afterclose = false},
                    keeper(kName16))),
  /* 22 */ seq(line({.text = cat<tagged<kStage3Colour, kStage3Phrase>, "で\n静かに勝負よ">, .afterclose = true},
                    keeper(kName16))),
  /* 23 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_3, kScene)
