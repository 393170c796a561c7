// The modules the package holds, by id (script/module_names.h), for the tests that walk
// every scene.
#pragma once

#include <string>
#include <vector>

#include "script/module_names.h"

namespace coord::testing {

using coord::heldModuleIds;

// The scene ids: "0_7", "e9_1b", "capsule_1", ...
inline std::vector<std::string> heldScenes() { return heldModuleIds(ModuleKind::Scene); }

// The whole module names of a kind: "map.mapdata_100", ...
inline std::vector<std::string> heldModuleNames(ModuleKind kind) {
  std::vector<std::string> out;
  for (const auto& id : heldModuleIds(kind)) out.push_back(moduleName(kind, id));
  return out;
}

}  // namespace coord::testing
