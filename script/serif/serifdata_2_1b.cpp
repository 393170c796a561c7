// 2-1, after the battle: Mio keeps her word and hands over the piece; asked why she
// hosts the party, she is saved by Miruru's appetite and runs off, ending the party.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Juggles three characters over two sides. Mio keeps the right until step 16, so for Miruru's
// interruption the avatar is unset in step 9, Miruru takes the left in 10, and 13 and 14 undo the
// exchange. Once Mio has been unset, Miruru can come back on the right in 18. Step 8 has
// afterclose false although the next line is Miruru's: Mio's answer trails off and is left open
// through the swap, while elsewhere a change of speaker follows a true.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage1Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMio.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 3 */ seq(line({.text = "う、うそ……！わたしの\nお茶会コーデが……！", .afterclose = false},
                   kMio.as(kStage1RoleName, RIGHT, {.emotion = SURPRISE, .type = 2}))),
  /* 4 */ seq(line({.text = "こ、こんなはずじゃ……！", .afterclose = false},
                   kMio.as(kStage1RoleName, RIGHT, {.emotion = ANGRY, .balloon = 7, .type = 2}))),
  /* 5 */ seq(line({.text = "……もう。主が負けたら、\n宝物はお客さまのもの、だよね", .afterclose = false},
                   kMio.as(kStage1RoleName, RIGHT, {.emotion = ANGRY, .type = 2}))),
  /* 6 */ seq(line({.text = "ふう……気が抜けちゃった。\nお茶会のことは、内緒だよ", .afterclose = true},
                   kMio.as(kStage1RoleName, RIGHT, {.emotion = SLEEP, .type = 2}))),
  /* 7 */ seq(line({.text = "どうしてミオちゃんが、お茶会の主に？", .afterclose = true},
                   kMe.on(LEFT, {.emotion = NORMAL3, .balloon = 10}))),
  /* 8 */ seq(line({.text = "そ、それは……先輩との約束で……", .afterclose = false},
                   kMio.as(kStage1RoleName, RIGHT, {.emotion = SURPRISE, .balloon = 9, .type = 2}))),
  /* 9 */ seq(unset(kMe)),
  /* 10 */ seq(set(kMiruru.on(LEFT), kFadeIn)),
  /* 11 */ seq(line({.text = "あのー……そのクッキー、食べてもいい？", .afterclose = true},
                    kMiruru.at(LEFT, {.emotion = SHY1, .balloon = 2}))),
  /* 12 */ seq(delay(1)),
  /* 13 */ seq(unset(kMiruru)),
  /* 14 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 15 */ seq(line({.text = "き、今日はもうおしまい！\nお茶会は解散だよ！", .afterclose = true},
                    kMio.as(kStage1RoleName, RIGHT, {.emotion = SURPRISE, .balloon = 10, .type = 2}))),
  /* 16 */ seq(unset({.id = kMio.id, .type = 2})),
  /* 17 */ seq(narration({.text = "――パタパタパタ……"})),
  /* 18 */ seq(set(kMiruru.on(RIGHT, NORMAL1), kFadeIn)),
  /* 19 */ seq(line({.text = "クッキー、もらいそびれちゃった……", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 20 */ seq(line({.text = "ふふっ。でも、宝物はもらえたよ", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 21 */ seq(line({.text = "${username}、やったね！\n七不思議のかけら、ひとつめゲットだよ", .afterclose = false},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 22 */ seq(line({.text = "この調子で、七不思議を全部調べよう！", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 23 */ seq(fadeOut()));
}  // namespace

// Throughout the scene handed over here, Mio's lines are labelled through as(kStage1RoleName,
// ...), not with her own name, and .type = 2 goes with her from the set in step 2 to the unset in
// step 16. A line added for her needs both to match the rest.
COORD_SCENE_MODULE(serifdata_2_1b, kScene)
