// 6-2, after the battle: the idol feels she has known the avatar before; while the
// avatar is away she asks Miruru to come with her, and the avatar comes back to find
// them both gone.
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
// The idol on either side: on the right facing the avatar, on the left facing Miruru.
constexpr Chara idol(int pos, int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = pos, .namepos = pos, .name = kStage2RivalName, .emotion = emotion, .balloon = balloon,
          .type = 15};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set({.id = -999, .pos = 1}, kFadeIn), set({.id = 3, .pos = 2, .emotion = 7, .type = 15}, kFadeIn)),
  /* 3 */ seq(line({.text = "ステージの上で、こんな気持ち……\n初めてです", .afterclose = false}, idol(2, 7))),
  /* 4 */ seq(line({.text = "あなたのコーデを見てたら、\n胸があったかくなって", .afterclose = true}, idol(2, 1))),
  /* 5 */ seq(line({.text = "すてきなステージだったよ、ミオちゃん", .afterclose = true}, me(1))),
  /* 6 */ seq(line({.text = "ミオ……ちゃん。不思議。そう呼ばれると", .afterclose = false}, idol(2, 6))),
  /* 7 */ seq(line({.text = "なんだか、懐かしい気持ちになるんです", .afterclose = true}, idol(2, 4, 8))),
  /* 8 */ seq(unset({.id = 3, .pos = 2, .type = 15})),
  /* 9 */ seq(set({.id = 5, .pos = 2})),
  /* 10 */ seq(line({.text = "ミオちゃん、少しだけ思い出したのかな……", .afterclose = true}, miruru(7))),
  /* 11 */ seq(line({.text = "そうだといいな。\nわたし、飲み物を買ってくるね", .afterclose = true}, me(3))),
  /* 12 */ seq(line({.text = "いってらっしゃい！${username}、すぐ戻ってきてね", .afterclose = true}, miruru(4, 10))),
  /* 13 */ seq(unset({.id = -999, .pos = 1})),
  /* 14 */ seq(set({.id = 3, .pos = 1, .type = 15})),
  /* 15 */ seq(line({.text = "あなた、あの人のお友だちですよね。\n少しいいですか？", .afterclose = false}, idol(1, 1))),
  /* 16 */ seq(line({.text = "あの人、ずっと前から知ってる気がして", .afterclose = false}, idol(1, 6))),
  /* 17 */ seq(line({.text = "もっと知りたいんです。\nいっしょに来てもらえますか？", .afterclose = true}, idol(1, 8))),
  /* 18 */ seq(line({.text = "うん。${username}が戻る前に帰ればいいよね", .afterclose = true}, miruru(1))),
  /* 19 */ seq(unset({.id = 3, .pos = 1, .type = 15}), unset({.id = 5, .pos = 2})),
  /* 20 */ seq(set({.id = -999, .pos = 1})),
  /* 21 */ seq(line({.text = cat<"お待たせ、", kName5, "……\nあれ？">, .afterclose = false}, me(10))),
  /* 22 */ seq(line({.text = cat<"（", kName5, "も、ミオちゃんもいない。\nどこへ行ったんだろう……）">, .afterclose = true},
                    me(6))),
  /* 23 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_2b, kScene)
