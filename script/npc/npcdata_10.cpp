// Character 10: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {242, 853},
    .foot = {262, 139},
};
}  // namespace

COORD_NPC_MODULE(npcdata_10, kNoLines, kOffset, Silent)
