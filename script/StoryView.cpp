// The story runner: plays the scene the story view object names, one sequence per
// host report. Its state (runtime().story) lives until the next StoryView_enter.
// Log lines are the host contract's, word for word: tests and hosts match them.
#include "coordscript/story_view.h"

#include <string>
#include <vector>

#include "coordscript/error.h"
#include "script/log_line.h"
#include "script/module_names.h"
#include "script/runtime.h"
#include "script/serif/scene.h"

namespace coord {
namespace {

// A host that calls back into the runner from one of its view's calls breaks the
// contract, but must not corrupt memory: a nested StoryView_enter replaces the view and
// the scene the outer call is still using. What it replaces waits in `displaced` until
// the outermost entry point returns. Counting calls keeps the per-sequence path free of
// reference counting.
class EntryPointCall {
 public:
  explicit EntryPointCall(StoryRunner& r) : mRunner(r) { ++mRunner.callDepth; }
  ~EntryPointCall() {
    if (--mRunner.callDepth == 0 && !mRunner.displaced.empty()) {
      auto dead = std::move(mRunner.displaced);
      mRunner.displaced.clear();
    }
  }
  EntryPointCall(const EntryPointCall&) = delete;
  EntryPointCall& operator=(const EntryPointCall&) = delete;

 private:
  StoryRunner& mRunner;
};

// Room for both of an enter's replacements is made before its first change (see
// StoryView_enter), so the push allocates nothing; the slot is overwritten only once
// `displaced` holds its copy.
template <class T>
void replace(StoryRunner& r, std::shared_ptr<T>& slot, std::shared_ptr<T> value) {
  if (r.callDepth > 1 && slot) r.displaced.push_back(slot);
  slot = std::move(value);
}

// Inlined: it is the whole of each StoryView_finishSequence.
[[gnu::always_inline]] inline void _execSeq(StoryRunner& r) {
  ++r.mSeqID;
  if (!r.mSerifDataInstance)
    throw ScriptError("StoryView: no scene script to ask for sequence " + std::to_string(r.mSeqID));
  const serif::SceneScript& script = *r.mSerifDataInstance;
  if (!script.hasSequence(r.mSeqID)) {
    r.mStoryViewObject->finishStory();
    return;
  }
  const int n = static_cast<int>(r.mSeqID);
  r.mStoryViewObject->openSequence(n);
  script.runSequence(n);
  r.mStoryViewObject->closeSequence(n);
}

}  // namespace

// A failure before the new scene is loaded changes nothing: the view, the scene, its
// name and the counter stay, and the new view has been asked only getIDs. The loader
// keeps no copy of the script, so the next enter releases this scene and its view.
void StoryView_enter(std::shared_ptr<StoryViewObject> view) {
  Runtime& rt = runtime();
  StoryRunner& r = rt.story;
  EntryPointCall call(r);
  logLine("StoryView_enter()");
  if (!view) throw ScriptError("StoryView_enter: no story view object");
  auto fid = view->getIDs();
  if (!fid) throw ScriptError("StoryView_enter: the story view object answered no scene id");
  std::string& file = r.nextFile;
  assignModuleName(file, ModuleKind::Scene, *fid);
  auto script = rt.loader.reload<serif::SceneScript>(file, "scene script");
  rt.loader.forget(file);
  // The new state is whole before the old scene goes, in case its view's end reaches us.
  script->initSerifScript(view);
  // The last allocation: nothing below fails before the scene runs.
  if (r.callDepth > 1) r.displaced.reserve(r.displaced.size() + 2);
  r.mSerifFile.swap(file);
  r.mSeqID = 0;
  replace(r, r.mStoryViewObject, std::move(view));
  replace(r, r.mSerifDataInstance, std::move(script));
  _execSeq(r);
}

void StoryView_finishSequence(long long seqid) {
  StoryRunner& r = runtime().story;
  EntryPointCall call(r);
  logLine("StoryView_finishSequence() %d", seqid);
  _execSeq(r);
}

void StoryView_exit() {}

}  // namespace coord
