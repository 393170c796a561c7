// 1-7, before the battle: early in the empty classroom, the avatar meets the new
// transfer student Sora, who came to be the best and wants to test the avatar.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Introduces Sora as a stranger and leads up to her challenge, with the avatar at LEFT and Sora at
// RIGHT once she has entered. The sound of the door in step 4 comes before Sora is set in step 5,
// so she is heard before she is seen. Her lines in steps 6, 8 and 10 carry kUnknownName, and from
// step 12, where she gives her name, they use her own entry. After their entrances neither
// character leaves before the closing fade, so no side has to be cleared.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_004_03.png", kFillerPos, kFadeIn), mainTitle(kTitle), title(kStage7Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "今日こそ、いちばん乗りで登校……！", .afterclose = true},
                   kMe.at(LEFT, SERIOUS))),
  /* 4 */ seq(narration({.text = "――ガラッ", .file = "s_as_104459", .afterclose = true})),
  /* 5 */ seq(set(kSora.on(RIGHT), kFadeIn)),
  /* 6 */ seq(line({.text = "……おはよう", .afterclose = true}, {.id = kSora.id, .namepos = 2, .name = kUnknownName})),
  /* 7 */ seq(line({.text = "わっ！お、おはよう！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "今日から、このクラスに入るの", .afterclose = true},
                   kSora.as(kUnknownName, RIGHT, {.balloon = 10}))),
  /* 9 */ seq(line({.text = "えっ、双子に続いて、また転入生！？", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(line({.text = "そう。……あなたも、コーデバトラー？", .afterclose = true},
                    kSora.as(kUnknownName, RIGHT, {.balloon = 10}))),
  /* 11 */ seq(line({.text = "う、うん……まだ始めたばかりだけど", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 12 */ seq(line({.text = "わたしは白石ソラ", .afterclose = false},
                    kSora.at(RIGHT))),
  /* 13 */ seq(line({.text = "前の学校でも、\nコーデバトルをしていたの", .afterclose = false},
                    kSora.at(RIGHT))),
  /* 14 */ seq(line({.text = "この学園で、いちばんになるために来た", .afterclose = true},
                    kSora.at(RIGHT))),
  /* 15 */ seq(line({.text = "わ、わたしと同じ……！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 8}))),
  /* 16 */ seq(line({.text = "だから、あなたとも戦いたい", .afterclose = true},
                    kSora.at(RIGHT))),
  /* 17 */ seq(line({.text = "どうして、わたしと……？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 18 */ seq(line({.text = "あなたのコーデには、\nわたしにないものがある", .afterclose = false},
                    kSora.at(RIGHT))),
  /* 19 */ seq(line({.text = "それを、確かめさせて", .afterclose = true},
                    kSora.at(RIGHT))),
  /* 20 */ seq(line({.text = "（どうしよう……本気の目だ）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 7}))),
  /* 21 */ seq(line({.text = cat<"お題は\n<", kStage7Colour, ">", kStage7Phrase, "</", kStage7Colour, ">">,
                     .afterclose = true},
                    kSora.at(RIGHT))),
  /* 22 */ seq(fadeOut("bg_regular_004_03.png")));
}  // namespace

// The door narration in step 4 is the one cue here with a file key; the spoken lines have none. In
// step 21 the break comes before the opening colour tag, so the theme gets a row of its own, and
// the last piece of cat just completes the closing tag.
COORD_SCENE_MODULE(serifdata_1_7, kScene)
