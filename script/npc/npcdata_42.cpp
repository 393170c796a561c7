// Character 42: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {280, 750},
    .foot = {280, 70},
};
}  // namespace

COORD_NPC_MODULE(npcdata_42, kNoLines, kOffset, Silent)
