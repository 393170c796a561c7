// 6-6, before the battle: a song leads the avatar into an empty concert hall, where a
// singer with Rena's face sings alone and calls herself the black diva; the avatar asks
// to share the diva's stage and is answered with a battle.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter6;

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara diva(std::string_view name, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 2, .pos = RIGHT, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 21};
}
// What the hall itself lets the avatar hear.
constexpr Chara kHall{.id = 99, .namepos = 2};
constexpr auto kDiva = kStage6RivalName;

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp006_003_01.png", kFillerType), fadeIn(), bgm("bgm_ch_6"), mainTitle(kTitle),
              title(kStage6Title)),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 3 */ seq(line({.text = cat<"（", kName4, "くんとは手分けして、\n", kName5, "を探すことになった）">,
                    .afterclose = false},
                   me(NORMAL3))),
  /* 4 */ seq(line({.text = "（ホールの奥から、\nきれいな歌声が聞こえる）", .afterclose = false}, me(NORMAL3))),
  /* 5 */ seq(line({.text = "だれが歌ってるんだろう……", .afterclose = true}, me(NORMAL1))),
  /* 6 */ seq(line({.text = "……この歌、聴かれてたの？", .afterclose = true},
                   {.id = 99, .pos = RIGHT, .namepos = 2, .name = kUnknownName})),
  /* 7 */ seq(line({.text = "あっ、ごめんなさい！\nのぞくつもりじゃなかったんです", .afterclose = false}, me(TROUBLE, 6))),
  /* 8 */ seq(line({.text = "心にしみる歌だったから、つい……", .afterclose = false}, me(SMILE))),
  /* 9 */ seq(line({.text = "あれ？どこにいるんですか？"}, me(SURPRISE))),
  /* 10 */ seq(line({.text = "（……返事がない）", .afterclose = true}, me(NORMAL3))),
  /* 11 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 12 */ seq(set({.id = 2, .pos = CENTER, .type = 21})),
  /* 13 */ seq(line({.text = "夜の歌は、ひとりで歌うもの……\nじゃまをしないで", .afterclose = true},
                    {.id = 2, .pos = CENTER, .namepos = 2, .name = kUnknownName, .emotion = SLEEP, .type = 21})),
  /* 14 */ seq(unset({.id = 2, .pos = CENTER, .type = 21})),
  /* 15 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 16 */ seq(line({.text = "今の人、黒いドレスだった……", .afterclose = false}, me(SURPRISE))),
  /* 17 */ seq(line({.text = "（さっきの歌声、\nあの人だったのかな）", .afterclose = true}, me(TROUBLE))),
  /* 18 */ seq(line({.text = "――ラ、ラ、ラ……♪", .afterclose = true}, kHall)),
  /* 19 */ seq(line({.text = "また歌が……！舞台のほうからだ", .afterclose = true}, me(SERIOUS))),
  /* 20 */ seq(unset({.id = kAvatar, .pos = LEFT})),
  /* 21 */ seq(line({.text = "――カツン、カツン……", .afterclose = true}, kHall)),
  /* 22 */ seq(set({.id = kAvatar, .pos = LEFT})),
  /* 23 */ seq(set({.id = 2, .pos = RIGHT, .type = 21})),
  /* 24 */ seq(line({.text = "わたしの舞台に、何か用？", .afterclose = true}, diva(kUnknownName, CONTEMPT))),
  // The friend's name slips out before the avatar can stop it.
  /* 25 */ seq(line({.text = "レナちゃん……！", .afterclose = true}, me(SURPRISE, 6))),
  /* 26 */ seq(line({.text = "……だよね？", .afterclose = false}, me(TROUBLE))),
  /* 27 */ seq(line({.text = "その黒いドレス、とってもきれい", .afterclose = true}, me(SMILE))),
  /* 28 */ seq(line({.text = "……うそ、見られちゃった", .afterclose = true}, diva(kUnknownName, BADMOOD))),
  /* 29 */ seq(line({.text = "夜はここで歌ってるの？\n陸上部のエースなのに", .afterclose = true}, me(NORMAL1))),
  /* 30 */ seq(line({.text = "走るのは昼のわたし。夜は歌うの", .afterclose = true}, diva(kUnknownName, CONTEMPT))),
  /* 31 */ seq(line({.text = "歌が好きだなんて、知らなかったな", .afterclose = true}, me(NORMAL3))),
  /* 32 */ seq(line({.text = "だれにも言えなかったんだ。\n歌ってみたい、なんて", .afterclose = true},
                    diva(kUnknownName, SLEEP))),
  // The avatar does not wait for an answer; the singer cuts in.
  /* 33 */ seq(line({.text = "わたしは聴きたい！", .afterclose = false}, me(SERIOUS, 10))),
  /* 34 */ seq(line({.text = "ふふっ……あなたらしいね", .afterclose = true}, diva(kUnknownName, LAUGH))),
  /* 35 */ seq(line({.text = "今夜だけでいいから、もう一曲！", .afterclose = true}, me(NORMAL1))),
  /* 36 */ seq(line({.text = "いいよ。でも、その前に\nちゃんと名乗らせて", .afterclose = false},
                    diva(kUnknownName, LAUGH))),
  /* 37 */ seq(line({.text = cat<"わたしは『", kDiva, "』。\n夜のホールの、ただひとりの歌い手">,
                     .afterclose = true},
                    diva(kDiva, CONTEMPT))),
  /* 38 */ seq(line({.text = "夜のレナちゃんに、ぴったりの名前だね", .afterclose = false}, me(NORMAL3))),
  /* 39 */ seq(line({.text = "（だから、夜のホールで\nひとりきりで……）", .afterclose = false}, me(NORMAL3))),
  /* 40 */ seq(line({.text = "（いつも走ってるレナちゃんが、\nこんな夢を見てたなんて）", .afterclose = false}, me(TROUBLE))),
  /* 41 */ seq(line({.text = "ねえ、いっしょに舞台に立ってもいい？", .afterclose = false}, me(SERIOUS))),
  /* 42 */ seq(line({.text = "わたし、歌は下手だけど……\nコーデなら負けないよ", .afterclose = true}, me(SMILE, 3))),
  /* 43 */ seq(line({.text = "コーデで、わたしの舞台に立つつもり？", .afterclose = true}, diva(kDiva, CONTEMPT, 4))),
  /* 44 */ seq(line({.text = "うん！\u3000レナちゃんの歌に\nふさわしい服で", .afterclose = true}, me(SERIOUS))),
  /* 45 */ seq(line({.text = "……ふふ。負けず嫌いなんだから", .afterclose = true}, diva(kDiva, LAUGH))),
  /* 46 */ seq(line({.text = "お互いさまだよ", .afterclose = true}, me(NORMAL2))),
  /* 47 */ seq(line({.text = "しょうがないなあ。もしあなたが勝ったら", .afterclose = false}, diva(kDiva, BADMOOD))),
  /* 48 */ seq(line({.text = "この舞台で、いっしょに\n歌ってあげてもいい", .afterclose = true}, diva(kDiva, LAUGH, 3))),
  /* 49 */ seq(line({.text = "本当！？", .afterclose = true}, me(SURPRISE, 6))),
  /* 50 */ seq(line({.text = "ただし、負けたら\nこの歌は、わたしだけのもの", .afterclose = true}, diva(kDiva, CONTEMPT, 4))),
  /* 51 */ seq(line({.text = "わかった。その条件でいいよ", .afterclose = true}, me(SERIOUS))),
  /* 52 */ seq(line({.text = cat<"それなら、", tagged<kStage6Colour, kStage6Phrase>, "\n黒を着こなして、夜明けまで歌おう！">,
                     .afterclose = true},
                    diva(kDiva, CONTEMPT))),
  /* 53 */ seq(line({.text = "レナちゃんの舞台、全力で飾るよ！", .afterclose = true}, me(SERIOUS, 11))),
  /* 54 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_6_6, kScene)
