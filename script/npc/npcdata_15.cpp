// Character 15: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

constexpr OffsetTable kOffset{
    .face = {224, 893},
    .foot = {264, 143},
};
}  // namespace

COORD_NPC_MODULE(npcdata_15, kNoLines, kOffset, Silent)
