/*
 * Holds the outing result records against a literal copy of the three tables, then checks the
 * lookup by position and the draw that depends on the clock. The row order in kTables is the
 * position order, counted from 1, and the table, ownership and draw tests all walk it. The draw
 * tests compare the record drawn with the one the lookup gives for the logged index, so the lookup
 * has to be right for them to mean anything. Log lines gather between calls, so a test that
 * compares them takes them after each step.
 */
#include "coordscript/outdoor_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "coordscript/npc_data.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "script/npc/character.h"
#include "tests/npc_test_support.h"
#include "tests/package_hooks.h"

namespace coord {
namespace {

using ::testing::ElementsAre;
using testing::LogCapture;
using testing::rowLengths;

// Each test starts with the clock running; a pin lasts to the test's end.
class PinnedClock : public ::testing::Test {
 protected:
  LogCapture log;
};

TEST(OutdoorVocabulary, ResultTypes) {
  // The three numbers and the length of 3 together leave no room for a further name. A name
  // outside the vocabulary must throw and not answer some default number.
  const Enum& types = vocabulary<OUTDOOR_RESULT_UITYPE>();
  EXPECT_EQ(types.number("NORMAL"), 1);
  EXPECT_EQ(types.number("SRARE"), 2);
  EXPECT_EQ(types.number("LIMIT"), 3);
  EXPECT_EQ(types.len(), 3u);
  EXPECT_THROW(types["RARE"], ScriptError);
}

// ---- the three tables ----

struct Row {
  // One expected entry. An empty soundfile means the entry names no clip. The text itself is not
  // repeated here: form holds the length of each of its rows, so {7, 6} stands for a text of two
  // rows and {11} for a text of one.
  int npcid, npctype, npcemotion;
  std::string_view bgfile;
  std::optional<std::string_view> soundfile;
  std::vector<int> form;
};
// clang-format off
const std::map<int, std::vector<Row>> kTables = {
  {1, {
    {1, 1, 1, "bg_regular_003_01", "1_2_other", {11}}, {1, 2, 1, "bg_regular_006_02", "1_32_other", {9}},
    {1, 1, 1, "bg_regular_006_02", "1_40_other", {6}}, {1, 9, 1, "bg_chp004_003_02", {}, {7, 6}},
    {1, 7, 1, "bg_chp004_003_01", {}, {10, 5}}, {1, 12, 1, "bg_regular_002_01", {}, {8, 8}},
    {2, 4, 1, "bg_chp004_003_01", "2_7_other", {9, 8}}, {2, 11, 1, "bg_regular_006_02", "2_15_other", {6, 9}},
    {2, 6, 1, "bg_regular_006_02", "2_23_other", {6, 8}}, {2, 2, 1, "bg_chp004_003_01", "2_9_other", {11, 11}},
    {2, 1, 1, "bg_regular_006_01", "2_20_other", {11}}, {2, 1, 4, "bg_chp004_003_02", {}, {9, 6}},
    {2, 2, 4, "bg_chp004_003_02", {}, {12, 5}}, {4, 7, 4, "bg_chp004_003_01", "4_7_other", {3, 10}},
    {4, 1, 10, "bg_regular_006_02", "4_15_other", {9, 9}}, {4, 1, 4, "bg_regular_003_01", "4_35_other", {7, 8}},
    {4, 1, 1, "bg_regular_006_01", "4_20_other", {5, 9}}, {4, 1, 4, "bg_regular_003_01", {}, {10, 9}},
    {4, 1, 4, "bg_regular_002_01", {}, {7, 10}}, {4, 4, 4, "bg_chp004_003_02", {}, {9, 7}},
    {3, 1, 1, "bg_chp004_003_01", "3_32_other", {9, 5}}, {3, 5, 1, "bg_chp004_003_01", "3_34_other", {7, 10}},
    {3, 5, 1, "bg_chp004_003_01", "3_36_other", {12}}, {3, 1, 1, "bg_regular_006_01", "3_6_other", {12, 9}},
    {3, 1, 4, "bg_chp004_003_02", {}, {11, 9}}, {3, 5, 1, "bg_chp004_003_01", {}, {8, 8}},
    {3, 1, 4, "bg_chp004_003_01", {}, {12, 11}}}},
  {2, {
    {1, 5, 18, "bg_regular_003_01", "1_9_other", {12, 5}}, {1, 7, 1, "bg_chp004_003_01", "1_31_other", {6, 8}},
    {1, 7, 4, "bg_chp004_003_02", {}, {9, 5}}, {2, 11, 14, "bg_regular_002_03", {}, {12, 10}},
    {4, 5, 4, "bg_regular_006_01", "4_6_other", {12, 11}}, {4, 9, 13, "bg_chp004_003_01", "4_36_other", {12, 10}},
    {3, 5, 11, "bg_regular_006_01", "3_5_other", {8, 8}}, {3, 1, 10, "bg_chp004_003_01", "3_21_other", {11, 7}},
    {3, 5, 4, "bg_chp004_003_02", {}, {12, 8}}}},
  {3, {
    {1, 1, 1, "bg_regular_006_01", "1_26_other", {8, 8}}, {1, 11, 4, "bg_chp004_003_02", {}, {9, 5}},
    {1, 11, 4, "bg_chp004_003_01", {}, {10, 6}}, {2, 10, 4, "bg_regular_002_01", "2_1_other", {11, 10}},
    {2, 8, 10, "bg_chp004_003_01", "2_21_other", {4, 10}}, {2, 8, 14, "bg_chp004_003_02", {}, {10, 10}},
    {4, 4, 4, "bg_chp004_003_01", "4_5_other", {11, 12}}, {4, 5, 4, "bg_chp004_003_01", "4_30_other", {6, 7}},
    {3, 5, 11, "bg_regular_003_01", "3_7_other", {9, 11}}, {3, 3, 11, "bg_regular_006_01", "3_35_other", {11}},
    {3, 3, 4, "bg_chp004_003_01", "3_29_other", {6, 9}}}},
};
// clang-format on

TEST(OutdoorTables, EveryEntryAsListed) {
  LogCapture log;
  for (const auto& [type, rows] : kTables) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Positions count from 1 while the vector counts from 0, so rows[0] is checked against
      // position 1.
      const auto position = static_cast<long long>(i + 1);
      SCOPED_TRACE("type " + std::to_string(type) + " position " + std::to_string(position));
      const auto entry = OutdoorData_testGetResultUiData(type, position);
      ASSERT_TRUE(entry);
      const Row& row = rows[i];
      EXPECT_EQ(entry->npcid, row.npcid);
      EXPECT_EQ(entry->npctype, row.npctype);
      EXPECT_EQ(entry->npcemotion, row.npcemotion);
      EXPECT_EQ(entry->bgfile, row.bgfile);
      EXPECT_EQ(entry->soundfile, row.soundfile);
      ASSERT_TRUE(entry->serif);
      // The text is compared by its form alone, so a reworded row of the same length passes here;
      // the text is printed when the lengths differ.
      EXPECT_EQ(rowLengths(*entry->serif), row.form) << *entry->serif;
      // Outing texts carry neither the player's name placeholder nor a colour tag.
      EXPECT_EQ(entry->serif->find("${username}"), std::string_view::npos);
      EXPECT_EQ(entry->serif->find('<'), std::string_view::npos);
    }
    // One past the end is an empty record: the table holds exactly these entries.
    EXPECT_EQ(*OutdoorData_testGetResultUiData(type, static_cast<long long>(rows.size() + 1)), ResultUiInfo{});
  }
}

