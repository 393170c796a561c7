// Special route 2, before the battle: Hikari hides her invention notebook and sighs;
// Rena teases, Akira explains that she shows nothing before the idea comes, and the
// avatar offers to think it through with her. Hikari admits the idea will not come,
// and Akira has her wear a look to find it; Hikari names it for the battle.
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
// Ids 1, 2 and 4 in their lab coats, on the side they stand.
constexpr Chara hikari(Place pos, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 1, .pos = pos, .namepos = pos, .name = kName1, .emotion = emotion, .balloon = balloon, .type = 7};
}
constexpr Chara rena(Place pos, Emotion emotion) {
  return {.id = 2, .pos = pos, .namepos = pos, .name = kName2, .emotion = emotion, .type = 6};
}
constexpr Chara akira(Place pos, Emotion emotion) {
  return {.id = 4, .pos = pos, .namepos = pos, .name = kName4, .emotion = emotion, .type = 7};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_02.png"), fadeIn(), mainTitle(kTitle), title(kSp2Title), bgm("bgm_lab")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 2, .pos = RIGHT, .type = 6})),
  /* 3 */ seq(line(goesOn("ねえねえ、困ったことに\nなっちゃった", "2_107"), rena(RIGHT, TROUBLE))),
  /* 4 */ seq(line(says("ひかりが、発明ノートを\n見せてくれないの", "2_108"), rena(RIGHT, NORMAL1))),
  /* 5 */ seq(line(goesOn("レナちゃんにも見せないなんて"), me(NORMAL3))),
  /* 6 */ seq(line(goesOn("（ひかり先輩、昨日から\n何か書いてたけど……）"), me(NORMAL3))),
  /* 7 */ seq(line(goesOn("（主任の座を、\nまだ狙ってるのかな）"), me(NORMAL3))),
  /* 8 */ seq(line(goesOn("（ノートの中身、気になる……）"), me(NORMAL3))),
  /* 9 */ seq(line(says("（何か、悩んでるのかも）"), me(NORMAL3))),
  /* 10 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 11 */ seq(set({.id = 1, .pos = LEFT, .type = 7})),
  /* 12 */ seq(line(says("レナ、勝手に話を\n広めないでちょうだい", "1_68"), hikari(LEFT, NORMAL1))),
  /* 13 */ seq(line(says("だってひかり、ずっと\nため息ついてるんだもん", "2_109"), rena(RIGHT, NORMAL1))),
  /* 14 */ seq(line(says("ため息なんてついていないわ", "1_69"), hikari(LEFT, CONTEMPT))),
  /* 15 */ seq(line(says("ほらー、またそうやって\nごまかすんだから", "2_110"), rena(RIGHT, SMILE))),
  // Trails off: she leaves before the balloon is settled.
  /* 16 */ seq(line({.text = "……少し、考えごとをしていただけよ", .file = "1_70"}, hikari(LEFT, SLEEP))),
  /* 17 */ seq(unset({.id = 1, .pos = LEFT, .type = 7}), unset({.id = 2, .pos = RIGHT, .type = 6})),
  /* 18 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 4, .pos = RIGHT, .type = 7})),
  /* 19 */ seq(line(goesOn("ひかりは完璧主義だからね", "4_86"), akira(RIGHT, NORMAL1))),
  /* 20 */ seq(line(goesOn("ひらめきが降りてくるまで\nだれにも見せないんだ", "4_87"), akira(RIGHT, NORMAL1))),
  /* 21 */ seq(line(goesOn("昔からそうさ", "4_88"), akira(RIGHT, NORMAL1))),
  /* 22 */ seq(line(says("でも、キミなら\nひかりを動かせるかもね", "4_89"), akira(RIGHT, NORMAL1))),
  /* 23 */ seq(line(goesOn("（ひかり先輩の、ひらめき……）"), me(NORMAL3))),
  /* 24 */ seq(line(says("わたし、話してみるね"), me(NORMAL3))),
  /* 25 */ seq(unset({.id = 4, .pos = RIGHT, .type = 7})),
  /* 26 */ seq(set({.id = 1, .pos = RIGHT, .type = 7})),
  /* 27 */ seq(line(says("……あなたまで来たの？", "1_71"), hikari(RIGHT, NORMAL1))),
  /* 28 */ seq(line(says("わっ、先輩！いっしょに考えさせてください！"), me(SURPRISE, 10))),
  /* 29 */ seq(line(says("主任になったからって、\nずいぶん強気ね", "1_72"), hikari(RIGHT, CONTEMPT))),
  /* 30 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 31 */ seq(set({.id = 2, .pos = LEFT, .type = 6})),
  /* 32 */ seq(line(goesOn("ひかり、素直になりなよ", "2_111"), rena(LEFT, NORMAL1))),
  /* 33 */ seq(line(says("ひとりで悩むより、\nみんなで考えたほうが楽しいよ", "2_112"), rena(LEFT, NORMAL1))),
  // A silence before she gives in: no words, so no clip.
  /* 34 */ seq(line(goesOn("……。"), hikari(RIGHT, NORMAL1))),
  /* 35 */ seq(line(goesOn("……そうね。認めるわ", "1_73"), hikari(RIGHT, NORMAL1))),
  /* 36 */ seq(line(says("ひらめきが、ずっと\n降りてこなかったの", "1_74"), hikari(RIGHT, NORMAL1))),
  /* 37 */ seq(unset({.id = 2, .pos = LEFT, .type = 6})),
  /* 38 */ seq(set({.id = 4, .pos = LEFT, .type = 7})),
  /* 39 */ seq(line(goesOn("そうだ！それなら、着てみれば\nひらめくかもしれない！", "4_90"), akira(LEFT, SURPRISE))),
  /* 40 */ seq(line(goesOn("まったく、あなたはいつも\n強引なんだから", "1_75"), hikari(RIGHT, BADMOOD, 4))),
  /* 41 */ seq(line(says(cat<tagged<kSp2Colour, kSp2Phrase>, "で勝負よ！">, "1_76"), hikari(RIGHT, SERIOUS))),
  /* 42 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_2sp, kScene)
