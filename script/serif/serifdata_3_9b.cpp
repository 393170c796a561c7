// 3-9, after the battle: the president owns that the avatar outgrows her school, and
// that she came through the door long ago and chose to stay; the avatar wishes to meet
// her at its own academy someday.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }

constexpr Chara me(Emotion emotion) { return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion}; }
constexpr Chara president(std::optional<int> balloon = std::nullopt) {
  return {.id = 28, .pos = RIGHT, .namepos = 2, .name = kStage9RivalName, .balloon = balloon};
}

constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_chp003_001_02.png", kFillerType), fadeIn(), mainTitle(kTitle), title(kStage9Title),
              bgm("bgm_ch_3")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT}, kFadeIn), set({.id = 28, .pos = RIGHT}, kFadeIn)),
  /* 3 */ seq(line(goesOn("文句なしです。あなたは\nこの学園にふさわしい"), president(5))),
  /* 4 */ seq(line(says("いえ……それ以上ですね"), president())),
  /* 5 */ seq(line(goesOn("うれしいです……！ありがとうございます"), me(SMILE))),
  /* 6 */ seq(line(says("あの、生徒会長さんは\nどうしてここに……？"), me(NORMAL2))),
  /* 7 */ seq(line(says("わたしも昔、扉をくぐりました。\n残ると決めたのは、わたし自身です"), president())),
  // Breaks off: the answer is left for later.
  /* 8 */ seq(line(says("いつか、わたしたちの学園にも\n遊びに来てくださいね"), me(NORMAL1))),
  /* 9 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_9b, kScene)
