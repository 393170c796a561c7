/*
 * Checks how character modules are loaded, kept and read through the NpcData entry points, then
 * compares the package's characters with expected tables. The loader tests define small modules
 * under ids from 9001 and read the log line by line, which tells a first load, a reuse and a
 * failed load apart. The later tests use the package's own modules; kCast, kBalloons and kLines
 * hold the expected values, and expectedBalloons and expectedLines turn them into what one module
 * should contain. Captured lines are taken between steps, so the order of calls within a test
 * decides which lines a comparison sees.
 */
#include "coordscript/npc_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/npc_enum.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "script/npc/character.h"
#include "script/text/shared_lines.h"
#include "tests/npc_test_support.h"
#include "tests/package_hooks.h"

namespace coord {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::ThrowsMessage;
using testing::LogCapture;
using testing::rowLengths;

// Joins two lists: more is appended to a copy of lines. Nested calls build an expected log out of
// a head, the lines of a loop and a tail.
std::vector<std::string> repeat(std::vector<std::string> lines, std::vector<std::string> more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// ---- vocabulary ----

TEST(NpcVocabulary, MembersAreTheirOwnTexts) {
  // In both vocabularies a member's text is its own name, which is why the checks look up and
  // expect the same word.
  const Enum& groups = vocabulary<NPC_SERIFGROUP>();
  const Enum& ids = vocabulary<NPC_SERIFID>();
  EXPECT_EQ(groups.len(), 14u);
  EXPECT_EQ(ids.len(), 33u);
  EXPECT_EQ(groups.text("GACHA"), "GACHA");
  EXPECT_EQ(ids.text("BAT_POWERDOWN"), "BAT_POWERDOWN");
  // The compile-time members name the same texts, in the same order.
#define CHECK_GROUP(name) EXPECT_EQ(textOf(NPC_SERIFGROUP::name), groups.text(#name));
// Compares the compiled member's text with the one the runtime vocabulary finds by name.
#define CHECK_ID(name) EXPECT_EQ(textOf(NPC_SERIFID::name), ids.text(#name));
  COORD_NPC_SERIFGROUP(CHECK_GROUP)
  COORD_NPC_SERIFID(CHECK_ID)
#undef CHECK_GROUP
#undef CHECK_ID
  EXPECT_EQ(static_cast<int>(NPC_SERIFID::ATEL_EVO_1_1), 18);
  // Members are numbered from 0, so 32 is the last of the 33.
  EXPECT_EQ(static_cast<int>(NPC_SERIFID::PUZBOX_3), 32);
}

// A line id such as GACHA_1 is not a group, and a group such as GACHA is not a line id; looking
// either up in the wrong vocabulary throws.
TEST(NpcVocabulary, GroupsAndLineIdsAreSeparateAndReadOnly) {
  EXPECT_THAT([] { vocabulary<NPC_SERIFGROUP>()["GACHA_1"]; },
              ThrowsMessage<ScriptError>("\"GACHA_1\" is undefined enumerator."));
  EXPECT_THAT([] { vocabulary<NPC_SERIFID>()["GACHA"]; },
              ThrowsMessage<ScriptError>("\"GACHA\" is undefined enumerator."));
  EXPECT_THAT([] { vocabulary<NPC_SERIFGROUP>().set("GACHA", std::string("X")); },
              ThrowsMessage<ScriptError>("Enum is read-only."));
  // The refused set must have left the member's text as it was.
  EXPECT_EQ(vocabulary<NPC_SERIFGROUP>().text("GACHA"), "GACHA");
  EXPECT_EQ(&vocabulary<NPC_SERIFID>(), &vocabulary<NPC_SERIFID>());
}

// ---- the loader, with modules of our own ----

constexpr OffsetTable kFixtureOffset{.face = {1, 20}, .foot = {3, 4}};
// The two groups alternate, so filtering by group has to skip lines and still keep the order.
// GACHA stands first, third and fifth. One line of each group has no clip.
constexpr npc::SerifEntry kFixtureLines[] = {
    {.id = NPC_SERIFID::GACHA_1, .group = NPC_SERIFGROUP::GACHA, .serif = "g1", .soundfile = "x_1"},
    {.id = NPC_SERIFID::PUZBOX_1, .group = NPC_SERIFGROUP::PUZBOX, .serif = "p1"},
    {.id = NPC_SERIFID::GACHA_2, .group = NPC_SERIFGROUP::GACHA, .serif = "g2"},
    {.id = NPC_SERIFID::PUZBOX_2, .group = NPC_SERIFGROUP::PUZBOX, .serif = "p2", .soundfile = "x_2"},
    {.id = NPC_SERIFID::GACHA_3, .group = NPC_SERIFGROUP::GACHA, .serif = "g3", .soundfile = "x_3"},
};
// The accessor is made silent so that the logs compared in the loader tests hold the entry points'
// lines without "M.getSerifTable" among them.
std::shared_ptr<platform::Module> makeFixture() {
  return npc::makeCharacter(kFixtureLines, kFixtureOffset, npc::AccessLog::Silent);
}
// A module that loads normally but is not a character, for the check on a module's type.
std::shared_ptr<platform::Module> makeNotACharacter() { return std::make_shared<platform::Module>(); }

// The loader is the runtime's own, the one the entry points load from, so a module defined here is
// what they find.
class NpcLoader : public ::testing::Test {
 protected:
  platform::ModuleLoader& loader = runtime().loader;
  LogCapture log;
};

TEST_F(NpcLoader, LoadsOnFirstUseAfreshAndKeepsTheModule) {
  loader.define("npc.npcdata_9001", &makeFixture);
  // This is build number one. The first entry point call must raise the count to 2, which proves
  // that it built a new module and did not take this copy.
  loader.load("npc.npcdata_9001");  // a cached copy the loader must not use
  ASSERT_EQ(testing::buildCount("npc.npcdata_9001"), 1);
  log.take();

  const SerifList first = NpcData_getSerifDataWithGroup(9001, "GACHA");
  // "2" comes before the loop over the lines, "3" for each line looked at, "3_1" after a line of
  // the wanted group, and "4" after the loop. With GACHA at places 1, 3 and 5 of five, the "3_1"
  // lines follow the first, third and fifth "3".
  EXPECT_THAT(log.take(), ElementsAre("NpcData_getSerifDataWithGroup npcid:9001", "NpcData init 9001",
                                      "NpcData init npc.npcdata_9001", "NpcData init end", "2", "3", "3_1", "3", "3",
                                      "3_1", "3", "3", "3_1", "4", "NpcData_getSerifDataWithGroup end"));
  EXPECT_EQ(testing::buildCount("npc.npcdata_9001"), 2);
  // In the list's order, numbered without gaps; the clip only where the line has one.
  EXPECT_EQ(first, (SerifList{{{"g1", "x_1"}, {"g2", std::nullopt}, {"g3", "x_3"}}}));

  // The line "NpcData init 9001" is written on every call. The lines with the module's name and
  // "NpcData init end" mark an actual load, and they are absent here.
  SerifList second = NpcData_getSerifDataWithGroup(9001, "GACHA");
  EXPECT_THAT(log.take(), ElementsAre("NpcData_getSerifDataWithGroup npcid:9001", "NpcData init 9001", "2", "3", "3_1",
                                      "3", "3", "3_1", "3", "3", "3_1", "4", "NpcData_getSerifDataWithGroup end"));
  EXPECT_EQ(second, first);
  second.seriflist.clear();  // the caller's own copy
  // Still answers in full after the caller's list was cleared, so the returned list does not share
  // storage with the module.
  EXPECT_EQ(NpcData_getSerifDataWithGroup(9001, "PUZBOX"), (SerifList{{{"p1", std::nullopt}, {"p2", "x_2"}}}));

  log.take();
  // Unlike the line lists, the offsets come back as a reference, and a second call must give the
  // same address.
  const OffsetTable& offsets = NpcData_getOffsetData(9001);
  EXPECT_THAT(log.take(), ElementsAre("NpcData_getOffsetData", "NpcData init 9001"));
  EXPECT_EQ(&offsets, &NpcData_getOffsetData(9001));
  EXPECT_EQ(offsets, kFixtureOffset);
  log.take();
  NpcData_getSerifData(9001, "GACHA_1");
  // This entry point writes no line under its own name; the init line is its whole log once the
  // module is loaded.
  EXPECT_THAT(log.take(), ElementsAre("NpcData init 9001"));
  // None of the calls since the first has built the module again.
  EXPECT_EQ(testing::buildCount("npc.npcdata_9001"), 2);
}

// Each entry point gets an id that has not been used, so each one has to do the first load itself.
// The grouped getter is covered by the test before this one.
TEST_F(NpcLoader, EveryEntryPointLoadsOnFirstUse) {
  loader.define("npc.npcdata_9002", &makeFixture);
  loader.define("npc.npcdata_9003", &makeFixture);
  NpcData_getOffsetData(9002);
  EXPECT_THAT(log.take(),
              ElementsAre("NpcData_getOffsetData", "NpcData init 9002", "NpcData init npc.npcdata_9002", "NpcData init end"));
  // An empty line name is accepted, and the module is loaded all the same.
  NpcData_getSerifData(9003, "");
  EXPECT_THAT(log.take(), ElementsAre("NpcData init 9003", "NpcData init npc.npcdata_9003", "NpcData init end"));
}

// The loader must not remember an id whose load failed. The same id is tried while missing, then
// with a module of the wrong kind, and at last with a proper one, which then loads normally.
TEST_F(NpcLoader, AFailedLoadRecordsNothingAndIsTriedAgain) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { NpcData_getSerifDataWithGroup(9004, "GACHA"); },
                ThrowsMessage<ScriptError>("module 'npc.npcdata_9004' not found"));
    // Both attempts stop after the line with the module's name. Seeing that line the second time
    // shows that the load was tried again.
    EXPECT_THAT(log.take(), ElementsAre("NpcData_getSerifDataWithGroup npcid:9004", "NpcData init 9004",
                                        "NpcData init npc.npcdata_9004"));
  }
  // Defining the name again replaces what it builds, so the failures and the success can share one
  // id.
  loader.define("npc.npcdata_9004", &makeNotACharacter);
  EXPECT_THROW(NpcData_getOffsetData(9004), ScriptError);
  log.take();
  loader.define("npc.npcdata_9004", &makeFixture);
  EXPECT_EQ(NpcData_getOffsetData(9004), kFixtureOffset);
  EXPECT_THAT(log.take(),
              ElementsAre("NpcData_getOffsetData", "NpcData init 9004", "NpcData init npc.npcdata_9004", "NpcData init end"));
}

