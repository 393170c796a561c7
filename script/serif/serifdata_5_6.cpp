// 5-6, before the battle: Hikari is the tennis club's ace in this school. A stray ball
// brings them together; after practice she owns that she, too, has dreamed of the top.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays two meetings with Hikari from one constant list of steps, separated by a fade that stands
// for the passing of practice. Miruru opens the scene on RIGHT and leaves in step 8, which frees
// that side for Hikari in step 9. Step 19 clears both characters before the screen fades out and
// in, and step 22 has to set them again, because the lines after it expect both on stage. The
// background is set once in step 1, so the change to sunset is carried by the avatar's line in
// step 24 alone. The theme line closes the talk.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp005_001_01.png", kFillerType), fadeIn(), bgm("bgm_ch_5"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3)), set(kMiruru.on(RIGHT))),
  /* 3 */ seq(line({.text = "（テニスコートから、\nにぎやかな声が聞こえる）", .afterclose = false},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 4 */ seq(line({.text = "（あれは……ひかり先輩？）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "ひかり先輩、ここでは\nテニス部のエースなんだって", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 6 */ seq(line({.text = "ひかり先輩まで、\nこの学園に来てたんだね", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "見つからないように、\n小さくなってるね！", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 8 */ seq(unset(kMiruru.on(RIGHT))),
  /* 9 */ seq(set(kHikari.on(RIGHT, {.type = 10}), kFadeIn)),
  /* 10 */ seq(line({.text = "あっ、そこのあなた！\nボールが行ったわ！", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 11 */ seq(line({.text = "！", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 12 */ seq(line({.text = "きゃっ！……あ、危なかった", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 13 */ seq(line({.text = "ごめんなさい！……あら、あなた！？", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = SURPRISE, .balloon = 6, .type = 10}))),
  /* 14 */ seq(line({.text = "はい、ひかり先輩。大丈夫です", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 15 */ seq(line({.text = "（テニスウェアの先輩、\nラケットまで似合ってる……）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 8}))),
  /* 16 */ seq(line({.text = "よかった。無事に\nここまで来られたのね", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 17 */ seq(line({.text = "先輩、わたしが来るって\n知ってたんですか！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 18 */ seq(line({.text = "ふふ、どうかしら。\n練習が終わるまで待っていなさい", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  // Practice goes on: the court empties, and the two meet again at sunset.
  /* 19 */ seq(unset(kMe.on(LEFT)), unset(kHikari.on(RIGHT, {.type = 10}))),
  /* 20 */ seq(fadeOut()),
  /* 21 */ seq(fadeIn(1)),
  /* 22 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 10}), kFadeIn)),
  /* 23 */ seq(line({.text = "練習、おつかれさまです", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 24 */ seq(line({.text = "（冬の夕日がまぶしい……）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 25 */ seq(line({.text = "待たせちゃったわね", .afterclose = false},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 26 */ seq(line({.text = "あなた、学園の頂点を\n目指しているんですって？", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 27 */ seq(line({.text = "？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 28 */ seq(line({.text = "首席のアオイから聞いたの。\nずいぶん悔しがってたわ", .afterclose = false},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = TROUBLE, .type = 10}))),
  /* 29 */ seq(line({.text = "あの子、負けるのが大嫌いなの", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = TROUBLE, .type = 10}))),
  /* 30 */ seq(line({.text = "（先輩、もうこの学園に\nなじんでるんだ）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 31 */ seq(line({.text = "実はね……わたしも\nずっと頂点にあこがれてたの", .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = SHY2, .type = 10}))),
  /* 32 */ seq(line({.text = "先輩なら、もう頂点みたいですけど", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 33 */ seq(line({.text = "テニスの頂点と、学園の頂点は\nちがうのよ", .afterclose = false},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = BADMOOD, .type = 10}))),
  /* 34 */ seq(line({.text = kStage6Theme, .afterclose = true},
                    kHikari.as(kStage6RivalName, RIGHT, {.emotion = SERIOUS, .type = 10}))),
  /* 35 */ seq(fadeOut()));
}  // namespace

// Hikari's cues in this scene share two values that new ones must repeat: type 10, in her exit as
// well as her entrances, and the kStage6RivalName label on each line she speaks. The label holds
// from her first call in step 10, although the avatar has already named her in step 4. The
// afterclose flag is false only when the next line has the same speaker: step 11 is false because
// the avatar goes on in step 12, which is true because Hikari answers in step 13. Reordering lines
// can break that pairing, so the flags have to be checked along with the text.
COORD_SCENE_MODULE(serifdata_5_6, kScene)
