// Character 37: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {234, 927},
    .foot = {234, 136},
};
}  // namespace

COORD_NPC_MODULE(npcdata_37, kNoLines, kOffset, Silent)
