// Character 23: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {276, 851},
    .foot = {266, 140},
};
}  // namespace

COORD_NPC_MODULE(npcdata_23, kNoLines, kOffset, Silent)
