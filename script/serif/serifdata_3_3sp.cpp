// Special route 3, before the battle: Rena, unusually quiet, wants to find a new side
// of herself now that Hikari has found her idea. Akira, who has been listening from the
// back shelves all along, helps her on one condition; Rena challenges the chief as a
// cool researcher.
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

constexpr Chara me(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion}; }
constexpr Chara meUnplated(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .emotion = emotion, .balloon = balloon};
}
// Ids 1, 2 and 4 in their lab coats, on the side they stand.
constexpr Chara hikari(Place pos, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 1, .pos = pos, .namepos = pos, .name = kName1, .emotion = emotion, .balloon = balloon, .type = 7};
}
constexpr Chara rena(Emotion emotion) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = kName2, .emotion = emotion, .type = 6};
}
constexpr Chara akira(Place pos, Emotion emotion) {
  return {.id = 4, .pos = pos, .namepos = pos, .name = kName4, .emotion = emotion, .type = 7};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), mainTitle(kTitle), title(kSp3Title), bgm("bgm_lab")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 2, .pos = RIGHT, .type = 6}, kFadeIn)),
  /* 3 */ seq(line({.text = "（今日のレナちゃん、\nなんだか静か……）"}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 4 */ seq(line(goesOn("ねえ、聞いてくれる？", "2_115"), rena(NORMAL1))),
  /* 5 */ seq(line(says("わたしって、みんなから\nどう見えてるのかな", "2_116"), rena(NORMAL1))),
  /* 6 */ seq(line(goesOn("いつも元気で、\n明るい子だと思うよ"), me(NORMAL1))),
  /* 7 */ seq(line(says("どうしたの、急に？"), me(NORMAL2))),
  /* 8 */ seq(line(goesOn("ひかりはひらめいたし、\nアキラはずっと楽しそうでしょ", "2_117"), rena(NORMAL1))),
  /* 9 */ seq(line(says("わたしも、新しい自分を\n見つけてみたいんだ", "2_118"), rena(SMILE))),
  /* 10 */ seq(unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 11 */ seq(set({.id = 1, .pos = RIGHT, .type = 7}, kFadeIn)),
  /* 12 */ seq(line(says("レナが真面目な顔をしていると、\n調子が狂うわね", "1_77"), hikari(RIGHT, BADMOOD))),
  /* 13 */ seq(unset({.id = 1, .pos = RIGHT, .type = 7})),
  /* 14 */ seq(set({.id = 2, .pos = RIGHT, .type = 6})),
  /* 15 */ seq(line(says("ひどーい！本人の前で言う！？", "2_119"), rena(SMILE))),
  /* 16 */ seq(line(says("あはは……"), meUnplated(NORMAL3, 10))),
  /* 17 */ seq(unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 18 */ seq(set({.id = 4, .pos = RIGHT, .type = 7})),
  /* 19 */ seq(line(goesOn("ストップ、ストップ！", "4_93"), akira(RIGHT, ANGRY))),
  /* 20 */ seq(line(goesOn("ボクを置いて話を\n進めるなんて、ずるいな", "4_94"), akira(RIGHT, ANGRY))),
  /* 21 */ seq(line(says("ラボの実験は、全員参加が決まりだろ？", "4_95"), akira(RIGHT, ANGRY))),
  /* 22 */ seq(line(goesOn("アキラくん！？\nいつからそこに……"), meUnplated(NORMAL3, 10))),
  /* 23 */ seq(line(says("（ぜんぜん気づかなかった……）"), meUnplated(NORMAL3))),
  /* 24 */ seq(line(says("奥の棚の陰で、\nずっと話を聞いてたのさ", "4_96"), akira(RIGHT, SLEEP))),
  /* 25 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 26 */ seq(set({.id = 1, .pos = LEFT, .namepos = 1, .name = kName1, .type = 7})),
  /* 27 */ seq(line(says("アキラ、またそんなところにこもっていたの？", "1_78"), hikari(LEFT, BADMOOD, 4))),
  /* 28 */ seq(line(says("静かな場所ほど、話がよく聞こえるのさ", "4_97"), akira(RIGHT, NORMAL1))),
  /* 29 */ seq(unset({.id = 1, .pos = LEFT, .type = 7}), unset({.id = 4, .pos = RIGHT, .type = 7})),
  /* 30 */ seq(set({.id = 4, .pos = LEFT, .type = 7}), set({.id = 2, .pos = RIGHT, .type = 6})),
  /* 31 */ seq(line(says("アキラ、わたしに協力して！", "2_120"), rena(NORMAL1))),
  /* 32 */ seq(line(goesOn("もちろん。\nキミの答え、見てみたい", "4_98"), akira(LEFT, NORMAL1))),
  /* 33 */ seq(line(says("ただし、やるなら全力で。\n中途半端は許さないよ", "4_99"), akira(LEFT, ANGRY))),
  /* 34 */ seq(line(says("うん、わかってる！", "2_121"), rena(NORMAL1))),
  /* 35 */ seq(unset({.id = 4, .pos = LEFT, .type = 7})),
  /* 36 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 37 */ seq(line(says("レナちゃん、本気なんだね"), me(SERIOUS))),
  /* 38 */ seq(line(goesOn("うん。いつものわたしとは\nちょっとちがうよ", "2_122"), rena(SMILE))),
  /* 39 */ seq(line(says(cat<tagged<kSp3Colour, kSp3Phrase>, "\nその白衣で勝負だよ、主任！">, "2_123"), rena(SERIOUS))),
  /* 40 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_3sp, kScene)
