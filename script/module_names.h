// The names of the content modules: a kind's prefix and the module's id, "serif.serifdata_"
// and "0_7" for the scene 0_7. Every name the package, its tools and its tests ask the
// loader for is built here; cmake/Modules.cmake gives the compiled-in modules the same
// names, one folder for each kind (script/serif/serifdata_0_7.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/module_loader.h"

namespace coord {

enum class ModuleKind { Scene, Map, Character };

inline constexpr ModuleKind kModuleKinds[] = {ModuleKind::Scene, ModuleKind::Map, ModuleKind::Character};

// The part of a module's name before its id.
constexpr std::string_view modulePrefix(ModuleKind kind) {
  switch (kind) {
    case ModuleKind::Scene: return "serif.serifdata_";
    case ModuleKind::Map: return "map.mapdata_";
    case ModuleKind::Character: return "npc.npcdata_";
  }
  return {};
}

// The name of a module into `out`, reusing its room: the story runner builds one on
// every enter and allocates nothing once warm.
inline void assignModuleName(std::string& out, ModuleKind kind, std::string_view id) {
  out.assign(modulePrefix(kind)).append(id);
}

inline std::string moduleName(ModuleKind kind, std::string_view id) {
  std::string name;
  assignModuleName(name, kind, id);
  return name;
}

// Worlds and characters go by number.
inline std::string moduleName(ModuleKind kind, long long id) { return moduleName(kind, std::to_string(id)); }

// The ids of the compiled-in modules of a kind, in the loader's table order: the scenes
// "0_7", "e9_1b", "capsule_1", ...; the worlds "100", ...; the characters "0", ...
inline std::vector<std::string> heldModuleIds(ModuleKind kind) {
  const std::string_view prefix = modulePrefix(kind);
  std::vector<std::string> out;
  for (const auto& m : platform::builtinModules())
    if (m.name.starts_with(prefix)) out.emplace_back(m.name.substr(prefix.size()));
  return out;
}

}  // namespace coord