// A clip heard both as a character line and as an outing result says the same words:
// the two texts differ only in rows and punctuation.
TEST(OutdoorTables, SharedClipsSpeakTheSameWords) {
  // Strips row breaks and punctuation. The search starts again from the front after each erase, so
  // neighbouring marks all go: "a、\nb。" becomes "ab". The erase takes mark.size() bytes, as the
  // Japanese marks are longer than one byte.
  auto words = [](std::string_view s) {
    std::string out(s);
    for (std::string_view mark : {"\n", "、", "。", "…"})
      for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark)) out.erase(at, mark.size());
    return out;
  };
  // Clip name to spoken text, gathered from characters 1 to 5. The strings are copies, so they do
  // not depend on the module handle of each loop turn, and emplace keeps the first text where a
  // clip is named twice.
  std::map<std::string, std::string> characterLines;
  for (int id = 1; id <= 5; ++id) {
    auto module = runtime().loader.load<npc::CharacterModule>(moduleName(ModuleKind::Character, id), "c");
    LogCapture quiet;
    for (const auto& l : module->getSerifTable())
      if (l.soundfile) characterLines.emplace(*l.soundfile, l.serif);
  }
  std::vector<std::string> shared;
  LogCapture quiet;
  for (const auto& [type, rows] : kTables)
    for (std::size_t i = 1; i <= rows.size(); ++i) {
      const auto entry = OutdoorData_testGetResultUiData(type, static_cast<long long>(i));
      if (!entry->soundfile) continue;
      auto it = characterLines.find(std::string(*entry->soundfile));
      // A clip without a character line has nothing to compare with. The fixed list at the end
      // makes sure that skipping here cannot empty the test unnoticed.
      if (it == characterLines.end()) continue;
      shared.push_back(it->first);
      EXPECT_EQ(words(*entry->serif), words(it->second)) << it->first;
      // Equal words are not enough: the two texts must differ as strings, so a character line
      // copied over unchanged fails.
      EXPECT_NE(*entry->serif, it->second) << it->first << " keeps the same form";
    }
  // The order is by character code, where a digit comes before the underscore. That is why
  // "1_26_other" stands ahead of "1_2_other" in the list.
  std::sort(shared.begin(), shared.end());
  EXPECT_THAT(shared, ElementsAre("1_26_other", "1_2_other", "2_1_other", "2_20_other", "2_21_other", "2_23_other",
                                  "3_21_other", "4_20_other"));
}

