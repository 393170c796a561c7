// Alternative opening 4, after the name entry: the stranger gives the avatar a few
// coordination tips.
#include "script/serif/opening_0_4.h"

namespace {
using namespace coord::serif;
using namespace coord::serif::opening;
using coord::STORY_COMMANDID;

// The first step is the ready-made kStreetOpening, passed without a seq of its own. The stranger
// has no emotion in step 2, given as std::nullopt, and SMILE in his later lines. Step 6 is a raw
// PLAYSERIF command so that the avatar's request can carry a Popup. The popup of step 7 must stay
// between that request and step 8, where she responds to the tips.
constexpr auto kScene = scene(
  /* 1 */ kStreetOpening,
  /* 2 */ seq(line({.text = "いい名前だね。覚えておくよ", .afterclose = true}, stranger(std::nullopt))),
  /* 3 */ seq(line({.text = "えへへ、ありがとうございます", .afterclose = false}, avatar(NORMAL2))),
  /* 4 */ seq(line({.text = "ところで、その服すてきですね。\nどうやって選んでるんですか？", .afterclose = true}, avatar(NORMAL1))),
  /* 5 */ seq(line({.text = "好きなものを、好きなように着るだけさ", .afterclose = true}, stranger(SMILE))),
  /* 6 */ seq(cmd(STORY_COMMANDID::PLAYSERIF, {.data = Data{.text = "わたしにも、コツを教えてください！", .afterclose = true},
                                              .character = avatar(NORMAL2),
                                              .subparameter = Popup{.id1 = 1}})),
  /* 7 */ seq(popup({.id1 = 5})),
  /* 8 */ seq(line({.text = "自分の『好き』で、いいんですね。\nなんだか、できそうな気がしてきました！", .afterclose = true}, avatar(NORMAL1))),
  /* 9 */ seq(line({.text = "楽しむこと。それがいちばんのコツさ", .afterclose = true}, stranger(SMILE))),
  /* 10 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_n0_4, kScene)