TEST_F(NpcLoader, AGroupWithoutLinesGivesAnEmptyList) {
  loader.define("npc.npcdata_9001", &makeFixture);
  // "gacha" shows that the comparison minds upper and lower case. An unknown or empty group is no
  // error; it just matches no line.
  for (std::string_view group : {"SIGNATURE", "NOT_A_GROUP", "gacha", ""}) {
    EXPECT_TRUE(NpcData_getSerifDataWithGroup(9001, group).seriflist.empty()) << group;
    auto lines = log.take();
    // Needed before the last two lines are picked out below, since end() - 2 on a shorter list
    // would be out of range.
    ASSERT_GE(lines.size(), 2u);
    // All five fixture lines are looked at and none matches. Counts are used because the first
    // pass also logs the load, so the full logs of the passes differ.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3"), 5);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3_1"), 0);
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()), ElementsAre("4", "NpcData_getSerifDataWithGroup end"));
  }
}

// ---- the package's characters through the entry points ----
// Each test starts with no character loaded, so the first-use lines are its own.

TEST(NpcCharacters, FirstUseLoadsAndLaterCallsKeepTheModule) {
  LogCapture log;
  std::vector<std::string> lines16;
  // Character 4 has 16 lines and its four GACHA lines come first, so "3_1" follows the first four
  // "3" lines and no others.
  for (int i = 0; i < 16; ++i) {
    lines16.push_back("3");
    if (i < 4) lines16.push_back("3_1");
  }
  const SerifList gacha = NpcData_getSerifDataWithGroup(4, "GACHA");
  // "M.getSerifTable" is written by the character module's own accessor, which runs after the load
  // and before the loop over its lines.
  EXPECT_THAT(log.take(), ElementsAreArray(repeat(repeat({"NpcData_getSerifDataWithGroup npcid:4", "NpcData init 4",
                                                          "NpcData init npc.npcdata_4", "NpcData init end",
                                                          "M.getSerifTable", "2"},
                                                         lines16),
                                                  {"4", "NpcData_getSerifDataWithGroup end"})));
  std::vector<std::optional<std::string>> clips;
  for (const auto& l : gacha.seriflist) clips.push_back(l.soundfile);
  // The clip names carry the character's id and the clip's number: character 4 with clip 1 gives
  // "4_1_other".
  EXPECT_THAT(clips, ElementsAre("4_1_other", "4_2_other", "4_3_other", "4_4_other"));
  EXPECT_EQ(NpcData_getSerifDataWithGroup(4, "GACHA"), gacha);
  // "NpcData init end" appears when a load completes, so its absence shows that the module was
  // kept.
  EXPECT_THAT(log.take(), ::testing::Not(::testing::Contains("NpcData init end")));
}