// ---- the entry at a position ----

enum class Kind { Entry, Empty, None };
// The three answers a lookup can give: a filled record, a record equal to a default one, or a null
// handle. The log is the exact list of lines that one call must write.
struct PositionCase {
  long long type, index;
  Kind kind;
  std::vector<std::string> log;
};

TEST(OutdoorAtPosition, EntriesEmptyRecordsAndNoRecord) {
  // The log tells the paths apart. An index past the end finishes on "4", an unknown type on "3",
  // and both a real entry and an index below 1 finish on "5"; a known type 1 adds a "2". Type 1
  // has 27 entries, so 27 is filled, 28 is empty and 0 is null.
  const PositionCase cases[] = {
      {1, 1, Kind::Entry, {"1", "2", "5"}},   {1, 27, Kind::Entry, {"1", "2", "5"}}, {1, 28, Kind::Empty, {"1", "2", "4"}},
      {1, 0, Kind::None, {"1", "2", "5"}},    {2, 9, Kind::Entry, {"1", "5"}},       {2, 10, Kind::Empty, {"1", "4"}},
      {3, 11, Kind::Entry, {"1", "5"}},       {3, 0, Kind::None, {"1", "5"}},        {3, -4, Kind::None, {"1", "5"}},
      {4, 1, Kind::Empty, {"1", "3"}},        {0, 0, Kind::Empty, {"1", "3"}},       {-1, 100, Kind::Empty, {"1", "3"}},
  };
  LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " index " + std::to_string(c.index));
    const auto r = OutdoorData_testGetResultUiData(c.type, c.index);
    // Taking the lines also clears them, so each case sees only its own call.
    EXPECT_EQ(log.take(), c.log);
    switch (c.kind) {
      case Kind::Entry:
        ASSERT_TRUE(r);
        // The sound file is left out of this check because an entry may have none.
        EXPECT_TRUE(r->serif && r->npcid && r->npctype && r->npcemotion && r->bgfile);
        break;
      case Kind::Empty:
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, ResultUiInfo{});
        break;
      case Kind::None:
        EXPECT_FALSE(r);
        break;
    }
  }
  // The text is taken from the record itself, so this compares the other fields. With no soundfile
  // given, the expected record also demands that the last entry names no clip.
  const auto last = OutdoorData_testGetResultUiData(1, 27);
  EXPECT_EQ(*last, (ResultUiInfo{.serif = last->serif, .npcid = 3, .npctype = 1, .npcemotion = 4, .bgfile = "bg_chp004_003_01"}));
  // An entry is the table's own record; an empty record is new on every call.
  EXPECT_EQ(OutdoorData_testGetResultUiData(2, 3).get(), OutdoorData_testGetResultUiData(2, 3).get());
  // Both handles live until the comparison is done, so the second record cannot land on the first
  // one's address and make two new records look like one.
  EXPECT_NE(OutdoorData_testGetResultUiData(4, 1).get(), OutdoorData_testGetResultUiData(4, 1).get());
}

