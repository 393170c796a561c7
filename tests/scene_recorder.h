// Test helpers for scenes: a story view that records every call, and a scene played
// through to its end without the runner.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "coordscript/host/story_view.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "script/runtime.h"
#include "script/serif/scene.h"

namespace coord::testing {

// Records what a scene script asks of its story view, so that tests can examine it afterwards.
// RecordingView keeps two lists: calls, the order in which its methods were called, and commands,
// the story commands with their parameters. Each command is stamped with the view's current
// sequence, which is set by openSequence or directly by playScene. describe turns a command's
// parameters into one text that can be compared.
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
    // Throws before either list is touched, so the failing command leaves no trace in calls or
    // commands.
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

// Every key a record holds, with its value, in one canonical text.
inline std::string describe(const StoryCommandParams& p) {
  // Unset keys are left out, but a record that is present prints its braces even when empty, so
  // data{} differs from no data. A bool prints as 1 or 0, as in afterclose=1;.
  std::ostringstream o;
  auto put = [&](const char* key, const auto& v) {
    if (v) o << key << '=' << *v << ';';
  };
  if (p.data) {
    o << "data{";
    put("text", p.data->text);
    put("file", p.data->file);
    put("afterclose", p.data->afterclose);
    o << '}';
  }
  if (p.character) {
    const auto& c = *p.character;
    o << "character{";
    put("id", c.id);
    put("pos", c.pos);
    put("namepos", c.namepos);
    put("name", c.name);
    put("emotion", c.emotion);
    put("balloon", c.balloon);
    put("type", c.type);
    put("itemparts", c.itemparts);
    o << '}';
  }
  if (p.animation) {
    o << "animation{";
    put("type", p.animation->type);
    put("time", p.animation->time);
    o << '}';
  }
  if (p.subparameter) {
    o << "subparameter{";
    put("id1", p.subparameter->id1);
    put("text1", p.subparameter->text1);
    o << '}';
  }
  return o.str();
}

// Loads a scene module afresh and runs every sequence on a recording view.
inline std::shared_ptr<RecordingView> playScene(std::string_view fid, int* sequences = nullptr) {
  auto& loader = runtime().loader;
  std::string name = moduleName(ModuleKind::Scene, fid);
  loader.forget(name);
  auto script = loader.load<serif::SceneScript>(name, "scene script");
  auto view = std::make_shared<RecordingView>(std::string(fid));
  script->initSerifScript(view);
  int n = 0;
  // Sequences are numbered from 1 and end at the first number without a function. No runner opens
  // them here, so current is set by hand before each one runs; without that, the commands would
  // not carry their sequence.
  while (auto f = script->getSeqFunc(n + 1)) {
    ++n;
    view->current = n;
    (*f)();
  }
  if (sequences) *sequences = n;
  return view;
}

}  // namespace coord::testing
