// 2-4, before the battle: the drama club's dress vanishes at night. The avatar and Miruru
// come back after dark and corner the shadow carrying it: the costume maker, remaking in
// secret the dress she designed and thinks too plain.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara maker(std::string_view name, std::optional<int> balloon = std::nullopt) {
  return {.id = 17, .pos = RIGHT, .namepos = 2, .name = name, .balloon = balloon};
}
// Sounds of the night building.
constexpr Chara kNight{.id = 99};

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png", kFillerType), mainTitle(kTitle), title(kStage4Title), bgm("bgm_ch_2"),
              fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "よっつめの七不思議は『消えたドレス』！", .afterclose = true}, miruru(SMILE))),
  /* 4 */ seq(line({.text = "演劇部のドレスが、夜になると\n消えちゃうんだっけ？", .afterclose = true},
                   avatar(NORMAL1, 3))),
  /* 5 */ seq(line({.text = "そうなの……えへへ、こわいけど\n夜の学園に忍びこんじゃおう！", .afterclose = true},
                   miruru(SHY1, 2))),
  /* 6 */ seq(line({.text = "ええっ……でも、それしかないか", .afterclose = true}, avatar(NORMAL3))),
  /* 7 */ seq(line({.text = "じゃあ、夜にまたここで待ち合わせね！", .afterclose = true}, miruru(NORMAL1))),
  /* 8 */ seq(unset({.id = kAvatar}), unset({.id = 5})),
  /* 9 */ seq(fadeOut()),
  /* 10 */ seq(fadeIn()),
  /* 11 */ seq(line({.text = "――ボーン……ボーン……", .afterclose = true}, kNight)),
  /* 12 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 17, .pos = RIGHT}, kFadeIn)),
  /* 13 */ seq(line({.text = "だれ！？\nこんな時間に、何の用？", .afterclose = true}, maker(kUnknownName, 5))),
  /* 14 */ seq(line({.text = "ひゃっ！？ひ、人がいた……！", .afterclose = true}, avatar(SURPRISE, 6))),
  /* 15 */ seq(unset({.id = 17})),
  /* 16 */ seq(set({.id = 5, .pos = RIGHT, .name = kName5})),
  /* 17 */ seq(line({.text = "ドレス持ってる……！挟みうちする？", .afterclose = true}, miruru(SHY1, 5))),
  /* 18 */ seq(unset({.id = 5, .name = kName5})),
  /* 19 */ seq(set({.id = 17, .pos = RIGHT, .name = kUnknownName})),
  /* 20 */ seq(line({.text = "もう……しつこいわね！\n向こうにも人がいるなんて", .afterclose = true},
                    maker(kUnknownName, 11))),
  /* 21 */ seq(line({.text = "――ギィィ……", .afterclose = true}, kNight)),
  /* 22 */ seq(line({.text = "そのドレス、演劇部の\n消えたドレスですよね？", .afterclose = true}, avatar(NORMAL2))),
  /* 23 */ seq(line({.text = "……だったら、どうだっていうの", .afterclose = true}, maker(kUnknownName, 6))),
  /* 24 */ seq(line({.text = "演劇部のみんな、探してるんですよ！", .afterclose = true}, avatar(SURPRISE))),
  /* 25 */ seq(line({.text = "――コツ、コツ、コツ……", .afterclose = true}, kNight)),
  /* 26 */ seq(line({.text = "（だれか来る……！）", .afterclose = true}, avatar(SURPRISE, 6))),
  /* 27 */ seq(narration({.text = "足音は、廊下の向こうへ遠ざかっていった"})),
  /* 28 */ seq(line({.text = "……い、今のは危なかった", .afterclose = true}, avatar(SURPRISE))),
  /* 29 */ seq(line({.text = "……はあ。あなたのせいで\n見つかるところだったわ", .afterclose = true},
                    maker(kUnknownName, 8))),
  /* 30 */ seq(line({.text = "ご、ごめんなさい……\nでも、どうしてドレスを？", .afterclose = true}, avatar(TROUBLE, 1))),
  /* 31 */ seq(line({.text = "このドレスは、わたしのデザイン。\nでも、どうしても地味に見えて", .afterclose = false},
                    maker(kUnknownName, 11))),
  /* 32 */ seq(line({.text = "だから夜ごと、こっそり作り直していたの", .afterclose = true}, maker(kUnknownName))),
  /* 33 */ seq(line({.text = "（盗んだんじゃ、なかったんだ）", .afterclose = false}, avatar(NORMAL1))),
  /* 34 */ seq(line({.text = "それなら、演劇部のみんなに\n言えばいいのに……", .afterclose = true}, avatar(NORMAL1))),
  /* 35 */ seq(line({.text = "言えるわけないでしょう！", .afterclose = true}, maker(kUnknownName, 7))),
  /* 36 */ seq(line({.text = cat<"わたしは衣装係の", kName17, "。\nみんなの前では、胸を張っていたいの">, .afterclose = false},
                    maker(kName17))),
  /* 37 */ seq(line({.text = "こんなにすてきなドレスなのに……", .afterclose = true}, avatar(NORMAL3))),
  /* 38 */ seq(line({.text = "本番は明日。それまでに\n絶対に輝くドレスにしてみせる", .afterclose = false}, maker(kName17, 5))),
  /* 39 */ seq(line({.text = "だから、このことは\nだれにも言わないで", .afterclose = true}, maker(kName17))),
  /* 40 */ seq(line({.text = "本番まで黙ってます。それと、かけらを……", .afterclose = true}, avatar(NORMAL3, 10))),
  /* 41 */ seq(line({.text = "胸もとの飾りのこと？そうね……\nあなたのコーデが舞台映えしたらね", .afterclose = false},
                    maker(kName17, 9))),
  /* 42 */ seq(line({.text = cat<tagged<kStage4Colour, kStage4Phrase>, "で勝負！">, .afterclose = true},
                    maker(kName17))),
  /* 43 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_4, kScene)
