// Character 36: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {244, 931},
    .foot = {254, 136},
};
}  // namespace

COORD_NPC_MODULE(npcdata_36, kNoLines, kOffset, Silent)
