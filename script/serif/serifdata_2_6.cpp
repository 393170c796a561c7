// 2-6, before the battle: a masked girl with a familiar laugh forgets her own lines, runs
// off, and comes back to challenge the avatar; Miruru is sure who she is.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// RIGHT goes from Hikari to Miruru and back to Hikari. Step 11 puts the sound of running and
// Hikari's unset in one step, so she is gone when the avatar remarks on it in step 12 and the
// place is free for Miruru in step 13. Step 16 must clear Miruru before Hikari returns in step 17.
// Hikari wears .type 3 on both entrances and on her lines; leaving it off a new line would ask for
// a different figure from the one on stage.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage6Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = "――カツン、カツン……"}, kExtra)),
  /* 4 */ seq(line({.text = "（足音……？だれか来る）", .afterclose = true},
                   kMe.on(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 5 */ seq(set(kHikari.on(RIGHT, {.type = 3}), kFadeIn)),
  /* 6 */ seq(line({.text = "ふふふ……ついに来たわね、\n七不思議を追う者よ", .afterclose = false},
                   kHikari.as(kUnknownName, RIGHT, {.emotion = LAUGH, .balloon = 2, .type = 3}))),
  /* 7 */ seq(line({.text = "わ、わたしの名は……\nええと……", .afterclose = true},
                   kHikari.as(kUnknownName, RIGHT, {.emotion = SHY1, .type = 3}))),
  /* 8 */ seq(line({.text = "……何してるんですか、ひかり先輩？", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 9 */ seq(line({.text = "なっ……ひと目で！？\nこの仮面、自信作なのに！", .afterclose = false},
                   kHikari.as(kUnknownName, RIGHT, {.emotion = SHY2, .type = 3}))),
  /* 10 */ seq(line({.text = cat<"わたしは", kStage6RoleName, "！おーっほっほ！">, .afterclose = true},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = LAUGH, .balloon = 5, .type = 3}))),
  /* 11 */ seq(line({.text = "――タタタタッ……"}, kExtra), unset(kHikari.on(RIGHT, {.type = 3}))),
  /* 12 */ seq(line({.text = "あっ、行っちゃった……！"}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 13 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 14 */ seq(line({.text = "今の、ひかり先輩だったよね？\n仮面で、ぜんぜん顔が隠れてなかったよ", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = NORMAL1, .balloon = 6}))),
  /* 15 */ seq(line({.text = "うん……どうして仮面なんか？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 16 */ seq(unset(kMiruru)),
  /* 17 */ seq(set(kHikari.on(RIGHT, {.type = 3}), kFadeIn)),
  /* 18 */ seq(line({.text = "……さ、さっきは話が途中だったわ", .afterclose = true},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = SHY1, .type = 3}))),
  /* 19 */ seq(line({.text = "も、戻ってきた！？", .afterclose = true}, kMe.at(LEFT, SURPRISE))),
  /* 20 */ seq(line({.text = "ふふふ……この仮面の下の\n素顔を知りたいのでしょう？", .afterclose = false},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = LAUGH, .balloon = 2, .type = 3}))),
  /* 21 */ seq(line({.text = cat<"でも残念。わたしは、ただの\n", kStage6RoleName, "よ……たぶん">, .afterclose = true},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = SHY2, .type = 3}))),
  /* 22 */ seq(line({.text = "自分のことなのに、たぶんなんですか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 23 */ seq(line({.text = "う、うるさいわね！細かいことはいいの！", .afterclose = false},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = BADMOOD, .type = 3}))),
  /* 24 */ seq(line({.text = "この仮面にも、わけがあるのよ", .afterclose = true},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = BADMOOD, .type = 3}))),
  /* 25 */ seq(line({.text = "それって、どんなわけですか？", .afterclose = false}, kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 26 */ seq(line({.text = "（先輩が、何か隠してる……？）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 27 */ seq(line({.text = "（ひょっとして、ひみつの扉と\n関係があるのかな）", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 28 */ seq(line({.text = "知りたければ、わたしに\n勝ってごらんなさい！", .afterclose = false},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = LAUGH, .balloon = 2, .type = 3}))),
  /* 29 */ seq(line({.text = cat<tagged<kStage6Colour, kStage6Phrase>, "で勝負よ。踊ってあげる">, .afterclose = true},
                    kHikari.as(kStage6RoleName, RIGHT, {.emotion = LAUGH, .type = 3}))),
  /* 30 */ seq(fadeOut()));
}  // namespace

// Hikari's label is kUnknownName up to step 9 and kStage6RoleName from step 10, where she
// announces the role; her own name appears in what others say but not as her label, and her return
// in step 18 keeps the role name. A line of hers moved across step 10 needs its label changed.
// Steps 10 and 21 join the same constant into the text, so renaming the role changes speech and
// label at once. The challenge in step 29 likewise takes its colour and phrase from the stage's
// constants.
COORD_SCENE_MODULE(serifdata_2_6, kScene)
