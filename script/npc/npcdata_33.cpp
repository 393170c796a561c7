// Character 33: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {256, 901},
    .foot = {276, 130},
};
}  // namespace

COORD_NPC_MODULE(npcdata_33, kNoLines, kOffset, Silent)
