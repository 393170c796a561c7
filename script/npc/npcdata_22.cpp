// Character 22: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {254, 851},
    .foot = {284, 140},
};
}  // namespace

COORD_NPC_MODULE(npcdata_22, kNoLines, kOffset, Silent)
