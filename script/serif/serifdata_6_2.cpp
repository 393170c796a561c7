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

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara idol(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = RIGHT, .namepos = 2, .name = kStage2RivalName, .emotion = emotion, .balloon = balloon, .type = 15};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "${username}、やっと会えた！霧を抜けて、先に来てたの", .afterclose = true}, miruru(NORMAL1, 8))),
  /* 4 */ seq(line({.text = "ミルル！？ずっと心配してたんだよ！", .afterclose = true}, me(SURPRISE))),
  /* 5 */ seq(line({.text = "ほら、空に羽が舞ってる！きれいだね", .afterclose = true}, miruru(SMILE))),
  /* 6 */ seq(line({.text = "羽の街……まるで夢で見た景色みたい", .afterclose = true}, me(NORMAL3))),
  /* 7 */ seq(line({.text = "最後の扉の先に、夢の扉がある\n……って、本で読んだことがあるの", .afterclose = false},
                   miruru(NORMAL1))),
  /* 8 */ seq(line({.text = "ここでは、みんなが\n心の奥の夢を生きてるんだって", .afterclose = false}, miruru(TROUBLE))),
  /* 9 */ seq(line({.text = "だから、知ってる人に\n会っても、びっくりしないでね", .afterclose = true},
                   miruru(WINK, 10))),
  /* 10 */ seq(line({.text = "知ってる人って、学園のみんな？", .afterclose = true}, me(TROUBLE))),
  /* 11 */ seq(line({.text = "あっちの広場から、歌が聞こえるよ！", .afterclose = true}, miruru(SURPRISE, 6))),
  /* 12 */ seq(line({.text = "本当だ、にぎやかな歌。行ってみよう", .afterclose = true}, me(NORMAL1))),
  /* 13 */ seq(line({.text = "うん……知らない街って、ちょっとこわいね", .afterclose = true}, miruru(FEAR))),
  /* 14 */ seq(unset({.id = kAvatar, .pos = LEFT}), unset({.id = 5, .pos = RIGHT})),
  /* 15 */ seq(fadeOut()),
  /* 16 */ seq(fadeIn()),
  /* 17 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL1}, kFadeIn), set({.id = 3, .pos = RIGHT, .type = 15}, kFadeIn)),
  /* 18 */ seq(line({.text = "みなさーん、ありがとうございましたー！", .afterclose = true}, idol(SMILE, 5))),
  /* 19 */ seq(line({.text = "ミオちゃん！？アイドルになってる！？", .afterclose = true}, me(SURPRISE, 6))),
  /* 20 */ seq(line({.text = "あれ？ファンの方ですか？\nサインなら、あとで……", .afterclose = true}, idol(WINK))),
  /* 21 */ seq(line({.text = "わたしだよ！研究会でいっしょの……ほら！", .afterclose = true}, me(TROUBLE))),
  /* 22 */ seq(line({.text = "研究会……？わたし、\n学校には行ってないんです", .afterclose = true}, idol(SURPRISE))),
  /* 23 */ seq(line({.text = "（ミオちゃんなのに……どうして？）", .afterclose = true}, me(NORMAL3))),
  /* 24 */ seq(unset({.id = 3, .pos = RIGHT, .type = 15})),
  /* 25 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 26 */ seq(line({.text = "ね、言ったとおりでしょ？", .afterclose = true}, miruru(WINK))),
  /* 27 */ seq(line({.text = "うん。でも、わたしのこと\n知らないみたいだった", .afterclose = true}, me(TROUBLE))),
  /* 28 */ seq(line({.text = "きっと、この世界のミオちゃんは\nアイドルの夢を生きてるんだよ", .afterclose = true},
                    miruru(NORMAL1))),
  /* 29 */ seq(line({.text = "ミオちゃん、アイドルになりたかったのかな", .afterclose = true}, me(NORMAL3))),
  /* 30 */ seq(line({.text = "${username}、このままでいいの？", .afterclose = false}, miruru(BADMOOD))),
  /* 31 */ seq(line({.text = "コーデバトルなら、気持ちが伝わるかも！", .afterclose = true}, miruru(WINK, 8))),
  /* 32 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 33 */ seq(set({.id = 3, .pos = RIGHT, .type = 15})),
  /* 34 */ seq(line({.text = "まだいたんですか？\nステージの準備があるので……", .afterclose = true}, idol(SERIOUS))),
  /* 35 */ seq(line({.text = "ミオちゃん……じゃなくて、アイドルさん", .afterclose = true}, me(NORMAL1))),
  /* 36 */ seq(line({.text = "なんでしょう？", .afterclose = true}, idol(NORMAL1, 3))),
  /* 37 */ seq(line({.text = "わたしとコーデバトルをしてほしいの", .afterclose = false}, me(SERIOUS))),
  /* 38 */ seq(line({.text = "あなたのステージ、もっと近くで見てみたい", .afterclose = false}, me(NORMAL1))),
  /* 39 */ seq(line({.text = "（それに、この子のことをもっと知りたい）", .afterclose = true}, me(NORMAL3, 8))),
  /* 40 */ seq(line({.text = "……ふふっ。わたしと、バトルですか？", .afterclose = false}, idol(LAUGH))),
  /* 41 */ seq(line({.text = "ステージに立つなら、\nアイドルらしくなきゃダメです", .afterclose = false},
                    idol(SERIOUS, 6))),
  /* 42 */ seq(line({.text = cat<kStage2ThemeRow1, "\n", kStage2ThemeRow2>, .afterclose = true}, idol(SMILE))),
  /* 43 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_2, kScene)
