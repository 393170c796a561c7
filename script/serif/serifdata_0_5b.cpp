// Opening 5, second half: the avatar opens its eyes to Miruru's charm, hears what
// battles bring, and agrees to follow her to the first hall.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

// Runs a two-person talk in which both figures are set in step 1 and stay until the fade, so no
// step has to swap anyone. The turn passes through afterclose: Miruru's steps 2 to 4 leave the
// balloon open, step 5 closes it, and the avatar answers in step 6. A line added at the end of a
// run should take over that closing true.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set(kMiruru.on(RIGHT), kFadeIn), set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "はい、開けていいよ！\nおまじない、かけておいたからね", .file = "5_17", .afterclose = false},
                   kMiruru.at(RIGHT, WINK))),
  /* 3 */ seq(line({.text = "これで、あなたもコーデバトラーだよ", .file = "5_18", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "このおまじないで、着替えは一瞬！\nどの会場でも、すぐにコーデが組めるよ", .file = "5_19", .afterclose = false},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "胸がドキドキしてきたら、\n深呼吸してみてね！", .file = "5_20", .afterclose = true},
                   kMiruru.at(RIGHT, SMILE))),
  /* 6 */ seq(line({.text = "一瞬で着替えられるんだ……", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 7 */ seq(line({.text = "なんだか、わくわくしてきた", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 8 */ seq(line({.text = "その意気だよ！", .file = "5_21", .afterclose = false}, kMiruru.at(RIGHT, NORMAL1))),
  /* 9 */ seq(line({.text = "最初の会場は、すぐ近くにあるの", .file = "5_22", .afterclose = false}, kMiruru.at(RIGHT, SMILE))),
  /* 10 */ seq(line({.text = "わたしについてきて！\n近道を案内してあげる", .file = "5_23", .afterclose = true}, kMiruru.at(RIGHT, SMILE))),
  /* 11 */ seq(line({.text = "わかった、行ってみる", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 12 */ seq(line({.text = "迷子にならないでね！", .file = "5_24", .afterclose = true}, kMiruru.at(RIGHT, NORMAL1))),
  /* 13 */ seq(fadeOut("bg_regular_002_01.png")));
}  // namespace

// The scene sets its background, music and both figures itself, although the first half used the
// same ones and ended in a fade. It can therefore start from an empty stage, without relying on
// what the first half left.
COORD_SCENE_MODULE(serifdata_0_5b, kScene)
