// 6-6, before the battle: a song leads the avatar into an empty concert hall, where a
// singer with Rena's face sings alone and calls herself the black diva; the avatar asks
// to share the diva's stage and is answered with a battle.
#include <optional>

#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

// The name the singer gives herself. Step 37 is the first to use it, both inside the spoken text
// through cat and as the speaker's name, so the line that introduces her is also the first one to
// carry it. Her earlier lines go under kUnknownName, even after the avatar has called her by a
// friend's name in step 25: the shown name follows what she has said of herself, not what the
// avatar has recognised. A new line for her takes kUnknownName before step 37 and kDiva from there
// on. It must stay constexpr to be a piece of cat.
constexpr auto kDiva = kStage6RivalName;

// Brings the singer in by degrees. In step 6 she is only a voice, spoken through kExtra with no
// figure set. Steps 11 to 15 take the avatar off, show kRena alone in the centre for one line, and
// clear her again before the avatar returns. The sound in step 18 is heard with the avatar
// present, the one in step 21 on an empty stage. Only in step 23 does kRena enter on the right,
// where she stays until the end. Her unset in step 14 has to come before that, since she moves
// from the centre to the right.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_003_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set(kMe.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = cat<"（", kName4, "くんとは手分けして、\n", kName5, "を探すことにした）">,
                    .afterclose = false},
                   kMe.at(LEFT, NORMAL3))),
  /* 4 */ seq(line({.text = "（ホールの奥から、\nきれいな歌声が聞こえる）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 5 */ seq(line({.text = "だれが歌ってるんだろう……", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 6 */ seq(line({.text = "……この歌、聴かれてたの？", .afterclose = true},
                   kExtra.as(kUnknownName, RIGHT))),
  /* 7 */ seq(line({.text = "あっ、ごめんなさい！\nのぞくつもりじゃなかったんです", .afterclose = false},
                   kMe.at(LEFT, {.emotion = TROUBLE, .balloon = 6}))),
  /* 8 */ seq(line({.text = "心にしみる歌だったから、つい……", .afterclose = false}, kMe.at(LEFT, SMILE))),
  /* 9 */ seq(line({.text = "あれ？どこにいるんですか？"}, kMe.at(LEFT, SURPRISE))),
  /* 10 */ seq(line({.text = "（……返事がない）", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 11 */ seq(unset(kMe.on(LEFT))),
  /* 12 */ seq(set(kRena.on(CENTER, {.type = 21}))),
  /* 13 */ seq(line({.text = "夜の歌は、ひとりで歌うもの……\nじゃまをしないで", .afterclose = true},
                    {.id = kRena.id, .pos = CENTER, .namepos = 2, .name = kUnknownName, .emotion = SLEEP, .type = 21})),
  /* 14 */ seq(unset(kRena.on(CENTER, {.type = 21}))),
  /* 15 */ seq(set(kMe.on(LEFT))),
  /* 16 */ seq(line({.text = "今の人、黒いドレスだった……", .afterclose = false}, kMe.at(LEFT, SURPRISE))),
  /* 17 */ seq(line({.text = "（さっきの歌声、\nあの人だったのかな）", .afterclose = true}, kMe.at(LEFT, TROUBLE))),
  /* 18 */ seq(line({.text = "――ラ、ラ、ラ……♪", .afterclose = true}, {.id = kExtra.id, .namepos = 2})),
  /* 19 */ seq(line({.text = "また歌が……！舞台のほうからだ", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 20 */ seq(unset(kMe.on(LEFT))),
  /* 21 */ seq(line({.text = "――シャラ、シャラ……", .afterclose = true}, {.id = kExtra.id, .namepos = 2})),
  /* 22 */ seq(set(kMe.on(LEFT))),
  /* 23 */ seq(set(kRena.on(RIGHT, {.type = 21}))),
  /* 24 */ seq(line({.text = "わたしの舞台に、何か用？", .afterclose = true},
                    kRena.as(kUnknownName, RIGHT, {.emotion = CONTEMPT, .type = 21}))),
  // The friend's name slips out before the avatar can stop it.
  /* 25 */ seq(line({.text = "レナちゃん……！", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 26 */ seq(line({.text = "……こんな夜に、ここで？", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 27 */ seq(line({.text = "その黒いドレス、とってもきれい", .afterclose = true}, kMe.at(LEFT, SMILE))),
  /* 28 */ seq(line({.text = "……うそ、見られちゃった", .afterclose = true},
                    kRena.as(kUnknownName, RIGHT, {.emotion = BADMOOD, .type = 21}))),
  /* 29 */ seq(line({.text = "夜はここで歌ってるの？\n陸上部のエースなのに", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 30 */ seq(line({.text = "走るのは昼のわたし。夜は歌うの", .afterclose = true},
                    kRena.as(kUnknownName, RIGHT, {.emotion = CONTEMPT, .type = 21}))),
  /* 31 */ seq(line({.text = "歌が好きだなんて、知らなかったな", .afterclose = true}, kMe.at(LEFT, NORMAL3))),
  /* 32 */ seq(line({.text = "だれにも言えなかったんだ。\n歌ってみたい、なんて", .afterclose = true},
                    kRena.as(kUnknownName, RIGHT, {.emotion = SLEEP, .type = 21}))),
  // The avatar does not wait for an answer; the singer cuts in.
  /* 33 */ seq(line({.text = "わたしは聴きたい！", .afterclose = false}, kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 10}))),
  /* 34 */ seq(line({.text = "ふふっ……あなたらしいね", .afterclose = true},
                    kRena.as(kUnknownName, RIGHT, {.emotion = LAUGH, .type = 21}))),
  /* 35 */ seq(line({.text = "今夜だけでいいから、もう一曲！", .afterclose = true}, kMe.at(LEFT, NORMAL1))),
  /* 36 */ seq(line({.text = "あはは、その前に\nちゃんと名乗らせて", .afterclose = false},
                    kRena.as(kUnknownName, RIGHT, {.emotion = LAUGH, .type = 21}))),
  /* 37 */ seq(line({.text = cat<"わたしは『", kDiva, "』。\n夜のホールの、ただひとりの歌い手">,
                     .afterclose = true},
                    kRena.as(kDiva, RIGHT, {.emotion = CONTEMPT, .type = 21}))),
  /* 38 */ seq(line({.text = "夜のレナちゃんに、ぴったりの名前だね", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 39 */ seq(line({.text = "（だから、夜のホールで\nひとりきりで……）", .afterclose = false}, kMe.at(LEFT, NORMAL3))),
  /* 40 */ seq(line({.text = "（いつも走ってるレナちゃんが、\nこんな夢を見てたなんて）", .afterclose = false}, kMe.at(LEFT, TROUBLE))),
  /* 41 */ seq(line({.text = "ねえ、いっしょに舞台に立ってもいい？", .afterclose = false}, kMe.at(LEFT, SERIOUS))),
  /* 42 */ seq(line({.text = "わたし、歌は下手だけど……\nコーデなら負けないよ", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SMILE, .balloon = 3}))),
  /* 43 */ seq(line({.text = "コーデで、わたしの舞台に立つつもり？", .afterclose = true},
                    kRena.as(kDiva, RIGHT, {.emotion = CONTEMPT, .balloon = 4, .type = 21}))),
  /* 44 */ seq(line({.text = "うん！\u3000レナちゃんの歌に\nふさわしい服で", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 45 */ seq(line({.text = "……ふふ。負けず嫌いなんだから", .afterclose = true},
                    kRena.as(kDiva, RIGHT, {.emotion = LAUGH, .type = 21}))),
  /* 46 */ seq(line({.text = "お互いさまだよ", .afterclose = true}, kMe.at(LEFT, NORMAL2))),
  /* 47 */ seq(line({.text = "しょうがないなあ。もしあなたが勝ったら", .afterclose = false},
                    kRena.as(kDiva, RIGHT, {.emotion = BADMOOD, .type = 21}))),
  /* 48 */ seq(line({.text = "この舞台で、いっしょに\n歌ってあげてもいい", .afterclose = true},
                    kRena.as(kDiva, RIGHT, {.emotion = LAUGH, .balloon = 3, .type = 21}))),
  /* 49 */ seq(line({.text = "本当！？", .afterclose = true}, kMe.at(LEFT, {.emotion = SURPRISE, .balloon = 6}))),
  /* 50 */ seq(line({.text = "ただし、負けたら\nこの歌は、わたしだけのもの", .afterclose = true},
                    kRena.as(kDiva, RIGHT, {.emotion = CONTEMPT, .balloon = 4, .type = 21}))),
  /* 51 */ seq(line({.text = "わかった。その条件でいいよ", .afterclose = true}, kMe.at(LEFT, SERIOUS))),
  /* 52 */ seq(line({.text = cat<"それなら、", tagged<kStage6Colour, kStage6Phrase>, "\n黒を着こなして、夜明けまで歌おう！">,
                     .afterclose = true},
                    kRena.as(kDiva, RIGHT, {.emotion = CONTEMPT, .type = 21}))),
  /* 53 */ seq(line({.text = "レナちゃんの舞台、全力で飾るよ！", .afterclose = true},
                    kMe.at(LEFT, {.emotion = SERIOUS, .balloon = 11}))),
  /* 54 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_6, kScene)
