// Special route 3, after the battle: Hikari keeps her word, blushing; Rena and Akira
// tease her, and the search of the old building can begin.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter1;

// Keeps the avatar at LEFT for the whole scene and rotates partners through RIGHT: Rena, Akira and
// Hikari, twice in that order, then Rena once more to close. Each change is an unset() step
// followed by a set() step with no fade argument, so one partner is gone before the next is
// placed. RIGHT is left empty from step 26 to step 29, because the avatar's two lines there are
// about Hikari and are meant for when she has left. The type value stays with the character
// throughout: 2 for Rena and Hikari, 4 for Akira.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_003_02.png", kFillerType, kFadeIn), mainTitle(kTitle), title(kSp3Title),
              bgm("bgm_school"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT, SURPRISE), kFadeIn), set(kRena.on(RIGHT, {.type = 2}), kFadeIn)),
  /* 3 */ seq(line({.text = "か、勝っちゃった……！", .afterclose = true},
                   kMe.at(LEFT, SURPRISE))),
  /* 4 */ seq(line({.text = "すごいすごい！これで探検できるね！", .file = "2_69", .afterclose = true},
                   kRena.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 5 */ seq(unset(kRena.on(RIGHT, {.type = 2}))),
  /* 6 */ seq(set(kAkira.on(RIGHT, {.type = 4}))),
  /* 7 */ seq(line({.text = "さすがだね。見こんだとおりだ", .file = "4_45", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 8 */ seq(line({.text = "そ、そんな……たまたまだよ！", .afterclose = true},
                   kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 3}))),
  /* 9 */ seq(line({.text = "たまたまで、ひかりには勝てないさ", .file = "4_46", .afterclose = true},
                   kAkira.at(RIGHT, {.emotion = SMILE, .balloon = 5, .type = 4}))),
  /* 10 */ seq(unset(kAkira.on(RIGHT, {.type = 4}))),
  /* 11 */ seq(set(kHikari.on(RIGHT, {.type = 2}))),
  /* 12 */ seq(line({.text = "……。", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = SHY2, .type = 2}))),
  /* 13 */ seq(line({.text = "あの、ひかり先輩……？", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL1, .balloon = 10}))),
  /* 14 */ seq(line({.text = "（怒ってる……のかな？\nそれとも……）", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 15 */ seq(line({.text = "（ちょっと、照れてる？）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 16 */ seq(unset(kHikari.on(RIGHT, {.type = 2}))),
  /* 17 */ seq(set(kRena.on(RIGHT, {.type = 2}))),
  /* 18 */ seq(line({.text = "ひかり、顔が真っ赤だよ！\nコーデとおそろいだね！", .file = "2_70", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 19 */ seq(unset(kRena.on(RIGHT, {.type = 2}))),
  /* 20 */ seq(set(kAkira.on(RIGHT, {.type = 4}))),
  /* 21 */ seq(line({.text = "ひかりのあんな顔、\n久しぶりに見たなあ", .file = "4_47", .afterclose = true},
                    kAkira.at(RIGHT, {.emotion = SMILE, .type = 4}))),
  /* 22 */ seq(unset(kAkira.on(RIGHT, {.type = 4}))),
  /* 23 */ seq(set(kHikari.on(RIGHT, {.type = 2}))),
  /* 24 */ seq(line({.text = "う、うるさいわね！約束は守るわよ！", .file = "1_47", .afterclose = true},
                    kHikari.at(RIGHT, {.emotion = ANGRY, .type = 2}))),
  /* 25 */ seq(line({.text = "ほ、本当ですか！？", .afterclose = true},
                    kMe.at(LEFT, SURPRISE))),
  /* 26 */ seq(unset(kHikari.on(RIGHT, {.type = 2}))),
  /* 27 */ seq(line({.text = "先輩の顔、まだ赤かったな……", .afterclose = false},
                    kMe.at(LEFT, NORMAL3))),
  /* 28 */ seq(line({.text = "（ひかり先輩って、意外とかわいいかも）", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 29 */ seq(set(kRena.on(RIGHT, {.type = 2}))),
  /* 30 */ seq(line({.text = "よーし！それじゃあ\n旧校舎の探検、出発だね！", .file = "2_71", .afterclose = false},
                    kRena.at(RIGHT, {.emotion = SMILE, .type = 2}))),
  /* 31 */ seq(line({.text = "伝説の衣装、まだ\n残ってるといいなあ", .file = "2_72", .afterclose = true},
                    kRena.at(RIGHT, {.emotion = NORMAL1, .type = 2}))),
  /* 32 */ seq(line({.text = "うん、楽しみだね！", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 33 */ seq(fadeOut()));
}  // namespace

// A new cue for a partner has to repeat the type in on() as well as in at(): Akira is set with
// type 4 in step 6, speaks with it in steps 7 and 9, and is removed with it in step 10. The file
// keys rise in scene order for each speaker, 2_69 to 2_72 for Rena and 4_45 to 4_47 for Akira,
// while Hikari's silent line in step 12 and the avatar's lines carry none. Text in round brackets
// is the avatar's thought, as in steps 14 and 15.
COORD_SCENE_MODULE(serifdata_1_3bsp, kScene)
