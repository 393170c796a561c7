// 0-3, before the battle: Ren reports to the hall's examiner, Zero, who then faces the
// avatar for its last test at the hall. Zero is Akira in disguise (look 2, its own name).
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// Builds the whole scene as one compile-time constant: numbered steps that put figures on stage,
// give them lines and take them off. Each step leans on the stage left by those before it, so
// their order matters. Step 4 removes both figures before the fade, and Akira then returns on the
// right, where Ren stood. The right side changes hands twice more: Akira leaves in 13 before
// Miruru enters in 14, and step 16 unsets her before it sets Akira again. An afterclose of false
// holds a balloon open for the same speaker's next line: of 23, 24 and 25, only the last closes.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_003_01.png", kFillerPos), mainTitle(kTitle), title(kStage3Title),
              set(kRen.on(RIGHT), kFadeIn), set(kAkira.on(LEFT, {.type = 2}), kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "新人の子、もうすぐ来るよ。\n本当にきみが相手をするの？", .afterclose = true},
                   kRen.at(RIGHT))),
  /* 3 */ seq(line({.text = "ええ。この目で確かめたいの", .afterclose = true},
                   kAkira.as(kName4Disguised, LEFT, {.type = 2}))),
  /* 4 */ seq(unset({.id = kRen.id, .pos = RIGHT, .name = kRen.name}, kFadeOut), unset(kAkira.on(LEFT, {.type = 2}))),
  /* 5 */ seq(fadeOut()),
  /* 6 */ seq(fadeIn()),
  /* 7 */ seq(set(kMe.on(LEFT)), set({.id = kAkira.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 8 */ seq(line({.text = "ようこそ。あなたが噂の新人ね", .afterclose = true},
                   kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 9 */ seq(line({.text = "う、噂……？\nわたし、噂になってるんですか？", .afterclose = false},
                   kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(line({.text = "それより、あなたは……？\nどこかで会いましたか……？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 11 */ seq(line({.text = cat<"わたしは", kName4Disguised, "。この会場の試験官よ">, .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .balloon = 3, .type = 2}))),
  /* 12 */ seq(line({.text = "あなたが、最後の相手……！\nは、はじめまして、${username}です！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 13 */ seq(unset({.id = kAkira.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeOut)),
  /* 14 */ seq(set({.id = kMiruru.id, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 15 */ seq(line({.text = cat<kName4Disguised, "に勝てば、この会場は卒業！\n最後の試験だよ、がんばって！">,
                     .file = "5_36", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = NORMAL1, .balloon = 5}))),
  /* 16 */ seq(unset(kMiruru.on(RIGHT), kFadeOut), set({.id = kAkira.id, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 17 */ seq(line({.text = cat<kName9, "と", kName10, "に勝ったそうね。\nたいしたものだわ">, .afterclose = false},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 18 */ seq(line({.text = "でも、あのふたりと同じだと思わないで", .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 19 */ seq(line({.text = "はい、全力でいきます！", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 20 */ seq(line({.text = "覚えておいて。勝負を分けるのは\nお題をどう表現するか", .afterclose = false},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 21 */ seq(line({.text = "服の組み合わせで、気持ちを伝えるの", .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 22 */ seq(line({.text = "うーん、考えたこともなかった……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 23 */ seq(line({.text = "……ふふ、難しく考えなくていいわ。\n楽しむ心がいちばんだから", .afterclose = false},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SLEEP, .type = 2}))),
  /* 24 */ seq(line({.text = "試験官として、見届けさせてもらうわ", .afterclose = false},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 25 */ seq(line({.text = "準備はいいかしら？", .afterclose = true},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 26 */ seq(line({.text = "……はい！楽しむ心で、いきます！", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 27 */ seq(line({.text = "ふふ、気合い十分ね", .afterclose = false},
                    kAkira.as(kName4Disguised.view(), RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 28 */ seq(line({.text = cat<"お題は<", kStage3Colour, ">", kStage3Phrase, "</", kStage3Colour,
                               ">。\nさあ、わたしを驚かせて">,
                     .afterclose = true},
                    kAkira.as(kStage3Rival, RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 29 */ seq(fadeOut("bg_tutorial_003_01.png")));
}  // namespace

// Every entry for Akira in kScene spells out type 2, and every line of Akira's takes its speaker
// name through as(), so a new line needs both to stay in disguise. Step 28 passes kStage3Rival
// there instead of kName4Disguised. Its theme is joined by cat from constants, with kStage3Colour
// used in both the opening and the closing tag, so changing the colour keeps the pair matched. The
// username mark in step 12 is still plain placeholder text in the constant. Only Miruru's line has
// a .file id, 5_36; the count goes on with 5_37 after the battle.
COORD_SCENE_MODULE(serifdata_0_9, kScene)
