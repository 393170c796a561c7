// Character 27: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {282, 760},
    .foot = {292, 90},
};
}  // namespace

COORD_NPC_MODULE(npcdata_27, kNoLines, kOffset, Silent)
