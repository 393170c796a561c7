// 2-5, before the battle: the student council's shadow waits in the council room. Her
// voice gives Rena away; she owns that Hikari asked her to play the part, keeps it up
// and sets the theme.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// The scene moves to a second backdrop halfway, in step 6, with kFadeIn on the new picture and no
// fade-out before it; the avatar stays on LEFT throughout. Step 7 clears Miruru and sets Rena in
// one step, unset first because both use RIGHT. Rena's entrance is written out field by field
// because it also gives a namepos of 2. Her .type of 3 is repeated on the lines she speaks, so a
// new line for her needs it as well to match the figure that came in.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage5Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3), kFadeIn), set(kMiruru.on(RIGHT), kFadeIn)),
  /* 3 */ seq(line({.text = "いつつめの七不思議は\n『生徒会の影』だったよね", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "生徒会に、だれも知らない役員がいるって", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 5 */ seq(line({.text = "（ひかり先輩なら、何か知ってるかな）", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 6 */ seq(bg("bg_chp002_001_02.png", kFadeIn)),
  /* 7 */ seq(unset(kMiruru), set({.id = kRena.id, .pos = RIGHT, .namepos = 2, .type = 3}, kFadeIn)),
  /* 8 */ seq(line({.text = "……生徒会室へようこそ", .afterclose = true},
                   kRena.as(kUnknownName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 9 */ seq(line({.text = "わっ！？　か、影がしゃべった！？", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 10 */ seq(line({.text = cat<"わたしは", kStage5RoleName, "。\n生徒会を陰から支える者よ">, .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = SMILE, .balloon = 3, .type = 3}))),
  /* 11 */ seq(line({.text = "（この声……どこかで聞いたような）", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 8}))),
  /* 12 */ seq(line({.text = "生徒会に、影の副会長……？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "生徒会のひみつを守るのが、わたしの役目", .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .balloon = 5, .type = 3}))),
  /* 14 */ seq(line({.text = "（声まで低くしてる……）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "あなたが来ることは、\nとうに知っていたわ", .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 16 */ seq(line({.text = "はい。七不思議の、かけらのことで……\u3000", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 17 */ seq(line({.text = "かけらなら、ここにあるわ", .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 18 */ seq(line({.text = "あの……その声、レナちゃんでしょ？", .afterclose = false}, kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 19 */ seq(line({.text = "（……目が、ちょっと笑ってる）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 20 */ seq(line({.text = "ねえ、どうして影の役なんか？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 21 */ seq(line({.text = "……ひかりに頼まれて、\n今日だけ影の役なの", .afterclose = false},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 22 */ seq(line({.text = "ふふっ。影の副会長にも、\n事情があるのよ", .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 23 */ seq(line({.text = "ひ、ひかり先輩に頼まれて！？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 24 */ seq(line({.text = "先輩、何を考えてるんだろう……", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 25 */ seq(line({.text = "あっ、でも今は\nレナちゃんじゃ、ないんだよね……", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 26 */ seq(line({.text = "……こほん。今の話は、聞かなかったことに", .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = SLEEP, .type = 3}))),
  /* 27 */ seq(line({.text = "――キーンコーンカーンコーン", .afterclose = true}, kExtra)),
  /* 28 */ seq(line({.text = "下校の時間ね。\n手短にすませましょう", .afterclose = false},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 29 */ seq(line({.text = "生徒会の一員たるもの、\n装いも凛としていなくては", .afterclose = false},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 30 */ seq(line({.text = "影の目は、\nごまかせないの", .afterclose = false},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = NORMAL1, .type = 3}))),
  /* 31 */ seq(line({.text = cat<tagged<kStage5Colour, kStage5Phrase>, "で来なさい">, .afterclose = true},
                    kRena.as(kStage5RoleName, RIGHT, {.emotion = SMILE, .type = 3}))),
  /* 32 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_5, kScene)
