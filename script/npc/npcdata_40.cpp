// Character 40: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {250, 1020},
    .foot = {250, 135},
};
}  // namespace

COORD_NPC_MODULE(npcdata_40, kNoLines, kOffset, Silent)
