// 5-10, before the battle: the avatar reaches the room of the door alone and finds
// Rena, dressed as its keeper, with Hikari beside her; Rena has to stand against her
// friend.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter5.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter5;

// Rena stays on the right from step 6 to the end, with type 10 throughout, so the avatar and
// Hikari share the left: the avatar in 2 to 5, Hikari in 6 to 9, the avatar in 10 to 19, Hikari in
// 20 to 24, the avatar from 25. A swap is an unset with the set in the step after it; the other
// way round, both would be asked to stand on the left. Step 24 writes its unset as a raw cmd so
// that it can carry afterclose true, which the short unset calls here do not pass. kFadeIn goes
// with first entrances, in 2 and 6, and the swaps do without it.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png", kFillerType), bgm("bgm_secret"), fadeIn(), mainTitle(kTitle),
              title(kStage10Title)),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn)),
  /* 3 */ seq(line({.text = cat<kName37, "さんの言ってた扉、\nこの辺りのはず……">, .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（あの声、ミルルだったのかな……\nはぐれたまま、会えてない）", .afterclose = true},
                   kMe.at(LEFT, TROUBLE))),
  /* 5 */ seq(unset(kMe.on(LEFT))),
  /* 6 */ seq(set(kRena.on(RIGHT, {.type = 10}), kFadeIn), set(kHikari.on(LEFT), kFadeIn)),
  /* 7 */ seq(line({.text = "ひかり、あの子は本当に\nここまで来ると思う？", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 8 */ seq(line({.text = "来るわ。あの子なら、必ずね", .afterclose = true},
                   kHikari.at(LEFT, NORMAL1))),
  /* 9 */ seq(unset(kHikari)),
  /* 10 */ seq(set(kMe.on(LEFT))),
  /* 11 */ seq(line({.text = "レナちゃん！？\nここで何してるの……", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 12 */ seq(line({.text = "……。", .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 13 */ seq(line({.text = "（レナちゃんの服、\n宝石みたいな青……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(line({.text = cat<"（まさか、", kName37, "さんの\n言っていた子って……）">, .afterclose = false},
                    kMe.at(LEFT, TROUBLE))),
  /* 15 */ seq(line({.text = "レナちゃん、扉のこと\n何か知ってるの？", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 16 */ seq(line({.text = "……ごめんね。ずっと黙ってて", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SAD, .balloon = 6, .type = 10}))),
  /* 17 */ seq(line({.text = "どういうこと？", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 18 */ seq(line({.text = "わたし、この扉の番人に\n選ばれちゃったんだ", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SAD, .type = 10}))),
  /* 19 */ seq(unset(kMe.on(LEFT))),
  /* 20 */ seq(set(kHikari.on(LEFT))),
  /* 21 */ seq(line({.text = "番人だなんて、レナには\n似合わない役目よね", .afterclose = true},
                    kHikari.at(LEFT, CONTEMPT))),
  /* 22 */ seq(line({.text = "ひかりは黙ってて！", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = BADMOOD, .balloon = 8, .type = 10}))),
  /* 23 */ seq(line({.text = "……。", .afterclose = true},
                    kHikari.at(LEFT, NORMAL1))),
  /* 24 */ seq(cmd(coord::STORY_COMMANDID::CHARACTER_UNSET,
                   {.data = Data{.afterclose = true}, .character = kHikari.on(LEFT)})),
  /* 25 */ seq(set(kMe.on(LEFT))),
  /* 26 */ seq(line({.text = "レナちゃん、わたしは\n扉を開けたい。だから……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 27 */ seq(line({.text = "わかってる。だからこそ、\nこの役目を引き受けたんだ", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 28 */ seq(line({.text = "番人として、友だちとして、\n全力で相手をする", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 29 */ seq(line({.text = cat<kStage10ThemeRow1, "\n", kStage10ThemeRow2>, .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 10}))),
  /* 30 */ seq(fadeOut()));
}  // namespace

// Steps 11 to 15 above are a single turn of the avatar: afterclose is false in 11 to 14 and true
// in 15, where Rena answers. Her own turn in 27 to 29 works the same way and ends on the theme.
// That line joins its two rows with a line break through cat, which takes the pieces as template
// arguments, so both rows have to be compile-time constants, as does kName37 in steps 3 and 14.
COORD_SCENE_MODULE(serifdata_5_10, kScene)
