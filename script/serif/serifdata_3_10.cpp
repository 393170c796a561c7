// 3-10, before the battle: out of the door, the avatar stands at the academy gate,
// where its sister has waited for it; she has covered for the days away and asks nothing,
// which the avatar notices. The next morning Mio, who has missed it, meets it at the
// gate, senses how it has grown and challenges it.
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

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara sister(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 6, .pos = RIGHT, .namepos = 2, .name = kName6, .emotion = emotion, .balloon = balloon};
}
constexpr Chara mio(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = RIGHT, .namepos = 2, .name = kName3, .emotion = emotion, .balloon = balloon, .type = 3};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_03.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage10Title),
              set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 6, .pos = RIGHT}, kFadeIn), bgm("bgm_start")),
  /* 2 */ seq(line(says("あっ……！おかえり、\n待ってたのよ"), sister(SURPRISE, 3))),
  /* 3 */ seq(line(goesOn("お姉ちゃん……！"), me(NORMAL1))),
  /* 4 */ seq(line(says("（扉を抜けたら、学園の門……\nアキラくんと先輩も、帰れたかな）"), me(NORMAL1))),
  /* 5 */ seq(line(says("お母さんには、友だちの家だって\n言っておいたから"), sister(NORMAL1))),
  /* 6 */ seq(line(says("えっ……どこに行ってたか、\n聞かないの？"), me(NORMAL1))),
  /* 7 */ seq(line(says("ふふ。入学式の日も、この門で\nあなたを迎えたわね"), sister(NORMAL1, 3))),
  /* 8 */ seq(line(goesOn("（ここが、わたしの\nはじまりの場所なんだ）"), me(NORMAL3))),
  /* 9 */ seq(line(says("お姉ちゃん、ありがとう。\nなんだか元気が出た"), me(NORMAL3))),
  /* 10 */ seq(unset({.id = kAvatar, .pos = LEFT}), unset({.id = 6, .pos = RIGHT})),
  /* 11 */ seq(fadeOut()),
  // The next morning, at the same gate.
  /* 12 */ seq(bg("bg_regular_001_01.png")),
  /* 13 */ seq(fadeIn()),
  /* 14 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 15 */ seq(set({.id = 3, .pos = RIGHT, .type = 3})),
  /* 16 */ seq(line(says("おはよう！\nやっと会えた……！"), mio(SMILE))),
  /* 17 */ seq(line(says("ミオちゃん！おはよう！"), me(NORMAL1, 10))),
  /* 18 */ seq(line(goesOn("${username}、最近ずっと\nどこかに行ってたでしょ？"), mio(NORMAL1))),
  /* 19 */ seq(line(says("図書室にも来ないから、\n心配してたんだよ"), mio(NORMAL1))),
  /* 20 */ seq(line(goesOn("ごめんね。\nちょっと遠くまで……"), me(NORMAL3))),
  /* 21 */ seq(line(says("でも、もう大丈夫。\nちゃんと帰ってきたから"), me(NORMAL3))),
  /* 22 */ seq(line(says("……あれ？なんだか、\n少し大人っぽくなった？"), mio(SURPRISE))),
  /* 23 */ seq(line(goesOn("そうかな？"), me(NORMAL1))),
  /* 24 */ seq(line(goesOn("うん、絶対そう！\nなんだか、置いていかれたみたい"), mio(SMILE, 11))),
  /* 25 */ seq(line(says("えっ、どうしてミオちゃんが？"), me(NORMAL2))),
  /* 26 */ seq(line(says("わたしも、\n負けていられないってこと！"), mio(NORMAL1))),
  /* 27 */ seq(line(says("うん！ミオちゃんの本気、見せて！"), me(NORMAL1))),
  /* 28 */ seq(line(says(cat<"あの入学式の日みたいに、\n", tagged<kStage10Colour, kStage10Phrase>, "で勝負しよう！">),
                    mio(WINK))),
  /* 29 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_10, kScene)
