// A host object made before the package's first use, whose destructor still calls the
// package after main returns: it reads the world table it kept, the vocabularies, a map
// and a character it never loaded, and plays a scene. Everything the package holds must
// still be there then. A program of its own, since only the end of a process shows it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "coordscript/coordscript.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::printf("after main: %s\n", what);
  std::fflush(stdout);
  std::_Exit(1);
}

class QuietView final : public coord::StoryViewObject {
 public:
  std::optional<std::string> getIDs() override { return "0_3s"; }
  void openSequence(int) override {}
  void closeSequence(int n) override { closed = n; }
  void finishStory() override {}
  void exeStoryCommand(coord::STORY_COMMANDID, const coord::StoryCommandParams&) override {}
  int closed = 0;
};

struct Farewell {
  const coord::WorldMapInfo* world = nullptr;
  ~Farewell() {
    try {
      if (!world || world->worldInfo.empty() || world->worldInfo[0].chapterID != 100) fail("the world table is gone");
      if (&coord::WorldMapView_getWorldMapInfo() != world) fail("another world table");
      if (coord::vocabulary<coord::NPC_SERIFGROUP>().text("GACHA") != "GACHA") fail("a vocabulary is gone");
      if (coord::vocabulary<coord::STORY_EMOTION>().len() == 0) fail("a vocabulary is empty");
      if (coord::NpcData_getSerifDataWithGroup(4, "GACHA").seriflist.empty()) fail("no lines of a character");
      auto map = coord::MapView_getMapInfo(102, 10);
      if (!map || map->chapterID != 2) fail("no map");
      auto view = std::make_shared<QuietView>();
      coord::StoryView_enter(view);
      if (view->closed != 1) fail("the scene did not play");
      coord::setLogSink({});
      coord::debugLog("after main: sound");
    } catch (const std::exception& e) {
      fail(e.what());
    }
  }
} gFarewell;  // made before main, so destroyed after the package's first-use statics

}  // namespace

int main() {
  coord::setLogSink([](std::string_view) {});
  gFarewell.world = &coord::WorldMapView_getWorldMapInfo();
  (void)coord::vocabulary<coord::NPC_SERIFGROUP>();
  (void)coord::vocabulary<coord::STORY_EMOTION>();
  (void)coord::NpcData_getSerifDataWithGroup(1, "GACHA");
  (void)coord::MapView_getMapInfo(101, 10);
  coord::StoryView_enter(std::make_shared<QuietView>());
}