TEST(NpcCharacters, UnvoicedLinesHaveNoClip) {
  LogCapture log;
  const SerifList puzbox = NpcData_getSerifDataWithGroup(1, "PUZBOX");
  ASSERT_EQ(puzbox.seriflist.size(), 3u);
  for (const auto& l : puzbox.seriflist) {
    EXPECT_FALSE(l.soundfile);
    // The size of the row lengths is the number of rows the text is broken into. Character 1's
    // three lines have two, three and three rows.
    EXPECT_THAT(rowLengths(l.serif).size(), ::testing::AnyOf(2u, 3u));
  }
}

TEST(NpcCharacters, ClipsKeepTheLinesOrder) {
  LogCapture log;
  const SerifList top = NpcData_getSerifDataWithGroup(5, "EVENT_TOP");
  // Stops here on a wrong size, because the entries are indexed below.
  ASSERT_EQ(top.seriflist.size(), 3u);
  EXPECT_EQ(top.seriflist[0], (SerifLine{std::string(text::kLine5_1.view()), "5_1"}));
  // The clip numbers run 1, 40, 11, so a list sorted by clip would fail; the order is that of the
  // module's lines.
  EXPECT_EQ(top.seriflist[1].soundfile, "5_40");
  EXPECT_EQ(top.seriflist[2].soundfile, "5_11_other");
  // Character 5's accessor writes no line of its own.
  EXPECT_THAT(log.take(), ::testing::Not(::testing::Contains("M.getSerifTable")));
}

