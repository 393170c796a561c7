// 6-5, before the battle: back on the square the avatar meets a traveller with Akira's
// face who has forgotten that name; far away, on the stage of their last meeting, the
// challenger of the mirages waits. The traveller will only take a companion who is
// dressed for the road.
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
constexpr Chara traveller(std::string_view name, int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 4, .pos = 2, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 18};
}
constexpr Chara mirage(int emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 37, .pos = 5, .namepos = 2, .name = kName37, .emotion = emotion, .balloon = balloon, .type = 999};
}
constexpr auto kTraveller = kStage5RivalName;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set({.id = -999, .pos = 1, .emotion = 3}, kFadeIn)),
  /* 3 */ seq(line({.text = "（劇場の手伝いは終わったけど、\nミルルはまだ見つからない）", .afterclose = false}, me(3))),
  /* 4 */ seq(line({.text = "（はぐれてから、もう二日……）", .afterclose = true}, me(6))),
  /* 5 */ seq(set({.id = 4, .pos = 2, .type = 18})),
  /* 6 */ seq(line({.text = "キミ、さっきから同じところを回ってるね", .afterclose = true},
                   traveller(kUnknownName, 1))),
  /* 7 */ seq(line({.text = cat<"えっ……", kName4, "くん！？">, .afterclose = false}, me(10, 6))),
  /* 8 */ seq(line({.text = cat<kName4, "くんだよね？\nよかった、知ってる人に会えた！">, .afterclose = false}, me(4))),
  /* 9 */ seq(line({.text = "……あれ？その服……", .afterclose = true}, me(3))),
  /* 10 */ seq(line({.text = cat<"しーっ。今のボクは\n", kTraveller, "。そう呼んでよ">, .afterclose = true},
                    traveller(kTraveller, 4))),
  /* 11 */ seq(line({.text = "アキラくんじゃ、ないの……？", .afterclose = true}, me(10))),
  /* 12 */ seq(line({.text = "銀の羽を集めながら、\nいろんな街を旅してるんだ", .afterclose = true},
                    traveller(kTraveller, 1, 9))),
  /* 13 */ seq(line({.text = cat<"（", kName4, "くん、夢の中では\n旅人になってるんだ）">, .afterclose = false},
                    me(3))),
  /* 14 */ seq(line({.text = "（ミオちゃんは、忘れてたのに……）", .afterclose = false}, me(6))),
  /* 15 */ seq(line({.text = cat<"ねえ、", kName5, "を見かけなかった？">, .afterclose = true}, me(1))),
  /* 16 */ seq(line({.text = cat<kName5, "？うーん……この街では見てないなあ">, .afterclose = false},
                    traveller(kTraveller, 1))),
  /* 17 */ seq(line({.text = "でも、次の街へ向かう途中で\n会えるかもしれないよ", .afterclose = true},
                    traveller(kTraveller, 4))),
  /* 18 */ seq(line({.text = "この先にも、街があるの？", .afterclose = false}, me(10))),
  /* 19 */ seq(line({.text = "わたしも、いっしょに行ってもいい？", .afterclose = false}, me(8))),
  /* 20 */ seq(line({.text = "（ひとりより、きっと心強い）", .afterclose = true}, me(3))),
  /* 21 */ seq(line({.text = "うーん、どうしようかな", .afterclose = false}, traveller(kTraveller, 5))),
  /* 22 */ seq(line({.text = "この夢の中では、ずっとひとり旅なんだ", .afterclose = false},
                    traveller(kTraveller, 1))),
  /* 23 */ seq(line({.text = "ひとりは気楽だよ。\nだれにも気をつかわなくていい", .afterclose = false},
                    traveller(kTraveller, 1))),
  // The avatar breaks in before the traveller has finished.
  /* 24 */ seq(line({.text = "でも、ときどきだれかと話したくなって……", .afterclose = false},
                    traveller(kTraveller, 5))),
  /* 25 */ seq(line({.text = "だったら、いっしょに行こうよ！", .afterclose = true}, me(8))),
  /* 26 */ seq(line({.text = "……ほんとに？ボクと、いっしょに？", .afterclose = false}, traveller(kTraveller, 4))),
  /* 27 */ seq(line({.text = "びっくりした。夢の中でも、\nキミはキミなんだね", .afterclose = false},
                    traveller(kTraveller, 10))),
  /* 28 */ seq(line({.text = "わかった。ただし、ひとつ条件がある", .afterclose = false}, traveller(kTraveller, 1))),
  /* 29 */ seq(line({.text = "ボクの旅の仲間になるなら、\nそれにふさわしい服じゃないとね", .afterclose = true},
                    traveller(kTraveller, 4, 9))),
  /* 30 */ seq(line({.text = "どこまでも歩ける服、かな……", .afterclose = false}, me(3, 3))),
  /* 31 */ seq(line({.text = "うん、考えてみる！", .afterclose = true}, me(4))),
  /* 32 */ seq(unset({.id = -999, .pos = 1})),
  /* 33 */ seq(unset({.id = 4, .pos = 2, .type = 18})),
  // Meanwhile, on the stage of chapter 5 where the avatar once saw through her mirage.
  /* 34 */ seq(fadeOut()),
  /* 35 */ seq(bg("bg_chp005_001_02.png")),
  /* 36 */ seq(fadeIn()),
  /* 37 */ seq(set({.id = 37, .pos = 5, .type = 999})),
  /* 38 */ seq(line({.text = "あの子が、この羽の街まで来たのね", .afterclose = false}, mirage(3))),
  /* 39 */ seq(line({.text = "わたしの幻を破った、あの子が……", .afterclose = false}, mirage(6))),
  /* 40 */ seq(line({.text = "あの子なら、扉を開けられるかしら", .afterclose = false}, mirage(8, 10))),
  /* 41 */ seq(line({.text = "ふふ……待っているわ", .afterclose = true}, mirage(3), Anim{.time = 1})),
  /* 42 */ seq(unset({.id = 37, .pos = 5, .type = 999})),
  /* 43 */ seq(fadeOut()),
  /* 44 */ seq(bg("bg_chp006_002_01.png")),
  /* 45 */ seq(fadeIn()),
  /* 46 */ seq(set({.id = -999, .pos = 1}), set({.id = 4, .pos = 2, .type = 18})),
  /* 47 */ seq(line({.text = "どうかな？旅の服、考えてきたよ", .afterclose = false}, me(4))),
  /* 48 */ seq(line({.text = "これならきっと、どこまでも歩いていける", .afterclose = true}, me(8, 11))),
  /* 49 */ seq(line({.text = "へえ、旅人らしい顔になったね", .afterclose = false}, traveller(kTraveller, 4))),
  /* 50 */ seq(line({.text = "でも、服は着てみないとわからないよ", .afterclose = false}, traveller(kTraveller, 1))),
  /* 51 */ seq(line({.text = "ボクと勝負しよう。\nキミの旅の覚悟、見せてよ", .afterclose = false},
                    traveller(kTraveller, 1))),
  /* 52 */ seq(line({.text = "お題は、ボクがなりたい旅人の服", .afterclose = false}, traveller(kTraveller, 4))),
  /* 53 */ seq(line({.text = cat<tagged<kStage5Colour, kStage5Phrase>, "\n波を越える服で勝負さ。ついてこられる？">,
                     .afterclose = true},
                    traveller(kTraveller, 4))),
  /* 54 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_5, kScene)
