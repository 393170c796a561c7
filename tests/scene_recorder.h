// Test helpers for scenes: a story view that records every call, and a scene played
// through to its end without the runner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coordscript/host/story_view.h"
#include "platform/module_loader.h"
#include "script/serif/scene.h"

namespace coord::testing {

struct RecordedCommand {
  int seq = 0;
  STORY_COMMANDID id{};
  StoryCommandParams params;
};

struct Call {
  std::string what;  // "getIDs", "openSequence", "closeSequence", "finishStory", "exeStoryCommand"
  int seq = 0;
  STORY_COMMANDID id{};
};

class RecordingView final : public StoryViewObject {
 public:
  explicit RecordingView(std::optional<std::string> sceneId = std::nullopt) : fid(std::move(sceneId)) {}
  std::optional<std::string> getIDs() override {
    calls.push_back({"getIDs"});
    return fid;
  }
  void openSequence(int s) override {
    calls.push_back({"openSequence", s});
    current = s;
  }
  void closeSequence(int s) override { calls.push_back({"closeSequence", s}); }
  void finishStory() override { calls.push_back({"finishStory"}); }
  void exeStoryCommand(STORY_COMMANDID id, const StoryCommandParams& p) override {
    if (failOn && *failOn == id) throw ScriptError("host failed");
    calls.push_back({"exeStoryCommand", current, id});
    commands.push_back({current, id, p});
  }

  std::optional<std::string> fid;
  std::optional<STORY_COMMANDID> failOn;
  int current = 0;
  std::vector<Call> calls;
  std::vector<RecordedCommand> commands;
};

// Loads a scene module afresh and runs every sequence on a recording view.
inline std::shared_ptr<RecordingView> playScene(std::string_view fid, int* sequences = nullptr) {
  auto& loader = platform::ModuleLoader::global();
  std::string name = "serif.serifdata_" + std::string(fid);
  loader.forget(name);
  auto script = loader.load<serif::SceneScript>(name, "scene script");
  auto view = std::make_shared<RecordingView>(std::string(fid));
  script->initSerifScript(view);
  int n = 0;
  while (auto f = script->getSeqFunc(n + 1)) {
    ++n;
    view->current = n;
    (*f)();
  }
  if (sequences) *sequences = n;
  return view;
}

}  // namespace coord::testing
