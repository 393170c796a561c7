// Character 14: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {260, 875},
    .foot = {270, 135},
};
}  // namespace

COORD_NPC_MODULE(npcdata_14, kNoLines, kOffset, Silent)
