#include "coordscript/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coordscript/error.h"

namespace coord {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override { setLogSink({}); }
  std::vector<std::string> lines;
};

TEST_F(LogTest, FormatsIntoOneLine) {
  debugLog("seq1");
  debugLog("StoryView_finishSequence() %d", 3);
  debugLog("StoryView_finishSequence() %d", -2);
  debugLog("NpcData init %d", 7, "x");  // the extra argument is ignored
  debugLog("NpcData init %s", "GACHA");
  debugLog("MapView_ready() id1:%d id2:%d", 100, "20");  // a text that reads as a number
  debugLog("100%% %d", 2.0);
  EXPECT_THAT(lines, ::testing::ElementsAre("seq1", "StoryView_finishSequence() 3", "StoryView_finishSequence() -2",
                                            "NpcData init 7", "NpcData init GACHA", "MapView_ready() id1:100 id2:20",
                                            "100% 2"));
}

TEST_F(LogTest, ArgumentsThatDoNotFitFailAndPrintNothing) {
  using ::testing::ThrowsMessage;
  EXPECT_THAT([] { debugLog("StoryView_finishSequence() %d"); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number expected, got no value)"));
  EXPECT_THAT([] { debugLog("id %d", "abc"); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number expected, got string)"));
  EXPECT_THAT([] { debugLog("id %d", 1.5); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number has no integer representation)"));
  EXPECT_THAT([] { debugLog("a %d b %s", 1); },
              ThrowsMessage<ScriptError>("bad argument #3 to 'debugLog' (string expected, got no value)"));
  EXPECT_THROW(debugLog("id %d", LogArg{}), ScriptError);
  EXPECT_THROW(debugLog("odd %x", 1), ScriptError);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace coord
