// 3-8, before the battle: Miruru is back but something watches the way to the next
// door; the photo club's fearsome keeper snaps the avatar's surprise and will let it
// pass only for a truly natural picture.
#include <optional>

#include "script/serif/scene.h"
#include "script/text/chapter3.h"
#include "script/text/names.h"

namespace {
using namespace coord::serif;
using namespace coord::text;
using namespace coord::text::chapter3;

constexpr Data says(std::string_view t) { return {.text = t, .afterclose = true}; }
constexpr Data goesOn(std::string_view t) { return {.text = t, .afterclose = false}; }

constexpr Chara me(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = kAvatar, .pos = LEFT, .namepos = 1, .emotion = emotion, .balloon = balloon};
}
constexpr Chara miruru(Emotion emotion, std::optional<int> balloon = std::nullopt) {
  return {.id = 5, .pos = RIGHT, .namepos = 2, .name = kName5, .emotion = emotion, .balloon = balloon};
}
constexpr Chara keeper(std::optional<int> balloon = std::nullopt) {
  return {.id = 27, .pos = RIGHT, .namepos = 2, .name = kStage8RivalName, .balloon = balloon};
}

constexpr auto kScene = scene(
  // The only opening background of the chapter without a filler record.
  /* 1 */ seq(bg("bg_chp003_001_01.png"), fadeIn(), mainTitle(kTitle), title(kStage8Title), bgm("bgm_ch_3")),
  /* 2 */ seq(set({.id = kAvatar, .pos = LEFT, .emotion = TROUBLE}, kFadeIn), set({.id = 5, .pos = RIGHT, .emotion = SAD}, kFadeIn)),
  /* 3 */ seq(line(says("ごめんね、ひとりにしちゃって……"), miruru(SAD, 7))),
  /* 4 */ seq(line(says("ううん、ミルルが無事でよかった"), me(TROUBLE))),
  /* 5 */ seq(line(says("でも、次の扉の前にだれかが\n立ちふさがってるの"), miruru(TROUBLE))),
  /* 6 */ seq(line(says("大丈夫、わたしが行ってみるよ"), me(NORMAL1))),
  /* 7 */ seq(line(says("あの人、カメラを\nずっとこっちに向けてるの"), miruru(SERIOUS, 6))),
  /* 8 */ seq(unset({.id = 5, .pos = RIGHT})),
  /* 9 */ seq(set({.id = 27, .pos = RIGHT})),
  /* 10 */ seq(line(goesOn("動かないで！そのまま！"), keeper())),
  /* 11 */ seq(line(says("……よし、いい表情いただき！"), keeper(9))),
  /* 12 */ seq(line(says("えっ！？い、今の写真！？"), me(SURPRISE, 3))),
  /* 13 */ seq(line(goesOn("驚いた顔もいいけど、\nまだまだ足りないわね"), keeper())),
  /* 14 */ seq(line(goesOn("あたしは写真部の鬼。\nこの扉の番人よ"), keeper(5))),
  /* 15 */ seq(line(says("最高の一枚を撮るまで、\nここは通さないから"), keeper())),
  /* 16 */ seq(line(says("（この人、写真のことしか見てない……！）"), me(NORMAL1, 9))),
  /* 17 */ seq(line(says("シャッターの瞬間に、\n人のいちばんいい顔が写るの"), keeper(7))),
  /* 18 */ seq(line(says("わたし、写真はちょっと苦手かも……"), me(NORMAL3))),
  /* 19 */ seq(line(goesOn("構えるからよ。作り笑いは\nすぐにわかるんだから"), keeper(5))),
  /* 20 */ seq(line(goesOn("服も表情も、心から\n楽しんでいるか確かめたいの"), keeper())),
  /* 21 */ seq(line(says("このファインダー越しにね"), keeper())),
  /* 22 */ seq(line(says("わかりました。\nわたしの全部、撮ってください"), me(NORMAL3, 3))),
  /* 23 */ seq(line(goesOn("決まりね！"), keeper())),
  /* 24 */ seq(line(goesOn("さあ、本番の一枚よ"), keeper())),
  /* 25 */ seq(line(goesOn("レンズの前で\nいちばん輝けるのは……"), keeper())),
  /* 26 */ seq(line(says(cat<tagged<kStage8Colour, kStage8Phrase>, "で撮らせてもらうわ！\n最高の笑顔を見せてちょうだい">),
                    keeper(5))),
  /* 27 */ seq(fadeOut()));
}  // namespace

COORD_SCENE_MODULE(serifdata_3_8, kScene)
