// Character 29: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {238, 939},
    .foot = {238, 122},
};
}  // namespace

COORD_NPC_MODULE(npcdata_29, kNoLines, kOffset, Silent)
