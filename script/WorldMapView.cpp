// The world-map table: every world the host can show, in display order. Log lines are
// the host contract's, word for word, "2nd" too: tests and hosts match them.
#include "coordscript/world_map_view.h"

#include "script/log_line.h"
#include "script/text/worlds.h"

namespace coord {
namespace {

using namespace text;
using namespace text::worlds;

// Made once and never destroyed, like the runtime: a host may keep the reference and
// read it from its own objects' ends, after main returns.
const WorldMapInfo& worldMapInfo() {
  static const WorldMapInfo& info = *new WorldMapInfo{.worldInfo = {
      {.chapterID = 100, .subtitle = kPrologueLabel, .title = kPrologueName, .pos = {468, 263}, .forcedisplay = true},
      {.chapterID = 101, .subtitle = kChapter1Label, .title = kChapter1Name, .pos = {172, 401}, .forcedisplay = true},
      {.chapterID = 102, .subtitle = kChapter2Label, .title = kChapter2Name, .pos = {468, 539}, .forcedisplay = true},
      {.chapterID = 103, .subtitle = kChapter3Label, .title = kChapter3Name, .pos = {172, 657}, .forcedisplay = true},
      {.chapterID = 104, .subtitle = kChapter4Label, .title = kChapter4Name, .pos = {468, 815}, .forcedisplay = true},
      {.chapterID = 105, .subtitle = kChapter5Label, .title = kChapter5Name, .pos = {172, 953}, .forcedisplay = true},
      {.chapterID = 106, .subtitle = kChapter6Label, .title = kChapter6Name, .pos = {468, 1091}, .forcedisplay = true},
      // Shown like the chapters, though no map module stands behind it.
      {.chapterID = 107, .subtitle = kChapter7Label, .title = kChapter7Name, .pos = {172, 1229}, .forcedisplay = true},
      {.chapterID = 30001, .subtitle = kEventLabel, .title = kEvent30001Name, .pos = {172, 125}, .forcedisplay = false},
      {.chapterID = 30002, .subtitle = kEventLabel, .title = kEvent30002Name, .pos = {172, 125}, .forcedisplay = false},
      {.chapterID = 30003, .subtitle = kEventLabel, .title = kEvent30003Name, .pos = {172, 125}, .forcedisplay = false},
      {.chapterID = 30004, .subtitle = kEventLabel, .title = kEvent30004Name, .pos = {172, 125}, .forcedisplay = false},
      {.chapterID = 30005, .subtitle = kEventLabel, .title = kEvent30005Name, .pos = {172, 125}, .forcedisplay = false},
      {.chapterID = 30006, .subtitle = kEventLabel, .title = kEvent30006Name, .pos = {172, 125}, .forcedisplay = false},
  }};
  return info;
}

}  // namespace

void WorldMapView_enter(WorldMapViewObject& /*view*/) { logLine("WorldMapView_enter() 2nd"); }

const WorldMapInfo& WorldMapView_getWorldMapInfo() {
  logLine("WorldMapView_getWorldMapInfo()");
  return worldMapInfo();
}

void WorldMapView_exit() { logLine("WorldMapView_exit()"); }

}  // namespace coord
