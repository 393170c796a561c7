// 2-1, after the battle: Mio keeps her word and hands over the piece; asked why she
// hosts the party, she is saved by Miruru's appetite and runs off, ending the party.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara miruru(Place pos, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = pos, .namepos = pos, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara hostess(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .pos = RIGHT, .namepos = 2, .name = kStage1RoleName, .emotion = emotion, .balloon = balloon, .type = 2};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage1Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 3, .pos = RIGHT, .type = 2}, kFadeIn)),
  /* 3 */ seq(line({.text = "う、うそ……！わたしの\nお茶会コーデが……！", .afterclose = false}, hostess(SURPRISE))),
  /* 4 */ seq(line({.text = "こ、こんなはずじゃ……！", .afterclose = false}, hostess(ANGRY, 7))),
  /* 5 */ seq(line({.text = "……もう。主が負けたら、\n宝物はお客さまのもの、だよね", .afterclose = false}, hostess(ANGRY))),
  /* 6 */ seq(line({.text = "ふう……気が抜けちゃった。\nお茶会のことは、内緒だよ", .afterclose = true}, hostess(SLEEP))),
  /* 7 */ seq(line({.text = "どうしてミオちゃんが、お茶会の主に？", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .emotion = NORMAL3, .balloon = 10})),
  /* 8 */ seq(line({.text = "そ、それは……先輩との約束で……", .afterclose = false}, hostess(SURPRISE, 9))),
  /* 9 */ seq(unset({.id = kAvatar})),
  /* 10 */ seq(set({.id = 5, .pos = LEFT}, kFadeIn)),
  /* 11 */ seq(line({.text = "あのー……そのクッキー、食べてもいい？", .afterclose = true}, miruru(LEFT, SHY1, 2))),
  /* 12 */ seq(delay(1)),
  /* 13 */ seq(unset({.id = 5})),
  /* 14 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 15 */ seq(line({.text = "き、今日はもうおしまい！\nお茶会は解散だよ！", .afterclose = true}, hostess(SURPRISE, 10))),
  /* 16 */ seq(unset({.id = 3, .type = 2})),
  /* 17 */ seq(narration({.text = "――パタパタパタ……"})),
  /* 18 */ seq(set({.id = 5, .pos = RIGHT, .emotion = NORMAL1}, kFadeIn)),
  /* 19 */ seq(line({.text = "クッキー、もらいそびれちゃった……", .afterclose = true}, miruru(RIGHT, NORMAL1))),
  /* 20 */ seq(line({.text = "ふふっ。でも、宝物はもらえたよ", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 21 */ seq(line({.text = "${username}、やったね！\n七不思議のかけら、ひとつめゲットだよ", .afterclose = false},
                    miruru(RIGHT, NORMAL1))),
  /* 22 */ seq(line({.text = "この調子で、七不思議を全部調べよう！", .afterclose = true}, miruru(RIGHT, NORMAL1))),
  /* 23 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_1b, kScene)
