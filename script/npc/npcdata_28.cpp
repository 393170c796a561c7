// Character 28: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {250, 671},
    .foot = {270, 40},
};
}  // namespace

COORD_NPC_MODULE(npcdata_28, kNoLines, kOffset, Silent)
