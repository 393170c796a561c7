// 5-SP3, before the battle: Hikari means to tell the avatar what the lab is for; Rena
// gives away Hikari's dream first, and Hikari answers with a battle.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Plays the talk as a constant list of steps, with the avatar fixed on LEFT while RIGHT changes
// hands twice. Hikari leaves it in step 7 and Rena fades in at step 8; Rena leaves in step 17 and
// Hikari is set again in step 18, this time without kFadeIn. Each exit comes before the matching
// entrance, so two characters are never placed on RIGHT together. The avatar's line in step 16
// announces Hikari's return before the swap is made, so those steps have to stay in that order.
// The closing challenge takes its text from kSp3Theme instead of a literal.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), fadeIn(), mainTitle(kTitle), title(kSp3Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kHikari.on(RIGHT, {.type = 11}), kFadeIn)),
  /* 3 */ seq(line({.text = "来てくれたのね。\n今日は大事な話があるの", .file = "1_124", .afterclose = false},
                   kHikari.at(RIGHT, {.emotion = SERIOUS, .type = 11}))),
  /* 4 */ seq(line({.text = "この研究はね、わたしの\n夢の続きなの。……少し待ってて", .file = "1_125", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 5 */ seq(line({.text = "（先輩の夢の続きって、なんだろう）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(line({.text = "えっ、先輩、どちらへ……？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 7 */ seq(unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 8 */ seq(set(kRena.on(RIGHT, {.type = 11}), kFadeIn)),
  /* 9 */ seq(line({.text = "ひかりはね、昔から\n自分のブランドを持つのが夢なんだ", .file = "2_191", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 10 */ seq(line({.text = "でも、ブランドの話は\nまだわたしにしか言ってないの", .file = "2_192", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 9, .type = 11}))),
  /* 11 */ seq(line({.text = "そんな大事なこと、\nわたしが聞いちゃっていいの？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SHY1, .balloon = 10}))),
  /* 12 */ seq(line({.text = "（なんだか、\nうれしいな……）", .afterclose = false},
                    kMe.at(LEFT, SHY1))),
  /* 13 */ seq(line({.text = "（仲間だって、\n認めてもらえたのかな）", .afterclose = false},
                    kMe.at(LEFT, SHY1))),
  /* 14 */ seq(line({.text = "わたしも、応援したい", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "なら、本人に直接言ってあげて", .file = "2_193", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 16 */ seq(line({.text = "（あっ、ひかり先輩、戻ってきてる！）", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 17 */ seq(unset(kRena.on(RIGHT, {.type = 11}))),
  /* 18 */ seq(set(kHikari.on(RIGHT, {.type = 11}))),
  /* 19 */ seq(line({.text = "……。", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 20 */ seq(line({.text = "レナったら、\nおしゃべりなんだから", .file = "1_126", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = ANGRY, .type = 11}))),
  /* 21 */ seq(line({.text = "先輩が作った花嫁のドレスを着たとき、\nわたしも夢を見てるみたいでした", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 22 */ seq(line({.text = "……あれが、わたしのブランドの一着目よ", .file = "1_127", .afterclose = false},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 23 */ seq(line({.text = "夢を口にした以上、\n負けるわけにはいかないわね", .file = "1_128", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SERIOUS, .type = 11}))),
  /* 24 */ seq(line({.text = "はい！わたしも本気でいきます", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 25 */ seq(line({.text = kSp3Theme, .file = "1_129", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 26 */ seq(fadeOut()));
}  // namespace

// Within this scene afterclose follows the speaker: it is false while the same character goes on
// and true on the last line of a turn. The avatar's run in steps 11 to 14 is false, false, false,
// true, and Rena answers in step 15. Splitting or joining a turn therefore means checking the flag
// on its neighbours. Hikari's wordless line in step 19 has no file label, so her labels go from
// 1_125 in step 4 straight to 1_126 in step 20.
COORD_SCENE_MODULE(serifdata_5_3sp, kScene)
