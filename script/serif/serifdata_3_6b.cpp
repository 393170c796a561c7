// 3-6, after the battle: the mirror finds no doubt left in the avatar; the girl gives
// Miruru back and leaves the riddle of the judge's face for the end of the journey.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

// Nobody enters or leaves after step 2: Miruru's return is told in words at step 6 and she is
// never set here. The girl is set without a .type, and her lines leave it out as well. A speech
// normally ends with .afterclose true, but two here end with false because the other speaker comes
// straight in: step 8 before the girl's answer at step 9, and step 13 before the avatar repeats
// her words at step 14. Inserting a line at either point would break that effect.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_003_01.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage6Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMirrorGirl.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……不安は、うつらなかったわ", .afterclose = false},
                   kMirrorGirl.at(RIGHT, {.balloon = 5}))),
  /* 4 */ seq(line({.text = "あなたの心に、もう迷いはなかった", .afterclose = true},
                   kMirrorGirl.at(RIGHT))),
  /* 5 */ seq(line({.text = "えへへ……\nちょっと、こわかったですけど", .afterclose = true},
                   kMe.at(LEFT, SHY1))),
  /* 6 */ seq(line({.text = "約束どおり、ミルルは返してあげる", .afterclose = true},
                   kMirrorGirl.at(RIGHT))),
  /* 7 */ seq(line({.text = "よかった……", .afterclose = false},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  // Her answer comes before the avatar's thought has closed.
  /* 8 */ seq(line({.text = "（それにしても、この子は\nいったい何者なんだろう）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 9 */ seq(line({.text = "わたしはね、この国のすべての鏡", .afterclose = false},
                   kMirrorGirl.at(RIGHT))),
  /* 10 */ seq(line({.text = "訪れた人の心を、うつしてきただけ", .afterclose = true},
                    kMirrorGirl.at(RIGHT))),
  /* 11 */ seq(line({.text = "じゃあ、最初の審査員さんも\nあなたが……？", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 12 */ seq(line({.text = "ふふ、それはあなたが確かめて", .afterclose = false},
                    kMirrorGirl.at(RIGHT))),
  /* 13 */ seq(line({.text = "鏡はね、会いたい人の顔を\nうつすこともあるのよ", .afterclose = false},
                    kMirrorGirl.at(RIGHT))),
  /* 14 */ seq(line({.text = "会いたい人の、顔……？", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 15 */ seq(line({.text = "わかりました。その言葉、覚えておきます", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(line({.text = "いってらっしゃい", .afterclose = false},
                    kMirrorGirl.at(RIGHT))),
  /* 17 */ seq(line({.text = "鏡をのぞいたら、思い出してね", .afterclose = true},
                    kMirrorGirl.at(RIGHT, {.balloon = 9}))),
  /* 18 */ seq(fadeOut()));
}  // namespace

// Both arguments are needed as they are: the first follows the file's name, the second is the
// constant built above, still visible after its unnamed namespace has closed.
COORD_SCENE_MODULE(serifdata_3_6b, kScene)
