// 0-3, after the battle: Zero passes the avatar, Miruru celebrates leaving the hall,
// and Zero leaves a hint that they will meet again "as I really am".
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

constexpr Chara zero(Emotion emotion) {
  return {.id = 4, .pos = RIGHT, .namepos = 2, .name = kName4Disguised.view(), .emotion = emotion,
          .type = 2};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_tutorial_003_01.png", kFillerPos), mainTitle(kTitle), title(kStage3Title),
              set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 4, .pos = RIGHT, .type = 2}, kFadeIn),
              bgm("bgm_ch_tutorial"), fadeIn()),
  /* 2 */ seq(line({.text = "……負けたわ。\n思っていた以上ね", .afterclose = true}, zero(NORMAL1))),
  /* 3 */ seq(line({.text = "やった……勝てたんだ！", .afterclose = true},
                   {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2, .balloon = 5})),
  // The avatar is on stage already: this only changes its look.
  /* 4 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = NORMAL1}), unset({.id = 4, .pos = RIGHT, .type = 2}, kFadeOut)),
  /* 5 */ seq(set({.id = 5, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 6 */ seq(line({.text = "すごいよ！これで会場は卒業だね！", .file = "5_37", .afterclose = true},
                   {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = SMILE, .balloon = 11})),
  /* 7 */ seq(unset({.id = 5}, kFadeOut)),
  /* 8 */ seq(set({.id = 4, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 9 */ seq(line({.text = "文句なしの合格よ。おめでとう", .afterclose = false}, zero(NORMAL1))),
  /* 10 */ seq(line({.text = "……ふふ、これから先も\nあなたの名前を聞きそうね", .afterclose = false}, zero(SLEEP))),
  /* 11 */ seq(line({.text = "また会いましょう。\n今度は、本当の姿でね", .afterclose = true}, zero(NORMAL1))),
  /* 12 */ seq(unset({.id = 4, .pos = RIGHT, .type = 2}, kFadeOut)),
  /* 13 */ seq(set({.id = 5, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 14 */ seq(line({.text = "今の、どういう意味だろう……？", .file = "5_38", .afterclose = true},
                    {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = NORMAL1})),
  /* 15 */ seq(unset({.id = 5}, kFadeOut)),
  /* 16 */ seq(set({.id = 4, .pos = RIGHT, .namepos = 2, .type = 2}, kFadeIn)),
  /* 17 */ seq(line({.text = "ふふ、それはひみつ。\nあなたなら、すぐにわかるわ", .afterclose = true}, zero(SMILE))),
  /* 18 */ seq(line({.text = cat<kName4Disguised, "さん……ありがとうございました！">, .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = NORMAL2})),
  /* 19 */ seq(line({.text = "お礼はまだ早いわ。\n本番は、これからよ", .afterclose = true}, zero(SMILE))),
  /* 20 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_9b, kScene)
