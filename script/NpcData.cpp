// The character-line entry points and their loader. A character's module is loaded the
// first time its id is asked for and kept for the package's life (runtime().npc); a
// failed load records nothing, so the next call tries again. Log lines are the host
// contract's, word for word, "2", "3", "3_1" and "4" too: tests and hosts match them.
#include "coordscript/npc_data.h"

#include <memory>
#include <string>

#include "script/log_line.h"
#include "script/module_names.h"
#include "script/npc/character.h"
#include "script/runtime.h"

namespace coord {
namespace {

const npc::CharacterModule& init(long long npcid) {
  logLine("NpcData init %d", npcid);
  Runtime& rt = runtime();
  auto& loaded = rt.npc.mNpcInstance;
  auto it = loaded.find(npcid);
  if (it == loaded.end()) {
    const std::string name = moduleName(ModuleKind::Character, npcid);
    logLine("NpcData init %s", name);
    // The first load in the package's life reads the module afresh.
    auto module = rt.loader.reload<npc::CharacterModule>(name, "character module");
    it = loaded.emplace(npcid, std::move(module)).first;
    logLine("NpcData init end");
  }
  return *it->second;
}

}  // namespace

SerifList NpcData_getSerifDataWithGroup(long long npcid, std::string_view groupID) {
  logLine("NpcData_getSerifDataWithGroup npcid:%d", npcid);
  const auto& module = init(npcid);
  const auto serif = module.getSerifTable();
  logLine("2");
  SerifList result;
  for (const auto& entry : serif) {
    logLine("3");
    if (textOf(entry.group) == groupID) {
      logLine("3_1");
      SerifLine line{std::string(entry.serif), std::nullopt};
      if (entry.soundfile) line.soundfile = std::string(*entry.soundfile);
      result.seriflist.push_back(std::move(line));
    }
  }
  logLine("4");
  logLine("NpcData_getSerifDataWithGroup end");
  return result;
}

const OffsetTable& NpcData_getOffsetData(long long npcid) {
  logLine("NpcData_getOffsetData");
  return init(npcid).getOffsetTable();
}

void NpcData_getSerifData(long long npcid, std::string_view /*serifID*/) { init(npcid); }

}  // namespace coord
