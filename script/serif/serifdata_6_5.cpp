// 6-5, before the battle: back on the square the avatar meets a traveller with Akira's
// face who has forgotten that name; far away, on the stage of their last meeting, the
// challenger of the mirages waits. The traveller will only take a companion who is
// dressed for the road.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The name the rival goes by once introduced. It is held in one constant because it is used in two
// ways: as() gives it to the traveller's lines from step 10 on, and step 10 also joins it into the
// spoken text, so the two cannot drift apart. There the pieces come out as "ボク？通りすがりの", a line
// break, this name and "さ". cat takes its pieces as template arguments, so the constant has to
// stay constexpr; a string made at run time would not compile. Step 6 comes before the
// introduction and therefore speaks under kUnknownName.
constexpr auto kTraveller = kStage5RivalName;

// Plays in three parts. Steps 1 to 33 are the meeting, avatar on the left and traveller on the
// right. Both are unset before the fadeOut of step 34, so they are gone when the scene cuts away;
// the background changes between fadeOut and fadeIn, and kMirage then stands alone in the centre.
// Steps 42 to 45 go back the same way to the first background, and step 46 must set both figures
// again before they speak. The cutaway also covers the journey: in step 31 the clothes are
// promised by the next town, and in step 47 the two have arrived.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_002_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage5Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = "（劇場の初日は大成功だったけど、\nミルルはまだ見つからない）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（はぐれてから、もう何日も……）", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 5 */ seq(set(kAkira.on(RIGHT, {.type = 18}))),
  /* 6 */ seq(line({.text = "キミ、さっきから同じところを回ってるね", .afterclose = true},
                   kAkira.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 7 */ seq(line({.text = cat<"えっ……", kName4, "くん！？">, .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = cat<"今度こそ、本物の\n", kName4, "くん……だよね？">, .afterclose = false}, kMe.at(LEFT, SMILE))),
  /* 9 */ seq(line({.text = "……あれ？その服……", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 10 */ seq(line({.text = cat<"ボク？通りすがりの\n", kTraveller, "さ">, .afterclose = true},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 11 */ seq(line({.text = "アキラくんじゃ、ないの……？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 12 */ seq(line({.text = "銀の羽を集めながら、\nいろんな街を旅してるんだ", .afterclose = true},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .balloon = 9, .type = 18}))),
  /* 13 */ seq(line({.text = cat<"（", kName4, "くん、夢の中では\n旅人になってるんだ）">, .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(line({.text = "（ミオちゃんみたいに、忘れてるのかな）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(line({.text = cat<"ねえ、", kName5, "を見かけなかった？">, .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(line({.text = cat<kName5, "？うーん……この街では見てないなあ">, .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 17 */ seq(line({.text = "でも、次の街へ向かう途中で\n会えるかもしれないよ", .afterclose = true},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 18 */ seq(line({.text = "この先にも、街があるの？", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 19 */ seq(line({.text = "わたしも、いっしょに行ってもいい？", .afterclose = false}, kMe.at(LEFT, SERIOUS))),
  /* 20 */ seq(line({.text = "（ひとりより、きっと心強い）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "うーん、どうしようかな", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SLEEP, .type = 18}))),
  /* 22 */ seq(line({.text = "この夢の中では、ずっとひとり旅なんだ", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 23 */ seq(line({.text = "ひとりは気楽だよ。\nだれにも気をつかわなくていい", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  // The avatar breaks in before the traveller has finished.
  /* 24 */ seq(line({.text = "でも、ときどきだれかと話したくなって……", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SLEEP, .type = 18}))),
  /* 25 */ seq(line({.text = "だったら、いっしょに行こうよ！", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 26 */ seq(line({.text = "……ほんとに？ボクと、いっしょに？", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 27 */ seq(line({.text = "びっくりした。夢の中でも、\nキミはキミなんだね", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SURPRISE, .type = 18}))),
  /* 28 */ seq(line({.text = "わかった。ただし、ひとつ条件がある", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 29 */ seq(line({.text = "ボクの旅の仲間になるなら、\nそれにふさわしい服じゃないとね", .afterclose = true},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .balloon = 9, .type = 18}))),
  /* 30 */ seq(line({.text = "どこまでも歩ける服、かな……", .afterclose = false}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 31 */ seq(line({.text = "次の街までに、考えておくね！", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 32 */ seq(unset(kMe.on(LEFT))),
  /* 33 */ seq(unset(kAkira.on(RIGHT, {.type = 18}))),
  // Meanwhile, on the stage of chapter 5 where the avatar once saw through her mirage.
  /* 34 */ seq(fadeOut()),
  /* 35 */ seq(bg("bg_chp005_001_02.png")),
  /* 36 */ seq(fadeIn()),
  /* 37 */ seq(set(kMirage.on(CENTER, {.type = 999}))),
  /* 38 */ seq(line({.text = "あの子が、羽の街まで行ったのね", .afterclose = false},
                    {.id = kMirage.id, .pos = CENTER, .namepos = 2, .name = kMirage.name, .emotion = NORMAL3, .type = 999})),
  /* 39 */ seq(line({.text = "わたしの幻を破った、あの子が……", .afterclose = false},
                    {.id = kMirage.id, .pos = CENTER, .namepos = 2, .name = kMirage.name, .emotion = TROUBLE, .type = 999})),
  /* 40 */ seq(line({.text = "あの子なら、扉を開けられるかしら", .afterclose = false},
                    {.id = kMirage.id, .pos = CENTER, .namepos = 2, .name = kMirage.name, .emotion = SERIOUS, .balloon = 10, .type = 999})),
  /* 41 */ seq(line({.text = "ふふ……森で、会いましょう", .afterclose = true},
                    {.id = kMirage.id, .pos = CENTER, .namepos = 2, .name = kMirage.name, .emotion = NORMAL3, .type = 999}, Anim{.time = 1})),
  /* 42 */ seq(unset(kMirage.on(CENTER, {.type = 999}))),
  /* 43 */ seq(fadeOut()),
  /* 44 */ seq(bg("bg_chp006_002_01.png")),
  /* 45 */ seq(fadeIn()),
  /* 46 */ seq(set(kMe.on(LEFT)), set(kAkira.on(RIGHT, {.type = 18}))),
  /* 47 */ seq(line({.text = "街に着いたね。旅の服、決まったよ！", .afterclose = false}, kMe.at(LEFT, SMILE))),
  /* 48 */ seq(line({.text = "これなら、どこまでも歩いていけそう", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 11}))),
  /* 49 */ seq(line({.text = "へえ、旅人らしい顔になったね", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 50 */ seq(line({.text = "でも、服は着てみないとわからないよ", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 51 */ seq(line({.text = "ボクと勝負しよう。\nキミの旅支度、見せてよ", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = NORMAL1, .type = 18}))),
  /* 52 */ seq(line({.text = "お題は、ボクの思い描く旅人の服", .afterclose = false},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 53 */ seq(line({.text = cat<tagged<kStage5Colour, kStage5Phrase>, "\n波を越える服で勝負さ。ついてこられる？">,
                     .afterclose = true},
                    kAkira.as(kTraveller, RIGHT, {.emotion = SMILE, .type = 18}))),
  /* 54 */ seq(fadeOut()));
}  // namespace

// Stands outside the unnamed namespace, whose members are still visible here. In the scene it
// passes on, .afterclose is false while a speaker goes on and true on the last line of the turn:
// steps 26 to 28 are false and step 29 is true. Step 24 alone departs from this, being cut short.
// A line added to the end of a turn therefore takes over the true. Each step of kAkira repeats
// .type = 18, the entries and the exit included. The centre lines of kMirage are written out field
// by field, and C++ requires those fields in their declared order.
COORD_SCENE_MODULE(serifdata_6_5, kScene)
