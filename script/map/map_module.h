// The form every map module shares: map info by difficulty and stage records by id.
// Records are built when the module is loaded and handed out as shared handles, so a
// record the host still holds outlives a reload and keeps its values; a HARD id is
// the very record of its EASY stage.
#pragma once

#include <map>
#include <memory>

#include "coordscript/map_records.h"
#include "platform/module_loader.h"

namespace coord::map {

class MapModule final : public platform::Module {
 public:
  // Nothing for a difficulty other than EASY and HARD.
  std::shared_ptr<const MapInfo> getMapInfo(long long difficulty) const {
    auto it = mapinfo.find(difficulty);
    return it == mapinfo.end() ? nullptr : it->second;
  }
  // `difficulty` plays no part; nothing for an id the module does not hold.
  std::shared_ptr<StageInfo> getStageInfo(long long eid, long long /*difficulty*/ = 0) const {
    auto it = stageinfo.find(eid);
    return it == stageinfo.end() ? nullptr : it->second;
  }

  std::map<long long, std::shared_ptr<const MapInfo>> mapinfo;
  std::map<long long, std::shared_ptr<StageInfo>> stageinfo;
};

}  // namespace coord::map

// Defines the module of a map file: COORD_MAP_MODULE(mapdata_101) { ...build and return... }
#define COORD_MAP_MODULE(stem)                                      \
  namespace coord::modules {                                        \
  std::shared_ptr<platform::Module> map__##stem();                  \
  }                                                                 \
  std::shared_ptr<coord::platform::Module> coord::modules::map__##stem()
