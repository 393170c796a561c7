// The values a scene writes by name. A scene says who is on stage, where and with what
// face in the story vocabulary's own words:
//   set({.id = kAvatar, .pos = LEFT, .emotion = TROUBLE}, kFadeIn)
// and the host still receives the numbers of that vocabulary. The locations (LEFT, RIGHT,
// CENTER, LEFTOUT, RIGHTOUT, NONE) and the emotions (NORMAL1 .. LAUGH) come in whole; of
// the animation kinds only MOVE, FADEIN and FADEOUT, so a bare NONE is always the
// location. The animation kind NONE and the directions (whose LEFT, RIGHT and NONE the
// locations also name) are written in full: STORY_ANIM_TYPE::NONE, STORY_ANIM_DIR::UP.
// Values no vocabulary names (balloon styles, appearance variants, name-plate sides,
// popup ids, cast ids) stay numbers; so does the name plate's side (1 left, 2 right),
// which a helper may also give as its character's Place.
#pragma once

#include <optional>
#include <string_view>

#include "coordscript/serif_enum.h"
#include "coordscript/story_command.h"

namespace coord::serif {

using Place = STORY_LOCATION;
using Emotion = STORY_EMOTION;
using AnimKind = STORY_ANIM_TYPE;

using enum STORY_LOCATION;
using enum STORY_EMOTION;
using STORY_ANIM_TYPE::MOVE;
using STORY_ANIM_TYPE::FADEIN;
using STORY_ANIM_TYPE::FADEOUT;

// The avatar, wherever a record names a character.
struct AvatarId {};
inline constexpr AvatarId kAvatar{};

// A character id: kAvatar, or the number of a cast member (1 to 46, 99 the incidental speaker).
// The avatar's number itself is refused: a scene table that writes it fails to compile,
// with the call of avatarWrittenAsNumber() in the compiler's words.
class CharaId {
 public:
  constexpr CharaId(AvatarId) : mNumber(MYAVATAR_ID) {}
  constexpr CharaId(int n) : mNumber(n) {
    if (n == MYAVATAR_ID) avatarWrittenAsNumber();
  }
  constexpr int number() const { return mNumber; }

 private:
  [[noreturn]] static void avatarWrittenAsNumber();  // not constexpr, on purpose

  int mNumber;
};

// A record key that holds a name of the vocabulary E, or nothing.
template <class E>
class Named {
 public:
  constexpr Named() = default;
  constexpr Named(std::nullopt_t) {}
  constexpr Named(E e) : mNumber(static_cast<int>(e)) {}
  constexpr Named(std::optional<E> e) {
    if (e) mNumber = static_cast<int>(*e);
  }
  // A number where the vocabulary has a name does not compile.
  Named(int) = delete;
  Named(std::optional<int>) = delete;

  constexpr std::optional<int> number() const { return mNumber; }

 private:
  std::optional<int> mNumber;
};

// The side of the name plate: a number (1 left, 2 right), or the side a helper's
// character stands on, so that `.namepos = pos` puts the plate beside its speaker.
class PlateSide {
 public:
  constexpr PlateSide(int n) : mNumber(n) {}
  constexpr PlateSide(Place side) : mNumber(static_cast<int>(side)) {}
  constexpr int number() const { return mNumber; }

 private:
  int mNumber;
};

template <class T>
constexpr std::optional<int> numberOf(const std::optional<T>& v) {
  return v ? std::optional<int>(v->number()) : std::nullopt;
}

// The character record as a scene writes it; the keys in the host record's order.
struct Chara {
  std::optional<CharaId> id;
  Named<Place> pos;
  std::optional<PlateSide> namepos;
  std::optional<std::string_view> name;
  Named<Emotion> emotion;
  std::optional<int> balloon;  // balloon style
  std::optional<int> type;     // appearance variant
  std::optional<std::string_view> itemparts;

  constexpr StoryCharacter record() const {
    return {.id = numberOf(id),
            .pos = pos.number(),
            .namepos = numberOf(namepos),
            .name = name,
            .emotion = emotion.number(),
            .balloon = balloon,
            .type = type,
            .itemparts = itemparts};
  }
};

// The animation record as a scene writes it.
struct Anim {
  Named<AnimKind> type;
  std::optional<double> time;  // seconds

  constexpr StoryAnimation record() const { return {.type = type.number(), .time = time}; }
};

using Data = StoryData;
using Popup = StorySubparameter;

// A whole command record, for the rare shapes the scene helpers do not cover.
struct Params {
  std::optional<Data> data;
  std::optional<Chara> character;
  std::optional<Anim> animation;
  std::optional<Popup> subparameter;

  constexpr StoryCommandParams record() const {
    StoryCommandParams p{.data = data, .subparameter = subparameter};
    if (character) p.character = character->record();
    if (animation) p.animation = animation->record();
    return p;
  }
};

}  // namespace coord::serif
