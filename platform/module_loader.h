// The module loader: loads a module by dotted name ("serif.serifdata_0_7"), keeps it,
// and forgets it on request so that the next load builds it afresh. The package's own
// modules are compiled in (see cmake/Modules.cmake); tests and hosts may define more.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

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
  // The cached module, or a freshly built one. Throws "module '<name>' not found".
  std::shared_ptr<Module> load(std::string_view name);

  // Loads and checks the module's kind; `kind` names it in the error ("scene script").
  template <class M>
  std::shared_ptr<M> load(std::string_view name, std::string_view kind) {
    return as<M>(load(name), name, kind);
  }

  // forget, then load: the module built afresh.
  std::shared_ptr<Module> reload(std::string_view name);
  template <class M>
  std::shared_ptr<M> reload(std::string_view name, std::string_view kind) {
    return as<M>(reload(name), name, kind);
  }

  void forget(std::string_view name);
  bool exists(std::string_view name) const;

  // Defines (or replaces) a module beside the built-in ones; an empty factory removes
  // the definition again.
  void define(std::string_view name, ModuleFactory make);

 private:
  // Tests read the slots through it (tests/package_hooks.h).
  friend struct LoaderTestAccess;

  template <class M>
  static std::shared_ptr<M> as(std::shared_ptr<Module> m, std::string_view name, std::string_view kind) {
    // A final kind is checked by its type alone, cheaper than a cast search.
    if constexpr (std::is_final_v<M>) {
      const Module& module = *m;
      if (typeid(module) == typeid(M)) return std::static_pointer_cast<M>(std::move(m));
    } else if (auto typed = std::dynamic_pointer_cast<M>(std::move(m))) {
      return typed;
    }
    throw ScriptError("module '" + std::string(name) + "' is not a " + std::string(kind));
  }

  // Keyed by text, looked up by string_view without building a string.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using Table = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

  // Every name ever loaded keeps its slot, so reloading a module builds no key.
  struct Slot {
    std::shared_ptr<Module> module;  // empty once forgotten
    int builds = 0;  // read by tests only
    ModuleFactory make = nullptr;  // found at the first build, until a define
  };

  ModuleFactory find(std::string_view name) const;
  std::shared_ptr<Module> build(std::string_view name, Table<Slot>::iterator slot);
  Table<ModuleFactory> mDefined;
  Table<Slot> mSlots;
};

}  // namespace coord::platform
