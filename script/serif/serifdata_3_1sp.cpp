// Special route 1, before the battle: back in Akira's secret laboratory, the avatar
// finds it named "the lab" and everyone in lab coats. Akira hands it a challenge: whoever
// wins becomes the lab's chief; Hikari joins in to win the post herself, Rena makes
// herself the judge, and Akira goes first.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data says(std::string_view t, std::string_view clip) { return {.text = t, .file = clip, .afterclose = true}; }
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }
constexpr Data goesOn(std::string_view t, std::string_view clip) {
  return {.text = t, .file = clip, .afterclose = false};
}

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
// The avatar's lines before it first leaves the stage carry no name plate side.
constexpr Chara meUnplated(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .emotion = emotion, .balloon = balloon};
}
// Ids 1, 2 and 4 in their lab coats, on the side they stand.
constexpr Chara hikari(Place pos, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 1, .pos = pos, .namepos = pos, .name = kName1, .emotion = emotion, .balloon = balloon, .type = 7};
}
constexpr Chara rena(Place pos, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = pos, .namepos = pos, .name = kName2, .emotion = emotion, .balloon = balloon, .type = 6};
}
constexpr Chara akira(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4, .emotion = emotion, .balloon = balloon, .type = 7};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), mainTitle(kTitle), title(kSp1Title), bgm("bgm_lab")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(line(goesOn("（夏休み前の研究室、久しぶりだな）"), meUnplated(NORMAL1))),
  /* 4 */ seq(line(says("こんにちは……あれ？\nだれもいないのかな"), meUnplated(NORMAL1))),
  /* 5 */ seq(set({.id = 2, .pos = RIGHT, .type = 6}, kFadeIn)),
  /* 6 */ seq(line(says("あっ、来た来た！\nこっちこっち！", "2_100"), rena(RIGHT, NORMAL1, 6))),
  /* 7 */ seq(line(says("レナちゃん、白衣！？\n本物の研究者みたい！"), meUnplated(SURPRISE, 3))),
  /* 8 */ seq(unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 9 */ seq(set({.id = 4, .pos = RIGHT, .type = 7}, kFadeIn)),
  /* 10 */ seq(line(says("ひみつの研究室は今日から、\n『ラボ』って呼ぶことにした", "4_71"), akira(NORMAL1))),
  /* 11 */ seq(unset({.id = 4, .pos = RIGHT, .type = 7})),
  /* 12 */ seq(set({.id = 2, .pos = RIGHT, .type = 6})),
  /* 13 */ seq(line(says("アキラったら、朝から\nずっとこの調子なの", "2_101"), rena(RIGHT, NORMAL1))),
  /* 14 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 15 */ seq(set({.id = 1, .pos = LEFT, .type = 7}, kFadeIn)),
  /* 16 */ seq(line(says("まったく……研究室の看板まで\n書き換えるなんて", "1_65"), hikari(LEFT, NORMAL1))),
  /* 17 */ seq(unset({.id = 1, .pos = LEFT, .type = 7}), unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 18 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 4, .pos = RIGHT, .type = 7})),
  /* 19 */ seq(line(says("ひかり先輩まで白衣を……"), me(NORMAL3, 3))),
  /* 20 */ seq(line(goesOn("研究には、まず形からさ", "4_72"), akira(NORMAL1))),
  /* 21 */ seq(line(says("キミの分の白衣もあるよ", "4_73"), akira(NORMAL1))),
  /* 22 */ seq(unset({.id = 4, .pos = RIGHT, .type = 7})),
  /* 23 */ seq(set({.id = 2, .pos = RIGHT, .type = 6})),
  /* 24 */ seq(line(says("目標は『新しいコーデの\n発明』なんだって！", "2_102"), rena(RIGHT, NORMAL1))),
  /* 25 */ seq(line(goesOn("そんなこと、できるの！？"), me(SURPRISE, 6))),
  /* 26 */ seq(line(goesOn("（でも、このラボでなら……できちゃうかも）"), me(NORMAL3))),
  /* 27 */ seq(line(says("それで、わたしは\n何をすればいいの？"), me(NORMAL3, 3))),
  /* 28 */ seq(unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 29 */ seq(set({.id = 4, .pos = RIGHT, .type = 7})),
  /* 30 */ seq(line(goesOn("実はこれを、キミに\n渡したくてね", "4_74"), akira(NORMAL1))),
  /* 31 */ seq(line(says("ボクからの挑戦状だ", "4_75"), akira(NORMAL1))),
  /* 32 */ seq(line(says("なんだか、果たし状みたい……"), me(NORMAL3, 6))),
  /* 33 */ seq(line(goesOn("ラボの主任を決めたいんだ", "4_76"), akira(NORMAL1))),
  /* 34 */ seq(line(goesOn("……ふふ。前から、ずっと\n決めてみたかったんだ", "4_77"), akira(SLEEP))),
  /* 35 */ seq(line(says("勝った人が、ラボの主任。\nシンプルだろう？", "4_78"), akira(NORMAL1))),
  /* 36 */ seq(line(goesOn("ええっ、いきなり\n主任争い！？"), me(SURPRISE))),
  /* 37 */ seq(line(goesOn("（どうしよう……\nでも、ちょっとやってみたい）"), me(SURPRISE))),
  /* 38 */ seq(line(says("わかった。その挑戦、乗った！"), me(NORMAL1))),
  /* 39 */ seq(unset({.id = 4, .pos = RIGHT, .type = 7})),
  /* 40 */ seq(set({.id = 2, .pos = RIGHT, .type = 6})),
  /* 41 */ seq(line(goesOn("いいね、盛り上がってきた！", "2_103"), rena(RIGHT, NORMAL1))),
  /* 42 */ seq(line(says("……あれ？でも、ひかりは\n反対してなかったっけ？", "2_104"), rena(RIGHT, TROUBLE))),
  /* 43 */ seq(unset({.id = kAvatar, .pos = LEFT}), unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 44 */ seq(set({.id = 1, .pos = LEFT, .type = 7}), set({.id = 4, .pos = RIGHT, .type = 7})),
  // Akira only glares: no words, so no clip.
  /* 45 */ seq(line(says("……。"), akira(ANGRY))),
  /* 46 */ seq(line(says("反対はしていないわ。\n看板のことは別だけど", "1_66"), hikari(LEFT, BADMOOD))),
  /* 47 */ seq(line(says("なら、ひかりも挑戦するかい？", "4_79"), akira(NORMAL1))),
  /* 48 */ seq(line(says("望むところよ。\n主任の座は、わたしがもらうわ", "1_67"), hikari(LEFT, ANGRY, 4))),
  /* 49 */ seq(line(says("……いいね。これで、\nますます楽しみになった", "4_80"), akira(SLEEP))),
  /* 50 */ seq(unset({.id = 1, .pos = LEFT, .type = 7})),
  /* 51 */ seq(set({.id = 2, .pos = LEFT, .type = 6})),
  /* 52 */ seq(line(says("じゃあ、わたしは審査係！\nみんながんばってね！", "2_105"), rena(LEFT, SMILE))),
  /* 53 */ seq(unset({.id = 2, .pos = LEFT, .type = 6})),
  /* 54 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 55 */ seq(line(says("まずは、わたしとアキラくんの\n勝負だね"), me(NORMAL3))),
  /* 56 */ seq(line(goesOn("そう。最初の実験だ", "4_81"), akira(NORMAL1))),
  /* 57 */ seq(line(says("キミの発想、楽しみにしてるよ", "4_82"), akira(SMILE))),
  /* 58 */ seq(line(says("わっ、期待されてる！？よーし、負けないよ！"), me(SURPRISE, 6))),
  /* 59 */ seq(line(goesOn("いい顔だ。実験開始といこう", "4_83"), akira(SMILE))),
  /* 60 */ seq(line(says(cat<tagged<kSp1Colour, kSp1Phrase>, "で勝負だ！">, "4_84"), akira(SERIOUS))),
  /* 61 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_1sp, kScene)
