// Character 9: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {252, 857},
    .foot = {262, 149},
};
}  // namespace

COORD_NPC_MODULE(npcdata_9, kNoLines, kOffset, Silent)
