// Character 45: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {340, 850},
    .foot = {340, 140},
};
}  // namespace

COORD_NPC_MODULE(npcdata_45, kNoLines, kOffset, Silent)
