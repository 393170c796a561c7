// 0-4, before the battle: a few days after the fest, nearly late for the academy's day
// for new students, the avatar meets Mio, who takes it to her fashion club afterwards.
// There it finds the boy from the street again (Akira), then Rena and the club's leader
// Hikari, and Akira sets the entrance test: the prologue's last battle.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/prologue.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::prologue;

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
// A cast member's line: its side, display name and emotion (std::nullopt: none).
constexpr Chara cast(CharaId id, Place pos, std::string_view name, std::optional<Emotion> emotion, std::optional<int> balloon = std::nullopt) {
  Chara c{.id = id, .pos = pos, .namepos = pos, .name = name, .balloon = balloon};
  c.emotion = emotion;
  return c;
}
constexpr Chara mio(Emotion emotion, std::optional<int> balloon = std::nullopt) { return cast(3, RIGHT, kName3, emotion, balloon); }
constexpr Chara akira(std::string_view name, Emotion emotion) { return cast(4, RIGHT, name, emotion); }

constexpr auto kScene = scene(
  // The street: no music of its own yet.
  /* 1 */ seq(bg("bg_regular_002_01.png", kFillerPos), mainTitle(kTitle), title(kStage4Title),
              set({.id = kAvatar, .pos = LEFT}, kFadeIn), fadeIn()),
  /* 2 */ seq(line({.text = "あれ？ここって、あの日の通り……", .afterclose = false}, avatar(SURPRISE))),
  /* 3 */ seq(line({.text = cat<kName5, "は『少し休むね』って言ったきりだし">, .afterclose = false}, avatar(NORMAL3))),
  /* 4 */ seq(line({.text = "会場でのバトル、楽しかったな。\n今でも夢みたい", .afterclose = false}, avatar(NORMAL3))),
  /* 5 */ seq(line({.text = cat<kName4Disguised, "さんの『本当の姿』って、なんだろう">, .afterclose = false},
                   avatar(NORMAL3))),
  /* 6 */ seq(line({.text = "それに、この通りで出会った\nあの子のことも気になるし……", .afterclose = false},
                   avatar(NORMAL3))),
  /* 7 */ seq(line({.text = "もう一度、会えたらいいな……", .afterclose = false}, avatar(NORMAL3, 3))),
  /* 8 */ seq(line({.text = "……って、いけない！\n入学説明会に遅れちゃう！", .afterclose = true}, avatar(SURPRISE, 6))),
  /* 9 */ seq(unset({.id = kAvatar, .pos = LEFT}, kFadeOut)),
  /* 10 */ seq(narration({.text = "――キーンコーンカーンコーン……", .afterclose = true})),
  /* 11 */ seq(fadeOut()),
  // School.
  /* 12 */ seq(bg("bg_regular_003_01.png"), bgm("bgm_school"), fadeIn()),
  /* 13 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn)),
  /* 14 */ seq(line({.text = "はあ、はあ……なんとか間に合った……", .afterclose = true}, avatar(TROUBLE))),
  /* 15 */ seq(set({.id = 3, .pos = RIGHT}, kFadeIn)),
  /* 16 */ seq(line({.text = "おはよう。朝から元気だね", .file = "3_1", .afterclose = true},
                    cast(3, RIGHT, kUnknownName, SMILE))),
  /* 17 */ seq(line({.text = "えっと……あなたは？", .afterclose = true}, avatar(NORMAL3, 3))),
  /* 18 */ seq(line({.text = cat<"わたしは", kName3, "。\n春から同じ一年生だよ、よろしくね">, .file = "3_2",
                     .afterclose = true},
                    mio(SMILE))),
  /* 19 */ seq(line({.text = "あっ、そのバッジ……コーデバトルの！？", .afterclose = true}, avatar(SURPRISE, 9))),
  /* 20 */ seq(line({.text = "そう。中等部のころから、\nコーデ研究会でバトルしてるの", .file = "3_3", .afterclose = false},
                    mio(NORMAL1))),
  /* 21 */ seq(line({.text = "あなたも、コーデバトルをするんでしょ？", .file = "3_4", .afterclose = true},
                    mio(NORMAL1, 2))),
  /* 22 */ seq(line({.text = "うん！わたしは${username}。\nバトルを始めたばかりなの", .afterclose = true},
                    avatar(SMILE))),
  /* 23 */ seq(line({.text = "やっぱり！フェスの会場で\nあなたのバトル、見てたんだ", .file = "3_5", .afterclose = false},
                    mio(SMILE))),
  /* 24 */ seq(line({.text = "説明会が終わったら、部室に来て。\nみんなに紹介したいの", .file = "3_6", .afterclose = false},
                    mio(NORMAL1))),
  /* 25 */ seq(line({.text = "きっと楽しいと思うよ", .file = "3_7", .afterclose = true}, mio(NORMAL1))),
  /* 26 */ seq(line({.text = "うん、行ってみる！", .afterclose = true}, avatar(NORMAL2))),
  /* 27 */ seq(unset({.id = kAvatar}, kFadeOut), unset({.id = 3}, kFadeOut)),
  /* 28 */ seq(fadeOut()),
  // The club room, after class.
  /* 29 */ seq(bg("bg_regular_006_01.png"), bgm("bgm_lab"), fadeIn()),
  /* 30 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 3, .pos = RIGHT}, kFadeIn)),
  /* 31 */ seq(line({.text = "ここが研究会の部室だよ。\n入部してくれたらうれしいな", .file = "3_8", .afterclose = true},
                    mio(NORMAL1))),
  /* 32 */ seq(line({.text = "わあ……！服がいっぱい！", .afterclose = true}, avatar(SURPRISE, 6))),
  /* 33 */ seq(unset({.id = 3}, kFadeOut), set({.id = 4, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 34 */ seq(line({.text = "あーっ！キミ、あのときの！", .file = "4_12", .afterclose = true},
                    akira(kUnknownName, SURPRISE))),
  /* 35 */ seq(unset({.id = 4}, kFadeOut), set({.id = 3, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 36 */ seq(line({.text = "えっ、ふたりとも知り合いなの？", .file = "3_9", .afterclose = true}, mio(SURPRISE, 6))),
  /* 37 */ seq(line({.text = "う、うん……フェスの日に、\n通りでちょっとね", .afterclose = true}, avatar(TROUBLE))),
  /* 38 */ seq(unset({.id = 3}, kFadeOut), set({.id = 4, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 39 */ seq(line({.text = "ミオが連れてくる新人って、キミだったのか", .file = "4_13", .afterclose = true},
                    akira(kUnknownName, NORMAL1))),
  /* 40 */ seq(line({.text = "あのときは、ありがとう", .afterclose = false}, avatar(NORMAL1))),
  /* 41 */ seq(line({.text = "あなたのおかげで、\nコーデがもっと好きになったの", .afterclose = true},
                    avatar(NORMAL1))),
  /* 42 */ seq(line({.text = "へへっ。なら、奥で試着してきなよ！", .file = "4_14", .afterclose = true},
                    akira(kUnknownName, SMILE))),
  // The avatar goes to try clothes on; the others talk while it is away.
  /* 43 */ seq(unset({.id = kAvatar}, kFadeOut), set({.id = 2, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 44 */ seq(line({.text = "ねえ、ひかり見なかった？\n……あれ、新入りが来てるの！？", .file = "2_1"},
                    cast(2, LEFT, kUnknownName, NORMAL1))),
  /* 45 */ seq(line({.text = "ひかりなら、まだ説明会の仕事さ。\n新入りの子は、奥で試着中だよ", .file = "4_15", .afterclose = true},
                    akira(kUnknownName, NORMAL1))),
  /* 46 */ seq(unset({.id = 2}, kFadeOut)),
  /* 47 */ seq(set({.id = 3, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 48 */ seq(line({.text = "あれ？今、だれか来てなかった？", .file = "3_10", .afterclose = true},
                    cast(3, LEFT, kName3, SURPRISE, 3))),
  /* 49 */ seq(line({.text = "レナだよ。ひかりを探して、\nまた走っていっちゃった", .file = "4_16", .afterclose = true},
                    akira(kUnknownName, SMILE))),
  /* 50 */ seq(line({.text = "ふふ、レナちゃんらしいね", .file = "3_11", .afterclose = false}, cast(3, LEFT, kName3, SMILE))),
  /* 51 */ seq(line({.text = "あ、着替え終わったみたい", .file = "3_12", .afterclose = true}, cast(3, LEFT, kName3, std::nullopt))),
  /* 52 */ seq(unset({.id = 3, .emotion = NORMAL1}, kFadeOut), set({.id = kAvatar, .pos = LEFT, .namepos = 1}, kFadeIn)),
  /* 53 */ seq(line({.text = "ど、どうかな……？", .afterclose = false}, avatar(TROUBLE))),
  /* 54 */ seq(line({.text = "ちょっと派手すぎる気がして", .afterclose = true},
                    {.id = kAvatar, .pos = LEFT, .namepos = 1})),
  /* 55 */ seq(line({.text = cat<"似合ってるよ！そうだ、\n名乗ってなかったな。ボクは", kName4>, .file = "4_17",
                     .afterclose = true},
                    akira(kName4, NORMAL1))),
  /* 56 */ seq(unset({.id = 4}, kFadeOut), set({.id = 2, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  // Rena's two lines are spoken apart: her balloon closes between them.
  /* 57 */ seq(line({.text = cat<"わたし、", kName2, "！四月から\n一年生。走るのが得意なんだ！">, .file = "2_2",
                     .afterclose = true},
                    cast(2, RIGHT, kName2, NORMAL1))),
  /* 58 */ seq(line({.text = "その服、すっごく似合ってる！\nわたしも着てみたいなあ", .file = "2_3", .afterclose = true},
                    cast(2, RIGHT, kName2, std::nullopt))),
  /* 59 */ seq(unset({.id = 2}, kFadeOut), set({.id = 1, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 60 */ seq(line({.text = "ただいま……あら、お客さん？", .afterclose = true}, cast(1, RIGHT, kName1, NORMAL1))),
  /* 61 */ seq(unset({.id = 1, .pos = RIGHT}, kFadeOut), set({.id = 3, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 62 */ seq(line({.text = "あの人が、ひかり先輩。研究会の\nリーダーで、生徒会の役員なの", .file = "3_13",
                     .afterclose = false},
                    mio(NORMAL1))),
  /* 63 */ seq(line({.text = "でも今日は、なんだか機嫌が悪そう……", .file = "3_14", .afterclose = true}, mio(NORMAL1))),
  /* 64 */ seq(line({.text = "わたし、来ちゃまずかったかな", .afterclose = false}, avatar(TROUBLE))),
  /* 65 */ seq(line({.text = "ひかり先輩に認めてもらえるか\n心配になってきた……", .afterclose = false}, avatar(NORMAL3))),
  /* 66 */ seq(line({.text = "でも、ここで帰るのはいやだな", .afterclose = true}, avatar(NORMAL3))),
  /* 67 */ seq(unset({.id = 3}, kFadeOut), set({.id = 1, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 68 */ seq(line({.text = "……別に、機嫌なんて悪くないわ", .file = "1_1", .afterclose = false},
                    cast(1, RIGHT, kName1, BADMOOD))),
  /* 69 */ seq(line({.text = cat<"入部したいなら、", kName4, "に勝ってみせなさい">, .file = "1_2", .afterclose = true},
                    cast(1, RIGHT, kName1, BADMOOD))),
  /* 70 */ seq(unset({.id = 1}, kFadeOut), set({.id = 4, .pos = RIGHT, .namepos = 2}, kFadeIn)),
  /* 71 */ seq(line({.text = "やれやれ、ひかりは相変わらずだな", .file = "4_18", .afterclose = false}, akira(kName4, SLEEP))),
  /* 72 */ seq(line({.text = "よし、入部テストといこうか！", .file = "4_19", .afterclose = false}, akira(kName4, NORMAL1))),
  // The theme comes before the avatar's answer, and Akira's balloon stays open for it.
  /* 73 */ seq(line({.text = cat<"お題はこれ！\n<", kStage4Colour, ">", kStage4Phrase, "</", kStage4Colour,
                               ">で勝負だ！">,
                     .file = "4_20", .afterclose = false},
                    akira(kStage4Rival, NORMAL1))),
  /* 74 */ seq(line({.text = "えっ、今から！？……が、がんばる！", .afterclose = true}, avatar(SURPRISE))),
  /* 75 */ seq(fadeOut("bg_regular_006_01.png")));
}  // namespace

COORD_SCENE_MODULE(serifdata_0_10, kScene)
