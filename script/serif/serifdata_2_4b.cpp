// 2-4, after the battle: the costume maker resolves to tell her club, with a sleepy Miruru
// standing in for a moment; the next day's play is a success and she is moved to tears.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;
using coord::STORY_COMMANDID;

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara maker(std::optional<int> balloon = std::nullopt) {
  return {.id = 17, .pos = RIGHT, .namepos = 2, .name = kName17, .balloon = balloon};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage4Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 17, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "……拍手が聞こえそうだった。\nあなたのコーデ、舞台映えしてた", .afterclose = false}, maker(5))),
  /* 4 */ seq(line({.text = "この飾りは、ほどいてあげる。\nドレスはもう、このままで輝けるわ", .afterclose = true},
                   maker())),
  /* 5 */ seq(line({.text = "わあ……この飾り、星みたい！", .afterclose = true}, avatar(NORMAL2, 2))),
  /* 6 */ seq(unset({.id = kAvatar})),
  /* 7 */ seq(set({.id = 5, .pos = LEFT}, kFadeIn)),
  /* 8 */ seq(line({.text = "${username}……わたし、\nもう眠くて限界だよぉ", .afterclose = true},
                   {.id = 5, .pos = LEFT, .namepos = 1, .name = kName5, .emotion = SLEEP, .balloon = 5})),
  /* 9 */ seq(line({.text = "ふふ……あなたたち、\nいいコンビね", .afterclose = false}, maker())),
  /* 10 */ seq(line({.text = "わたしも、演劇部のみんなに\n正直に話してみるわ", .afterclose = true}, maker())),
  /* 11 */ seq(unset({.id = 5})),
  /* 12 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 13 */ seq(line({.text = "本当ですか！？", .afterclose = true}, avatar(SURPRISE, 10))),
  /* 14 */ seq(line({.text = "ええ。衣装係が、ひとりで\n抱えこむことじゃなかった", .afterclose = false}, maker(11))),
  /* 15 */ seq(line({.text = "あなたに見つからなかったら、\nきっと気づかなかったわ", .afterclose = false}, maker())),
  /* 16 */ seq(line({.text = "……ありがとう。明日の舞台、見に来てね", .afterclose = true}, maker(8))),
  /* 17 */ seq(line({.text = cat<"はい！", kName5, "といっしょに\n見に行きます！">, .afterclose = true},
                    avatar(NORMAL3, 3))),
  /* 18 */ seq(unset({.id = 17}), unset({.id = kAvatar})),
  /* 19 */ seq(cmd(STORY_COMMANDID::VIEWANIMATION, {.animation = Anim{.type = FADEOUT, .time = 1}})),
  /* 20 */ seq(fadeIn()),
  /* 21 */ seq(set({.id = kAvatar, .pos = LEFT}), set({.id = 17, .pos = RIGHT})),
  /* 22 */ seq(line({.text = "（すごい拍手……！舞台、大成功だったんだ）", .afterclose = false}, avatar(NORMAL3))),
  /* 23 */ seq(line({.text = "マリ先輩、ドレスすごくきれいでした！", .afterclose = true}, avatar(NORMAL2, 5))),
  /* 24 */ seq(line({.text = "……あれ？マリ先輩、泣いてます？", .afterclose = true}, avatar(NORMAL2))),
  /* 25 */ seq(unset({.id = 17})),
  /* 26 */ seq(set({.id = 5, .pos = RIGHT})),
  /* 27 */ seq(line({.text = "うれし泣きってやつだね、きっと", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SHY1, .balloon = 5})),
  /* 28 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_4b, kScene)
