// 3-9, before the battle: at dusk a school chime sounds behind the door, and the
// president of the academy there stops the avatar. Alone, the avatar hears a voice warn
// that the way home grows longer with every trial; in tears, it still decides to go on,
// and the president tests whether it belongs at her school.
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
// The avatar's first words, before the name plate has a side.
constexpr Chara meUnplated(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .emotion = emotion}; }
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara president(std::optional<int> balloon = std::nullopt) {
  return {.id = 28, .pos = RIGHT, .namepos = 2, .name = kStage9RivalName, .balloon = balloon};
}
// Sounds and the voice with no face: the record names the speaker and nothing else.
constexpr Chara kOffStage{.id = 99};

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_02.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage9Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line(says("この国に来て、何度目の夕方かな"), meUnplated(NORMAL1))),
  /* 4 */ seq(line(says("むう……扉は開いたのに、\nまだ学園に帰れないよ"), miruru(BADMOOD, 1))),
  /* 5 */ seq(line(says("番人さんが、どこかにいるのかな"), meUnplated(NORMAL1))),
  /* 6 */ seq(line(says("――キーンコーンカーンコーン……"), kOffStage)),
  /* 7 */ seq(line(says("チャイム……？\n学校みたいな音だね"), me(NORMAL1, 3))),
  /* 8 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 9 */ seq(set({.id = 28, .pos = RIGHT}, kFadeIn)),
  /* 10 */ seq(line(says("下校の時刻です。\nそこのあなた、止まりなさい"), president(5))),
  /* 11 */ seq(line(says("は、はい！止まります！"), me(SURPRISE, 3))),
  /* 12 */ seq(line(says("よろしい、${username}さん。\n名簿で、お名前は存じています"), president())),
  /* 13 */ seq(line(says("名簿に、わたしの名前が……？"), me(NORMAL3))),
  /* 14 */ seq(line(says("わたしはこの学園の生徒会長。\n生徒のことはすべて把握しています"), president())),
  /* 15 */ seq(line(goesOn("わたし、ここの生徒じゃ……"), me(NORMAL3))),
  /* 16 */ seq(line(says("（扉の向こうにも、\n学園があるなんて……）"), me(NORMAL3))),
  /* 17 */ seq(unset({.id = 28, .pos = RIGHT})),
  /* 18 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 19 */ seq(line(says("あの人が次の番人みたい。\nでも、ちょっと様子が変だよ"), miruru(NORMAL1))),
  /* 20 */ seq(line(says("うん……なんだか、\nさびしそうな目をしてた"), me(NORMAL3))),
  /* 21 */ seq(line(says("――ザザッ……ザザザ……"), kOffStage)),
  /* 22 */ seq(unset({.id = 5, .pos = RIGHT})),
  // A voice from nowhere, to the avatar alone.
  /* 23 */ seq(line(goesOn("${username}……聞こえる……？"), kOffStage)),
  /* 24 */ seq(line(goesOn("扉の試練は、あと少し……"), kOffStage)),
  /* 25 */ seq(line(goesOn("でも、進めば進むほど\n帰り道は遠くなる"), kOffStage)),
  /* 26 */ seq(line(goesOn("大切な人たちのこと、\n忘れないで……"), kOffStage)),
  /* 27 */ seq(line(says("あなたの、はじまりの場所を……"), kOffStage)),
  /* 28 */ seq(line(says("待って！舞台の前で聞いた声……！"), me(CRY))),
  /* 29 */ seq(set({.id = 28, .pos = RIGHT})),
  /* 30 */ seq(line(says("……泣いているのですか？"), president(10))),
  /* 31 */ seq(line(goesOn("ごめんなさい。急に\n声が聞こえて……"), me(CRY))),
  /* 32 */ seq(line(says("みんなの顔を思い出したら、\n涙が止まらなくて"), me(CRY))),
  /* 33 */ seq(line(goesOn("わたしにも、そういう日が\nありました"), president())),
  /* 34 */ seq(line(says("だからこそ、生徒会長として\nあなたを試さねばなりません"), president())),
  /* 35 */ seq(line(says("そんな……今、ですか……？"), me(CRY))),
  /* 36 */ seq(unset({.id = 28, .pos = RIGHT})),
  /* 37 */ seq(set({.id = 5, .pos = RIGHT, .emotion = SAD})),
  /* 38 */ seq(line(says("帰り道が遠くなるなんて……\nわたし、知らなかったの"), miruru(SAD))),
  /* 39 */ seq(line(goesOn("ううん、ミルルのせいじゃないよ"), me(NORMAL1))),
  /* 40 */ seq(line(goesOn("（学園が、遠くなっていく……）"), me(NORMAL1))),
  /* 41 */ seq(line(goesOn("（それでも、わたしは）"), me(NORMAL1))),
  /* 42 */ seq(line(says("（扉の向こうを、見てみたい）"), me(NORMAL1))),
  /* 43 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 44 */ seq(set({.id = 28, .pos = RIGHT})),
  /* 45 */ seq(line(goesOn("心は決まりましたか？"), president())),
  /* 46 */ seq(line(goesOn("扉の先へ進む覚悟が\nあるのなら……"), president())),
  // Cuts in before the president has finished.
  /* 47 */ seq(line({.text = "はい。わたし、進みます"}, me(NORMAL1))),
  /* 48 */ seq(line(says("よろしい。はっきりした答えですね"), president(6))),
  /* 49 */ seq(line(says("でも、帰る場所も\nちゃんと守ります！"), me(NORMAL3, 3))),
  /* 50 */ seq(line(says("……欲張りな人ですね"), president(10))),
  /* 51 */ seq(line(says("えっ、ダメですか！？"), me(SURPRISE))),
  /* 52 */ seq(unset({.id = 28, .pos = RIGHT})),
  /* 53 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 54 */ seq(line(says("ううん、それでこそだよ！\nわたしも応援してる"), miruru(NORMAL1))),
  /* 55 */ seq(line(says("ありがとう、ミルル"), me(NORMAL1))),
  /* 56 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 57 */ seq(set({.id = 28, .pos = RIGHT})),
  /* 58 */ seq(line(goesOn("生徒会の試練は、\nひとつだけです"), president(6))),
  /* 59 */ seq(line(goesOn("この学園の生徒として\nふさわしいかどうか"), president())),
  /* 60 */ seq(line(goesOn("その装いで示しなさい"), president())),
  /* 61 */ seq(line(says(cat<"校則どおりに、とは言いません。\n", tagged<kStage9Colour, kStage9Phrase>, "で勝負しましょう">),
                    president(11))),
  /* 62 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_9, kScene)
