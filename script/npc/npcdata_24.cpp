// Character 24: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {244, 850},
    .foot = {244, 140},
};
}  // namespace

COORD_NPC_MODULE(npcdata_24, kNoLines, kOffset, Silent)
