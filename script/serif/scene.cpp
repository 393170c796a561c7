#include "script/serif/scene.h"

#include "coordscript/error.h"
#include "coordscript/log.h"

namespace coord::serif {

std::optional<SeqFunc> SceneScript::getSeqFunc(long long seqid) const {
  if (seqid < 1 || seqid > static_cast<long long>(mTable.sequenceCount())) return std::nullopt;
  return SeqFunc(shared_from_this(), static_cast<int>(seqid));
}

void SeqFunc::operator()() const {
  debugLog("seq%d", mSeq);
  const auto& view = mScript->mStoryView;
  for (const Command& c : mScript->mTable.sequence(static_cast<std::size_t>(mSeq))) {
    if (!view)
      throw ScriptError("seq" + std::to_string(mSeq) + ": no story view object (initSerifScript was not called)");
    view->exeStoryCommand(c.id, c.params);
  }
}

std::shared_ptr<platform::Module> makeScene(SceneTable table) { return std::make_shared<SceneScript>(table); }

}  // namespace coord::serif
