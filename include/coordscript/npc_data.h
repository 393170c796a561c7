// Character-line entry points: a character's lines of one line group and its display
// offsets. The character's module (npc.npcdata_<id>) is loaded the first time any of
// the three entry points names the id, and kept for the package's life; a character id
// without a module raises ScriptError ("module 'npc.npcdata_<id>' not found") on every
// call, since nothing is kept for it.
// Threads: one call of the package at a time, from any thread, with each call finished
// before the next begins (the game's own mutex or task queue gives that); the README's
// host contract says why.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coordscript/npc_enum.h"
#include "coordscript/point.h"

namespace coord {

// One line handed to the host: its text ("\n" between rows) and its voice clip, absent
// on unvoiced lines.
struct SerifLine {
  std::string serif;
  std::optional<std::string> soundfile;
  friend bool operator==(const SerifLine&, const SerifLine&) = default;
};

// The lines of one group, in the order of the character's list. Built afresh on each
// call; it belongs to the caller.
struct SerifList {
  std::vector<SerifLine> seriflist;
  friend bool operator==(const SerifList&, const SerifList&) = default;
};

// Balloon offsets of one side: a character's record holds some of the twelve names;
// a name it lacks is unset and has no default.
struct BalloonOffsets {
  std::optional<Point> shock;
  std::optional<Point> heart;
  std::optional<Point> quetion;  // spelled so: the host shares the name
  std::optional<Point> angry;
  std::optional<Point> happy;
  std::optional<Point> surprise;
  std::optional<Point> thinking;
  std::optional<Point> sweat;
  std::optional<Point> inspiration;
  std::optional<Point> impatience;
  std::optional<Point> grad;
  std::optional<Point> fume;
  friend bool operator==(const BalloonOffsets&, const BalloonOffsets&) = default;
};

// The twelve balloon names in their order, with the field each names.
inline constexpr std::array<std::pair<std::string_view, std::optional<Point> BalloonOffsets::*>, 12> kBalloonNames{{
    {"shock", &BalloonOffsets::shock},
    {"heart", &BalloonOffsets::heart},
    {"quetion", &BalloonOffsets::quetion},
    {"angry", &BalloonOffsets::angry},
    {"happy", &BalloonOffsets::happy},
    {"surprise", &BalloonOffsets::surprise},
    {"thinking", &BalloonOffsets::thinking},
    {"sweat", &BalloonOffsets::sweat},
    {"inspiration", &BalloonOffsets::inspiration},
    {"impatience", &BalloonOffsets::impatience},
    {"grad", &BalloonOffsets::grad},
    {"fume", &BalloonOffsets::fume},
}};

// A character's display offsets, in whole pixels. A character has both balloon
// records or neither.
struct OffsetTable {
  Point face;
  Point foot;
  std::optional<BalloonOffsets> balloon_left;
  std::optional<BalloonOffsets> balloon_right;
  friend bool operator==(const OffsetTable&, const OffsetTable&) = default;
};

// The lines of `groupID` (a group's text value, such as "GACHA"). A group the character
// has no line of, a text that names no group, or an empty text gives an empty list.
SerifList NpcData_getSerifDataWithGroup(long long npcid, std::string_view groupID);

// The character module's own offsets; the reference stays valid for the package's life.
const OffsetTable& NpcData_getOffsetData(long long npcid);

// Only loads the character's module; `serifID` is not read.
void NpcData_getSerifData(long long npcid, std::string_view serifID);

}  // namespace coord
