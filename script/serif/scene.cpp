#include "script/serif/scene.h"

#include "coordscript/error.h"
#include "coordscript/log.h"

namespace coord::serif {

std::optional<SeqFunc> SceneScript::getSeqFunc(long long seqid) const {
  if (!hasSequence(seqid)) return std::nullopt;
  return SeqFunc(shared_from_this(), static_cast<int>(seqid));
}

void SceneScript::runSequence(int seqid) const {
  debugLog("seq%d", seqid);
  const auto& view = mStoryView;
  for (const Command& c : mTable.sequence(static_cast<std::size_t>(seqid))) {
    if (!view)
      throw ScriptError("seq" + std::to_string(seqid) + ": no story view object (initSerifScript was not called)");
    view->exeStoryCommand(c.id, c.params);
  }
}

void SeqFunc::operator()() const { mScript->runSequence(mSeq); }

std::shared_ptr<platform::Module> makeScene(SceneTable table) { return std::make_shared<SceneScript>(table); }

}  // namespace coord::serif