TEST(NpcCharacters, GroupsACharacterLacksAreEmpty) {
  LogCapture log;
  // Character 3 is the one among the first four without PUZBOX lines, as its empty cells in kLines
  // show.
  EXPECT_TRUE(NpcData_getSerifDataWithGroup(3, "PUZBOX").seriflist.empty());
  EXPECT_TRUE(NpcData_getSerifDataWithGroup(3, "BAT_WIN").seriflist.empty());
  EXPECT_TRUE(NpcData_getSerifDataWithGroup(4, "SIGNATURE").seriflist.empty());
  // Character 6 has no lines at all, so a group that other characters do have is empty too.
  EXPECT_TRUE(NpcData_getSerifDataWithGroup(6, "GACHA").seriflist.empty());
}

TEST(NpcCharacters, GetSerifDataLoadsForTheOffsets) {
  LogCapture log;
  // The name matches no line, and the call neither fails nor needs it to. What counts is that the
  // module is loaded afterwards.
  NpcData_getSerifData(2, "anything");
  const OffsetTable& two = NpcData_getOffsetData(2);
  // The load lines belong to the first call; the offset call finds the module there and adds just
  // its own line and the init line.
  EXPECT_THAT(log.take(), ElementsAre("NpcData init 2", "NpcData init npc.npcdata_2", "NpcData init end",
                                      "NpcData_getOffsetData", "NpcData init 2"));
  EXPECT_EQ(two.face, makePoint(232, 957));
  EXPECT_EQ(two.foot, makePoint(272, 110));
  // Character 2 is one of those with balloon offsets, on both sides.
  EXPECT_TRUE(two.balloon_left && two.balloon_right);
}

