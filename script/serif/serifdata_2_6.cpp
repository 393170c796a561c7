// 2-6, before the battle: a masked girl with a familiar laugh forgets her own lines, runs
// off, and comes back to challenge the avatar; Miruru is sure who she is.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara masked(std::string_view name, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 1, .pos = RIGHT, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 3};
}
constexpr Chara masked(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return masked(kStage6RoleName, emotion, balloon);
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage6Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}, kFadeIn)),
  /* 3 */ seq(line({.text = "――カツン、カツン……"}, {.id = 99})),
  /* 4 */ seq(line({.text = "（足音……？だれか来る）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .emotion = NORMAL3, .balloon = 3})),
  /* 5 */ seq(set({.id = 1, .pos = RIGHT, .type = 3}, kFadeIn)),
  /* 6 */ seq(line({.text = "ふふふ……ついに来たわね、\n七不思議を追う者よ", .afterclose = false},
                   masked(kUnknownName, LAUGH, 2))),
  /* 7 */ seq(line({.text = "わ、わたしの名は……\nええと……", .afterclose = true}, masked(kUnknownName, SHY1))),
  /* 8 */ seq(line({.text = "……ひかり先輩、ですよね？", .afterclose = true}, avatar(NORMAL3, 10))),
  /* 9 */ seq(line({.text = "ち、ちがうわよ！\nひかりなんて人、知らないわ！", .afterclose = false},
                   masked(kUnknownName, SHY2))),
  /* 10 */ seq(line({.text = cat<"わたしは", kStage6RoleName, "！おーっほっほ！">, .afterclose = true},
                    masked(LAUGH, 5))),
  /* 11 */ seq(line({.text = "――タタタタッ……"}, {.id = 99}), unset({.id = 1, .pos = RIGHT, .type = 3})),
  /* 12 */ seq(line({.text = "あっ、行っちゃった……！"}, avatar(SURPRISE, 6))),
  /* 13 */ seq(set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 14 */ seq(line({.text = "今の、ひかり先輩だったよね？\n仮面で、ぜんぜん顔が隠れてなかったよ", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1, .balloon = 6})),
  /* 15 */ seq(line({.text = "うん……どうして仮面なんか？", .afterclose = true}, avatar(SURPRISE))),
  /* 16 */ seq(unset({.id = 5})),
  /* 17 */ seq(set({.id = 1, .pos = RIGHT, .type = 3}, kFadeIn)),
  /* 18 */ seq(line({.text = "……さ、さっきは話が途中だったわ", .afterclose = true}, masked(SHY1))),
  /* 19 */ seq(line({.text = "も、戻ってきた！？", .afterclose = true}, avatar(SURPRISE))),
  /* 20 */ seq(line({.text = "ふふふ……この仮面の下の\n素顔を知りたいのでしょう？", .afterclose = false},
                    masked(LAUGH, 2))),
  /* 21 */ seq(line({.text = cat<"でも残念。わたしは、ただの\n", kStage6RoleName, "よ……たぶん">, .afterclose = true},
                    masked(SHY2))),
  /* 22 */ seq(line({.text = "自分のことなのに、たぶんなんですか？", .afterclose = true}, avatar(NORMAL3, 10))),
  /* 23 */ seq(line({.text = "う、うるさいわね！細かいことはいいの！", .afterclose = false}, masked(BADMOOD))),
  /* 24 */ seq(line({.text = "この仮面にも、わけがあるのよ", .afterclose = true}, masked(BADMOOD))),
  /* 25 */ seq(line({.text = "それって、どんなわけですか？", .afterclose = false}, avatar(TROUBLE, 8))),
  /* 26 */ seq(line({.text = "（先輩が、何か隠してる……？）", .afterclose = false}, avatar(TROUBLE))),
  /* 27 */ seq(line({.text = "（ひょっとして、ひみつの扉と\n関係があるのかな）", .afterclose = true}, avatar(TROUBLE))),
  /* 28 */ seq(line({.text = "知りたければ、わたしに\n勝ってごらんなさい！", .afterclose = false}, masked(LAUGH, 2))),
  /* 29 */ seq(line({.text = cat<tagged<kStage6Colour, kStage6Phrase>, "で踊りましょう">, .afterclose = true},
                    masked(LAUGH))),
  /* 30 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_6, kScene)
