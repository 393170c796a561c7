// Character 7: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {250, 943},
    .foot = {250, 116},
};
}  // namespace

COORD_NPC_MODULE(npcdata_7, kNoLines, kOffset, Silent)
