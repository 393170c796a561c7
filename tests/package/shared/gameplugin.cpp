// A game's shared library that holds the package: one call of each subsystem, so the
// objects of all of them are linked into it, and a scene played to its end.
#include <coordscript/coordscript.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class CountingView final : public coord::StoryViewObject {
 public:
  std::optional<std::string> getIDs() override { return "0_7"; }
  void openSequence(int) override {}
  void closeSequence(int seq) override { presented = seq; }
  void finishStory() override { finished = true; }
  void exeStoryCommand(coord::STORY_COMMANDID id, const coord::StoryCommandParams&) override {
    if (id == coord::STORY_COMMANDID::PLAYSERIF) ++lines;
  }
  int presented = 0;
  int lines = 0;
  bool finished = false;
};

}  // namespace

// The lines of scene "0_7", or -1 where a subsystem answered nothing.
extern "C" __attribute__((visibility("default"))) int gameplugin_play() try {
  coord::setLogSink([](std::string_view) {});
  if (coord::WorldMapView_getWorldMapInfo().worldInfo.empty()) return -1;
  if (!coord::MapView_getStageInfo(101, 2005, 10)) return -1;
  if (coord::NpcData_getSerifDataWithGroup(4, "GACHA").seriflist.empty()) return -1;
  if (!coord::OutdoorData_getResultUiData(1)->serif) return -1;
  auto view = std::make_shared<CountingView>();
  coord::StoryView_enter(view);
  while (!view->finished) coord::StoryView_finishSequence(view->presented);
  return view->lines;
} catch (const coord::ScriptError&) {
  return -1;
}
