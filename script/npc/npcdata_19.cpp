// Character 19: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {204, 997},
    .foot = {204, 155},
};
}  // namespace

COORD_NPC_MODULE(npcdata_19, kNoLines, kOffset, Silent)
