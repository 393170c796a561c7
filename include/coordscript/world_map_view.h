// World-map entry points: the one table of worlds, with their labels, positions on the
// world map and display flags. None of them loads a map module.
// Threads: one call of the package at a time, from any thread, with each call finished
// before the next begins (the game's own mutex or task queue gives that); the README's
// host contract says why.
#pragma once

#include "coordscript/host/world_map_view.h"
#include "coordscript/map_records.h"

namespace coord {

// Only logs; the view is not kept.
void WorldMapView_enter(WorldMapViewObject& view);
// The table itself, the same record on every call.
const WorldMapInfo& WorldMapView_getWorldMapInfo();
// Only logs.
void WorldMapView_exit();

}  // namespace coord
