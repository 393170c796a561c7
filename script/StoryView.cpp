// The story runner: plays the scene the story view object names, one sequence per
// host report. Its state lives until the next StoryView_enter.
#include "coordscript/story_view.h"

#include <string>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "script/serif/scene.h"

namespace coord {
namespace {

std::shared_ptr<StoryViewObject> mStoryViewObject;
std::string mSerifFile;
std::shared_ptr<serif::SceneScript> mSerifDataInstance;
long long mSeqID = 0;

void _execSeq() {
  ++mSeqID;
  if (!mSerifDataInstance)
    throw ScriptError("StoryView: no scene script to ask for sequence " + std::to_string(mSeqID));
  auto seq = mSerifDataInstance->getSeqFunc(mSeqID);
  if (!seq) {
    mStoryViewObject->finishStory();
    return;
  }
  const int n = seq->number();
  mStoryViewObject->openSequence(n);
  (*seq)();
  mStoryViewObject->closeSequence(n);
}

}  // namespace

void StoryView_enter(std::shared_ptr<StoryViewObject> view) {
  debugLog("StoryView_enter()");
  if (!view) throw ScriptError("StoryView_enter: no story view object");
  mStoryViewObject = view;
  auto fid = view->getIDs();
  if (!fid) throw ScriptError("StoryView_enter: the story view object answered no scene id");
  mSerifFile = "serif.serifdata_" + *fid;
  auto& loader = platform::ModuleLoader::global();
  loader.forget(mSerifFile);
  mSerifDataInstance = loader.load<serif::SceneScript>(mSerifFile, "scene script");
  mSerifDataInstance->initSerifScript(view);
  mSeqID = 0;
  _execSeq();
}

void StoryView_finishSequence(long long seqid) {
  debugLog("StoryView_finishSequence() %d", seqid);
  _execSeq();
}

void StoryView_exit() {}

}  // namespace coord
