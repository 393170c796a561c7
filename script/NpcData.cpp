// The character-line entry points and their loader. A character's module is loaded the
// first time its id is asked for and kept for the package's life; a failed load records
// nothing, so the next call tries again.
#include "coordscript/npc_data.h"

#include <map>
#include <memory>
#include <string>

#include "coordscript/log.h"
#include "platform/module_loader.h"
#include "script/npc/character.h"

namespace coord {
namespace {

std::map<long long, std::string> mLoadedData;
std::map<long long, std::shared_ptr<const npc::CharacterModule>> mNpcInstance;

bool checkLoadedFile(long long npcid) { return mLoadedData.find(npcid) != mLoadedData.end(); }

const npc::CharacterModule& init(long long npcid) {
  debugLog("NpcData init %d", npcid);
  if (!checkLoadedFile(npcid)) {
    const std::string name = "npc.npcdata_" + std::to_string(npcid);
    debugLog("NpcData init %s", name);
    auto& loader = platform::ModuleLoader::global();
    // The first load in the package's life reads the module afresh.
    loader.forget(name);
    auto module = loader.load<npc::CharacterModule>(name, "character module");
    mLoadedData.emplace(npcid, name);
    mNpcInstance.emplace(npcid, std::move(module));
    debugLog("NpcData init end");
  }
  return *mNpcInstance.at(npcid);
}

}  // namespace

SerifList NpcData_getSerifDataWithGroup(long long npcid, std::string_view groupID) {
  debugLog("NpcData_getSerifDataWithGroup npcid:%d", npcid);
  const auto& module = init(npcid);
  const auto serif = module.getSerifTable();
  debugLog("2");
  SerifList result;
  for (const auto& entry : serif) {
    debugLog("3");
    if (textOf(entry.group) == groupID) {
      debugLog("3_1");
      SerifLine line{std::string(entry.serif), std::nullopt};
      if (entry.soundfile) line.soundfile = std::string(*entry.soundfile);
      result.seriflist.push_back(std::move(line));
    }
  }
  debugLog("4");
  debugLog("NpcData_getSerifDataWithGroup end");
  return result;
}

const OffsetTable& NpcData_getOffsetData(long long npcid) {
  debugLog("NpcData_getOffsetData");
  return init(npcid).getOffsetTable();
}

void NpcData_getSerifData(long long npcid, std::string_view /*serifID*/) { init(npcid); }

}  // namespace coord