// A host may keep records by weak_ptr or in an owner-ordered set: each entry has an owner
// of its own, which outlives every handle given out.
TEST(OutdoorAtPosition, EachEntryHasAnOwnerOfItsOwnThatLivesOn) {
  LogCapture log;
  // This set orders handles by their owner and not by the address they point to. Entries that
  // shared one owner, such as a whole table, would count as duplicates here although their
  // addresses differ.
  std::set<std::shared_ptr<const ResultUiInfo>, std::owner_less<>> byOwner;
  std::vector<std::weak_ptr<const ResultUiInfo>> kept;
  for (const auto& [type, rows] : kTables) {
    for (long long i = 1; i <= static_cast<long long>(rows.size()); ++i) {
      SCOPED_TRACE("type " + std::to_string(type) + " index " + std::to_string(i));
      auto r = OutdoorData_testGetResultUiData(type, i);
      ASSERT_TRUE(r);
      EXPECT_GT(r.use_count(), 1);  // the handle and the owner
      kept.push_back(r);
      EXPECT_TRUE(byOwner.insert(r).second) << "an owner shared with another entry";
      EXPECT_FALSE(byOwner.insert(OutdoorData_testGetResultUiData(type, i)).second) << "the same entry, another owner";
    }
  }
  // Drops the last handles the test holds. A weak handle that is still alive after this shows that
  // the package itself keeps the entry.
  byOwner.clear();
  for (const auto& w : kept) EXPECT_FALSE(w.expired());
}

// ---- the draw ----

TEST_F(PinnedClock, TheSameSecondDrawsTheSameEntry) {
  // With the clock held at one second, the draw depends on the type alone, so a repeat must give
  // the same record and the same log line.
  testing::pinSeconds(1'700'000'000);
  const auto first = OutdoorData_getResultUiData(2);
  const auto line = log.take();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_THAT(line[0], ::testing::StartsWith("OutdoorData_getResultUiData num:9 index:"));
  // No earlier call, of any type, has a bearing on a later one.
  OutdoorData_getResultUiData(1);
  OutdoorData_getResultUiData(3);
  // Discards the lines of the two draws in between, so that the next take holds the repeated draw
  // alone.
  log.take();
  EXPECT_EQ(OutdoorData_getResultUiData(2).get(), first.get());
  EXPECT_EQ(log.take(), line);
}

// Draws once for each of 1000 seconds in a row. Each index must lie between 1 and n, so n
// different indexes in the set mean that every position came up. For type 1 that is about 37 draws
// for each of its 27 entries.
TEST_F(PinnedClock, EveryPositionAndNoOtherOverTheSeconds) {
  for (const auto& [type, rows] : kTables) {
    const auto n = static_cast<int>(rows.size());
    std::set<int> drawn;
    for (long long second = 1'600'000'000; second < 1'600'000'000 + 1000; ++second) {
      testing::pinSeconds(second);
      const auto entry = OutdoorData_getResultUiData(type);
      const auto line = log.take();
      ASSERT_EQ(line.size(), 1u);
      int num = 0, index = 0;
      ASSERT_EQ(std::sscanf(line[0].c_str(), "OutdoorData_getResultUiData num:%d index:%d", &num, &index), 2);
      EXPECT_EQ(num, n);
      ASSERT_GE(index, 1);
      ASSERT_LE(index, n);
      // The logged index counts positions as the lookup does, and the draw hands out the table's
      // own record, hence the comparison of addresses.
      EXPECT_EQ(entry.get(), OutdoorData_testGetResultUiData(type, index).get());
      // The lookup above logs as well. Without this take, its lines would join those of the next
      // draw and break the check for a single line.
      log.take();
      drawn.insert(index);
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), n) << "type " << type;
  }
}

// An unknown type still answers a record, never a null handle, and the empty log shows that no
// draw was reported for it.
TEST_F(PinnedClock, AnotherTypeGivesAnEmptyRecordAndTouchesNothing) {
  for (long long type : {0, 4, -1, 1'000'000}) {
    const auto r = OutdoorData_getResultUiData(type);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, ResultUiInfo{});
  }
  EXPECT_TRUE(log.take().empty());
  // Unpinned, the draw reads the real clock.
  EXPECT_TRUE(OutdoorData_getResultUiData(3)->serif);
}

}  // namespace
}  // namespace coord
