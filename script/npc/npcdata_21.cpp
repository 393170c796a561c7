// Character 21: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {244, 893},
    .foot = {244, 130},
};
}  // namespace

COORD_NPC_MODULE(npcdata_21, kNoLines, kOffset, Silent)
