// 6-1, before the battle: the avatar keeps dreaming of a winged door; in the club room
// Rena guesses that the sixth door is about to open and sends the avatar off with a battle.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// Plays one scene in two places: the avatar alone with her thoughts, then a talk with Rena. Steps
// 3 to 6 form a single turn, with three open lines and a fourth that closes it. The move follows a
// strict order: the avatar is unset, the picture fades out, the background changes in the dark,
// and the picture fades in. After that, step 11 places Rena on the right and the avatar on the
// left again, both without kFadeIn. From there the two take turns until the theme and the last
// fade.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_001_03.png", kFillerType), fadeIn(), bgm("bgm_start"), mainTitle(kTitle),
              title(kStage1Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "（また、あの夢……）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（白い羽が舞う中で、\n大きな扉が開いていく夢）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "（今朝、枕もとに白い羽が\n一枚落ちてた……）", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "……よし！部室に行ってみよう", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 7 */ seq(unset(kMe.on(LEFT))),
  /* 8 */ seq(fadeOut()),
  /* 9 */ seq(bg("bg_regular_006_01.png")),
  /* 10 */ seq(fadeIn()),
  /* 11 */ seq(set(kRena.on(RIGHT, {.type = 20})), set(kMe.on(LEFT, NORMAL1))),
  /* 12 */ seq(line({.text = "おはよう、レナちゃん。今日は早いんだね", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 13 */ seq(line({.text = "${username}、おはよう！だれより先に会いたくて", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 14 */ seq(line({.text = "わたしに？どうしたの？", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 15 */ seq(line({.text = "最近ずっと、上の空でしょ。\n何かあったのかなって", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = TROUBLE, .type = 20}))),
  /* 16 */ seq(line({.text = "ミルルがいなくなってから、毎晩\n白い羽と、大きな扉の夢を見るの", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "扉って……わたしが番をした\n栄光の扉の、もっと先？", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = TROUBLE, .type = 20}))),
  /* 18 */ seq(line({.text = "たぶん。パズルのかけらも\n夢を見た朝は光ってるんだ", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(line({.text = "それって、次の扉が開くってことだよ！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .balloon = 3, .type = 20}))),
  /* 20 */ seq(line({.text = "羽の扉……\nその先で、何が待ってるのかな", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 3}))),
  /* 21 */ seq(line({.text = "なんだか、遠くへ行っちゃいそうな顔してる", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = TROUBLE, .type = 20}))),
  /* 22 */ seq(line({.text = "そんなことないよ。ちょっと、こわいだけ", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 23 */ seq(line({.text = "こわくて当たり前だよ。\nでも、行きたいんでしょ？", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 20}))),
  /* 24 */ seq(line({.text = "……うん。扉の先を見てみたい", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 25 */ seq(line({.text = "だったら、わたしが背中を押してあげる！", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 26 */ seq(line({.text = "旅立ちの前に、わたしと勝負しよっ！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .balloon = 3, .type = 20}))),
  /* 27 */ seq(line({.text = "レナちゃんと、今ここで？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 28 */ seq(line({.text = "そう！この春の新作コーデ、\nずっと見せたかったんだ", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 29 */ seq(line({.text = "わたしに勝てたら、笑顔で送り出してあげる", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 20}))),
  /* 30 */ seq(line({.text = "もし、負けちゃったら？", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 31 */ seq(line({.text = "（聞かなきゃよかったかな……）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(line({.text = "そのときは、何度でも挑んでおいで！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 33 */ seq(line({.text = "わかった！\u3000その新作、見せてもらうね", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 10}))),
  /* 34 */ seq(line({.text = cat<kStage1ThemeRow1, "\n", kStage1ThemeRow2>, .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 20}))),
  /* 35 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_1, kScene)
