// Character 34: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {274, 893},
    .foot = {274, 123},
};
}  // namespace

COORD_NPC_MODULE(npcdata_34, kNoLines, kOffset, Silent)