// Id 43 has no row in kCast. The second attempt logs the module's name again, so the failure is
// not remembered and the load is tried anew.
TEST(NpcCharacters, ACharacterWithoutAModuleFailsEveryTime) {
  LogCapture log;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { NpcData_getOffsetData(43); }, ThrowsMessage<ScriptError>("module 'npc.npcdata_43' not found"));
    EXPECT_THAT(log.take(),
                ElementsAre("NpcData_getOffsetData", "NpcData init 43", "NpcData init npc.npcdata_43"));
  }
}

// ---- every character module against the cast table ----

struct CastRow {
  // Rows must stand in ascending order of id. The scan for modules collects ids in that order, and
  // the two lists are compared element by element.
  int id;
  Point face;
  Point foot;
};
// clang-format off
constexpr CastRow kCast[] = {
  {1, {274, 993}, {274, 116}}, {2, {232, 957}, {272, 110}}, {3, {246, 905}, {274, 130}},
  {4, {238, 935}, {238, 114}}, {5, {238, 909}, {238, 178}}, {6, {234, 927}, {234, 116}},
  {7, {250, 943}, {250, 116}}, {8, {248, 997}, {248, 126}}, {9, {252, 857}, {262, 149}},
  {10, {242, 853}, {262, 139}}, {11, {246, 1027}, {256, 143}}, {12, {244, 925}, {254, 145}},
  {13, {254, 955}, {274, 142}}, {14, {260, 875}, {270, 135}}, {15, {224, 893}, {264, 143}},
  {16, {258, 831}, {275, 120}}, {17, {262, 714}, {272, 74}}, {18, {242, 939}, {266, 142}},
  {19, {204, 997}, {204, 155}}, {20, {272, 929}, {272, 138}}, {21, {244, 893}, {244, 130}},
  {22, {254, 851}, {284, 140}}, {23, {276, 851}, {266, 140}}, {24, {244, 850}, {244, 140}},
  {25, {192, 927}, {212, 149}}, {26, {220, 937}, {240, 126}}, {27, {282, 760}, {292, 90}},
  {28, {250, 671}, {270, 40}}, {29, {238, 939}, {238, 122}}, {30, {230, 933}, {240, 135}},
  {31, {250, 865}, {260, 162}}, {32, {244, 951}, {254, 132}}, {33, {256, 901}, {276, 130}},
  {34, {274, 893}, {274, 123}}, {35, {244, 893}, {254, 123}}, {36, {244, 931}, {254, 136}},
  {37, {234, 927}, {234, 136}}, {38, {214, 1018}, {214, 130}}, {40, {250, 1020}, {250, 135}},
  {41, {276, 810}, {276, 115}}, {42, {280, 750}, {280, 70}}, {44, {190, 850}, {190, 140}},
  {45, {340, 850}, {340, 140}}, {46, {220, 850}, {220, 140}},
};

