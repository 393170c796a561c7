#include "platform/module_loader.h"

#include <utility>

namespace coord::platform {

ModuleFactory ModuleLoader::find(std::string_view name) const {
  if (auto it = mDefined.find(name); it != mDefined.end()) return it->second;
  // The generated table is in no particular order; index it once, and keep the index
  // to the end of the process, as the runtime that asks it is kept.
  static const auto& builtins = *[] {
    auto* m = new std::unordered_map<std::string_view, ModuleFactory>;
    for (const auto& e : builtinModules()) m->emplace(e.name, e.make);
    return m;
  }();
  auto it = builtins.find(name);
  return it == builtins.end() ? nullptr : it->second;
}

std::shared_ptr<Module> ModuleLoader::build(std::string_view name, Table<Slot>::iterator slot) {
  // The factory may load other modules and so rehash the table: an iterator would not
  // survive that, the slot itself does.
  Slot* known = slot != mSlots.end() ? &slot->second : nullptr;
  ModuleFactory make = known && known->make ? known->make : find(name);
  if (!make) throw ScriptError("module '" + std::string(name) + "' not found");
  auto module = make();
  Slot& s = known ? *known : mSlots.try_emplace(std::string(name)).first->second;
  s.module = module;
  s.make = make;
  ++s.builds;
  return module;
}

std::shared_ptr<Module> ModuleLoader::load(std::string_view name) {
  auto slot = mSlots.find(name);
  if (slot != mSlots.end() && slot->second.module) return slot->second.module;
  return build(name, slot);
}

std::shared_ptr<Module> ModuleLoader::reload(std::string_view name) {
  auto slot = mSlots.find(name);
  // The old copy ends only once the loader is done with its slot, in case its end
  // reaches the loader.
  std::shared_ptr<Module> dropped;
  if (slot != mSlots.end()) dropped = std::move(slot->second.module);
  return build(name, slot);
}

void ModuleLoader::forget(std::string_view name) {
  if (auto it = mSlots.find(name); it != mSlots.end()) auto dropped = std::move(it->second.module);
}

bool ModuleLoader::exists(std::string_view name) const { return find(name) != nullptr; }

void ModuleLoader::define(std::string_view name, ModuleFactory make) {
  if (auto slot = mSlots.find(name); slot != mSlots.end()) slot->second.make = nullptr;
  if (make)
    mDefined.insert_or_assign(std::string(name), make);
  else if (auto it = mDefined.find(name); it != mDefined.end())
    mDefined.erase(it);
}

}  // namespace coord::platform
