// The host's story view object: what the story runner and the scene scripts call.
// Every call is made during the entry point that causes it, on the thread that made that
// entry-point call.
#pragma once

#include <optional>
#include <string>

#include "coordscript/serif_enum.h"
#include "coordscript/story_command.h"

namespace coord {

class StoryViewObject {
 public:
  virtual ~StoryViewObject() = default;

  // The scene to play ("0_7"); no value fails StoryView_enter.
  virtual std::optional<std::string> getIDs() = 0;
  virtual void openSequence(int seq) = 0;
  virtual void closeSequence(int seq) = 0;
  virtual void finishStory() = 0;
  // One story command. An exception thrown here passes to the host's entry-point call.
  virtual void exeStoryCommand(STORY_COMMANDID commandId, const StoryCommandParams& params) = 0;
};

}  // namespace coord
