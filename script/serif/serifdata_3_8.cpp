// 3-8, before the battle: Miruru is back but something watches the way to the next
// door; the photo club's fearsome keeper snaps the avatar's surprise and will let it
// pass only for a truly natural picture.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Miruru and the avatar enter with the emotions of their first lines, SAD and TROUBLE, so neither
// face changes when the talk starts. Miruru hands RIGHT to the photographer at steps 8 and 9 and
// does not come back. Her hints at steps 5 and 7, someone at the door and a camera, have to come
// before that swap. The photo itself has no step of its own: it is taken between the order to hold
// still at step 10 and the cheer at step 11, and step 12 reacts to it.
constexpr auto kScene = scene(
  // The only opening background of the chapter without a filler record.
  /* 1 */ seq(bg("bg_chp003_001_01.png"), fadeIn(), mainTitle(kTitle), title(kStage8Title), bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT, TROUBLE), kFadeIn), set(kMiruru.on(RIGHT, SAD), kFadeIn)),
  /* 3 */ seq(line({.text = "ごめんね、ひとりにしちゃって……", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SAD, .balloon = 7}))),
  /* 4 */ seq(line({.text = "ううん、ミルルが無事でよかった", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 5 */ seq(line({.text = "でも、次の扉の前にだれかが\n立ちふさがってるの", .afterclose = true}, kMiruru.at(RIGHT, TROUBLE))),
  /* 6 */ seq(line({.text = "大丈夫、わたしが行ってみるよ", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 7 */ seq(line({.text = "あの人、カメラを\nずっとこっちに向けてるの", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = SERIOUS, .balloon = 6}))),
  /* 8 */ seq(unset(kMiruru.on(RIGHT))),
  /* 9 */ seq(set(kPhotoDemon.on(RIGHT))),
  /* 10 */ seq(line({.text = "動かないで！そのまま！", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 11 */ seq(line({.text = "……よし、いい表情いただき！", .afterclose = true}, kPhotoDemon.at(RIGHT, {.balloon = 9}))),
  /* 12 */ seq(line({.text = "えっ！？い、今の写真！？", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 13 */ seq(line({.text = "驚いた顔もいいけど、\nまだまだ足りないわね", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 14 */ seq(line({.text = "あたしは写真部の鬼。\nこの扉の番人よ", .afterclose = false}, kPhotoDemon.at(RIGHT, {.balloon = 5}))),
  /* 15 */ seq(line({.text = "最高の一枚を撮るまで、\nここは通さないから", .afterclose = true}, kPhotoDemon.at(RIGHT))),
  /* 16 */ seq(line({.text = "（この人、写真のことしか見てない……！）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 9}))),
  /* 17 */ seq(line({.text = "シャッターの瞬間に、\n人のいちばんいい顔が写るの", .afterclose = true}, kPhotoDemon.at(RIGHT, {.balloon = 7}))),
  /* 18 */ seq(line({.text = "わたし、写真はちょっと苦手で……", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(line({.text = "構えるからよ。作り笑いは\nすぐにわかるんだから", .afterclose = false}, kPhotoDemon.at(RIGHT, {.balloon = 5}))),
  /* 20 */ seq(line({.text = "服も表情も、心から\n楽しんでいるか確かめたいの", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 21 */ seq(line({.text = "このファインダー越しにね", .afterclose = true}, kPhotoDemon.at(RIGHT))),
  /* 22 */ seq(line({.text = "わかりました。\nわたしの全部、撮ってください", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 23 */ seq(line({.text = "決まりね！", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 24 */ seq(line({.text = "さあ、本番の一枚よ", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 25 */ seq(line({.text = "レンズの前で\nいちばん輝けるのは……", .afterclose = false}, kPhotoDemon.at(RIGHT))),
  /* 26 */ seq(line({.text = cat<tagged<kStage8Colour, kStage8Phrase>, "で撮らせてもらうわ！\n最高の笑顔を見せてちょうだい">, .afterclose = true},
                    kPhotoDemon.at(RIGHT, {.balloon = 5}))),
  /* 27 */ seq(fadeOut()));
}  // namespace

// Steps 25 and 26 are one sentence cut in two: 25 trails off and 26 completes it with the coloured
// kStage8Phrase, so nothing may come between them. The speech starts at step 23, and its
// .afterclose values run false, false, false, true. The photographer's lines carry no emotion;
// where they differ in more than text, it is by .balloon.
COORD_SCENE_MODULE(serifdata_3_8, kScene)
