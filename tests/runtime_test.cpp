// A fresh package state for each test: what a reset lets go of, and what the package
// does afterwards, as it would in a process of its own.
#include "tests/fresh_runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "coordscript/map_view.h"
#include "coordscript/npc_data.h"
#include "coordscript/story_view.h"
#include "platform/module_loader.h"
#include "tests/package_hooks.h"
#include "tests/scene_recorder.h"

namespace coord {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Weak handles watch the sink's state and the played view. They can expire only when the package
// gives up its own hold, so the test must first give up each strong handle it has.
TEST(FreshRuntime, AResetLetsGoOfWhatThePackageHeldAndStartsOver) {
  auto lines = std::make_shared<std::vector<std::string>>();
  const std::weak_ptr<std::vector<std::string>> sinkState = lines;
  setLogSink([lines](std::string_view l) { lines->emplace_back(l); });
  auto& loader = runtime().loader;
  // A module only this test defines: the reset must drop it while the package's own modules are
  // registered again.
  loader.define("map.mapdata_997", [] { return std::make_shared<platform::Module>(); });
  auto view = std::make_shared<testing::RecordingView>("0_3s");
  const std::weak_ptr<testing::RecordingView> played = view;
  StoryView_enter(std::move(view));
  MapView_getMapInfo(100, 10);
  NpcData_getOffsetData(2);
  testing::pinSeconds(1'700'000'000);
  // From here on the sink's copy is the only strong handle to the lines.
  lines.reset();

  testing::resetRuntime();
  EXPECT_TRUE(played.expired()) << "the view of the last enter outlived the reset";
  EXPECT_TRUE(sinkState.expired()) << "the log sink outlived the reset";
  EXPECT_FALSE(runtime().loader.exists("map.mapdata_997"));
  EXPECT_TRUE(runtime().loader.exists("map.mapdata_100"));

  std::vector<std::string> log;
  setLogSink([&](std::string_view l) { log.emplace_back(l); });
  EXPECT_THROW(StoryView_finishSequence(1), ScriptError);  // no scene held
  MapView_getMapInfo(100, 10);
  NpcData_getOffsetData(2);
  EXPECT_THAT(log, Contains("load mapdata"));
  EXPECT_THAT(log, Contains("NpcData init npc.npcdata_2"));
  // One build, not two: the count started over with the new state, although the same map was also
  // loaded before the reset.
  EXPECT_EQ(testing::buildCount("map.mapdata_100"), 1);
  // The sink refers to the local log, so it has to be removed before that vector goes out of
  // scope.
  setLogSink({});
}

}  // namespace
}  // namespace coord
