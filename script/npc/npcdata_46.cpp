// Character 46: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {220, 850},
    .foot = {220, 140},
};
}  // namespace

COORD_NPC_MODULE(npcdata_46, kNoLines, kOffset, Silent)
