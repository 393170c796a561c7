// Story playback costs: entering a scene (a fresh load), and a whole scene played
// through a host that does nothing, against a bare loop of virtual calls over the
// same commands (the floor any host interface pays).
#include <benchmark/benchmark.h>

#include "coordscript/log.h"
#include "coordscript/story_view.h"
#include "platform/module_loader.h"
#include "script/serif/scene.h"

namespace {

using namespace coord;

class NullView final : public StoryViewObject {
 public:
  explicit NullView(std::string fid) : mFid(std::move(fid)) {}
  std::optional<std::string> getIDs() override { return mFid; }
  void openSequence(int) override {}
  void closeSequence(int n) override { last = n; }
  void finishStory() override { finished = true; }
  void exeStoryCommand(STORY_COMMANDID id, const StoryCommandParams& p) override {
    benchmark::DoNotOptimize(id);
    benchmark::DoNotOptimize(&p);
    ++commands;
  }
  int last = 0;
  long commands = 0;
  bool finished = false;

 private:
  std::string mFid;
};

const char* const kScene = "0_7";

void quiet() { setLogSink([](std::string_view) {}); }

void BM_StoryViewEnter(benchmark::State& state) {
  quiet();
  auto view = std::make_shared<NullView>(kScene);
  for (auto _ : state) StoryView_enter(view);
}
BENCHMARK(BM_StoryViewEnter);

void BM_PlayWholeScene(benchmark::State& state) {
  quiet();
  long commands = 0;
  for (auto _ : state) {
    auto view = std::make_shared<NullView>(kScene);
    StoryView_enter(view);
    while (!view->finished) StoryView_finishSequence(view->last);
    commands += view->commands;
  }
  state.counters["per_command"] =
      benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayWholeScene);

// The floor: the same commands handed to the same host by a plain loop.
void BM_BareVirtualLoop(benchmark::State& state) {
  auto& loader = platform::ModuleLoader::global();
  auto script = loader.load<serif::SceneScript>(std::string("serif.serifdata_") + kScene, "scene script");
  const auto& table = script->table();
  NullView view(kScene);
  StoryViewObject& host = view;
  long commands = 0;
  for (auto _ : state) {
    for (const auto& c : table.commands) host.exeStoryCommand(c.id, c.params);
    commands += static_cast<long>(table.commands.size());
  }
  state.counters["per_command"] =
      benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareVirtualLoop);

}  // namespace
