// Character 44: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {190, 850},
    .foot = {190, 140},
};
}  // namespace

COORD_NPC_MODULE(npcdata_44, kNoLines, kOffset, Silent)
