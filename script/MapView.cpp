// The map loader behind the map entry points: one map module held at a time, by name.
#include "coordscript/map_view.h"

#include <optional>
#include <string>

#include "coordscript/log.h"
#include "script/map/map_module.h"

namespace coord {
namespace {

// Both empty, or the name and the module the loader gave for it.
std::optional<std::string> mMapfile;
std::shared_ptr<map::MapModule> mMapDataInstance;

// One module serves both difficulties, so the difficulty plays no part here.
void loadMapData(long long chapterid, long long /*difficulty*/) {
  std::string name = "map.mapdata_" + std::to_string(chapterid);
  if (mMapfile == name) {
    debugLog("already load mapdata");
    return;
  }
  auto& loader = platform::ModuleLoader::global();
  loader.forget(name);
  // A failed load throws here and leaves the held module and name as they were.
  auto module = loader.load<map::MapModule>(name, "map module");
  mMapDataInstance = std::move(module);
  mMapfile = std::move(name);
  debugLog("load mapdata");
}

}  // namespace

void MapView_enter(MapViewObject& /*view*/) { debugLog("MapView_enter()"); }

void MapView_ready(MapViewObject& view, long long chapterid, long long difficulty) {
  debugLog("MapView_ready() id1:%d id2:%d", chapterid, difficulty);
  loadMapData(chapterid, difficulty);
  view.readyComplete(mMapDataInstance->getMapInfo(difficulty));
  debugLog("MapView_ready() preENd");
}

std::shared_ptr<const MapInfo> MapView_getMapInfo(long long chapterid, long long difficulty) {
  debugLog("MapView_getMapInfo() id1:%d id2:%d", chapterid, difficulty);
  loadMapData(chapterid, difficulty);
  auto info = mMapDataInstance->getMapInfo(difficulty);
  debugLog("MapView_getMapInfo() end");
  return info;
}

std::shared_ptr<const StageInfo> MapView_getStageInfo(long long chapterid, long long stageid, long long difficulty) {
  debugLog("MapView_getStageInfo() %d %d %d", chapterid, stageid, difficulty);
  loadMapData(chapterid, difficulty);
  auto stage = mMapDataInstance->getStageInfo(stageid);
  if (!stage) {
    debugLog("MapView_getStageInfo() nil");
    return nullptr;
  }
  stage->difficulty = difficulty;
  return stage;
}

void MapView_exit() {
  debugLog("MapView_exit()");
  mMapfile.reset();
  mMapDataInstance.reset();
}

}  // namespace coord
