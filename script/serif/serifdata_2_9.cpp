// 2-9, before the battle: the night before her band's show, Ryou rehearses alone in the
// hall with a piece caught on her microphone stand; the avatar asks for it, and she
// wants a coordinate that shakes her first.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Lets the player overhear Ryou before the avatar dares to speak to her. The avatar is taken off
// in step 5 so that Ryou stands alone in the centre for steps 6 to 10. Her monologue spells out
// its speaker with pos CENTER and namepos 1, while id and name still come from kRyo and so follow
// the cast entry. She is then unset at CENTER, and the avatar and Miruru take the two sides.
// Miruru has to leave the right side in step 16 before Ryou is set there in step 17, after which
// Ryou's lines use the usual at(RIGHT).
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_003_01.png"), mainTitle(kTitle), title(kStage9Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = "（かけらの光をたどったら、夜の講堂……）"}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(delay(1)),
  /* 5 */ seq(unset(kMe.on(LEFT))),
  /* 6 */ seq(set(kRyo.on(CENTER), kFadeIn)),
  /* 7 */ seq(line({.text = "明日はいよいよライブだ……", .afterclose = false},
                   {.id = kRyo.id, .pos = CENTER, .namepos = 1, .name = kRyo.name, .balloon = 4})),
  /* 8 */ seq(line({.text = "嵐みたいに、会場ごと\n全部巻きこんでやる", .afterclose = false},
                   {.id = kRyo.id, .pos = CENTER, .namepos = 1, .name = kRyo.name})),
  /* 9 */ seq(line({.text = "でも、あとひとつ……\n何かが足りないんだよな", .afterclose = true},
                   {.id = kRyo.id, .pos = CENTER, .namepos = 1, .name = kRyo.name, .balloon = 4})),
  /* 10 */ seq(unset(kRyo.on(CENTER))),
  /* 11 */ seq(set(kMe.on(LEFT)), set(kMiruru.on(RIGHT))),
  /* 12 */ seq(line({.text = "（今の人、すごい迫力……\n声をかけられなかった）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 8}))),
  /* 13 */ seq(line({.text = "${username}、元気ないね……\nもしかして緊張してる？", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SAD, .balloon = 8}))),
  /* 14 */ seq(line({.text = "ううん、大丈夫。行ってみる", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 15 */ seq(delay(1)),
  /* 16 */ seq(unset(kMiruru.on(RIGHT))),
  /* 17 */ seq(set(kRyo.on(RIGHT))),
  /* 18 */ seq(line({.text = "あの！少しお話いいですか？", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 19 */ seq(line({.text = "ん？ライブなら明日だぜ。\n今夜はまだ準備中さ", .afterclose = true},
                    kRyo.at(RIGHT, {.balloon = 6}))),
  /* 20 */ seq(line({.text = "かけらの光を追ってきたんです。\nこの講堂のどこかに……", .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 21 */ seq(line({.text = "このお守りが、かけら……？\nマイクスタンドに引っかかってたんだ", .afterclose = true},
                    kRyo.at(RIGHT, {.balloon = 6}))),
  /* 22 */ seq(line({.text = "（あれは、まちがいなく\nパズルのかけらだ……！）", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 23 */ seq(line({.text = "悪いけど、こいつは今のあたしに必要なんだ", .afterclose = false},
                    kRyo.at(RIGHT))),
  /* 24 */ seq(line({.text = "こいつを拾ってから、\n妙に歌がノッてくるんだ", .afterclose = true},
                    kRyo.at(RIGHT, {.balloon = 3}))),
  /* 25 */ seq(line({.text = "そう、なんですね……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(line({.text = "でも、今夜はまだ火がつかない。\n歌詞が一行も出てこないんだ", .afterclose = true},
                    kRyo.at(RIGHT))),
  /* 27 */ seq(line({.text = "えっ、そんな大事な日の前に！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 28 */ seq(line({.text = "だからこそ、燃えたいんだよ", .afterclose = false},
                    kRyo.at(RIGHT))),
  /* 29 */ seq(line({.text = "あんたのコーデで、あたしを\nシビれさせてみな！", .afterclose = false},
                    kRyo.at(RIGHT))),
  /* 30 */ seq(line({.text = cat<tagged<kStage9Colour, kStage9Phrase>, "\nこいつで熱くいこうぜ！">, .afterclose = true},
                    kRyo.at(RIGHT))),
  /* 31 */ seq(fadeOut()));
}  // namespace

// Step 30 begins with the tagged kStage9Colour and kStage9Phrase pair, followed by a literal that
// starts with a line break, so the theme has the first row to itself and her challenge fills the
// next. The avatar's bracketed lines in steps 3, 12 and 22 are thoughts, which is why Ryou never
// answers them; the question she does answer is the one spoken aloud in step 18.
COORD_SCENE_MODULE(serifdata_2_9, kScene)
