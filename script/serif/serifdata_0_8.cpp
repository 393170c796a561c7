// 0-2, before the battle: in the hall's second room the avatar meets Ren; Miruru steps
// in with a word of warning, and Ren sets a theme that asks for a careful eye for colour.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

// Keeps Ren at the right for the whole scene and changes the figure at the left instead. The
// avatar fades out in step 5 so that Miruru can give her warning from its place, and step 8 unsets
// her and sets the avatar again within one sequence. Her hand-written record pairs LEFT with
// namepos 1, where those for the right in the other scenes use 2, so the two values must be
// changed together. Ren's explanation in steps 11 to 15 is a single run, with the balloon closing
// on step 15.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_002_01.png", kFillerPos), mainTitle(kTitle), title(kStage2Title),
              set(kRen.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = cat<"ここが次の部屋……あなたが", kName10, "さんですか？">, .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 3 */ seq(line({.text = cat<"そう。", kName9, "から聞いたよ、\n春色の似合う新人だってね">, .afterclose = true},
                   kRen.at(RIGHT))),
  /* 4 */ seq(line({.text = "はい！${username}っていいます。\nよろしくお願いします！", .afterclose = true},
                   kMe.at(LEFT, NORMAL1))),
  /* 5 */ seq(unset(kMe, kFadeOut)),
  /* 6 */ seq(set({.id = kMiruru.id, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 7 */ seq(line({.text = cat<kName10, "は大人っぽいコーデの名人！\n油断しちゃダメだよ">, .file = "5_35",
                    .afterclose = true},
                   kMiruru.at(LEFT, NORMAL1))),
  // Miruru gives the left back to the avatar at once: no fade either way.
  /* 8 */ seq(unset(kMiruru.on(LEFT)), set(kMe.on(LEFT))),
  /* 9 */ seq(line({.text = "作戦会議は終わったかな？", .afterclose = true},
                   kRen.at(RIGHT))),
  /* 10 */ seq(line({.text = cat<"はい。", kName5, "のおかげで\n心の準備はできました">, .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 11 */ seq(line({.text = "頼もしいね。じゃあ始めようか", .afterclose = false},
                    kRen.at(RIGHT))),
  /* 12 */ seq(line({.text = "バトルに手加減はしないよ", .afterclose = false},
                    kRen.at(RIGHT))),
  /* 13 */ seq(line({.text = cat<kName9, "のときみたいに、\n勢いだけじゃ勝てないからね">, .afterclose = false},
                    kRen.at(RIGHT))),
  /* 14 */ seq(line({.text = "大事なのは、お題をよく読んで\n似合う色を選ぶこと", .afterclose = false},
                    kRen.at(RIGHT))),
  /* 15 */ seq(line({.text = "色の選び方ひとつで\n印象はがらりと変わるんだ", .afterclose = true},
                    kRen.at(RIGHT))),
  /* 16 */ seq(line({.text = "わかりました。色、意識してみます", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 17 */ seq(line({.text = cat<"お題は<", kStage2Colour, ">", kStage2Phrase, "</", kStage2Colour,
                               ">。\nきみの色を見せてごらん">,
                     .afterclose = true},
                    kRen.at(RIGHT))),
  /* 18 */ seq(fadeOut("bg_tutorial_002_01.png")));
}  // namespace

// Step 17 uses the stage's colour constant twice, as the opening and the closing tag around the
// phrase. Changing the colour in its constant keeps the pair matched; typing it into one end here
// would leave the tag without its partner.
COORD_SCENE_MODULE(serifdata_0_8, kScene)
