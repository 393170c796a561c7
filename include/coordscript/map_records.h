// The records of the world map, chapter maps and stages, as the host receives them.
// Field names and list orders are the interface with the host. Optional fields are
// absent (no value), not empty, where a map does not have them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "coordscript/point.h"

namespace coord {

// A stage node.
struct EventPoint {
  int id = 0;                       // its stage id
  Point pos;                        // position on the map background, in pixels
  std::vector<int> nextIDs;         // neighbours, ascending
  std::optional<bool> eventfirst;   // true on the first node of an event; never false
};

// A dotted path between two nodes.
struct WayPoint {
  int eid1 = 0;                     // the smaller stage id
  int eid2 = 0;
  std::vector<Point> points;        // the dots from eid1 towards eid2
  int type = 0;                     // DOT_TYPE
};

struct MapInfo {
  int chapterID = 0;
  std::string_view file;            // map background
  std::string_view title;
  std::string_view bgm;
  std::optional<std::vector<std::string_view>> open_serifs;  // voice clips, event maps only
  std::optional<std::vector<std::string_view>> fixedTopNpc;  // "<id>_<variant>", event maps only
  std::vector<EventPoint> eventPoints;
  std::vector<WayPoint> wayPoints;
};

struct StoryInfo {
  std::string_view fid;             // the scene to play
};

struct BattleInfo {
  std::string_view bgfile;
  int rivalID = 0;
  int rivalType = 0;
  std::string_view rivalName;
  std::string_view hintserif;       // one phrase between a pair of colour tags
};

struct SeqCondition {
  int type = 0;                     // SQ_COND_TYPE
  int prm = 0;                      // 1 a won battle, 0 a lost one
};

// One step of a stage.
struct SeqEntry {
  int id = 0;
  int seqtype = 0;                  // SQ_TYPE
  std::optional<StoryInfo> storyInfo;
  std::optional<BattleInfo> battleInfo;
  std::optional<std::vector<SeqCondition>> condition;
};

struct DisplayPrm {
  std::string_view title;
  std::string_view subtitle;
  std::optional<std::string_view> stagename;
};

struct PvpPrm {
  std::string_view hintserif;       // plain text, no colour tags
};

struct StageInfo {
  DisplayPrm displayprm;
  std::vector<SeqEntry> seqs;
  std::optional<PvpPrm> pvpprm;
  // Written by MapView_getStageInfo: the difficulty of the latest call that returned
  // this record, through whichever stage id.
  std::optional<long long> difficulty;
};

// A world-map entry. Its position is a plain record, not an engine point.
struct WorldPos {
  int x = 0;
  int y = 0;
};

struct WorldInfoEntry {
  int chapterID = 0;
  std::string_view subtitle;
  std::string_view title;
  WorldPos pos;
  bool forcedisplay = false;
};

struct WorldMapInfo {
  std::vector<WorldInfoEntry> worldInfo;
};

}  // namespace coord
