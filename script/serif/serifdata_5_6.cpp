// 5-6, before the battle: Hikari is the tennis club's ace in this school. A stray ball
// brings them together; after practice she owns that she, too, has dreamed of the top.
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL3}), set({.id = 5, .pos = RIGHT})),
  /* 3 */ seq(line({.text = "（テニスコートから、\nにぎやかな声が聞こえる）", .afterclose = false},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 3})),
  /* 4 */ seq(line({.text = "（あれは……ひかり先輩？）", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 5 */ seq(line({.text = "ひかり先輩、ここでは\nテニス部のエースなんだって", .afterclose = true},
                   {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 6 */ seq(line({.text = "ひかり先輩まで、\nこの学園に来てたんだね", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 7 */ seq(line({.text = "わたしは肩のうしろで\nじっとしてるね！", .afterclose = true},
                   {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 8 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 9 */ seq(set({.id = 1, .pos = RIGHT, .type = 10}, kFadeIn)),
  /* 10 */ seq(line({.text = "あっ、そこのあなた！\nボールが行ったわ！", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = NORMAL1, .type = 10})),
  /* 11 */ seq(line({.text = "！", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE, .balloon = 6})),
  /* 12 */ seq(line({.text = "きゃっ！……あ、危なかった", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 13 */ seq(line({.text = "ごめんなさい！……あら、あなた！？", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = SURPRISE, .balloon = 6,
                     .type = 10})),
  /* 14 */ seq(line({.text = "はい、ひかり先輩。大丈夫です", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1})),
  /* 15 */ seq(line({.text = "（テニスウェアの先輩、\nラケットまで似合ってる……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL1, .balloon = 8})),
  /* 16 */ seq(line({.text = "よかった。無事に\nここまで来られたのね", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = NORMAL1, .type = 10})),
  /* 17 */ seq(line({.text = "先輩、わたしが来るって\n知ってたんですか！？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = SURPRISE})),
  /* 18 */ seq(line({.text = "ふふ、どうかしら。\n練習が終わるまで待っていなさい", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = NORMAL1, .type = 10})),
  // Practice goes on: the court empties, and the two meet again at sunset.
  /* 19 */ seq(unset({.id = kAvatar, .pos = LEFT}), unset({.id = 1, .pos = RIGHT, .type = 10})),
  /* 20 */ seq(fadeOut()),
  /* 21 */ seq(fadeIn(1)),
  /* 22 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 1, .pos = RIGHT, .type = 10}, kFadeIn)),
  /* 23 */ seq(line({.text = "練習、おつかれさまです", .afterclose = false},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 8})),
  /* 24 */ seq(line({.text = "（冬の夕日がまぶしい……）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 25 */ seq(line({.text = "待たせちゃったわね", .afterclose = false},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = NORMAL1, .type = 10})),
  /* 26 */ seq(line({.text = "あなた、学園の頂点を\n目指しているんですって？", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = NORMAL1, .type = 10})),
  /* 27 */ seq(line({.text = "？", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3, .balloon = 3})),
  /* 28 */ seq(line({.text = "首席のアオイから聞いたの。\nずいぶん悔しがってたわ", .afterclose = false},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = TROUBLE, .type = 10})),
  /* 29 */ seq(line({.text = "あの子、負けるのが大嫌いなの", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = TROUBLE, .type = 10})),
  /* 30 */ seq(line({.text = "（先輩、もうこの学園に\nなじんでるんだ）", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 31 */ seq(line({.text = "実はね……わたしも\nずっと頂点にあこがれてたの", .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = SHY2, .type = 10})),
  /* 32 */ seq(line({.text = "先輩なら、もう頂点みたいなのに", .afterclose = true}, {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL3})),
  /* 33 */ seq(line({.text = "あなたに先を越されるのは、\nおもしろくないもの", .afterclose = false},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = BADMOOD, .type = 10})),
  /* 34 */ seq(line({.text = kStage6Theme, .afterclose = true},
                    {.id = 1, .pos = RIGHT, .namepos = 2, .name = kStage6RivalName, .emotion = SERIOUS, .type = 10})),
  /* 35 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_5_6, kScene)
