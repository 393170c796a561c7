// The other opening, in the street: a passer-by calls after the avatar, Akira brings back
// the dropped puzzle piece and, with no contest, asks the avatar's name.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::opening;

// Akira has not given his name yet, so all his lines go through as(kUnknownName, ...); a line
// using his own name would give it away too early. The passer-by of step 3 carries the same
// unknown name but the id of kExtra, so the id alone tells the two apart, and step 11 relies on
// them being different people. Akira is set in step 5, after the avatar has reacted to the call
// and before his first line. Steps 15 and 17 are written as raw PLAYSERIF commands because they
// need a Popup as subparameter next to the text and the speaker.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kMainTitle), title(kTitleStreet),
              set(kMe.on(LEFT), kFadeIn), bgm("bgm_start"), fadeIn()),
  /* 2 */ seq(line({.text = "フェスの会場は、たしか\nこの先の広場……", .afterclose = false},
                   kMe.as(kAvatarName, LEFT, NORMAL1))),
  // A passer-by, heard and not seen.
  /* 3 */ seq(line({.text = "おーい、そこの人！落とし物ですよー！", .afterclose = true},
                   {.id = kExtra.id, .namepos = 2, .name = kUnknownName})),
  /* 4 */ seq(line({.text = "えっ、わたし？", .afterclose = false},
                   kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 5 */ seq(set(kAkira.on(RIGHT))),
  /* 6 */ seq(line({.text = "……！", .afterclose = true},
                   kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 7 */ seq(line({.text = "あの……それ、わたしの\nかけらかも……", .afterclose = true},
                   kMe.as(kAvatarName, LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 8 */ seq(line({.text = "そこの角に落ちてたぞ。キミのか？", .afterclose = true},
                   kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 9 */ seq(line({.text = "はい、今朝もらったばかりで……", .afterclose = false},
                   kMe.as(kAvatarName, LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 10 */ seq(line({.text = "拾ってくれて、\nありがとうございます", .afterclose = true},
                    kMe.as(kAvatarName, LEFT, NORMAL3))),
  /* 11 */ seq(line({.text = "礼なら、落ちたのを見てた\nさっきの人にも言いなよ", .afterclose = true},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 12 */ seq(line({.text = "そっか、あの声の人が……！", .afterclose = false},
                    kMe.as(kAvatarName, LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 13 */ seq(line({.text = "落としたことに、ぜんぜん\n気づかなかった……", .afterclose = false},
                    kMe.as(kAvatarName, LEFT, NORMAL3))),
  /* 14 */ seq(line({.text = "今度は、ちゃんと持っておきます", .afterclose = true},
                    kMe.as(kAvatarName, LEFT, NORMAL1))),
  // Akira's two lines that open and close the puzzle-piece popup carry it themselves.
  /* 15 */ seq(cmd(coord::STORY_COMMANDID::PLAYSERIF,
                   {.data = Data{.text = "ほら、返すよ。もう落とすなよ", .afterclose = false},
                    .character = kAkira.as(kUnknownName, RIGHT, NORMAL1),
                    .subparameter = Popup{.id1 = 3, .text1 = "open"}})),
  /* 16 */ seq(line({.text = "不思議な光り方をするかけらだな", .afterclose = false},
                    kAkira.as(kUnknownName, RIGHT, NORMAL1))),
  /* 17 */ seq(cmd(coord::STORY_COMMANDID::PLAYSERIF,
                   {.data = Data{.text = "あ、そうだ。……名前、聞いてもいいかな？", .afterclose = true},
                    .character = kAkira.as(kUnknownName, RIGHT, SMILE),
                    .subparameter = Popup{.id1 = 3, .text1 = "close"}})),
  /* 18 */ seq(popup({.emotion = NORMAL1}, {.id1 = 1})),
  /* 19 */ seq(fadeOut()));
}  // namespace

// The popup opened in step 15 stays up through step 16 and is closed in step 17, so both ends must
// keep id1 = 3. A step 17 rewritten as a plain line would drop the "close" and leave the "open"
// without its partner. His question about the name also comes there, just ahead of the separate
// popup of step 18.
COORD_SCENE_MODULE(serifdata_n0_3, kScene)
