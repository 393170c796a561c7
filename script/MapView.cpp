// The map loader behind the map entry points: one map module held at a time, by name
// (runtime().map). Log lines are the host contract's, word for word, "preENd" too:
// tests and hosts match them.
#include "coordscript/map_view.h"

#include <memory>
#include <optional>
#include <string>

#include "script/log_line.h"
#include "script/map/map_module.h"
#include "script/module_names.h"
#include "script/runtime.h"

namespace coord {
namespace {

// One module serves both difficulties, so the difficulty plays no part here. Answers
// the held module, through a reference of the caller's own: the log sink runs in here,
// and a sink that calls MapView_exit or loads another world lets go of the held one.
std::shared_ptr<map::MapModule> loadMapData(long long chapterid, long long /*difficulty*/) {
  Runtime& rt = runtime();
  MapHolder& held = rt.map;
  std::string name = moduleName(ModuleKind::Map, chapterid);
  if (held.mMapfile == name) {
    auto module = held.mMapDataInstance;
    logLine("already load mapdata");
    return module;
  }
  // A failed load throws here and leaves the held module and name as they were.
  auto module = rt.loader.reload<map::MapModule>(name, "map module");
  held.mMapDataInstance = module;
  held.mMapfile = std::move(name);
  logLine("load mapdata");
  return module;
}

}  // namespace

void MapView_enter(MapViewObject& /*view*/) { logLine("MapView_enter()"); }

void MapView_ready(MapViewObject& view, long long chapterid, long long difficulty) {
  logLine("MapView_ready() id1:%d id2:%d", chapterid, difficulty);
  auto info = loadMapData(chapterid, difficulty)->getMapInfo(difficulty);
  view.readyComplete(std::move(info));
  logLine("MapView_ready() preENd");
}

std::shared_ptr<const MapInfo> MapView_getMapInfo(long long chapterid, long long difficulty) {
  logLine("MapView_getMapInfo() id1:%d id2:%d", chapterid, difficulty);
  auto info = loadMapData(chapterid, difficulty)->getMapInfo(difficulty);
  logLine("MapView_getMapInfo() end");
  return info;
}

std::shared_ptr<const StageInfo> MapView_getStageInfo(long long chapterid, long long stageid, long long difficulty) {
  logLine("MapView_getStageInfo() %d %d %d", chapterid, stageid, difficulty);
  auto stage = loadMapData(chapterid, difficulty)->getStageInfo(stageid);
  if (!stage) {
    logLine("MapView_getStageInfo() nil");
    return nullptr;
  }
  stage->difficulty = difficulty;
  return stage;
}

void MapView_exit() {
  logLine("MapView_exit()");
  MapHolder& held = runtime().map;
  held.mMapfile.reset();
  held.mMapDataInstance.reset();
}

}  // namespace coord
