// Story playback costs: entering a scene (a fresh load), a whole scene and the whole
// story played through a host that does nothing, against the floor of the same work: a
// plain loop making the same host calls and writing the same log lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "coordscript/log.h"
#include "coordscript/story_view.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "script/runtime.h"
#include "script/serif/scene.h"

namespace {

using namespace coord;

class NullView final : public StoryViewObject {
 public:
  explicit NullView(std::string fid) : mFid(std::move(fid)) {}
  std::optional<std::string> getIDs() override { return mFid; }
  void openSequence(int n) override { benchmark::DoNotOptimize(n); }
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

// The sink a quiet host installs: it takes each line and drops it.
const LogSink kDrop = [](std::string_view line) { benchmark::DoNotOptimize(line.data()); };

void quiet() { setLogSink(kDrop); }

void BM_StoryViewEnter(benchmark::State& state, const char* fid) {
  quiet();
  auto view = std::make_shared<NullView>(fid);
  for (auto _ : state) StoryView_enter(view);
}
BENCHMARK_CAPTURE(BM_StoryViewEnter, 0_7, kScene);
BENCHMARK_CAPTURE(BM_StoryViewEnter, small_0_3s, "0_3s");
BENCHMARK_CAPTURE(BM_StoryViewEnter, large_e9_4, "e9_4");

void perCommand(benchmark::State& state, long commands) {
  state.counters["per_command"] =
      benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlayWholeScene(benchmark::State& state) {
  quiet();
  long commands = 0;
  for (auto _ : state) {
    auto view = std::make_shared<NullView>(kScene);
    StoryView_enter(view);
    while (!view->finished) StoryView_finishSequence(view->last);
    commands += view->commands;
  }
  perCommand(state, commands);
}
BENCHMARK(BM_PlayWholeScene);

// The floor of one command: the same commands handed to the same host by a plain loop.
void BM_BareVirtualLoop(benchmark::State& state) {
  auto& loader = runtime().loader;
  auto script = loader.load<serif::SceneScript>(moduleName(ModuleKind::Scene, kScene), "scene script");
  const auto& table = script->table();
  NullView view(kScene);
  StoryViewObject& host = view;
  long commands = 0;
  for (auto _ : state) {
    for (const auto& c : table.commands) host.exeStoryCommand(c.id, c.params);
    commands += static_cast<long>(table.commands.size());
  }
  perCommand(state, commands);
}
BENCHMARK(BM_BareVirtualLoop);

// ---- the whole story: every scene, entered and played to its finishStory ----

struct Story {
  std::vector<std::shared_ptr<NullView>> views;  // one a scene, as a host keeps them
  std::vector<serif::SceneTable> tables;         // the same scenes, for the floor
  long commands = 0;
};

const Story& story() {
  static const Story s = [] {
    Story out;
    auto& loader = runtime().loader;
    for (const auto& fid : heldModuleIds(ModuleKind::Scene)) {
      out.views.push_back(std::make_shared<NullView>(fid));
      out.tables.push_back(loader.load<serif::SceneScript>(moduleName(ModuleKind::Scene, fid), "scene script")->table());
      out.commands += static_cast<long>(out.tables.back().commands.size());
    }
    return out;
  }();
  return s;
}

void playStory(const Story& s) {
  for (const auto& view : s.views) {
    view->finished = false;
    StoryView_enter(view);
    while (!view->finished) StoryView_finishSequence(view->last);
  }
}

// The same host calls on the same views, and the same log lines written by hand into a
// stack buffer.
void floorStory(const Story& s, const LogSink& sink) {
  char buf[64];
  auto put = [&](std::string_view text, long long n) {
    std::memcpy(buf, text.data(), text.size());
    auto r = std::to_chars(buf + text.size(), buf + sizeof buf, n);
    sink(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
  };
  for (std::size_t i = 0; i < s.tables.size(); ++i) {
    const serif::SceneTable& t = s.tables[i];
    StoryViewObject& host = *s.views[i];
    sink("StoryView_enter()");
    const std::size_t n = t.sequenceCount();
    for (std::size_t k = 1; k <= n; ++k) {
      const int seq = static_cast<int>(k);
      host.openSequence(seq);
      put("seq", seq);
      for (const auto& c : t.sequence(k)) host.exeStoryCommand(c.id, c.params);
      host.closeSequence(seq);
      put("StoryView_finishSequence() ", seq);
    }
    host.finishStory();
  }
}

void BM_WholeStory(benchmark::State& state) {
  quiet();
  const Story& s = story();
  for (auto _ : state) playStory(s);
  perCommand(state, s.commands * static_cast<long>(state.iterations()));
}
BENCHMARK(BM_WholeStory)->Unit(benchmark::kMicrosecond);

void BM_WholeStoryFloor(benchmark::State& state) {
  const Story& s = story();
  for (auto _ : state) floorStory(s, kDrop);
  perCommand(state, s.commands * static_cast<long>(state.iterations()));
}
BENCHMARK(BM_WholeStoryFloor)->Unit(benchmark::kMicrosecond);

// Both, side by side in each iteration, so that the ratio sees the same machine load.
void BM_WholeStoryVsFloor(benchmark::State& state) {
  quiet();
  const Story& s = story();
  using Clock = std::chrono::steady_clock;
  Clock::duration runner{}, floor{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    playStory(s);
    const auto t1 = Clock::now();
    floorStory(s, kDrop);
    runner += t1 - t0;
    floor += Clock::now() - t1;
  }
  const double commands = static_cast<double>(s.commands) * static_cast<double>(state.iterations());
  state.counters["ratio"] = std::chrono::duration<double>(runner) / std::chrono::duration<double>(floor);
  state.counters["runner_ns_per_command"] = std::chrono::duration<double, std::nano>(runner).count() / commands;
  state.counters["floor_ns_per_command"] = std::chrono::duration<double, std::nano>(floor).count() / commands;
}
BENCHMARK(BM_WholeStoryVsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
