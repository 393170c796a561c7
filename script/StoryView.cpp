// The story runner: plays the scene the story view object names, one sequence per
// host report. Its state lives until the next StoryView_enter.
#include "coordscript/story_view.h"

#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "script/serif/scene.h"

namespace coord {
namespace {

// What holds a host object is never destroyed: at exit the current view is left to the
// process's end, so that no host code runs after main returns, when the host's own
// statics may be gone.
template <class T>
union Kept {
  constexpr Kept() : value() {}
  ~Kept() {}
  T value;
};
constinit Kept<std::shared_ptr<StoryViewObject>> gView;
constinit Kept<std::shared_ptr<serif::SceneScript>> gScript;

std::shared_ptr<StoryViewObject>& mStoryViewObject = gView.value;
std::string mSerifFile;
std::shared_ptr<serif::SceneScript>& mSerifDataInstance = gScript.value;
long long mSeqID = 0;

// A host that calls back into the runner from one of its view's calls breaks the
// contract, but must not corrupt memory: a nested StoryView_enter replaces the view and
// the scene the outer call is still using. What it replaces waits here until the
// outermost entry point returns. Counting calls keeps the per-sequence path free of
// reference counting.
int gCallDepth = 0;
std::vector<std::shared_ptr<const void>> gDisplaced;

class EntryPointCall {
 public:
  EntryPointCall() { ++gCallDepth; }
  ~EntryPointCall() {
    if (--gCallDepth == 0 && !gDisplaced.empty()) {
      auto dead = std::move(gDisplaced);
      gDisplaced.clear();
    }
  }
  EntryPointCall(const EntryPointCall&) = delete;
  EntryPointCall& operator=(const EntryPointCall&) = delete;
};

template <class T>
void replace(std::shared_ptr<T>& slot, std::shared_ptr<T> value) {
  if (gCallDepth > 1 && slot) gDisplaced.push_back(std::move(slot));
  slot = std::move(value);
}

// Inlined: it is the whole of each StoryView_finishSequence.
[[gnu::always_inline]] inline void _execSeq() {
  ++mSeqID;
  if (!mSerifDataInstance)
    throw ScriptError("StoryView: no scene script to ask for sequence " + std::to_string(mSeqID));
  const serif::SceneScript& script = *mSerifDataInstance;
  if (!script.hasSequence(mSeqID)) {
    mStoryViewObject->finishStory();
    return;
  }
  const int n = static_cast<int>(mSeqID);
  mStoryViewObject->openSequence(n);
  script.runSequence(n);
  mStoryViewObject->closeSequence(n);
}

}  // namespace

// A failure before the new scene is loaded changes nothing: the view, the scene, its
// name and the counter stay, and the new view has been asked only getIDs. The loader
// keeps no copy of the script, so the next enter releases this scene and its view.
void StoryView_enter(std::shared_ptr<StoryViewObject> view) {
  EntryPointCall call;
  debugLog("StoryView_enter()");
  if (!view) throw ScriptError("StoryView_enter: no story view object");
  auto fid = view->getIDs();
  if (!fid) throw ScriptError("StoryView_enter: the story view object answered no scene id");
  // The name is built beside mSerifFile and swapped in, so that neither allocates again.
  static std::string file;
  file.assign("serif.serifdata_").append(*fid);
  auto& loader = platform::ModuleLoader::global();
  auto script = loader.reload<serif::SceneScript>(file, "scene script");
  loader.forget(file);
  // The new state is whole before the old scene goes, in case its view's end reaches us.
  script->initSerifScript(view);
  mSerifFile.swap(file);
  mSeqID = 0;
  replace(mStoryViewObject, std::move(view));
  replace(mSerifDataInstance, std::move(script));
  _execSeq();
}

void StoryView_finishSequence(long long seqid) {
  EntryPointCall call;
  debugLog("StoryView_finishSequence() %d", seqid);
  _execSeq();
}

void StoryView_exit() {}

}  // namespace coord
