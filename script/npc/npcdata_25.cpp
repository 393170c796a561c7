// Character 25: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {192, 927},
    .foot = {212, 149},
};
}  // namespace

COORD_NPC_MODULE(npcdata_25, kNoLines, kOffset, Silent)
