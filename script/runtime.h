// The package's state, all of it in one place: the story runner, the held map module,
// the character cache, the module loader, the log sink, the clock and the generator.
// The entry points work on runtime(), the one instance, and hand the platform the
// pieces it works on (runtime().loader, runtime().log).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/module_loader.h"
#include "platform/random.h"

namespace coord {

class StoryViewObject;
namespace serif {
class SceneScript;
}
namespace map {
class MapModule;
}
namespace npc {
class CharacterModule;
}

// The fields with m names are the host contract's module-level state, under its own
// names (mStoryViewObject, mSeqID, mMapfile ...), so that each can be looked up there.

// The story runner's (StoryView.cpp): the scene played on the view of the last enter.
struct StoryRunner {
  std::shared_ptr<StoryViewObject> mStoryViewObject;
  std::string mSerifFile;
  std::shared_ptr<serif::SceneScript> mSerifDataInstance;
  long long mSeqID = 0;

  // StoryView_enter builds the next scene's name here and swaps it with mSerifFile, so
  // that neither allocates again once warm.
  std::string nextFile;
  // The re-entry guard (see StoryView.cpp): entry-point calls under way, and what a
  // nested enter replaced while an outer call still used it.
  int callDepth = 0;
  std::vector<std::shared_ptr<const void>> displaced;
};

// The map loader's (MapView.cpp): both empty, or the name and the module the loader
// gave for it.
struct MapHolder {
  std::optional<std::string> mMapfile;
  std::shared_ptr<map::MapModule> mMapDataInstance;
};

// The character-line loader's (NpcData.cpp): every character module loaded, by id.
// The contract keeps a second map from id to module name beside it; no one reads those
// names, and an id is loaded exactly when it is here.
struct CharacterCache {
  std::map<long long, std::shared_ptr<const npc::CharacterModule>> mNpcInstance;
};

struct Runtime {
  platform::ModuleLoader loader;
  platform::LogSinkSlot log;
  platform::Clock clock;
  platform::Random random;
  StoryRunner story;
  MapHolder map;
  CharacterCache npc;
};

// The process's instance, made at first use. It is never destroyed, not at exit either,
// so that none of the host's code (its view, its log sink) runs after main returns. Read
// inline: every entry point starts here.
extern Runtime* gRuntime;
Runtime& makeRuntime();
[[gnu::always_inline]] inline Runtime& runtime() {
  if (Runtime* r = gRuntime) [[likely]]
    return *r;
  return makeRuntime();
}

}  // namespace coord
