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

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
// The idol on either side: on the right facing the avatar, on the left facing Miruru.
constexpr Chara idol(Place pos, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = pos, .namepos = pos, .name = kStage2RivalName, .emotion = emotion, .balloon = balloon,
          .type = 15};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage2Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 3, .pos = RIGHT, .emotion = CRY, .type = 15}, kFadeIn)),
  /* 3 */ seq(line({.text = "ステージの上で、こんな気持ち……\n初めてです", .afterclose = false}, idol(RIGHT, CRY))),
  /* 4 */ seq(line({.text = "あなたのコーデを見てたら、\n胸があったかくなって", .afterclose = true}, idol(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "すてきなステージだったよ、ミオちゃん", .afterclose = true}, me(NORMAL1))),
  /* 6 */ seq(line({.text = "ミオ……ちゃん。不思議。そう呼ばれると", .afterclose = false}, idol(RIGHT, TROUBLE))),
  /* 7 */ seq(line({.text = "なんだか、懐かしい気持ちになるんです", .afterclose = true}, idol(RIGHT, SMILE, 8))),
  /* 8 */ seq(unset({.id = 3, .pos = RIGHT, .type = 15})),
  /* 9 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 10 */ seq(line({.text = "ミオちゃん、少しだけ思い出したのかな……", .afterclose = true}, miruru(CRY))),
  /* 11 */ seq(line({.text = "そうだといいな。\nわたし、飲み物を買ってくるね", .afterclose = true}, me(NORMAL3))),
  /* 12 */ seq(line({.text = "いってらっしゃい！${username}、すぐ戻ってきてね", .afterclose = true}, miruru(SMILE, 10))),
  /* 13 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 14 */ seq(set({.id = 3, .pos = LEFT, .type = 15})),
  /* 15 */ seq(line({.text = "あなた、あの人のお友だちですよね。\n少しいいですか？", .afterclose = false}, idol(LEFT, NORMAL1))),
  /* 16 */ seq(line({.text = "あの人、ずっと前から知ってる気がして", .afterclose = false}, idol(LEFT, TROUBLE))),
  /* 17 */ seq(line({.text = "もっと知りたいんです。\nいっしょに来てもらえますか？", .afterclose = true}, idol(LEFT, SERIOUS))),
  /* 18 */ seq(line({.text = "うん、少しだけ。${username}が戻る前に帰るね", .afterclose = true}, miruru(NORMAL1))),
  /* 19 */ seq(unset({.id = 3, .pos = LEFT, .type = 15}), unset({.id = 5, .pos = RIGHT})),
  /* 20 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 21 */ seq(line({.text = cat<"お待たせ、", kName5, "……\nあれ？">, .afterclose = false}, me(SURPRISE))),
  /* 22 */ seq(line({.text = cat<"（", kName5, "も、ミオちゃんも……\nふたりで、どこへ？）">, .afterclose = true},
                    me(TROUBLE))),
  /* 23 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_2b, kScene)
