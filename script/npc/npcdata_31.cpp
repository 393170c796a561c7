// Character 31: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {250, 865},
    .foot = {260, 162},
};
}  // namespace

COORD_NPC_MODULE(npcdata_31, kNoLines, kOffset, Silent)
