// 2-1, before the battle: Miruru has heard of the academy's seven mysteries; while she
// looks around, the avatar finds Mio hosting the secret tea party in the part handed down
// to her, and Mio asks for a battle before she gives up the piece.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter2.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter2;

constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
// The hostess speaks from the right without naming her place.
constexpr Chara hostess(std::string_view name, Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 3, .namepos = 2, .name = name, .emotion = emotion, .balloon = balloon, .type = 2};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp002_001_01.png"), mainTitle(kTitle), title(kStage1Title), bgm("bgm_ch_2"), fadeIn()),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 5, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line({.text = "${username}、ただいま！かけらに呼ばれた気がして", .afterclose = true}, miruru(NORMAL1))),
  /* 4 */ seq(line({.text = "おかえり、ミルル！学園長がね、\n学園にはひみつの扉があるって", .afterclose = true},
                   avatar(NORMAL2, 6))),
  /* 5 */ seq(line({.text = "ひみつの扉……！それにね、噂を聞いたの！\nこの学園には七不思議があるって", .afterclose = true},
                   miruru(SMILE))),
  /* 6 */ seq(line({.text = "そのひとつが『ひみつのお茶会』。\n放課後、どこかで開かれるんだって",
                    .afterclose = true},
                   miruru(NORMAL1))),
  /* 7 */ seq(line({.text = "七不思議に、扉のかけらが\n隠されてるのかな？", .afterclose = true},
                   {.id = kAvatar, .emotion = NORMAL3})),
  /* 8 */ seq(line({.text = "きっとそうだよ！\nわたし、ちょっと様子を見てくるね", .afterclose = false}, miruru(NORMAL1))),
  /* 9 */ seq(line({.text = "ここで待っててね！すぐ戻るから！", .afterclose = true}, miruru(SMILE, 5))),
  /* 10 */ seq(delay(1)),
  /* 11 */ seq(unset({.id = 5})),
  /* 12 */ seq(line({.text = "……あら、お客さまかしら？"}, {.id = 99, .name = kUnknownName})),
  /* 13 */ seq(narration({.text = "――カチャ……コトン"})),
  /* 14 */ seq(line({.text = "な、何の音……！？", .afterclose = true}, avatar(SURPRISE))),
  /* 15 */ seq(set({.id = 3, .pos = RIGHT, .namepos = 2, .name = kUnknownName, .emotion = SURPRISE, .type = 2}, kFadeIn)),
  /* 16 */ seq(line({.text = "ひ、ひみつのお茶会へ\nようこそ……って、あなたは！？", .afterclose = false},
                    hostess(kUnknownName, SURPRISE, 6))),
  /* 17 */ seq(line({.text = "も、もう！ここは、選ばれた\n人だけのお茶会なのよ", .afterclose = false},
                    hostess(kUnknownName, ANGRY))),
  /* 18 */ seq(line({.text = "ミオちゃん、だよね？その格好……", .afterclose = false}, avatar(TROUBLE, 3))),
  /* 19 */ seq(line({.text = "（いつもと、ぜんぜん雰囲気がちがう……）", .afterclose = true}, avatar(TROUBLE))),
  /* 20 */ seq(line({.text = cat<"し、しーっ！ここでのわたしは\n", kStage1RoleName, "。お茶会の主よ">, .afterclose = false},
                    hostess(kStage1RoleName, ANGRY))),
  /* 21 */ seq(line({.text = "だから主と呼んで。お茶会の決まりなの", .afterclose = true}, hostess(kStage1RoleName, BADMOOD, 12))),
  /* 22 */ seq(line({.text = "えっと……扉のかけらを探してるんだけど", .afterclose = true}, avatar(TROUBLE, 10))),
  /* 23 */ seq(line({.text = "かけらは、先輩から受け継いだ宝物なの……", .afterclose = false},
                    hostess(kStage1RoleName, CRY))),
  /* 24 */ seq(line({.text = "主よりすてきに装ったお客さまが、\n宝物をもらう。それが決まりなの！", .afterclose = false},
                    hostess(kStage1RoleName, ANGRY))),
  /* 25 */ seq(line({.text = "本気でいくからね！", .afterclose = true}, hostess(kStage1RoleName, ANGRY))),
  /* 26 */ seq(line({.text = "え、ええっ！？じゃあ……がんばるね！", .afterclose = true}, avatar(SURPRISE, 6))),
  /* 27 */ seq(line({.text = cat<kStage1ThemeRow1, "\n", kStage1ThemeRow2>, .afterclose = true},
                    hostess(kStage1RoleName, ANGRY))),
  /* 28 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_2_1, kScene)
