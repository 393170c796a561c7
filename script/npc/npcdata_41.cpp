// Character 41: display offsets only, no lines.
#include "script/npc/character.h"

namespace {
using namespace coord;
using namespace coord::npc;

// Balloons: both sides alike, with a grad offset only.
constexpr OffsetTable kOffset{
    .face = {276, 810},
    .foot = {276, 115},
    .balloon_left = BalloonOffsets{.grad = Point{20, 80}},
    .balloon_right = BalloonOffsets{.grad = Point{20, 80}},
};
}  // namespace

COORD_NPC_MODULE(npcdata_41, kNoLines, kOffset, Silent)
