// 0-4, after the battle: the club takes the avatar in. Each member has a word for it in
// turn, and Akira owns up to having been Zero all along.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// Plays a chain of numbered steps in argument order: step 1 sets background, titles, figures and
// music, and the rest are talk until the fade. The avatar holds the left throughout, while the
// right passes from one club member to the next; each is unset before the next is set, so two
// figures never share that place. A line keeps its balloon open (afterclose false) while the same
// speaker goes on, and closes it on the last line of the run, as in steps 17 to 19. Akira is not
// unset after step 26, so the closing fade finds him still on stage.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_01.png", kFillerPos), mainTitle(kTitle), title(kStage4Title),
              set(kMe.on(LEFT), kFadeIn), set(kRena.on(RIGHT), kFadeIn), bgm("bgm_lab"), fadeIn()),
  /* 2 */ seq(line({.text = "すごーい！アキラに勝っちゃった！\nあなた、ほんとに新人？", .file = "2_4", .afterclose = false},
                   kRena.at(RIGHT, NORMAL1))),
  /* 3 */ seq(line({.text = "同じ一年生どうし、仲良くしようね！", .file = "2_5", .afterclose = true},
                   kRena.at(RIGHT, SMILE))),
  /* 4 */ seq(line({.text = "ありがとう、レナちゃん！\nこれからよろしくね", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(unset(kRena, kFadeOut)),
  /* 6 */ seq(set(kAkira.on(RIGHT), kFadeIn)),
  /* 7 */ seq(line({.text = "いやあ、負けた負けた！\nやっぱりキミ、強いな", .file = "4_21", .afterclose = true},
                   kAkira.at(RIGHT, NORMAL1))),
  /* 8 */ seq(unset(kAkira, kFadeOut)),
  /* 9 */ seq(set({.id = kHikari.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 10 */ seq(line({.text = "……合格よ。四月から、研究会の一員ね", .file = "1_3", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 11 */ seq(unset(kHikari, kFadeOut)),
  /* 12 */ seq(set({.id = kRena.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 13 */ seq(line({.text = "ひかりがすぐ認めるなんて、\nめずらしいじゃん！", .file = "2_6", .afterclose = true},
                    kRena.at(RIGHT, NORMAL1))),
  /* 14 */ seq(line({.text = "そ、そうなの……？", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(unset(kRena, kFadeOut)),
  // The avatar is on stage already: its second record only changes its look.
  /* 16 */ seq(set(kMio.on(RIGHT), kFadeIn), set(kMe.on(LEFT, NORMAL1))),
  /* 17 */ seq(line({.text = "研究会でいちばん強いアキラくんに……！", .file = "3_15", .afterclose = false},
                    kMio.at(RIGHT, SURPRISE))),
  /* 18 */ seq(line({.text = "四月からはいっしょに\nいろんなバトルに出ようね", .file = "3_16", .afterclose = false},
                    kMio.at(RIGHT, SMILE))),
  /* 19 */ seq(line({.text = "学園のこと、いろいろ教えてあげるね", .file = "3_17", .afterclose = true},
                    kMio.at(RIGHT, NORMAL1))),
  /* 20 */ seq(line({.text = "まだわからないことだらけだけど\n精いっぱいがんばるね", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 21 */ seq(line({.text = "みんなといっしょなら、きっと大丈夫", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 22 */ seq(line({.text = "改めて、よろしくね！", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 23 */ seq(line({.text = "うん、こちらこそ！", .file = "3_18", .afterclose = true},
                    kMio.at(RIGHT, {.emotion = SMILE, .balloon = 5}))),
  /* 24 */ seq(unset(kMio, kFadeOut)),
  /* 25 */ seq(set(kAkira.on(RIGHT), kFadeIn)),
  /* 26 */ seq(line({.text = cat<"あの日消えたのは、", kName4Disguised, "になるため。\n……", kName4Disguised, "は、ボクなのさ">, .file = "4_22",
                     .afterclose = true},
                    kAkira.at(RIGHT, SMILE))),
  /* 27 */ seq(fadeOut("bg_regular_006_01.png")));
}  // namespace

// kScene sits in an unnamed namespace, so the name is private to this source file and other scenes
// can reuse it; the macro therefore has to stand here, after the definition. In step 26 the
// disguised name is joined in twice from one constant, so both mentions change together when that
// constant is edited.
COORD_SCENE_MODULE(serifdata_0_10b, kScene)
