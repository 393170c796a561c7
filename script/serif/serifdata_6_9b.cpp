// 6-9, after the battle: the mist clears and the phantom fades back into the dream
// she came from, leaving the avatar a word for her sister.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The phantom has no unset: she is on stage from step 2 and goes only with the closing fadeOut, so
// her farewell in step 17 can still be answered in step 18. The order of the message matters. In
// step 11 she speaks only of "あの子", in step 13 the avatar works out that the sister is meant, and
// step 14 then gives the words to pass on; without step 13 nobody would say whom they are for.
// Step 16 likewise picks up step 6, where the avatar mentions that Noir has been looking for her.
// Her entry and lines all carry .type = 999.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_001_02.png", kFillerType),
              fadeIn(),
              bgm("bgm_ch_6"),
              mainTitle(kTitle),
              title(kStage9Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMirageDouble.on(RIGHT, {.type = 999}))),
  /* 3 */ seq(line({.text = "……霧が、晴れていく", .afterclose = true},
                   kMirageDouble.at(RIGHT, {.emotion = SLEEP, .type = 999}))),
  /* 4 */ seq(line({.text = "ミラージュさん……", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "あなた、消えちゃうんですか？", .afterclose = false},
                   kMe.at(LEFT, TROUBLE))),
  /* 6 */ seq(line({.text = "ノワールさんも、あなたを探してたのに", .afterclose = false},
                   kMe.at(LEFT, TROUBLE))),
  /* 7 */ seq(line({.text = "お姉ちゃんの夢のこと、まだ何も……", .afterclose = false},
                   kMe.at(LEFT, SERIOUS))),
  /* 8 */ seq(line({.text = "（何か、できることは\nないのかな）", .afterclose = true},
                   kMe.at(LEFT, NORMAL2))),
  /* 9 */ seq(line({.text = "心配しないで。幻は、夢に帰るだけ", .afterclose = true},
                   kMirageDouble.at(RIGHT, {.emotion = SMILE, .type = 999}))),
  /* 10 */ seq(line({.text = "夢に帰る……もう、会えないんですか？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 11 */ seq(line({.text = "あの子に会ったら、伝えてほしいの", .afterclose = true},
                    kMirageDouble.at(RIGHT, {.emotion = NORMAL1, .type = 999}))),
  /* 12 */ seq(line({.text = "はい、なんでも言ってください", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 13 */ seq(line({.text = "……お姉ちゃんに、ですね", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 14 */ seq(line({.text = "もう一度、はばたいていいのよって", .afterclose = true},
                    kMirageDouble.at(RIGHT, {.emotion = SMILE, .balloon = 6, .type = 999}))),
  /* 15 */ seq(line({.text = "……わかりました。約束します", .afterclose = true},
                    kMe.at(LEFT, SMILE))),
  /* 16 */ seq(line({.text = "ノワールには、わたしから\n夢の中で伝えておくわ", .afterclose = false},
                    kMirageDouble.at(RIGHT, {.emotion = NORMAL1, .type = 999}))),
  /* 17 */ seq(line({.text = "またいつか、やさしい旅人さん", .afterclose = true},
                    kMirageDouble.at(RIGHT, {.emotion = NORMAL1, .type = 999}))),
  /* 18 */ seq(line({.text = "またいつか、ミラージュさん", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 19 */ seq(fadeOut()));
}  // namespace

// In the scene passed on here steps 4 to 8 are one long turn of the avatar, so .afterclose stays
// false for four lines and turns true only on the thought in step 8, before the phantom replies.
COORD_SCENE_MODULE(serifdata_6_9b, kScene)
