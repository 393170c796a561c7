// Discovery lists: scenes with their stage and world, worlds with their stage ids, and
// characters with their line groups. Plain text, one row each; the package's log lines
// are left out (they would be hundreds).
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "coordscript/map_enum.h"
#include "coordscript/map_view.h"
#include "coordscript/npc_data.h"
#include "coordscript/world_map_view.h"
#include "platform/module_loader.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

void silenceLog() {
  coord::setLogSink([](std::string_view) {});
}

// The names of the compiled-in modules that start with `prefix`, without it.
std::vector<std::string> heldModules(std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& m : coord::platform::builtinModules())
    if (m.name.starts_with(prefix)) out.emplace_back(m.name.substr(prefix.size()));
  return out;
}

// A world's stage ids on a difficulty, or none when the world has no map module.
std::optional<std::vector<int>> stageIds(int world, coord::MAP_DIFFCULTY difficulty) {
  std::shared_ptr<const coord::MapInfo> info;
  try {
    info = readyMap(world, static_cast<long long>(difficulty));
  } catch (const coord::ScriptError&) {
    return std::nullopt;
  }
  std::vector<int> ids;
  if (info)
    for (const auto& e : info->eventPoints) ids.push_back(e.id);
  return ids;
}

// "2001-2004, 2010"
std::string ranges(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  std::string out;
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t j = i;
    while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
    out += (out.empty() ? "" : ", ") + std::to_string(ids[i]) + (j > i ? "-" + std::to_string(ids[j]) : "");
    i = j + 1;
  }
  return out;
}

#define COORD_GROUP_NAME(name) #name,
constexpr std::string_view kGroups[] = {COORD_NPC_SERIFGROUP(COORD_GROUP_NAME)};
#undef COORD_GROUP_NAME

std::string pad(std::string s, std::size_t width) {
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

}  // namespace

int scenes() {
  silenceLog();
  struct Named {
    std::vector<int> stages;  // the EASY stage, then the HARD ones that give its record
    int world;
    std::string role;
  };
  std::map<std::string, Named, std::less<>> named;
  std::vector<std::string> order;  // the scenes in the order the stage records name them
  for (const auto& w : coord::WorldMapView_getWorldMapInfo().worldInfo) {
    for (auto d : {coord::MAP_DIFFCULTY::EASY, coord::MAP_DIFFCULTY::HARD}) {
      const auto ids = stageIds(w.chapterID, d);
      if (!ids) break;
      for (int id : *ids) {
        auto info = coord::MapView_getStageInfo(w.chapterID, id, static_cast<long long>(d));
        if (!info) continue;
        bool battleSeen = false;
        for (const auto& q : info->seqs) {
          battleSeen = battleSeen || q.battleInfo.has_value();
          if (!q.storyInfo) continue;
          const bool won = q.condition && std::any_of(q.condition->begin(), q.condition->end(),
                                                      [](const auto& c) { return c.prm == 1; });
          const std::string role = !battleSeen ? "before the battle" : won ? "after a won battle" : "after the battle";
          auto [at, fresh] = named.try_emplace(std::string(q.storyInfo->fid), Named{{}, w.chapterID, role});
          if (fresh) order.emplace_back(q.storyInfo->fid);
          auto& stages = at->second.stages;
          if (std::find(stages.begin(), stages.end(), id) == stages.end()) stages.push_back(id);
        }
      }
    }
  }
  coord::MapView_exit();

  const auto held = heldModules("serif.serifdata_");
  const std::set<std::string, std::less<>> heldSet(held.begin(), held.end());
  std::cout << pad("scene", 11) << pad("stages", 11) << pad("world", 7) << "step\n";
  for (const auto& fid : order) {
    if (!heldSet.count(fid)) continue;
    const auto& n = named.at(fid);
    std::string stages;
    for (int id : n.stages) stages += (stages.empty() ? "" : "/") + std::to_string(id);
    std::cout << pad(fid, 11) << pad(stages, 11) << pad(std::to_string(n.world), 7) << n.role << '\n';
  }
  for (const auto& fid : held)
    if (!named.count(fid)) std::cout << pad(fid, 11) << pad("-", 11) << pad("-", 7) << "named by no stage\n";
  std::cout << held.size() << " scenes held.\n";

  std::vector<std::string> missing;
  for (const auto& fid : order)
    if (!heldSet.count(fid)) missing.push_back(fid);
  if (!missing.empty()) {
    std::cout << missing.size() << " scenes named by stage records are not held:";
    for (const auto& fid : missing) std::cout << ' ' << fid;
    std::cout << '\n';
  }
  return 0;
}

int worlds() {
  silenceLog();
  std::cout << pad("world", 7) << "title, stages by difficulty\n";
  for (const auto& w : coord::WorldMapView_getWorldMapInfo().worldInfo) {
    std::cout << pad(std::to_string(w.chapterID), 7) << w.title << " " << w.subtitle << '\n';
    bool any = false;
    for (auto d : {coord::MAP_DIFFCULTY::EASY, coord::MAP_DIFFCULTY::HARD}) {
      const auto ids = stageIds(w.chapterID, d);
      if (!ids || ids->empty()) continue;
      any = true;
      std::cout << "       " << (d == coord::MAP_DIFFCULTY::EASY ? "EASY (10): " : "HARD (20): ") << ranges(*ids)
                << '\n';
    }
    if (!any) std::cout << "       no map module\n";
  }
  coord::MapView_exit();
  return 0;
}

int characters() {
  silenceLog();
  std::vector<int> ids;
  for (const auto& name : heldModules("npc.npcdata_")) ids.push_back(std::stoi(name));
  std::sort(ids.begin(), ids.end());
  std::cout << pad("id", 5) << "line groups (number of lines)\n";
  for (int id : ids) {
    std::string groups;
    for (auto group : kGroups)
      if (auto n = coord::NpcData_getSerifDataWithGroup(id, group).seriflist.size())
        groups += (groups.empty() ? "" : ", ") + std::string(group) + " " + std::to_string(n);
    std::cout << pad(std::to_string(id), 5) << (groups.empty() ? "none" : groups) << '\n';
  }
  return 0;
}

}  // namespace storyhost
