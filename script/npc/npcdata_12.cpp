// Character 12: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {244, 925},
    .foot = {254, 145},
};
}  // namespace

COORD_NPC_MODULE(npcdata_12, kNoLines, kOffset, Silent)