// Balloon offsets by name: left and right of characters 2, 3, 4, 5 and 41.
using P = std::optional<Point>;
// Stands for an offset that the character does not have, which is different from an offset of
// zero.
constexpr P no{};
// The ten cells are five pairs, one pair per character with its left side first, so a cell's index
// is twice the character's column plus the side.
struct BalloonRow { std::string_view name; P cells[10]; };
// A name must match its entry in kBalloonNames letter for letter, because expectedBalloons finds
// the member to fill through it.
const BalloonRow kBalloons[] = {
  {"shock",       {P{{40, 90}}, P{{40, 90}}, no, no, P{{30, 70}}, P{{30, 70}}, no, no, no, no}},
  {"heart",       {no, no, no, no, no, no, no, no, no, no}},
  {"quetion",     {P{{-55, 95}}, P{{-55, 95}}, no, no, no, no, P{{-70, 85}}, P{{-70, 85}}, no, no}},
  {"angry",       {P{{45, 65}}, P{{45, 65}}, no, no, P{{35, 60}}, P{{35, 60}}, P{{45, 45}}, P{{45, 45}}, no, no}},
  {"happy",       {P{{80, 100}}, P{{80, 100}}, no, no, P{{60, 70}}, P{{60, 70}}, P{{85, 125}}, P{{85, 125}}, no, no}},
  {"surprise",    {P{{70, 125}}, P{{70, 125}}, no, no, P{{50, 100}}, P{{50, 100}}, P{{85, 145}}, P{{85, 145}}, no, no}},
  {"thinking",    {P{{60, 100}}, P{{60, 100}}, no, no, P{{40, 70}}, P{{40, 70}}, P{{70, 125}}, P{{70, 125}}, no, no}},
  {"sweat",       {no, no, P{{-40, 40}}, P{{-40, 40}}, P{{-55, 50}}, P{{-55, 50}}, P{{-35, 50}}, P{{-35, 50}}, no, no}},
  {"inspiration", {P{{65, 120}}, P{{65, 120}}, no, no, P{{50, 90}}, P{{50, 90}}, P{{75, 145}}, P{{75, 145}}, no, no}},
  {"impatience",  {P{{10, 45}}, P{{0, 45}}, P{{30, 30}}, P{{10, 30}}, P{{5, 30}}, P{{-20, 30}}, P{{5, 30}}, P{{-10, 30}}, no, no}},
  {"grad",        {P{{10, 100}}, P{{10, 100}}, P{{20, 85}}, P{{20, 85}}, P{{0, 90}}, P{{0, 90}}, P{{5, 110}}, P{{5, 110}}, P{{20, 80}}, P{{20, 80}}}},
  {"fume",        {P{{20, 50}}, P{{-5, 50}}, P{{35, 50}}, P{{15, 50}}, P{{10, 50}}, P{{-10, 50}}, P{{10, 50}}, P{{-5, 50}}, no, no}},
};
// A character's place in this array selects its pair of cells: 41 is at index 4 and uses cells 8
// and 9. The order must follow the columns of kBalloons.
constexpr int kBalloonColumn[] = {2, 3, 4, 5, 41};

