// 6-2, before the battle: beyond the sixth door the avatar and Miruru reach a town of
// feathers, where a girl with Mio's face sings as an idol and does not know the avatar.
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
constexpr Chara miruru(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = 2, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara idol(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = 2, .namepos = 2, .name = kStage2RivalName, .emotion = emotion, .balloon = balloon, .type = 15};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set({.id = -999, .pos = 1}, kFadeIn), set({.id = 5, .pos = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "${username}、やっと会えた！霧を抜けて、先に来てたの", .afterclose = true}, miruru(1, 8))),
  /* 4 */ seq(line({.text = "ミルル！？よかった、無事だったんだね！", .afterclose = true}, me(10))),
  /* 5 */ seq(line({.text = "ほら、空に羽が舞ってる！きれいだね", .afterclose = true}, miruru(4))),
  /* 6 */ seq(line({.text = "羽の街……まるで夢で見た景色みたい", .afterclose = true}, me(3))),
  /* 7 */ seq(line({.text = "最後の扉の先に、夢の扉がある\n……って、本で読んだことがあるの", .afterclose = false},
                   miruru(1))),
  /* 8 */ seq(line({.text = "ここでは、みんなが\n心の奥の夢を生きてるんだって", .afterclose = false}, miruru(6))),
  /* 9 */ seq(line({.text = "だから、知ってる人に\n会っても、びっくりしないでね", .afterclose = true},
                   miruru(11, 10))),
  /* 10 */ seq(line({.text = "知ってる人って、学園のみんな？", .afterclose = true}, me(6))),
  /* 11 */ seq(line({.text = "あっちの広場から、歌が聞こえるよ！", .afterclose = true}, miruru(10, 6))),
  /* 12 */ seq(line({.text = "本当だ、にぎやかな歌。行ってみよう", .afterclose = true}, me(1))),
  /* 13 */ seq(line({.text = "うん……知らない街って、ちょっとこわいね", .afterclose = true}, miruru(17))),
  /* 14 */ seq(unset({.id = -999, .pos = 1}), unset({.id = 5, .pos = 2})),
  /* 15 */ seq(fadeOut()),
  /* 16 */ seq(fadeIn()),
  /* 17 */ seq(set({.id = -999, .pos = 1, .emotion = 1}, kFadeIn), set({.id = 3, .pos = 2, .type = 15}, kFadeIn)),
  /* 18 */ seq(line({.text = "みなさーん、ありがとうございましたー！", .afterclose = true}, idol(4, 5))),
  /* 19 */ seq(line({.text = "ミオちゃん！？アイドルになってる！？", .afterclose = true}, me(10, 6))),
  /* 20 */ seq(line({.text = "あれ？ファンの方ですか？\nサインなら、あとで……", .afterclose = true}, idol(11))),
  /* 21 */ seq(line({.text = "わたしだよ！研究会でいっしょの……ほら！", .afterclose = true}, me(6))),
  /* 22 */ seq(line({.text = "研究会……？わたし、\n学校には行ってないんです", .afterclose = true}, idol(10))),
  /* 23 */ seq(line({.text = "（ミオちゃんなのに……どうして？）", .afterclose = true}, me(3))),
  /* 24 */ seq(unset({.id = 3, .pos = 2, .type = 15})),
  /* 25 */ seq(set({.id = 5, .pos = 2})),
  /* 26 */ seq(line({.text = "ね、言ったとおりでしょ？", .afterclose = true}, miruru(11))),
  /* 27 */ seq(line({.text = "うん。でも、わたしのこと\n知らないみたいだった", .afterclose = true}, me(6))),
  /* 28 */ seq(line({.text = "きっと、この世界のミオちゃんは\nアイドルの夢を生きてるんだよ", .afterclose = true},
                    miruru(1))),
  /* 29 */ seq(line({.text = "ミオちゃん、アイドルになりたかったのかな", .afterclose = true}, me(3))),
  /* 30 */ seq(line({.text = "${username}、このままでいいの？", .afterclose = false}, miruru(15))),
  /* 31 */ seq(line({.text = "コーデバトルなら、気持ちが伝わるかも！", .afterclose = true}, miruru(11, 8))),
  /* 32 */ seq(unset({.id = 5, .pos = 2})),
  /* 33 */ seq(set({.id = 3, .pos = 2, .type = 15})),
  /* 34 */ seq(line({.text = "まだいたんですか？\nステージの準備があるので……", .afterclose = true}, idol(8))),
  /* 35 */ seq(line({.text = "ミオちゃん……じゃなくて、アイドルさん", .afterclose = true}, me(1))),
  /* 36 */ seq(line({.text = "なんでしょう？", .afterclose = true}, idol(1, 3))),
  /* 37 */ seq(line({.text = "わたしとコーデバトルをしてほしいの", .afterclose = false}, me(8))),
  /* 38 */ seq(line({.text = "あなたのステージ、もっと近くで見てみたい", .afterclose = false}, me(1))),
  /* 39 */ seq(line({.text = "（それに、この子のことをもっと知りたい）", .afterclose = true}, me(3, 8))),
  /* 40 */ seq(line({.text = "……ふふっ。わたしと、バトルですか？", .afterclose = false}, idol(18))),
  /* 41 */ seq(line({.text = "ステージに立つなら、\nアイドルらしくなきゃダメです", .afterclose = false},
                    idol(8, 6))),
  /* 42 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true}, idol(4))),
  /* 43 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_2, kScene)
