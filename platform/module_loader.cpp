#include "platform/module_loader.h"


namespace coord::platform {

ModuleLoader& ModuleLoader::global() {
  static ModuleLoader loader;
  return loader;
}

ModuleFactory ModuleLoader::find(std::string_view name) const {
  if (auto it = mDefined.find(name); it != mDefined.end()) return it->second;
  // The generated table is in no particular order; index it once.
  static const std::map<std::string_view, ModuleFactory> builtins = [] {
    std::map<std::string_view, ModuleFactory> m;
    for (const auto& e : builtinModules()) m.emplace(e.name, e.make);
    return m;
  }();
  auto it = builtins.find(name);
  return it == builtins.end() ? nullptr : it->second;
}

std::shared_ptr<Module> ModuleLoader::load(std::string_view name) {
  if (auto it = mCache.find(name); it != mCache.end()) return it->second;
  ModuleFactory make = find(name);
  if (!make) throw ScriptError("module '" + std::string(name) + "' not found");
  auto module = make();
  mCache.insert_or_assign(std::string(name), module);
  ++mBuilds[std::string(name)];
  return module;
}

void ModuleLoader::forget(std::string_view name) {
  if (auto it = mCache.find(name); it != mCache.end()) mCache.erase(it);
}

bool ModuleLoader::isLoaded(std::string_view name) const { return mCache.find(name) != mCache.end(); }

bool ModuleLoader::exists(std::string_view name) const { return find(name) != nullptr; }

void ModuleLoader::define(std::string_view name, ModuleFactory make) {
  if (make)
    mDefined.insert_or_assign(std::string(name), make);
  else if (auto it = mDefined.find(name); it != mDefined.end())
    mDefined.erase(it);
}

int ModuleLoader::buildCount(std::string_view name) const {
  auto it = mBuilds.find(name);
  return it == mBuilds.end() ? 0 : it->second;
}

}  // namespace coord::platform
