// Character 30: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {230, 933},
    .foot = {240, 135},
};
}  // namespace

COORD_NPC_MODULE(npcdata_30, kNoLines, kOffset, Silent)
