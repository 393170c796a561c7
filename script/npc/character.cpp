#include "script/npc/character.h"

#include "script/log_line.h"

namespace coord::npc {

std::span<const SerifEntry> CharacterModule::getSerifTable() const {
  if (mLog == AccessLog::Logged) logLine("M.getSerifTable");
  return mSerif;
}

std::shared_ptr<platform::Module> makeCharacter(std::span<const SerifEntry> serif, const OffsetTable& offset,
                                                AccessLog log) {
  // A character module needs the line vocabulary; the first one to load builds it.
  vocabulary<NPC_SERIFGROUP>();
  vocabulary<NPC_SERIFID>();
  return std::make_shared<CharacterModule>(serif, offset, log);
}

}  // namespace coord::npc
