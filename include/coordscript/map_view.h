// Map entry points. A stage record (MapView_getStageInfo) is the map module's own table,
// not a copy: every handle to one stage is the same record, and a later call for it (by
// its EASY or its HARD id) writes that call's difficulty into it, so a handle read after
// another call shows the other difficulty.
// The loader holds one map module, by world id, and loads another one
// afresh only when a call names a different world (or after MapView_exit). Records are
// the module's own: a handle stays valid, with its values, after the module is replaced.
// A world id without a map module raises the module loader's ScriptError; the module
// held before stays held.
// Threads: one call of the package at a time, from any thread, with each call finished
// before the next begins (the game's own mutex or task queue gives that); the README's
// host contract says why.
#pragma once

#include <memory>

#include "coordscript/host/map_view.h"
#include "coordscript/map_records.h"

namespace coord {

// Only logs; the view is not kept.
void MapView_enter(MapViewObject& view);
// Hands the view the map info of the world for the difficulty, or null for a difficulty
// the map lacks, during the call.
void MapView_ready(MapViewObject& view, long long chapterid, long long difficulty);
// Null for a difficulty other than EASY and HARD.
std::shared_ptr<const MapInfo> MapView_getMapInfo(long long chapterid, long long difficulty);
// The stage record with `difficulty` written into it (whatever its value), or null for
// a stage id the world's module lacks. A HARD id gives the record of its EASY stage.
std::shared_ptr<const StageInfo> MapView_getStageInfo(long long chapterid, long long stageid, long long difficulty);
// Forgets the held module, so the next call loads afresh even for the same world.
void MapView_exit();

}  // namespace coord
