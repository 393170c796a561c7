// Character 20: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {272, 929},
    .foot = {272, 138},
};
}  // namespace

COORD_NPC_MODULE(npcdata_20, kNoLines, kOffset, Silent)
