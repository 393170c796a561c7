// Character 16: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {258, 831},
    .foot = {275, 120},
};
}  // namespace

COORD_NPC_MODULE(npcdata_16, kNoLines, kOffset, Silent)
