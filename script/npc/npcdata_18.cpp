// Character 18: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {242, 939},
    .foot = {266, 142},
};
}  // namespace

COORD_NPC_MODULE(npcdata_18, kNoLines, kOffset, Silent)
