// Opening 6: at the gate to the coordinate world, Miruru shows the way ahead before the
// prologue map.
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

constexpr Chara miruru(Emotion emotion) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_004_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set({.id = 5, .pos = RIGHT}, kFadeIn), set({.id = kAvatar, .pos = LEFT}, kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "着いた！ここがバトル会場の入口だよ", .file = "5_25", .afterclose = false}, miruru(NORMAL1))),
  /* 3 */ seq(line({.text = "今日はフェスの日。街じゅうの\nおしゃれさんが集まってるの", .file = "5_26", .afterclose = false},
                   miruru(NORMAL1))),
  /* 4 */ seq(line({.text = "常連さんは、新しい顔が大好きなんだ", .file = "5_27", .afterclose = false}, miruru(NORMAL1))),
  /* 5 */ seq(line({.text = "声をかけられたら、それが\nバトルのお誘いだよ", .file = "5_28", .afterclose = false},
                   miruru(NORMAL1))),
  /* 6 */ seq(line({.text = "まずは最初のステージから！\nあなたの一歩目、楽しみだな", .file = "5_29", .afterclose = true},
                   miruru(WINK), {.time = 2})),
  // Her answer follows at once, before the avatar's balloon closes.
  /* 7 */ seq(line({.text = "わたしに、できるかな……", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = TROUBLE})),
  /* 8 */ seq(line({.text = "心配いらないよ！\n困ったときは、わたしが助けるから", .file = "5_30", .afterclose = true},
                   miruru(SMILE))),
  /* 9 */ seq(fadeOut("bg_tutorial_004_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_6, kScene)
