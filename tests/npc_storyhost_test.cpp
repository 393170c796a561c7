// The console host's character-line and outing commands, run as a separate process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/storyhost_run.h"

namespace {

using Json = nlohmann::ordered_json;

using coord::testing::HostRun;
// Each call is a new run of the host, and its exit status, standard output and standard error come
// back apart, so a test can parse out as JSON while it matches the log in err.
HostRun storyhost(const std::string& args) { return coord::testing::runStoryhost(args); }

TEST(StoryhostNpc, LinesPrintTheListAndLogToStandardError) {
  const HostRun r = storyhost("lines 4 GACHA");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json doc = Json::parse(r.out);
  // The size is asserted first because doc is const, and reading a const array past its end is
  // undefined.
  ASSERT_EQ(doc["seriflist"].size(), 4u);
  EXPECT_EQ(doc["seriflist"][0]["soundfile"], "4_1_other");
  EXPECT_TRUE(doc["seriflist"][3]["serif"].is_string());
  // Only the head and the tail of the log are pinned; the lines between them may change without
  // breaking the test.
  EXPECT_THAT(r.err, ::testing::StartsWith("NpcData_getSerifDataWithGroup npcid:4\nNpcData init 4\n"));
  EXPECT_THAT(r.err, ::testing::EndsWith("4\nNpcData_getSerifDataWithGroup end\n"));

  const Json puzbox = Json::parse(storyhost("lines 1 PUZBOX").out);
  ASSERT_EQ(puzbox["seriflist"].size(), 3u);
  EXPECT_FALSE(puzbox["seriflist"][0].contains("soundfile"));
  // A character without lines in the group still prints the key with an empty array.
  EXPECT_EQ(Json::parse(storyhost("lines 3 PUZBOX").out), Json::parse(R"({"seriflist": []})"));
}

TEST(StoryhostNpc, OffsetsPrintPointsAndOnlyTheBalloonsHeld) {
  // Json is the ordered variant, so equality compares the order of the keys as well as their
  // values.
  EXPECT_EQ(Json::parse(storyhost("offsets 1").out),
            Json::parse(R"({"face": {"x": 274, "y": 993}, "foot": {"x": 274, "y": 116}})"));
  EXPECT_EQ(Json::parse(storyhost("offsets 41").out),
            Json::parse(R"({"face": {"x": 276, "y": 810}, "foot": {"x": 276, "y": 115},
                            "balloon_left": {"grad": {"x": 20, "y": 80}},
                            "balloon_right": {"grad": {"x": 20, "y": 80}}})"));
  const Json four = Json::parse(storyhost("offsets 4").out);
  EXPECT_EQ(four["balloon_right"]["impatience"], Json::parse(R"({"x": -20, "y": 30})"));
  EXPECT_FALSE(four["balloon_left"].contains("quetion"));
}

TEST(StoryhostNpc, OutingKeepsEntryEmptyAndNoRecordApart) {
  const HostRun last = storyhost("outing 1 27");
  ASSERT_EQ(last.status, 0) << last.err;
  const Json entry = Json::parse(last.out);
  EXPECT_EQ(entry["npcid"], 3);
  EXPECT_EQ(entry["npctype"], 1);
  EXPECT_EQ(entry["npcemotion"], 4);
  EXPECT_EQ(entry["bgfile"], "bg_chp004_003_01");
  EXPECT_FALSE(entry.contains("soundfile"));
  EXPECT_EQ(last.err, "1\n2\n5\n");
  EXPECT_EQ(Json::parse(storyhost("outing 1 1").out)["soundfile"], "1_2_other");

  // Entry 27 above prints a full record, while entry 28, one further, prints an empty object.
  EXPECT_EQ(Json::parse(storyhost("outing 1 28").out), Json::object());
  EXPECT_EQ(Json::parse(storyhost("outing 4 1").out), Json::object());
  const HostRun none = storyhost("outing 3 0");
  EXPECT_EQ(none.status, 1);
  // This status 1 still prints null, unlike the status 1 cases in ExitStatus, which must print
  // nothing.
  EXPECT_TRUE(Json::parse(none.out).is_null());

  // Without an index the host picks the entry itself, so the checks name no particular character
  // or index.
  const HostRun drawn = storyhost("outing 2");
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_TRUE(Json::parse(drawn.out)["npcid"].is_number());
  EXPECT_THAT(drawn.err, ::testing::StartsWith("OutdoorData_getResultUiData num:9 index:"));
  EXPECT_EQ(Json::parse(storyhost("outing 0").out), Json::object());
}

TEST(StoryhostNpc, ExitStatus) {
  struct Case {
    const char* args;
    int status;
  };
  // Status 1 answers well-formed arguments that find no data; status 2 answers a missing, extra or
  // non-numeric argument.
  for (const Case& c : {Case{"offsets 43", 1}, Case{"lines 99 GACHA", 1}, Case{"offsets abc", 2},
                        Case{"lines 1", 2}, Case{"lines x GACHA", 2}, Case{"outing 1 x", 2}, Case{"outing", 2},
                        Case{"outing 1 2 3", 2}}) {
    const HostRun r = storyhost(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    if (c.status == 1) {
      EXPECT_TRUE(r.out.empty()) << c.args;
    }
  }
  EXPECT_THAT(storyhost("offsets 43").err, ::testing::HasSubstr("character 43 speaks in the story but has no character module"));
}

}  // namespace
