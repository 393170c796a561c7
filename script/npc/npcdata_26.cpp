// Character 26: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {220, 937},
    .foot = {240, 126},
};
}  // namespace

COORD_NPC_MODULE(npcdata_26, kNoLines, kOffset, Silent)
