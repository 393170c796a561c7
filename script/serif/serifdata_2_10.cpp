// 2-10, before the battle: the pieces lead the avatar to the secret door, where Hikari
// stands guard for the student council; the avatar challenges her, and she accepts.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Leads from a monologue into a confrontation. The avatar has the stage alone in steps 3 to 5,
// where afterclose stays false until the last thought, and only then does step 6 fade Hikari in on
// the right. Steps 10 to 14 form one long turn in the same way: four lines false, then true at 14,
// so the spoken challenge in 15 opens a fresh turn. Lines in full-width brackets are thoughts; the
// brackets belong to the text, so they must be typed in pairs.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png"), mainTitle(kTitle), title(kStage10Title), bgm("bgm_secret"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, NORMAL3))),
  /* 3 */ seq(line({.text = "ここが、ひみつの扉……", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（集めたかけらが、\n扉に呼ばれてるみたい）", .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "（この向こうに、\nいったい何があるんだろう）", .afterclose = true},
                   kMe.at(LEFT, NORMAL3))),
  /* 6 */ seq(set({.id = kHikari.id, .pos = RIGHT, .name = kHikari.name, .type = 1}, kFadeIn)),
  /* 7 */ seq(line({.text = "やっぱり来たのね", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 1}))),
  /* 8 */ seq(line({.text = "ひかり先輩！？\nどうしてここに……", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 9 */ seq(line({.text = "この扉を守るのも、生徒会の役目よ", .afterclose = true},
                   kHikari.at(RIGHT, {.emotion = NORMAL1, .type = 1}))),
  /* 10 */ seq(line({.text = "生徒会に、そんな役目が……？", .afterclose = false}, kMe.at(LEFT, NORMAL1))),
  /* 11 */ seq(line({.text = "（先輩は、扉のことを\nずっと前から知ってたんだ）", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 8}))),
  /* 12 */ seq(line({.text = cat<"（", kStage5RoleName, "も、", kStage6RoleName, "も、\n先輩がわたしを試してたんだ）">, .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 13 */ seq(line({.text = "（だったら、わたしは……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 14 */ seq(line({.text = "（まっすぐ、先輩に\nぶつかるしかない）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "わ、わたし……お願いがあります！\n先輩と、勝負させてください！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 16 */ seq(line({.text = "あなたが、わたしに挑むの？", .afterclose = true},
                    kHikari.at(RIGHT, CONTEMPT))),
  /* 17 */ seq(line({.text = "（えっ……先輩の目つきが変わった！）", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 18 */ seq(line({.text = "……いいわ。その目に免じて、受けてあげる", .afterclose = true},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 19 */ seq(line({.text = "い、いいんですか！？", .afterclose = false},
                    kMe.at(LEFT, SURPRISE))),
  /* 20 */ seq(line({.text = "（よし……！）", .afterclose = false},
                    kMe.at(LEFT, NORMAL1))),
  /* 21 */ seq(line({.text = "勝ったら、この扉を開けさせてください", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 22 */ seq(line({.text = "ただし、負けたら集めたかけらは\nすべて生徒会が預かるわ", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = NORMAL1, .balloon = 3}))),
  /* 23 */ seq(line({.text = "はい。七不思議を越えてきましたから", .afterclose = true},
                    kMe.at(LEFT, SERIOUS))),
  /* 24 */ seq(line({.text = "扉に見せる装いは、わたしが選ぶわ", .afterclose = false},
                    kHikari.at(RIGHT, NORMAL1))),
  /* 25 */ seq(line({.text = cat<tagged<kStage10Colour, kStage10Phrase>, "で勝負よ！">, .afterclose = true},
                    kHikari.at(RIGHT, SERIOUS))),
  /* 26 */ seq(fadeOut()));
}  // namespace

// Two lines of the scene passed on here are assembled from shared constants. Step 12 puts
// kStage5RoleName and kStage6RoleName inside one thought, so its opening bracket sits in the first
// piece and the closing one in the last; cutting either piece leaves a bracket unpaired. Step 25
// lets tagged combine kStage10Colour and kStage10Phrase and appends the rest of the sentence, so a
// new theme is a change to the constants, not to the line.
COORD_SCENE_MODULE(serifdata_2_10, kScene)
