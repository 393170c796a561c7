// Opening 5: Miruru tells the avatar what a coordinate battle is really about, then
// asks it to close its eyes.
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

constexpr Chara kMiruru{.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1};

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set({.id = 5, .pos = RIGHT}, kFadeIn), set({.id = kAvatar, .pos = LEFT}, kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "コーデバトルで大事なのはね", .file = "5_12", .afterclose = false}, kMiruru)),
  /* 3 */ seq(line({.text = "服の値段でも、流行でもなくて\n自分らしさなんだ", .file = "5_13", .afterclose = false}, kMiruru)),
  /* 4 */ seq(line({.text = "好きな服を着ると、\n心まで弾んでくるでしょ？", .file = "5_14", .afterclose = false},
                   kMiruru)),
  // The empty second row is meant: a pause before she goes on.
  /* 5 */ seq(line({.text = "その気持ち、忘れないでね\n", .file = "5_15", .afterclose = false}, kMiruru)),
  /* 6 */ seq(line({.text = "じゃあ、ちょっとだけ\n目を閉じてみて！", .file = "5_16", .afterclose = true}, kMiruru)),
  /* 7 */ seq(fadeOut("bg_regular_002_01.png", 2)));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_5, kScene)
