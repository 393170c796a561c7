// 1-3, before the battle: Hikari comes on student-council business to test the newcomer
// everyone talks about; her admirers get in the way before she names the theme.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Describes the scene as one compile-time table: scene() takes a list of seq() steps, and each
// step groups the cues that belong together, such as backdrop, titles, music and the opening fade
// in step 1. LEFT stays with the avatar throughout, while RIGHT changes hands from Hikari to
// kExtra and back to Hikari. The side is cleared with unset() before someone else is set there,
// and step 18 does both for one swap. Because kScene is constexpr, every text, name and face in it
// has to be a constant expression. It also has internal linkage, so the macro at the end is what
// hands it on.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_01.png", kFillerPos), mainTitle(kTitle), title(kStage3Title), bgm("bgm_school"),
              fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "生徒会から呼び出しなんて\nわたし、何かしちゃったかな", .afterclose = false},
                   kMe.at(LEFT, NORMAL1))),
  // Left open: the senior walks in on the avatar's words.
  /* 4 */ seq(line({.text = "……あっ、だれか来た！", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 9}))),
  /* 5 */ seq(set(kHikari.on(RIGHT), kFadeIn)),
  /* 6 */ seq(line({.text = "待たせたわね。急に呼び出して悪かったわ", .afterclose = true},
                   kHikari.at(RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = "あっ、ひかり先輩……！", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 8 */ seq(line({.text = "今日は研究会じゃなくて、\n生徒会の用事なの", .file = "1_4",
                     .afterclose = true},
                   kHikari.at(RIGHT, NORMAL1))),
  /* 9 */ seq(line({.text = "わたし、規則違反なんてしてません……", .afterclose = false},
                   kMe.at(LEFT, TROUBLE))),
  /* 10 */ seq(line({.text = "まさか入学早々、\nお説教……ですか？", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 11 */ seq(line({.text = "あれ？先輩、いきなり\nどこへ行くんですか？", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 12 */ seq(unset(kHikari)),
  // Heard from the corridor while nobody stands at the right.
  /* 13 */ seq(line({.text = "ねえ、今の見た！？\nひかりさまが一年生と話してた！"},
                    kExtra.as(kCorridorVoiceName, RIGHT))),
  /* 14 */ seq(delay(1.5)),
  /* 15 */ seq(set(kExtra.on(RIGHT))),
  /* 16 */ seq(line({.text = "あなた、ひかりさまとどういう関係！？"},
                    kExtra.as(kAdmirerName, RIGHT))),
  /* 17 */ seq(line({.text = "ええっ！？\nわ、わたしはただの後輩で……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 8}))),
  /* 18 */ seq(unset(kExtra), set(kHikari.on(RIGHT))),
  // The text ends on its break: the second row stays empty.
  /* 19 */ seq(line({.text = "まったく、あの子たちったら……\n", .file = "1_5", .afterclose = false},
                    kHikari.at(RIGHT, BADMOOD))),
  /* 20 */ seq(line({.text = "騒がしくてごめんなさいね", .file = "1_6", .afterclose = true},
                    kHikari.at(RIGHT, BADMOOD))),
  /* 21 */ seq(line({.text = "い、いえ……ちょっと驚きましたけど", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 22 */ seq(line({.text = "それより、わたしに話って\nコーデバトルのことですか？", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 23 */ seq(line({.text = "お姉ちゃんに勝ったことが\n噂になってるって聞きました", .afterclose = false},
                    kMe.at(LEFT, SERIOUS))),
  /* 24 */ seq(line({.text = "もしそうなら、わたし\n逃げるつもりはありません", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 25 */ seq(line({.text = "話が早くて助かるわ。\n生徒会は新入生の実力を見るの", .file = "1_7", .afterclose = false},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 26 */ seq(line({.text = "今年の注目株は、あなた。\nだからわたしが直接来たのよ", .file = "1_8", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 27 */ seq(line({.text = "そんな、買いかぶりです……！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 1}))),
  /* 28 */ seq(line({.text = "謙遜はいいわ。期待しているわよ", .file = "1_9", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 29 */ seq(line({.text = "き、緊張してきた……", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 3}))),
  /* 30 */ seq(line({.text = "ふふ、そんな顔をしないで。\n取って食ったりしないわよ", .file = "1_10", .afterclose = false},
                    kHikari.at(RIGHT, CONTEMPT))),
  /* 31 */ seq(line({.text = cat<"<", kStage3Colour, ">", kStage3Phrase, "</", kStage3Colour, ">で勝負よ。\n",
                                 "先輩の実力、見せてあげる">,
                     .file = "1_11", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 32 */ seq(fadeOut("bg_regular_004_01.png")));
}  // namespace

// The name given here matches the file name. When editing the lines above, keep afterclose false
// while one speaker goes on and true on the last line of the run: steps 21 to 23 are false and
// step 24 is true. Step 4 is the exception. kExtra speaks under two names, as the corridor voice
// in step 13 and as the admirer in step 16, and is set on stage between them in step 15. In step
// 31 cat joins an opening colour tag, the phrase and a closing tag; one colour constant fills both
// tags, so a change of colour cannot leave them mismatched.
COORD_SCENE_MODULE(serifdata_1_3, kScene)
