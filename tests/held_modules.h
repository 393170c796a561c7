// The modules the package holds, by the part of their name after a prefix: the scenes
// ("serif.serifdata_"), the maps ("map.mapdata_"), the characters ("npc.npcdata_").
// Still walking the module list themselves: tools/storyhost/lists.cpp, fuzz/story.cpp,
// fuzz/storyhost.cpp and bench/story_bench.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/module_loader.h"

namespace coord::testing {

inline std::vector<std::string> heldModules(std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& m : platform::builtinModules())
    if (m.name.starts_with(prefix)) out.emplace_back(m.name.substr(prefix.size()));
  return out;
}

// The scene ids: "0_7", "e9_1b", "capsule_1", ...
inline std::vector<std::string> heldScenes() { return heldModules("serif.serifdata_"); }

}  // namespace coord::testing