// The lines of characters 1 to 4: id, group, clip number, and each character's row
// lengths (empty: no line).
struct LineRow { NPC_SERIFID id; NPC_SERIFGROUP group; int clip; std::vector<int> forms[4]; };
// The rows stand in the order of the modules' own lists, because the comparison goes index by
// index. A clip number of 0 means that the line has no clip.
const LineRow kLines[] = {
  {NPC_SERIFID::GACHA_1, NPC_SERIFGROUP::GACHA, 1, {{16}, {22}, {12}, {23}}},
  {NPC_SERIFID::GACHA_2, NPC_SERIFGROUP::GACHA, 2, {{12}, {15}, {16}, {22}}},
  {NPC_SERIFID::GACHA_3, NPC_SERIFGROUP::GACHA, 3, {{11}, {13}, {16}, {21}}},
  {NPC_SERIFID::GACHA_4, NPC_SERIFGROUP::GACHA, 4, {{19}, {13}, {19}, {19}}},
  {NPC_SERIFID::ATEL_EVO_1_1, NPC_SERIFGROUP::ATEL_EVO_1, 18, {{17}, {14}, {12}, {10}}},
  {NPC_SERIFID::ATEL_EVO_1_2, NPC_SERIFGROUP::ATEL_EVO_1, 19, {{16}, {15}, {15}, {22}}},
  {NPC_SERIFID::ATEL_EVO_1_3, NPC_SERIFGROUP::ATEL_EVO_1, 20, {{11}, {13}, {11}, {15}}},
  {NPC_SERIFID::ATEL_EVO_2_1, NPC_SERIFGROUP::ATEL_EVO_2, 21, {{18}, {16}, {17}, {26}}},
  {NPC_SERIFID::ATEL_EVO_2_2, NPC_SERIFGROUP::ATEL_EVO_2, 22, {{6}, {16}, {15}, {28}}},
  {NPC_SERIFID::ATEL_EVO_2_3, NPC_SERIFGROUP::ATEL_EVO_2, 23, {{15}, {15}, {15}, {15}}},
  {NPC_SERIFID::ATEL_REIN_1, NPC_SERIFGROUP::ATEL_REIN, 24, {{16}, {10}, {13}, {20}}},
  {NPC_SERIFID::ATEL_REIN_2, NPC_SERIFGROUP::ATEL_REIN, 25, {{11}, {14}, {10}, {18}}},
  {NPC_SERIFID::ATEL_REIN_3, NPC_SERIFGROUP::ATEL_REIN, 26, {{17}, {14}, {16}, {17}}},
  {NPC_SERIFID::PUZBOX_1, NPC_SERIFGROUP::PUZBOX, 0, {{10, 11}, {10, 10}, {}, {10, 8, 6}}},
  {NPC_SERIFID::PUZBOX_2, NPC_SERIFGROUP::PUZBOX, 0, {{9, 11, 9}, {9, 10}, {}, {13, 12}}},
  {NPC_SERIFID::PUZBOX_3, NPC_SERIFGROUP::PUZBOX, 0, {{8, 5, 10}, {11, 7, 7}, {}, {12, 8, 11}}},
};
// clang-format on

struct ExpectedLine {
  NPC_SERIFID id;
  NPC_SERIFGROUP group;
  // One number per row of text: {10, 11} is a line of two rows, the first 10 long and the second
  // 11.
  std::vector<int> form;
  // Empty for a line without a clip.
  std::optional<std::string> clip;
};

// Builds the list a character's module should hold. Characters 1 to 4 come from kLines, 5 is
// spelled out, and any other id gets an empty list.
std::vector<ExpectedLine> expectedLines(int id) {
  std::vector<ExpectedLine> out;
  // The bounds also keep id - 1 within the four cells of forms.
  if (id >= 1 && id <= 4) {
    for (const auto& row : kLines) {
      const auto& form = row.forms[id - 1];
      // A line the character lacks is left out entirely, so later lines move up and the indexes
      // still agree with the module's list.
      if (form.empty()) continue;
      std::optional<std::string> clip;
      // For character 2 and clip 18 this gives "2_18_other". A clip of 0 leaves the value empty.
      if (row.clip) clip = std::to_string(id) + "_" + std::to_string(row.clip) + "_other";
      out.push_back({row.id, row.group, form, clip});
    }
  } else if (id == 5) {
    // Written out because two of the clip names, "5_1" and "5_40", lack the ending that the
    // pattern above adds.
    out = {{NPC_SERIFID::EVENT_TOP_1, NPC_SERIFGROUP::EVENT_TOP, {6}, "5_1"},
           {NPC_SERIFID::EVENT_TOP_2, NPC_SERIFGROUP::EVENT_TOP, {5}, "5_40"},
           {NPC_SERIFID::EVENT_TOP_3, NPC_SERIFGROUP::EVENT_TOP, {15}, "5_11_other"}};
  }
  return out;
}

