// The package used from two threads as the host contract allows: one call at a time,
// each finished before the next begins, whichever thread makes it. Built and run under
// ThreadSanitizer by `./dev tsan`, where any access of the package's state that the two
// threads do not order is a failure; in the plain suite it checks what the calls answer.
#include <gtest/gtest.h>

#include <condition_variable>
#include <coordscript/coordscript.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

class RecordingView final : public coord::StoryViewObject {
 public:
  explicit RecordingView(std::string fid) : mFid(std::move(fid)) {}
  std::optional<std::string> getIDs() override { return mFid; }
  void openSequence(int seq) override { opened.push_back(seq); }
  void closeSequence(int seq) override {
    closed.push_back(seq);
    closedOn.push_back(std::this_thread::get_id());
  }
  void finishStory() override { finished = true; }
  void exeStoryCommand(coord::STORY_COMMANDID, const coord::StoryCommandParams&) override { ++commands; }

  std::vector<int> opened, closed;
  std::vector<std::thread::id> closedOn;
  int commands = 0;
  bool finished = false;

 private:
  std::string mFid;
};

std::vector<int> oneTo(int n) {
  std::vector<int> seqs;
  for (int i = 1; i <= n; ++i) seqs.push_back(i);
  return seqs;
}

// Every sequence opened and closed once, in order, and the story finished.
void expectPlayedThrough(const RecordingView& v, const std::string& fid) {
  EXPECT_TRUE(v.finished) << fid;
  EXPECT_GT(v.commands, 0) << fid;
  EXPECT_EQ(v.opened, oneTo(static_cast<int>(v.opened.size()))) << fid;
  EXPECT_EQ(v.closed, v.opened) << fid;
}

// The log sink runs inside the calls, so it counts without a lock of its own.
class CountingSink {
 public:
  CountingSink() {
    coord::setLogSink([this](std::string_view) { ++lines; });
  }
  ~CountingSink() { coord::setLogSink({}); }
  long lines = 0;
};

// A story thread plays scenes while a loader thread reads maps (changing worlds, so the
// map loader replaces its module), stages, the world map, character lines and offsets
// and outing lines; each call of either is made under the host's one mutex.
TEST(ThreadTurns, TwoThreadsTakingTurnsUnderAMutex) {
  CountingSink sink;
  std::mutex host;
  bool storyDone = false;  // under `host`
  std::vector<std::shared_ptr<RecordingView>> played;
  const std::vector<std::string> scenes{"0_7", "e9_3", "capsule_1"};
  constexpr int kRounds = 10;

  std::thread story([&] {
    for (int round = 0; round < kRounds; ++round) {
      for (const auto& fid : scenes) {
        auto view = std::make_shared<RecordingView>(fid);
        {
          const std::lock_guard lock(host);
          coord::StoryView_enter(view);
        }
        for (;;) {
          const std::lock_guard lock(host);
          if (view->finished) break;
          coord::StoryView_finishSequence(view->closed.empty() ? 0 : view->closed.back());
        }
        played.push_back(view);
      }
    }
    const std::lock_guard lock(host);
    storyDone = true;
  });

  struct Reads {
    int maps = 0, stages = 0, lines = 0, offsets = 0, outings = 0, worlds = 0;
  } reads;
  std::thread loader([&] {
    for (long long i = 0;; ++i) {
      const std::lock_guard lock(host);
      if (storyDone && i >= 40) break;
      switch (i % 6) {
        case 0:
          reads.maps += coord::MapView_getMapInfo(i % 12 == 0 ? 100 : 101, 10) != nullptr;
          break;
        case 1: reads.stages += coord::MapView_getStageInfo(101, 2005, 10) != nullptr; break;
        case 2: reads.lines += !coord::NpcData_getSerifDataWithGroup(1 + i % 4, "GACHA").seriflist.empty(); break;
        case 3: reads.offsets += coord::NpcData_getOffsetData(1 + i % 4).face != coord::Point{}; break;
        case 4: reads.outings += coord::OutdoorData_testGetResultUiData(1 + i % 3, 1)->serif.has_value(); break;
        default: reads.worlds += !coord::WorldMapView_getWorldMapInfo().worldInfo.empty(); break;
      }
    }
  });
  story.join();
  loader.join();

  ASSERT_EQ(played.size(), scenes.size() * kRounds);
  for (std::size_t i = 0; i < played.size(); ++i) expectPlayedThrough(*played[i], scenes[i % scenes.size()]);
  EXPECT_GT(reads.maps, 0);
  EXPECT_GT(reads.stages, 0);
  EXPECT_GT(reads.lines, 0);
  EXPECT_GT(reads.offsets, 0);
  EXPECT_GT(reads.outings, 0);
  EXPECT_GT(reads.worlds, 0);
  EXPECT_GT(sink.lines, 0);
}

// One story, begun on one thread and continued on another: the two threads hand the
// turn to each other after every call, so the sequences close on both by turns.
TEST(ThreadTurns, AStoryBegunOnOneThreadGoesOnOnAnother) {
  CountingSink sink;
  auto view = std::make_shared<RecordingView>("0_7");
  std::mutex m;
  std::condition_variable turnChanged;
  int turn = 0;  // under `m`: the thread whose call is next (0 or 1)

  auto takeTurns = [&](int me) {
    std::unique_lock lock(m);
    for (;;) {
      turnChanged.wait(lock, [&] { return turn == me || view->finished; });
      if (view->finished) return;
      if (view->opened.empty())
        coord::StoryView_enter(view);
      else
        coord::StoryView_finishSequence(view->closed.back());
      turn = 1 - me;
      turnChanged.notify_all();
    }
  };
  std::thread first(takeTurns, 0);
  std::thread second(takeTurns, 1);
  const std::thread::id firstId = first.get_id(), secondId = second.get_id();
  first.join();
  second.join();

  expectPlayedThrough(*view, "0_7");
  ASSERT_GT(view->closedOn.size(), 2u);
  for (std::size_t i = 0; i < view->closedOn.size(); ++i)
    EXPECT_EQ(view->closedOn[i], i % 2 == 0 ? firstId : secondId) << "sequence " << view->closed[i];
}

}  // namespace
