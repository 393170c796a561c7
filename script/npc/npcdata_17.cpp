// Character 17: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {262, 714},
    .foot = {272, 74},
};
}  // namespace

COORD_NPC_MODULE(npcdata_17, kNoLines, kOffset, Silent)
