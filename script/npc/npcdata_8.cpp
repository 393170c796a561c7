// Character 8: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {248, 997},
    .foot = {248, 126},
};
}  // namespace

COORD_NPC_MODULE(npcdata_8, kNoLines, kOffset, Silent)
