// What tests may ask of the package's insides that no host can: how often the loader
// built a module and whether it keeps one, and the clock pinned at a second. Only tests
// include this; the loader and the clock carry no hooks of their own.
#pragma once

#include <optional>
#include <string_view>

#include "platform/module_loader.h"
#include "script/runtime.h"

namespace coord::platform {

// The loader's friend, so that it reads the loader's slots without a public accessor.
struct LoaderTestAccess {
  static const ModuleLoader::Slot* slot(const ModuleLoader& loader, std::string_view name) {
    auto it = loader.mSlots.find(name);
    return it == loader.mSlots.end() ? nullptr : &it->second;
  }
};

}  // namespace coord::platform

namespace coord::testing {

// How many times the loader built a module, for tests of the loaders' reloading.
inline int buildCount(std::string_view name, const platform::ModuleLoader& loader = runtime().loader) {
  const auto* slot = platform::LoaderTestAccess::slot(loader, name);
  return slot ? slot->builds : 0;
}

// Whether the loader keeps a built copy of the module.
inline bool isLoaded(std::string_view name, const platform::ModuleLoader& loader = runtime().loader) {
  const auto* slot = platform::LoaderTestAccess::slot(loader, name);
  return slot && slot->module;
}

// Pins the package's clock at `second`; std::nullopt lets it run again.
inline void pinSeconds(std::optional<long long> second) { runtime().clock.pin(second); }

}  // namespace coord::testing
