// 3-7, before the battle: in a street full of violet smoke Miruru goes ahead alone; a
// bell calls the avatar into the fortune-teller's house. Miruru comes back, names the
// house's keeper as the next trial and goes on to look for the door; the keeper, who
// foresaw it all in her crystal, tells the avatar's fate with a battle.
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
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara keeper(std::optional<int> balloon = std::nullopt) {
  return {.id = 26, .pos = RIGHT, .namepos = 2, .name = kStage7RivalName, .balloon = balloon};
}
// The bell is heard, not seen: the record names the speaker and nothing else.
constexpr Chara kOffStage{.id = 99};

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage7Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn), set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line(goesOn("なんだか、不思議な通りだね"), me(NORMAL3, 3))),
  /* 4 */ seq(line(says("紫色の煙が、あちこちから\n立ちのぼってる……"), me(NORMAL3))),
  /* 5 */ seq(line(says(" ${username}、あの煙……\nただの煙じゃないみたい"), miruru(SERIOUS, 6))),
  /* 6 */ seq(line(says("何かの合図なのかな"), me(NORMAL3))),
  /* 7 */ seq(line({.text = "――カラン、カラン……"}, kOffStage)),
  /* 8 */ seq(line(goesOn("わっ！？鈴の音！？"), me(SURPRISE, 6))),
  /* 9 */ seq(line(goesOn("（どこから聞こえたの……？）"), me(SURPRISE))),
  /* 10 */ seq(line(says("ミルル、どうしよう……"), me(SURPRISE))),
  /* 11 */ seq(line(says("${username}、ここで待ってて。\n鈴の音を追ってみる！"), miruru(SERIOUS))),
  /* 12 */ seq(line(says("うん、わかった。\nすぐ戻ってきてね"), me(SERIOUS))),
  /* 13 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 14 */ seq(line({.text = "――カラン……カラン……"}, kOffStage)),
  /* 15 */ seq(line(says("また鳴った……！\nだ、だれかいるの！？"), me(SURPRISE, 6))),
  /* 16 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_SET, {.data = Data{.afterclose = false},
                                                  .character = Chara{.id = 26, .pos = RIGHT, .namepos = 2},
                                                  .animation = kFadeIn})),
  /* 17 */ seq(line(says("ようこそ、迷える子羊さん。\nここは占いの館よ"), keeper(8))),
  /* 18 */ seq(line(goesOn("わっ、煙の中から……！？"), me(SURPRISE, 10))),
  /* 19 */ seq(line(says("あなたは……だれですか？"), me(SERIOUS))),
  /* 20 */ seq(line(says("わたしはこの館の主。\n星と水晶に導かれし者"), keeper())),
  /* 21 */ seq(line(says("さっきの鈴も、あなたが鳴らしたんですか？"), me(TROUBLE))),
  /* 22 */ seq(line(says("ええ。あなたを呼んだの。\nあなたの運命が見えたから"), keeper())),
  /* 23 */ seq(line(goesOn("運命なんて、急に言われても……"), me(TROUBLE, 8))),
  /* 24 */ seq(line(goesOn("（なんだか、あやしい人……）"), me(TROUBLE))),
  /* 25 */ seq(line(says("でも、今は友だちを\n待っているところなので……"), me(TROUBLE))),
  /* 26 */ seq(line(goesOn("ふふ、お友だちならすぐ戻るわ"), keeper())),
  /* 27 */ seq(line(says("水晶がそう告げているもの。\nまたあとで会いましょう"), keeper())),
  /* 28 */ seq(unset({.id = 26, .pos = RIGHT})),
  /* 29 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 30 */ seq(line(goesOn("${username}！大丈夫？\n変な気配がしたけど……"), miruru(SERIOUS))),
  /* 31 */ seq(line(says("この館の主が、番人みたい。\nわたしは、次の扉の前で待ってるね！"), miruru(SERIOUS))),
  /* 32 */ seq(line(goesOn("（館の主さんが、番人……）"), me(TROUBLE))),
  /* 33 */ seq(line(says("（だから、わたしを呼んだんだ）"), me(TROUBLE))),
  /* 34 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 35 */ seq(set({.id = 26, .pos = RIGHT})),
  /* 36 */ seq(line(says("やっぱり、あなたが番人なんですね"), me(SERIOUS))),
  /* 37 */ seq(line(says("水晶の言ったとおりね。\nお友だちは戻ってきたでしょう？"), keeper())),
  /* 38 */ seq(line(says("えっ、最初からわかってたんですか！？"), me(SURPRISE, 6))),
  /* 39 */ seq(line(goesOn("運命は変えられない……\nと、言いたいところだけど"), keeper())),
  /* 40 */ seq(line(goesOn("あなたのおしゃれが\n運命を変えられるか、見せて"), keeper())),
  /* 41 */ seq(line(says(cat<tagged<kStage7Colour, kStage7Phrase>, "で運命を占うわ。\nさあ、水晶の前へどうぞ">),
                    keeper())),
  /* 42 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_7, kScene)
