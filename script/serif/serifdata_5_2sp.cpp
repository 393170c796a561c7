// 5-SP2, before the battle: the avatar's first night on the secret project; Rena's red
// dye goes up in smoke while Hikari scolds her, and Rena wants to see whether the avatar
// can wear the red she made.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Hikari appears on both sides. She takes the left from the avatar in steps 8 to 17, facing Rena,
// and the right from Rena in 27 to 30, facing the avatar; her unset names LEFT in 17 and RIGHT in
// 30 to match. The puff in 16 covers the first change back: Hikari goes in 17, the avatar returns
// in 18, and the line in 21 explains that she vanished in the smoke, so 16 to 21 must keep their
// order. The avatar is set with SHY1 in step 2 because the first lines use it too, which keeps the
// face the same from entrance to speech.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_006_03.png"), fadeIn(), mainTitle(kTitle), title(kSp2Title), bgm("bgm_lab")),
  /* 2 */ seq(set(kMe.on(LEFT, SHY1), kFadeIn), set(kRena.on(RIGHT, {.type = 11}), kFadeIn)),
  /* 3 */ seq(line({.text = "記録ノート、持ってきたよ……", .afterclose = false},
                   kMe.at(LEFT, {.emotion = SHY1, .balloon = 10}))),
  /* 4 */ seq(line({.text = "今夜から、よろしくね", .afterclose = true},
                   kMe.at(LEFT, SHY1))),
  /* 5 */ seq(line({.text = "いらっしゃい！ちょうどいいところに！", .file = "2_177", .afterclose = false},
                   kRena.at(RIGHT, {.emotion = SMILE, .type = 11}))),
  /* 6 */ seq(line({.text = "今日はね、赤い染料の\n実験をするんだ", .file = "2_178", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 7 */ seq(unset(kMe.on(LEFT))),
  /* 8 */ seq(set(kHikari.on(LEFT, {.type = 11}), kFadeIn)),
  /* 9 */ seq(line({.text = "レナ！また勝手に\n材料を持ち出したわね", .file = "1_120", .afterclose = true},
                   kHikari.at(LEFT, {.emotion = ANGRY, .balloon = 7, .type = 11}))),
  /* 10 */ seq(line({.text = "ちょっと借りただけだって", .file = "2_179", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 11 */ seq(line({.text = "前もそう言って、\n部屋中を真っ赤にしたでしょう", .file = "1_121", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = CONTEMPT, .balloon = 4, .type = 11}))),
  /* 12 */ seq(line({.text = "今度は大丈夫！", .file = "2_180", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 13 */ seq(line({.text = "炎みたいな赤を、\n布に閉じこめる実験なの", .file = "2_181", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 14 */ seq(line({.text = "見ててよ、せーのっ！", .file = "2_182", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = LAUGH, .type = 11}))),
  /* 15 */ seq(line({.text = "ま、待って、白衣がまだ……", .file = "1_122", .afterclose = true},
                    kHikari.at(LEFT, {.emotion = SHY2, .type = 11}))),
  /* 16 */ seq(line({.text = "――ボフンッ！", .afterclose = true}, kExtra)),
  /* 17 */ seq(unset(kHikari.on(LEFT, {.type = 11}))),
  /* 18 */ seq(set(kMe.on(LEFT))),
  /* 19 */ seq(line({.text = "けほっ、けほっ……\n目の前が、見えない！", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 20 */ seq(line({.text = "（部屋中が、\n赤い煙でいっぱい……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "（ひかり先輩、\n煙の中に消えちゃった……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL2))),
  /* 22 */ seq(line({.text = "レナちゃん！無事！？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 11}))),
  /* 23 */ seq(line({.text = "平気平気！見て、\n布がきれいに染まったよ", .file = "2_183", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 24 */ seq(line({.text = "大成功……かな？", .file = "2_184", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 11}))),
  /* 25 */ seq(line({.text = "すごい……本当に\n燃えてるみたいな赤", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(unset(kRena.on(RIGHT, {.type = 11}))),
  /* 27 */ seq(set(kHikari.on(RIGHT, {.type = 11}))),
  /* 28 */ seq(line({.text = "……成功は認めるわ。\n次は、わたしにも先に言って", .file = "1_123", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 29 */ seq(line({.text = "ひかり先輩、髪の先が\nちょっと赤くなってます！", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 30 */ seq(unset(kHikari.on(RIGHT, {.type = 11}))),
  /* 31 */ seq(set(kRena.on(RIGHT, {.type = 11}))),
  /* 32 */ seq(line({.text = "ねえ、この布で\nドレスを作ってみない？", .file = "2_185", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .balloon = 5, .type = 11}))),
  /* 33 */ seq(line({.text = "この赤で、ドレスを……！", .afterclose = true}, kMe.on(LEFT, NORMAL2))),
  /* 34 */ seq(line({.text = "そう！でも、その前に", .file = "2_186", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 35 */ seq(line({.text = "赤を着こなせるか、\nわたしが見てあげる", .file = "2_187", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 36 */ seq(line({.text = cat<kSp2ThemeRow1, "\n", kSp2ThemeRow2>, .file = "2_188", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 11}))),
  /* 37 */ seq(fadeOut()));
}  // namespace

// The ids above carry on from the SP1 scenes, which end at 1_119 and 2_176: Hikari has 1_120 to
// 1_123 here and Rena 2_177 to 2_188, counted separately, so her 1_122 in step 15 falls between
// Rena's 2_182 and 2_183. The avatar's lines and the puff have none. A turn can run over several
// lines, with afterclose true on the last alone: 12, 13 and 14 are false, false, true, and the
// avatar's in 19 to 22 are false three times and then true. Rena's last turn, 34 to 36, ends on
// the theme, whose two rows are joined at compile time with a line break.
COORD_SCENE_MODULE(serifdata_5_2sp, kScene)
