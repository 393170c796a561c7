// Running a sequence allocates nothing: every allocation is counted while a whole scene
// plays through a host that keeps nothing. And an enter that runs out of memory changes
// nothing, even one nested in a view call. A program of its own, since it replaces the
// global operator new.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "coordscript/log.h"
#include "coordscript/story_view.h"

namespace {
long gAllocations = 0;
long gFailIn = -1;  // allocations left before one fails; -1: none fails
}  // namespace

void* operator new(std::size_t n) {
  if (gFailIn == 0) {
    gFailIn = -1;
    throw std::bad_alloc();
  }
  if (gFailIn > 0) --gFailIn;
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace coord {
namespace {

class QuietView final : public StoryViewObject {
 public:
  std::optional<std::string> getIDs() override { return "0_7"; }
  void openSequence(int) override {}
  void closeSequence(int n) override { last = n; }
  void finishStory() override { finished = true; }
  void exeStoryCommand(STORY_COMMANDID, const StoryCommandParams&) override {}
  int last = 0;
  bool finished = false;
};

TEST(SequenceAllocations, PlayingSequencesAllocatesNothing) {
  setLogSink([](std::string_view) {});
  auto view = std::make_shared<QuietView>();
  const long atStart = gAllocations;
  StoryView_enter(view);
  const long before = gAllocations;
  EXPECT_GT(before, atStart) << "loading the scene allocates, so the counter counts";
  int sequences = 1;
  while (!view->finished) {
    StoryView_finishSequence(view->last);
    ++sequences;
  }
  EXPECT_EQ(gAllocations - before, 0) << "over " << sequences << " sequences";
  setLogSink({});
}

// A host that breaks the contract: from openSequence(2) it enters another scene, and the
// k-th allocation of that enter fails. A failed nested enter leaves the runner as it was
// (the outer scene plays on, on its own view); one that succeeds plays the new scene.
// Events are kept outside the views, since a view may be gone.
std::vector<std::string> gEvents;

class NestingView final : public StoryViewObject {
 public:
  NestingView(const char* fid, long failAt = -1) : mFid(fid), mFailAt(failAt) {}
  std::optional<std::string> getIDs() override { return mFid; }
  void openSequence(int n) override {
    gEvents.push_back(mFid + ":open" + std::to_string(n));
    if (mFailAt < 0 || n != 2) return;
    auto next = std::make_shared<NestingView>("0_10");
    gFailIn = std::exchange(mFailAt, -1);
    try {
      StoryView_enter(std::move(next));
    } catch (const std::bad_alloc&) {
      gEvents.emplace_back("nested enter failed");
    }
    gFailIn = -1;
  }
  void closeSequence(int n) override { gEvents.push_back(mFid + ":close" + std::to_string(n)); }
  void finishStory() override { gEvents.push_back(mFid + ":finish"); }
  void exeStoryCommand(STORY_COMMANDID, const StoryCommandParams&) override {}

 private:
  std::string mFid;
  long mFailAt;
};

TEST(EnterOutOfMemory, ANestedEnterThatFailsChangesNothing) {
  setLogSink([](std::string_view) {});
  gEvents.reserve(64);  // so that recording an event allocates nothing
  long k = 0;
  for (;; ++k) {
    SCOPED_TRACE("allocation " + std::to_string(k + 1) + " of the nested enter fails");
    ASSERT_LT(k, 100) << "the nested enter never succeeded";
    StoryView_enter(std::make_shared<NestingView>("0_3s", k));
    gEvents.clear();
    StoryView_finishSequence(1);
    const bool failed = std::find(gEvents.begin(), gEvents.end(), "nested enter failed") != gEvents.end();
    gEvents.clear();
    StoryView_finishSequence(2);
    ASSERT_FALSE(gEvents.empty());
    if (failed) {
      EXPECT_EQ(gEvents.front(), "0_3s:open3");
      continue;
    }
    EXPECT_EQ(gEvents.front(), "0_10:open2");
    break;
  }
  // Allocations failed in the loader and in making room for what the enter replaces.
  EXPECT_GT(k, 3);
  setLogSink({});
}

}  // namespace
}  // namespace coord
