// Character 11: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {246, 1027},
    .foot = {256, 143},
};
}  // namespace

COORD_NPC_MODULE(npcdata_11, kNoLines, kOffset, Silent)
