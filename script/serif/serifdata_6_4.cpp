// 6-4, before the battle: in a theatre in the morning mist, the director Kaede has lost
// her lead, who hides on the dark stage; the avatar offers to help, and Kaede makes the
// avatar earn the costume in a battle.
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
constexpr Chara kaede(std::optional<int> balloon = std::nullopt) {
  return {.id = 44, .pos = RIGHT, .namepos = 2, .name = kName44, .balloon = balloon};
}
constexpr Chara kAssistant{.id = 45, .pos = LEFT, .namepos = 1, .name = kName45};

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_004_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage4Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(line({.text = "（朝もやの中に、\n大きな劇場が建ってる）", .afterclose = false}, me(NORMAL3))),
  /* 4 */ seq(line({.text = "だれか、いませんかー？", .afterclose = true}, me(NORMAL1, 10))),
  /* 5 */ seq(set({.id = 44, .pos = RIGHT})),
  /* 6 */ seq(line({.text = "稽古中よ。勝手に入らないでくれる？", .afterclose = true},
                   {.id = 44, .pos = RIGHT, .namepos = 2, .name = kUnknownName, .balloon = 3})),
  /* 7 */ seq(line({.text = "ご、ごめんなさい！道に迷ってしまって……", .afterclose = true}, me(TROUBLE, 6))),
  /* 8 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 9 */ seq(unset({.id = 44, .pos = RIGHT})),
  // The lead, hiding on the dark stage; the voice turns from the wings to the stalls.
  /* 10 */ seq(set({.id = 46, .pos = CENTER})),
  /* 11 */ seq(line({.text = "……だれ？カエデさんの、新しい子……？", .afterclose = true},
                    {.id = 46, .pos = CENTER, .namepos = 1, .name = kUnknownName})),
  /* 12 */ seq(line({.text = "わたしなんか、いなくてもいいんだ……", .afterclose = true},
                    {.id = 46, .pos = CENTER, .namepos = 2, .name = kUnknownName})),
  /* 13 */ seq(unset({.id = 46, .pos = CENTER})),
  /* 14 */ seq(set({.id = 44, .pos = RIGHT})),
  /* 15 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 16 */ seq(line({.text = "今、舞台のほうから声がしませんでした？", .afterclose = true}, me(SURPRISE))),
  /* 17 */ seq(line({.text = cat<"気のせいよ。\nわたしは", kName44, "、この劇場の演出家">, .afterclose = true},
                    kaede())),
  /* 18 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 19 */ seq(set({.id = 45, .pos = LEFT, .namepos = 1})),
  /* 20 */ seq(line({.text = "カエデさん！主演の子が、また来てません！", .afterclose = true}, kAssistant)),
  /* 21 */ seq(unset({.id = 45, .pos = LEFT})),
  /* 22 */ seq(set({.id = kAvatar, .pos = LEFT}),
               line({.text = "それって、大変なことなんじゃ……", .afterclose = false}, me(TROUBLE))),
  /* 23 */ seq(line({.text = "その人に、何があったんですか？", .afterclose = true}, me(NORMAL1))),
  /* 24 */ seq(line({.text = "舞台がこわいんですって。\n初日は三日後なのに", .afterclose = true}, kaede())),
  /* 25 */ seq(line({.text = "そんな……代わりの人はいないんですか？", .afterclose = true}, me(TROUBLE))),
  /* 26 */ seq(line({.text = "いないわ。あの役は、\nあの子に合わせて作った役なの", .afterclose = true}, kaede(3))),
  /* 27 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 28 */ seq(set({.id = 45, .pos = LEFT})),
  /* 29 */ seq(line({.text = "主演なしじゃ、ふたつの影の\n片方が消えちゃいますよ……", .afterclose = true},
                    kAssistant)),
  /* 30 */ seq(unset({.id = 45, .pos = LEFT})),
  /* 31 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 32 */ seq(line({.text = "『ふたつの影』って、なんですか？", .afterclose = true}, me(NORMAL3))),
  /* 33 */ seq(line({.text = "劇の題名よ。光と影、ふたりの少女の物語", .afterclose = true}, kaede())),
  /* 34 */ seq(line({.text = "胸に響きそうなお話ですね", .afterclose = true}, me(SMILE))),
  /* 35 */ seq(line({.text = "衣装だって、もうできてるの", .afterclose = false}, kaede())),
  /* 36 */ seq(line({.text = "なのに、着てくれる子がいないなんて", .afterclose = true}, kaede(3))),
  /* 37 */ seq(line({.text = "あの……その衣装、わたしに\n見せてもらえませんか？", .afterclose = true}, me(SERIOUS, 8))),
  /* 38 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 39 */ seq(set({.id = 45, .pos = LEFT})),
  /* 40 */ seq(line({.text = "カエデさん、この人本気みたいですよ", .afterclose = true}, kAssistant)),
  /* 41 */ seq(unset({.id = 45, .pos = LEFT})),
  /* 42 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 43 */ seq(line({.text = "衣装のことなら、少しはわかるつもりです", .afterclose = true}, me(SERIOUS))),
  /* 44 */ seq(line({.text = "……考えておくわ。今日はもう帰って", .afterclose = true}, kaede())),
  /* 45 */ seq(unset({.id = 44, .pos = RIGHT})),
  /* 46 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 47 */ seq(delay(Anim{.type = FADEIN, .time = 1})),
  /* 48 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 49 */ seq(line({.text = "（断られちゃった、のかな……）", .afterclose = false}, me(TROUBLE))),
  /* 50 */ seq(line({.text = "（でも、あの衣装……\nだれかに着てほしそうだった）", .afterclose = true}, me(NORMAL3))),
  // The next morning, at the same door.
  /* 51 */ seq(fadeOut()),
  /* 52 */ seq(fadeIn()),
  /* 53 */ seq(set({.id = 44, .pos = RIGHT})),
  /* 54 */ seq(line({.text = "また来たのね", .afterclose = true}, kaede())),
  /* 55 */ seq(line({.text = "昨日のお話、やっぱり気になってしまって", .afterclose = true}, me(NORMAL2))),
  /* 56 */ seq(line({.text = "……あなた、変わってるわね", .afterclose = true}, kaede())),
  /* 57 */ seq(line({.text = "よく言われます", .afterclose = true}, me(SMILE))),
  /* 58 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 59 */ seq(set({.id = 45, .pos = LEFT})),
  /* 60 */ seq(line({.text = "カエデさん、決めました？\nこの人に賭けてみましょうよ", .afterclose = false},
                    kAssistant)),
  /* 61 */ seq(line({.text = "初日まで、もう時間がありませんし！", .afterclose = true}, kAssistant)),
  /* 62 */ seq(line({.text = "わかってる。でも、舞台は甘くないわ", .afterclose = true}, kaede())),
  /* 63 */ seq(unset({.id = 45, .pos = LEFT})),
  /* 64 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 65 */ seq(line({.text = "どうすれば、認めてもらえますか？", .afterclose = true}, me(SERIOUS))),
  /* 66 */ seq(line({.text = "簡単よ。わたしと勝負して", .afterclose = false}, kaede())),
  /* 67 */ seq(line({.text = "幕が上がるつもりで、着てみて", .afterclose = false}, kaede(3))),
  /* 68 */ seq(line({.text = tagged<kStage4Colour, kStage4Phrase>, .afterclose = false}, kaede())),
  /* 69 */ seq(line({.text = "勝ったら、主演の衣装をあなたに預けるわ", .afterclose = true}, kaede())),
  /* 70 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_4, kScene)
