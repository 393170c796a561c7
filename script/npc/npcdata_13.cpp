// Character 13: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {254, 955},
    .foot = {274, 142},
};
}  // namespace

COORD_NPC_MODULE(npcdata_13, kNoLines, kOffset, Silent)
