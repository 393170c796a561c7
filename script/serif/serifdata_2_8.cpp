// 2-8, before the battle: the piece's glow leads the avatar and Miruru to the courtyard,
// where the garden club's Yui keeps it as the token of an old promise and asks for a
// battle before she will part with it.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

// Walks the avatar through the courtyard search, the talk with Yui and the agreement to battle.
// The avatar holds the left side throughout, while the right side is shared in turn: Miruru in
// steps 2 to 7, Yui from 8 to 26, Miruru again from 27 to 33, then Yui to the end. Each change
// takes the old figure off with unset before the next is set, so the two never share the side. The
// dialogue relies on these exits: Miruru goes off to search elsewhere, misses the talk with Yui,
// and has to be told of the battle in step 29.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_002_01.png"), mainTitle(kTitle), title(kStage8Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set(kMe.on(LEFT)), set(kMiruru.on(RIGHT))),
  /* 3 */ seq(line({.text = "ここが中庭だよ。お花がいっぱい！", .afterclose = true},
                   kMiruru.at(RIGHT, NORMAL1))),
  /* 4 */ seq(line({.text = "わあ、きれい……！\nかけらの光も強くなってる", .afterclose = true},
                   kMe.at(LEFT, {.emotion = NORMAL2, .balloon = 6}))),
  /* 5 */ seq(line({.text = "この近くにかけらがあるはず！\n手分けして探そう！", .afterclose = true},
                   kMiruru.at(RIGHT, {.emotion = NORMAL1, .balloon = 9}))),
  /* 6 */ seq(line({.text = "うん、わたしはこっちを探すね", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 7 */ seq(unset(kMiruru.on(RIGHT))),
  /* 8 */ seq(set(kYui.at(RIGHT), kFadeIn)),
  /* 9 */ seq(line({.text = "あら？この花壇に人なんて、めずらしいわね", .afterclose = true},
                   kYui.at(RIGHT, {.balloon = 10}))),
  /* 10 */ seq(line({.text = "あっ、ごめんなさい！勝手に入って", .afterclose = true},
                    kMe.at(LEFT, NORMAL1))),
  /* 11 */ seq(line({.text = "いいのよ。わたしは園芸部の\n花村ユイ。よろしくね", .afterclose = true},
                    kYui.at(RIGHT, {.balloon = 7}))),
  /* 12 */ seq(line({.text = "よろしくお願いします！", .afterclose = true},
                    kMe.at(LEFT, NORMAL2))),
  /* 13 */ seq(line({.text = "ふふ、元気ね。この花壇は\nわたしの自慢なの", .afterclose = true},
                    kYui.at(RIGHT, {.balloon = 6}))),
  /* 14 */ seq(line({.text = "光るかけら、見ませんでしたか？", .afterclose = true},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 15 */ seq(line({.text = "光るかけら……？\nもしかして、これのこと？", .afterclose = false},
                    kYui.at(RIGHT))),
  /* 16 */ seq(line({.text = "花壇の土の中から出てきたの。\nきらきらしてきれいでしょう", .afterclose = false},
                    kYui.at(RIGHT, {.balloon = 1}))),
  /* 17 */ seq(line({.text = "でも、これは渡せないわ。\n約束の花壇が、くれたものだから", .afterclose = true},
                    kYui.at(RIGHT))),
  /* 18 */ seq(line({.text = "この花壇で、何を約束したんですか？", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 19 */ seq(line({.text = "昔ね、友だちと約束したの。\n花が咲いたらピクニックしようって", .afterclose = false},
                    kYui.at(RIGHT))),
  /* 20 */ seq(line({.text = "その子は遠くへ引っ越して、\nそれきり会えていないけれど", .afterclose = true},
                    kYui.at(RIGHT, {.balloon = 10}))),
  /* 21 */ seq(line({.text = "大切な思い出なんですね……\nでも、このかけらが必要なんです", .afterclose = true},
                    kMe.at(LEFT, TROUBLE))),
  /* 22 */ seq(line({.text = "あなたも、何か大切な\nもののために探しているのね", .afterclose = false},
                    kYui.at(RIGHT))),
  /* 23 */ seq(line({.text = "だったら、コーデバトルで\n決めましょうか", .afterclose = false},
                    kYui.at(RIGHT, {.balloon = 6}))),
  /* 24 */ seq(line({.text = "あなたの想いがこもったコーデ、\nわたしに見せてほしいの", .afterclose = true},
                    kYui.at(RIGHT))),
  /* 25 */ seq(line({.text = "……わかりました。やります！", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 26 */ seq(unset(kYui.on(RIGHT))),
  /* 27 */ seq(set(kMiruru.on(RIGHT), kFadeIn)),
  /* 28 */ seq(line({.text = "ただいま！かけら、見つかった？", .afterclose = true},
                    kMiruru.at(RIGHT, NORMAL1))),
  /* 29 */ seq(line({.text = "うん。でも持ち主がいて、\nバトルで決めることになったの", .afterclose = false},
                    kMe.at(LEFT, {.emotion = NORMAL3, .balloon = 3}))),
  /* 30 */ seq(line({.text = "勝っても、なんだか申し訳ないな……", .afterclose = true},
                    kMe.at(LEFT, NORMAL3))),
  /* 31 */ seq(line({.text = "そっか……じゃあ、心を込めて\nコーデしなくちゃね！", .afterclose = true},
                    kMiruru.at(RIGHT, SMILE))),
  /* 32 */ seq(line({.text = "うん、がんばるよ", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 33 */ seq(unset(kMiruru.on(RIGHT))),
  /* 34 */ seq(set(kYui.on(RIGHT), kFadeIn)),
  /* 35 */ seq(line({.text = "準備はできたみたいね。\n花たちにも、見ていてもらうわ", .afterclose = false},
                    kYui.at(RIGHT))),
  /* 36 */ seq(line({.text = cat<"約束の日に着たかった服よ。\n", tagged<kStage8Colour, kStage8Phrase>, "で勝負しましょ！">,
                     .afterclose = true},
                    kYui.at(RIGHT))),
  /* 37 */ seq(fadeOut()));
}  // namespace

// Step 36 sets the battle's theme inside Yui's last line: cat joins her opening words, the tagged
// pair kStage8Colour and kStage8Phrase, and her closing words into one text. The pieces are
// template arguments, so each must be a compile-time constant, and the line break belongs to the
// first literal, which puts the theme at the start of the second row. Changing either constant
// changes what she says without an edit here. afterclose is true on this line because the talk
// ends with it; in the two-line turn of steps 35 and 36, only the second line has it.
COORD_SCENE_MODULE(serifdata_2_8, kScene)
