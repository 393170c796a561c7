// StoryCommandParams: the record a scene hands the host with each story command.
// Four optional sub-records, every key optional; a key that is absent is not sent.
// Texts point into the package's own constant data and stay valid for its life.
#pragma once

#include <optional>
#include <string_view>

namespace coord {

struct StoryData {
  std::optional<std::string_view> text;  // a line, a title, or an animation command (JSON)
  std::optional<std::string_view> file;  // voice or sound clip, background, BGM, animation file
  std::optional<bool> afterclose;        // does the balloon close after the line
};

struct StoryCharacter {
  std::optional<int> id;  // MYAVATAR_ID, 1 to 46 the cast, 99 the incidental speaker
  std::optional<int> pos;      // STORY_LOCATION
  std::optional<int> namepos;  // side of the name plate: 1 left, 2 right
  std::optional<std::string_view> name;  // display name
  std::optional<int> emotion;            // STORY_EMOTION
  std::optional<int> balloon;            // balloon style
  std::optional<int> type;               // appearance variant
  std::optional<std::string_view> itemparts;  // outfit item list (JSON)
};

struct StoryAnimation {
  std::optional<int> type;     // STORY_ANIM_TYPE
  std::optional<double> time;  // seconds
};

struct StorySubparameter {
  std::optional<int> id1;                 // popup id
  std::optional<std::string_view> text1;  // the popup's argument
};

struct StoryCommandParams {
  std::optional<StoryData> data;
  std::optional<StoryCharacter> character;
  std::optional<StoryAnimation> animation;
  std::optional<StorySubparameter> subparameter;
};

}  // namespace coord
