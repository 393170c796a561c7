// Running a sequence allocates nothing: every allocation is counted while a whole scene
// plays through a host that keeps nothing. A program of its own, since it replaces the
// global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "coordscript/log.h"
#include "coordscript/story_view.h"

namespace {
long gAllocations = 0;
}  // namespace

void* operator new(std::size_t n) {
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

}  // namespace
}  // namespace coord
