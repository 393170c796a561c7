// The avatar's outfits in the June bride event, as the host reads them: JSON item lists.
// E9-3's list is worn in both of its scenes, so the two scenes share one text.
#pragma once

#include <string_view>

namespace coord::serif {

// The bridesmaid's dress of E9-3: nine items, one a slot.
inline constexpr std::string_view kStage3Outfit =
    R"({"items": [ { "itemno":4315, "itemtype":"onepiece" }, { "itemno":4317, "itemtype":"socks" }, { "itemno":4318, "itemtype":"shoes" },{ "itemno":4319, "itemtype":"head" },{ "itemno":4320, "itemtype":"neckacc" },{ "itemno":4321, "itemtype":"faceacc" },{ "itemno":4324, "itemtype":"nail" },{ "itemno":4325, "itemtype":"legacc" },{ "itemno":4326, "itemtype":"wrap4" }] })";

// Hikari's wedding dress in E9-4: five items.
inline constexpr std::string_view kStage4Outfit =
    R"({"items": [ { "itemno":4463, "itemtype":"neckacc" }, { "itemno":4464, "itemtype":"onepiece" }, { "itemno":4466, "itemtype":"shoes" },{ "itemno":4467, "itemtype":"head" },{ "itemno":4470, "itemtype":"wrap4" }] })";

}  // namespace coord::serif
