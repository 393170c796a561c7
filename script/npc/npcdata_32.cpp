// Character 32: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {244, 951},
    .foot = {254, 132},
};
}  // namespace

COORD_NPC_MODULE(npcdata_32, kNoLines, kOffset, Silent)
