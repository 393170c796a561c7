// Character 38: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {214, 1018},
    .foot = {214, 130},
};
}  // namespace

COORD_NPC_MODULE(npcdata_38, kNoLines, kOffset, Silent)
