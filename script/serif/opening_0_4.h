// The street scene where Miruru first comes on. The opening ("0_4") and the alternative
// opening ("n0_5") play it alike but for the avatar's first line, which answers what
// came just before; both build from this one table so the two cannot drift apart.
#pragma once

#include <optional>

#include "script/serif/scene.h"
#include "script/text/names.h"
#include "script/text/opening.h"
#include "script/text/shared_lines.h"

namespace coord::serif::opening {

inline constexpr std::string_view kStreetBg = "bg_regular_002_01.png";

// The stranger stands at the right, the avatar at the left; both fade in.
inline constexpr auto kStreetOpening =
    seq(bg(kStreetBg, kFillerPos), mainTitle(text::opening::kMainTitle), title(text::opening::kTitleStreet),
        set({.id = 4, .pos = RIGHT}, kFadeIn), set({.id = kAvatar, .pos = LEFT}, kFadeIn), bgm("bgm_start"), fadeIn());

// The avatar's lines after the name entry carry no display name.
constexpr Chara avatar(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
// The stranger never gives a name in these scenes.
constexpr Chara stranger(std::optional<Emotion> emotion = NORMAL1) {
  return {.id = 4, .pos = RIGHT, .namepos = 2, .name = text::kUnknownName, .emotion = emotion};
}
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = text::kName5, .emotion = emotion, .balloon = balloon};
}

// firstLine is sequence 2, the avatar's line to the stranger.
consteval auto guideArrives(Command firstLine) {
  return scene(
    /* 1 */ kStreetOpening,
    /* 2 */ seq(firstLine),
    /* 3 */ seq(line({.text = "……。", .afterclose = true}, stranger())),
    /* 4 */ seq(line({.text = "えっと……どうかしましたか？", .afterclose = true}, avatar(TROUBLE))),
    /* 5 */ seq(line({.text = "……！", .afterclose = true}, stranger())),
    // The avatar pauses between these lines while the stranger turns to go.
    /* 6 */ seq(line({.text = "わたし、何か変なこと\n言っちゃったかな……", .afterclose = true}, avatar(TROUBLE))),
    /* 7 */ seq(line({.text = "あっ、待って！どこ行くんですか！？", .afterclose = true}, avatar(SURPRISE))),
    /* 8 */ seq(line({.text = "行っちゃった……\n名前、聞きそびれちゃったな", .afterclose = false}, avatar(SURPRISE))),
    /* 9 */ seq(unset({.id = 4})),
    /* 10 */ seq(set({.id = 5, .pos = RIGHT, .namepos = 2})),
    /* 11 */ seq(line({.text = text::kLine5_1, .file = "5_1", .afterclose = true},
                     {.id = 5, .pos = RIGHT, .namepos = 2, .name = text::kUnknownName, .emotion = NORMAL1},
                     kFadeIn)),
    /* 12 */ seq(line({.text = "わあっ！？", .afterclose = false}, avatar(SURPRISE, 6))),
    /* 13 */ seq(line({.text = "び、びっくりした……だれ？", .afterclose = true}, avatar(SURPRISE))),
    /* 14 */ seq(line({.text = "わたしはミルル！\nよろしくね！", .file = "5_2", .afterclose = false}, miruru(SMILE, 2))),
    /* 15 */ seq(line({.text = "コーデの世界へようこそ！\nずっと、あなたを待ってたんだ", .file = "5_3", .afterclose = true},
                     miruru(NORMAL1))),
    /* 16 */ seq(line({.text = "わたしを！？人ちがいじゃなくて？", .afterclose = false}, avatar(SURPRISE, 10))),
    /* 17 */ seq(line({.text = "ど、どういうこと？", .afterclose = false}, avatar(TROUBLE))),
    /* 18 */ seq(line({.text = "コーデの世界って……\nここ、いつもの通りだよね？", .afterclose = false}, avatar(TROUBLE))),
    /* 19 */ seq(line({.text = "なんだか頭がくらくらしてきた……", .afterclose = true}, avatar(TROUBLE, 7))),
    /* 20 */ seq(line({.text = "ふふっ、驚かせてごめんね。\nちゃんと説明するから", .file = "5_4", .afterclose = false},
                     miruru(NORMAL1))),
    /* 21 */ seq(line({.text = "本当はね、この街には\nおしゃれで競う『コーデバトル』があるの", .file = "5_5",
                      .afterclose = true},
                     miruru(NORMAL1))),
    /* 22 */ seq(line({.text = "コーデで競うバトルが、\nこの街のあちこちであるの？", .afterclose = true}, avatar(NORMAL3))),
    /* 23 */ seq(line({.text = "会場ごとに、着こなしの力を比べ合うの", .file = "5_6", .afterclose = false}, miruru(SMILE))),
    // She lets the avatar take that in before going on.
    /* 24 */ seq(line({.text = "勝つほどに、新しい場所へ行けるんだ", .file = "5_7", .afterclose = true}, miruru(NORMAL1))),
    /* 25 */ seq(line({.text = "そして、いちばん輝いた人は\n夢の扉を開けられるって言われてるの", .file = "5_8",
                      .afterclose = true},
                     miruru(NORMAL1))),
    /* 26 */ seq(line({.text = "どんな扉なんだろう……見てみたいな", .afterclose = true}, avatar(NORMAL3, 3))),
    /* 27 */ seq(line({.text = "でも、ひとりで戦うのは心細いよね", .file = "5_9", .afterclose = false}, miruru(NORMAL1))),
    /* 28 */ seq(line({.text = "だから、わたしが\nあなたの案内役になってあげる", .file = "5_10", .afterclose = false},
                     miruru(NORMAL1))),
    /* 29 */ seq(line({.text = "いっしょに、夢の扉を\n目指そうね！", .file = "5_11", .afterclose = true}, miruru(SMILE, 5))),
    /* 30 */ seq(fadeOut(kStreetBg)));
}

}  // namespace coord::serif::opening
