// 2-4, after the battle: the costume maker resolves to tell her club, with a sleepy Miruru
// standing in for a moment; the next day's play is a success and she is moved to tears.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;
using coord::STORY_COMMANDID;

// Miruru stands in for the avatar on LEFT: step 6 clears kMe before step 7 sets her there, and
// steps 11 and 12 undo it, while Mari stays on RIGHT and speaks to whoever is opposite. In steps
// 25 and 26 Miruru comes back on RIGHT instead, in Mari's place. The ${username} mark in step 8 is
// kept as it stands in the constant text, unlike kName5 in step 17, which cat joins in at compile
// time.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage4Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn), set(kMari.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "……拍手が聞こえそうだった。\nあなたのコーデ、舞台映えしてた", .afterclose = false}, kMari.at(RIGHT, {.balloon = 5}))),
  /* 4 */ seq(line({.text = "この飾りは、ほどいてあげる。\nドレスはもう、このままで輝けるわ", .afterclose = true},
                   kMari.at(RIGHT))),
  /* 5 */ seq(line({.text = "わあ……この飾り、星みたい！", .afterclose = true}, kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 2}))),
  /* 6 */ seq(unset(kMe)),
  /* 7 */ seq(set(kMiruru.on(LEFT), kFadeIn)),
  /* 8 */ seq(line({.text = "${username}……わたし、\nもう眠くて限界だよぉ", .afterclose = true},
                   kMiruru.at(LEFT, {.emotion = SLEEP, .balloon = 5}))),
  /* 9 */ seq(line({.text = "ふふ……あなたたち、\nいいコンビね", .afterclose = false}, kMari.at(RIGHT))),
  /* 10 */ seq(line({.text = "わたしね、演劇部のみんなに\n正直に話してみるわ", .afterclose = true}, kMari.at(RIGHT))),
  /* 11 */ seq(unset(kMiruru)),
  /* 12 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 13 */ seq(line({.text = "本当ですか！？", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 10}))),
  /* 14 */ seq(line({.text = "ええ。衣装係が、ひとりで\n抱えこむことじゃなかった", .afterclose = false}, kMari.at(RIGHT, {.balloon = 11}))),
  /* 15 */ seq(line({.text = "あなたに見つからなかったら、\nきっと気づかなかったわ", .afterclose = false}, kMari.at(RIGHT))),
  /* 16 */ seq(line({.text = "……ありがとう。明日の舞台、見に来てね", .afterclose = true}, kMari.at(RIGHT, {.balloon = 8}))),
  /* 17 */ seq(line({.text = cat<"はい！", kName5, "といっしょに\n見に行きます！">, .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 18 */ seq(unset(kMari), unset(kMe)),
  /* 19 */ seq(cmd(STORY_COMMANDID::VIEWANIMATION, {.animation = Anim{.type = FADEOUT, .time = 1}})),
  /* 20 */ seq(fadeIn()),
  /* 21 */ seq(set(kMe.on(LEFT)), set(kMari.on(RIGHT))),
  /* 22 */ seq(line({.text = "（すごい拍手……！舞台、大成功だったんだ）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 23 */ seq(line({.text = "マリ先輩、ドレスすごくきれいでした！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 5}))),
  /* 24 */ seq(line({.text = "……あれ？マリ先輩、泣いてます？", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 25 */ seq(unset(kMari)),
  /* 26 */ seq(set(kMiruru.on(RIGHT))),
  /* 27 */ seq(line({.text = "うれし泣きってやつだね、きっと", .afterclose = true},
                    kMiruru.at(RIGHT, {.emotion = SHY1, .balloon = 5}))),
  /* 28 */ seq(fadeOut()));
}  // namespace

// The jump to the next day is steps 18 to 21: both characters are cleared, the picture fades, and
// the pair is set again without kFadeIn. Step 19 writes the fade as a raw VIEWANIMATION command
// with FADEOUT and a time of 1 in place of the fadeOut() helper, which is what the extra
// using-declaration for STORY_COMMANDID is for.
COORD_SCENE_MODULE(serifdata_2_4b, kScene)