// side is 0 for left and 1 for right. A character without a column gets no offsets at all, which
// differs from a set whose members are empty.
std::optional<BalloonOffsets> expectedBalloons(int id, int side) {
  const auto* col = std::find(std::begin(kBalloonColumn), std::end(kBalloonColumn), id);
  if (col == std::end(kBalloonColumn)) return std::nullopt;
  // For character 5 the column is 3, so the right side is cell 3 * 2 + 1 = 7; in the "fume" row
  // that is {-5, 50}.
  const auto c = static_cast<std::size_t>(col - std::begin(kBalloonColumn)) * 2 + static_cast<std::size_t>(side);
  BalloonOffsets b;
  for (const auto& row : kBalloons) {
    auto named = std::find_if(kBalloonNames.begin(), kBalloonNames.end(), [&](auto& n) { return n.first == row.name; });
    // named->second is a pointer to a member of BalloonOffsets, so one loop can fill all the named
    // offsets.
    b.*(named->second) = row.cells[c];
  }
  return b;
}

// Asks the loader directly and so goes round the NpcData entry points; none of their log lines are
// written.
std::shared_ptr<npc::CharacterModule> moduleOf(int id) {
  return runtime().loader.load<npc::CharacterModule>(moduleName(ModuleKind::Character, id), "character");
}

TEST(NpcCharacters, EveryModuleHoldsItsOffsetsAndLines) {
  auto& loader = runtime().loader;
  std::vector<int> held;
  // The range reaches well past the cast on both sides, negative ids included, so a module outside
  // kCast would show up as a difference.
  for (int id = -1000; id <= 100; ++id)
    if (loader.exists(moduleName(ModuleKind::Character, id))) held.push_back(id);
  std::vector<int> cast;
  for (const auto& row : kCast) cast.push_back(row.id);
  EXPECT_EQ(held, cast);  // none for 39, 43, 99 or the avatar

  LogCapture log;
  for (const auto& row : kCast) {
    SCOPED_TRACE("character " + std::to_string(row.id));
    auto module = moduleOf(row.id);
    // Clears anything logged while loading, so the checks below see what the accessors write and
    // nothing else.
    log.take();
    const OffsetTable& offset = module->getOffsetTable();
    EXPECT_EQ(offset.face, row.face);
    EXPECT_EQ(offset.foot, row.foot);
    EXPECT_GT(offset.face.y, offset.foot.y);
    // Compares the optional as a whole: a character outside kBalloonColumn must have no balloon
    // set, not a set of empty offsets.
    EXPECT_EQ(offset.balloon_left, expectedBalloons(row.id, 0));
    EXPECT_EQ(offset.balloon_right, expectedBalloons(row.id, 1));
    if (offset.balloon_left) {
      EXPECT_FALSE(offset.balloon_left->heart);
    }
    // Reading the offsets writes no log line for any character in the cast.
    EXPECT_TRUE(log.take().empty());

    const auto lines = module->getSerifTable();
    // The accessors of characters 1 to 4 log a line of their own; from 5 on they are silent.
    EXPECT_EQ(log.take(), row.id <= 4 ? std::vector<std::string>{"M.getSerifTable"} : std::vector<std::string>{});
    EXPECT_EQ(lines.data(), module->getSerifTable().data());  // the module's own list
    const auto expected = expectedLines(row.id);
    // Ends the test on a mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(std::string(textOf(expected[i].id)));
      EXPECT_EQ(lines[i].id, expected[i].id);
      EXPECT_EQ(lines[i].group, expected[i].group);
      EXPECT_EQ(rowLengths(lines[i].serif), expected[i].form) << lines[i].serif;
      // The module's clip is turned into an optional string so that both sides have one type, and
      // a missing clip compares equal to a missing clip.
      EXPECT_EQ(lines[i].soundfile ? std::optional<std::string>(*lines[i].soundfile) : std::nullopt, expected[i].clip);
      // The lines must hold neither the user name placeholder nor, by the next check, a '<' that
      // could begin a tag.
      EXPECT_EQ(lines[i].serif.find("${username}"), std::string_view::npos);
      EXPECT_EQ(lines[i].serif.find('<'), std::string_view::npos);
      // Each id belongs to the group its name begins with.
      EXPECT_TRUE(textOf(lines[i].id).starts_with(textOf(lines[i].group)));
    }
  }
}

}  // namespace
}  // namespace coord
