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

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara traveller(std::string_view name, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 4, .pos = RIGHT, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 18};
}
constexpr Chara mirage(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 37, .pos = CENTER, .namepos = 2, .name = kName37, .emotion = emotion, .balloon = balloon, .type = 999};
}
constexpr auto kTraveller = kStage5RivalName;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn)),
  /* 3 */ seq(line({.text = "（劇場の手伝いは終わったけど、\nミルルはまだ見つからない）", .afterclose = false}, me(NORMAL3))),
  /* 4 */ seq(line({.text = "（はぐれてから、もう二日……）", .afterclose = true}, me(TROUBLE))),
  /* 5 */ seq(set({.id = 4, .pos = RIGHT, .type = 18})),
  /* 6 */ seq(line({.text = "キミ、さっきから同じところを回ってるね", .afterclose = true},
                   traveller(kUnknownName, NORMAL1))),
  /* 7 */ seq(line({.text = cat<"えっ……", kName4, "くん！？">, .afterclose = false}, me(SURPRISE, 6))),
  /* 8 */ seq(line({.text = cat<"今度こそ、本物の\n", kName4, "くん……だよね？">, .afterclose = false}, me(SMILE))),
  /* 9 */ seq(line({.text = "……あれ？その服……", .afterclose = true}, me(NORMAL3))),
  /* 10 */ seq(line({.text = cat<"ボク？通りすがりの\n", kTraveller, "さ">, .afterclose = true},
                    traveller(kTraveller, SMILE))),
  /* 11 */ seq(line({.text = "アキラくんじゃ、ないの……？", .afterclose = true}, me(SURPRISE))),
  /* 12 */ seq(line({.text = "銀の羽を集めながら、\nいろんな街を旅してるんだ", .afterclose = true},
                    traveller(kTraveller, NORMAL1, 9))),
  /* 13 */ seq(line({.text = cat<"（", kName4, "くん、夢の中では\n旅人になってるんだ）">, .afterclose = false},
                    me(NORMAL3))),
  /* 14 */ seq(line({.text = "（ミオちゃんみたいに、忘れてるのかな）", .afterclose = false}, me(TROUBLE))),
  /* 15 */ seq(line({.text = cat<"ねえ、", kName5, "を見かけなかった？">, .afterclose = true}, me(NORMAL1))),
  /* 16 */ seq(line({.text = cat<kName5, "？うーん……この街では見てないなあ">, .afterclose = false},
                    traveller(kTraveller, NORMAL1))),
  /* 17 */ seq(line({.text = "でも、次の街へ向かう途中で\n会えるかもしれないよ", .afterclose = true},
                    traveller(kTraveller, SMILE))),
  /* 18 */ seq(line({.text = "この先にも、街があるの？", .afterclose = false}, me(SURPRISE))),
  /* 19 */ seq(line({.text = "わたしも、いっしょに行ってもいい？", .afterclose = false}, me(SERIOUS))),
  /* 20 */ seq(line({.text = "（ひとりより、きっと心強い）", .afterclose = true}, me(NORMAL3))),
  /* 21 */ seq(line({.text = "うーん、どうしようかな", .afterclose = false}, traveller(kTraveller, SLEEP))),
  /* 22 */ seq(line({.text = "この夢の中では、ずっとひとり旅なんだ", .afterclose = false},
                    traveller(kTraveller, NORMAL1))),
  /* 23 */ seq(line({.text = "ひとりは気楽だよ。\nだれにも気をつかわなくていい", .afterclose = false},
                    traveller(kTraveller, NORMAL1))),
  // The avatar breaks in before the traveller has finished.
  /* 24 */ seq(line({.text = "でも、ときどきだれかと話したくなって……", .afterclose = false},
                    traveller(kTraveller, SLEEP))),
  /* 25 */ seq(line({.text = "だったら、いっしょに行こうよ！", .afterclose = true}, me(SERIOUS))),
  /* 26 */ seq(line({.text = "……ほんとに？ボクと、いっしょに？", .afterclose = false}, traveller(kTraveller, SMILE))),
  /* 27 */ seq(line({.text = "びっくりした。夢の中でも、\nキミはキミなんだね", .afterclose = false},
                    traveller(kTraveller, SURPRISE))),
  /* 28 */ seq(line({.text = "わかった。ただし、ひとつ条件がある", .afterclose = false}, traveller(kTraveller, NORMAL1))),
  /* 29 */ seq(line({.text = "ボクの旅の仲間になるなら、\nそれにふさわしい服じゃないとね", .afterclose = true},
                    traveller(kTraveller, SMILE, 9))),
  /* 30 */ seq(line({.text = "どこまでも歩ける服、かな……", .afterclose = false}, me(NORMAL3, 3))),
  /* 31 */ seq(line({.text = "うん、考えてみる！", .afterclose = true}, me(SMILE))),
  /* 32 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 33 */ seq(unset({.id = 4, .pos = RIGHT, .type = 18})),
  // Meanwhile, on the stage of chapter 5 where the avatar once saw through her mirage.
  /* 34 */ seq(fadeOut()),
  /* 35 */ seq(bg("bg_chp005_001_02.png")),
  /* 36 */ seq(fadeIn()),
  /* 37 */ seq(set({.id = 37, .pos = CENTER, .type = 999})),
  /* 38 */ seq(line({.text = "あの子が、この羽の街まで来たのね", .afterclose = false}, mirage(NORMAL3))),
  /* 39 */ seq(line({.text = "わたしの幻を破った、あの子が……", .afterclose = false}, mirage(TROUBLE))),
  /* 40 */ seq(line({.text = "あの子なら、扉を開けられるかしら", .afterclose = false}, mirage(SERIOUS, 10))),
  /* 41 */ seq(line({.text = "ふふ……森で、会いましょう", .afterclose = true}, mirage(NORMAL3), Anim{.time = 1})),
  /* 42 */ seq(unset({.id = 37, .pos = CENTER, .type = 999})),
  /* 43 */ seq(fadeOut()),
  /* 44 */ seq(bg("bg_chp006_002_01.png")),
  /* 45 */ seq(fadeIn()),
  /* 46 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 4, .pos = RIGHT, .type = 18})),
  /* 47 */ seq(line({.text = "どうかな？旅の服、考えてきたよ", .afterclose = false}, me(SMILE))),
  /* 48 */ seq(line({.text = "これなら、波だって越えていけそう", .afterclose = true}, me(SERIOUS, 11))),
  /* 49 */ seq(line({.text = "へえ、旅人らしい顔になったね", .afterclose = false}, traveller(kTraveller, SMILE))),
  /* 50 */ seq(line({.text = "でも、服は着てみないとわからないよ", .afterclose = false}, traveller(kTraveller, NORMAL1))),
  /* 51 */ seq(line({.text = "ボクと勝負しよう。\nキミの旅じたく、見せてよ", .afterclose = false},
                    traveller(kTraveller, NORMAL1))),
  /* 52 */ seq(line({.text = "お題は、ボクがなりたい旅人の服", .afterclose = false}, traveller(kTraveller, SMILE))),
  /* 53 */ seq(line({.text = cat<tagged<kStage5Colour, kStage5Phrase>, "\n波を越える服で勝負さ。ついてこられる？">,
                     .afterclose = true},
                    traveller(kTraveller, SMILE))),
  /* 54 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_5, kScene)
