// The module loader: loads a module by dotted name ("serif.serifdata_0_7"), keeps it,
// and forgets it on request so that the next load builds it afresh. The package's own
// modules are compiled in (see cmake/Modules.cmake); tests and hosts may define more.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "coordscript/error.h"

namespace coord::platform {

// A loaded module. Content modules derive from it.
class Module {
 public:
  virtual ~Module() = default;
};

using ModuleFactory = std::shared_ptr<Module> (*)();

struct ModuleEntry {
  std::string_view name;
  ModuleFactory make;
};

// The compiled-in modules (generated).
std::span<const ModuleEntry> builtinModules();

class ModuleLoader {
 public:
  // The package's one loader.
  static ModuleLoader& global();

  // The cached module, or a freshly built one. Throws "module '<name>' not found".
  std::shared_ptr<Module> load(std::string_view name);

  // Loads and checks the module's kind; `kind` names it in the error ("scene script").
  template <class M>
  std::shared_ptr<M> load(std::string_view name, std::string_view kind) {
    auto m = std::dynamic_pointer_cast<M>(load(name));
    if (!m) throw ScriptError("module '" + std::string(name) + "' is not a " + std::string(kind));
    return m;
  }

  void forget(std::string_view name);
  bool isLoaded(std::string_view name) const;
  bool exists(std::string_view name) const;

  // Defines (or replaces) a module beside the built-in ones; an empty factory removes
  // the definition again.
  void define(std::string_view name, ModuleFactory make);

  // How many times a module was built, for tests of the loaders' reloading.
  int buildCount(std::string_view name) const;

 private:
  ModuleFactory find(std::string_view name) const;
  std::map<std::string, ModuleFactory, std::less<>> mDefined;
  std::map<std::string, std::shared_ptr<Module>, std::less<>> mCache;
  std::map<std::string, int, std::less<>> mBuilds;
};

}  // namespace coord::platform
