/*
 * Carries out the parts of a scene script that need not run at compile time: handing out sequence
 * functions, raising script errors and making the module from its table.
 */
#include "script/serif/scene.h"

#include "coordscript/error.h"

namespace coord::serif {

// The range is checked on the long long before the cast to int, so a huge seqid gives no value
// instead of wrapping onto a real sequence.
std::optional<SeqFunc> SceneScript::getSeqFunc(long long seqid) const {
  if (!hasSequence(seqid)) return std::nullopt;
  // shared_from_this() gives the function a share in the script, so it can outlive the caller's
  // own pointer; it needs the script to be held by a shared_ptr already, as makeScene() arranges.
  return SeqFunc(shared_from_this(), static_cast<int>(seqid));
}

void SceneScript::noStoryView(int seqid) {
  throw ScriptError("seq" + std::to_string(seqid) + ": no story view object (initSerifScript was not called)");
}

// Being non-constexpr, this call stops constant evaluation, so a bad id in a constexpr table is a
// compile error; an id built at run time reaches the throw instead.
void CharaId::avatarWrittenAsNumber() {
  throw ScriptError("character id " + std::to_string(MYAVATAR_ID) + ": the avatar is written kAvatar");
}

void SeqFunc::operator()() const { mScript->runSequence(mSeq); }

// The table is two spans, so only views are copied: the arrays behind it must outlive the module.
std::shared_ptr<platform::Module> makeScene(SceneTable table) { return std::make_shared<SceneScript>(table); }

}  // namespace coord::serif
