// The story runner before any StoryView_enter. A program of its own, so that no other
// test has touched the runner's state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coordscript/story_view.h"
#include "platform/module_loader.h"
#include "script/serif/scene.h"
#include "tests/log_capture.h"
#include "tests/scene_recorder.h"

namespace coord {
namespace {

using namespace coord::serif;

constexpr auto kTwo = scene(seq(bg("bg_a.png")), seq(fadeOut()));
std::shared_ptr<platform::Module> makeTwo() { return makeScene(kTwo.table()); }

TEST(StoryViewFresh, FinishSequenceBeforeAnyEnterFailsThenEnterStartsNormally) {
  testing::LogCapture log;
  EXPECT_THROW(StoryView_finishSequence(1), ScriptError);
  EXPECT_THAT(log.take(), ::testing::ElementsAre("StoryView_finishSequence() 1"));
  platform::ModuleLoader::global().define("serif.serifdata_t_two", &makeTwo);
  auto v = std::make_shared<testing::RecordingView>("t_two");
  StoryView_enter(v);
  ASSERT_GE(v->calls.size(), 2u);
  EXPECT_EQ(v->calls[1].what, "openSequence");
  EXPECT_EQ(v->calls[1].seq, 1);
}

}  // namespace
}  // namespace coord
