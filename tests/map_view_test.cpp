// The map loader's states and log lines, record identity through the entry points, the
// world-map table and the map vocabulary.
#include "coordscript/map_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "coordscript/map_enum.h"
#include "coordscript/world_map_view.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "tests/log_capture.h"
#include "tests/package_hooks.h"
#include "tests/text_measure.h"

namespace coord {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

// Keeps what readyComplete receives in arrival order, nulls included. That lets a test tell a call
// that brought no record (one null entry) from no call at all (an empty vector).
class RecordingMapView final : public MapViewObject {
 public:
  void readyComplete(std::shared_ptr<const MapInfo> info) override { received.push_back(std::move(info)); }
  std::vector<std::shared_ptr<const MapInfo>> received;
};

// The log capture sits in an optional so that a test can end it, install a sink of its own and
// start a new capture, all within one test body.
class MapViewTest : public ::testing::Test {
 protected:
  // Each test starts with no map module held.
  void SetUp() override { log.emplace(); }
  void TearDown() override { log.reset(); }
  // Empties the capture as it reads it, so an expected list holds just the lines written since the
  // previous take(). Steps whose lines don't matter still need a take() before the next
  // comparison.
  std::vector<std::string> take() { return log->take(); }
  // The tests compare this with a value read beforehand, so they do not depend on the count
  // starting at zero.
  int builds(const char* name) const { return testing::buildCount(name); }

  std::optional<testing::LogCapture> log;
  RecordingMapView view;
};

TEST_F(MapViewTest, ReadyThenStageOfTheHeldWorld) {
  MapView_ready(view, 100, 10);
  ASSERT_EQ(view.received.size(), 1u);
  ASSERT_NE(view.received[0], nullptr);
  EXPECT_EQ(view.received[0]->chapterID, 100);
  EXPECT_THAT(take(), ElementsAre("MapView_ready() id1:100 id2:10", "load mapdata", "MapView_ready() preENd"));

  // World 100 is still held from MapView_ready, so the stage is looked up without a load. The
  // difficulty passed in is what the returned record then shows.
  auto stage = MapView_getStageInfo(100, 2001, 10);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->difficulty, 10);
  EXPECT_EQ(stage->seqs.at(0).storyInfo->fid, "0_7");
  // A stage that is found adds no closing line; one that is not found ends the log with
  // "MapView_getStageInfo() nil".
  EXPECT_THAT(take(), ElementsAre("MapView_getStageInfo() 100 2001 10", "already load mapdata"));
  // The record handed to the view is the one the module answers.
  EXPECT_EQ(MapView_getMapInfo(100, 10), view.received[0]);
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:100 id2:10", "already load mapdata", "MapView_getMapInfo() end"));
}

// The difficulty is looked up after the module has been loaded, so a difficulty the world lacks
// still leaves that world held. The second call shows it by logging "already load mapdata".
TEST_F(MapViewTest, UnknownDifficultyGivesNothingButStillLogs) {
  EXPECT_EQ(MapView_getMapInfo(101, 30), nullptr);
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:101 id2:30", "load mapdata", "MapView_getMapInfo() end"));
  MapView_ready(view, 101, 30);
  // The view is called even when there is no record, and what it gets is null.
  EXPECT_THAT(view.received, ElementsAre(nullptr));
  EXPECT_THAT(take(), ElementsAre("MapView_ready() id1:101 id2:30", "already load mapdata", "MapView_ready() preENd"));
  // The values lie below, between and opposite in sign to the known 10 and 20. None is rounded or
  // matched to a neighbour.
  for (long long d : {0LL, 15LL, -10LL}) EXPECT_EQ(MapView_getMapInfo(101, d), nullptr) << d;
}

// Stage 2001 exists in world 100 but not in world 101. The held module is replaced before the
// stage is searched for, so an answer of nothing still costs a load and leaves 101 held.
TEST_F(MapViewTest, StageOfAnotherWorldReplacesTheModuleAndGivesNothing) {
  MapView_getMapInfo(100, 10);
  // Drops the lines of the setup call so that the next comparison sees the stage call alone.
  take();
  const int before = builds("map.mapdata_101");
  EXPECT_EQ(MapView_getStageInfo(101, 2001, 10), nullptr);
  EXPECT_THAT(take(), ElementsAre("MapView_getStageInfo() 101 2001 10", "load mapdata", "MapView_getStageInfo() nil"));
  EXPECT_EQ(builds("map.mapdata_101"), before + 1);
  EXPECT_EQ(MapView_getStageInfo(101, 2213, 10), nullptr);
  EXPECT_EQ(MapView_getStageInfo(101, 0, 10), nullptr);
}

// One module is held at a time. The calls load 100, then 101, then 100 again, and the fourth finds
// 100 still held, which makes two builds of 100 and one of 101.
TEST_F(MapViewTest, SwitchingWorldsReloadsEveryTime) {
  const int b100 = builds("map.mapdata_100"), b101 = builds("map.mapdata_101");
  MapView_getMapInfo(100, 10);
  MapView_getMapInfo(101, 10);
  MapView_getMapInfo(100, 20);
  MapView_getMapInfo(100, 10);
  EXPECT_EQ(builds("map.mapdata_100"), b100 + 2);
  EXPECT_EQ(builds("map.mapdata_101"), b101 + 1);
}

TEST_F(MapViewTest, ExitForgetsTheModuleSoTheSameWorldLoadsAfresh) {
  auto first = MapView_getMapInfo(100, 10);
  // Sets difficulty 20 on the old module's record, so that it can be told apart from the fresh
  // record, which is asked for with 10.
  auto stage = MapView_getStageInfo(100, 2001, 20);
  take();
  MapView_exit();
  EXPECT_THAT(take(), ElementsAre("MapView_exit()"));
  auto again = MapView_getMapInfo(100, 10);
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:100 id2:10", "load mapdata", "MapView_getMapInfo() end"));
  // The comparison of pointers means something because first still keeps the old record alive, so
  // a new record cannot reuse its address.
  EXPECT_NE(again, first);
  // The fresh module's record has not seen the difficulty; the old handle keeps its own.
  auto newStage = MapView_getStageInfo(100, 2001, 10);
  EXPECT_NE(newStage, stage);
  EXPECT_EQ(stage->difficulty, 20);
  EXPECT_EQ(newStage->difficulty, 10);
  EXPECT_EQ(first->eventPoints.size(), 4u);  // still whole after its module went
}

// A host that breaks the contract: its log sink calls a map entry point when the loader
// reports the module, which lets go of the module the loader is about to answer from.
// Each call still answers from the module it loaded; what the sink's call left is held.
TEST_F(MapViewTest, ASinkCallingTheMapLoaderCorruptsNothing) {
  // What the sink does in the middle of an outer call. heldAfter is empty when the nested call
  // lets go of the module, and otherwise names the module it loaded in place of the outer call's
  // world.
  const struct {
    const char* action;
    std::function<void()> call;
    std::optional<std::string> heldAfter;  // the module held once the outer call is done
  } actions[] = {
      {"MapView_exit", [] { MapView_exit(); }, std::nullopt},
      {"another world", [] { MapView_getMapInfo(100, 10); }, "map.mapdata_100"},
  };
  // Each lambda makes the outer call for world 101 and reports whether the record came from that
  // world. An answer taken from world 100, which the nested call may have loaded, would fail the
  // check.
  const struct {
    const char* entryPoint;
    std::function<bool()> call;  // whether it answered a record of world 101 (chapter 1)
  } entryPoints[] = {
      {"MapView_ready",
       [] {
         RecordingMapView v;
         MapView_ready(v, 101, 10);
         return v.received.size() == 1 && v.received[0] && v.received[0]->chapterID == 1;
       }},
      {"MapView_getMapInfo",
       [] {
         auto info = MapView_getMapInfo(101, 10);
         return info && info->chapterID == 1;
       }},
      {"MapView_getStageInfo",
       [] {
         // World 101 answers 2072, while the nested call may have put world 100 in its place by
         // the time the stage is looked up.
         auto stage = MapView_getStageInfo(101, 2072, 20);
         return stage && stage->difficulty == 20;
       }},
  };
  // Two trigger lines, two nested actions and three entry points give twelve combinations, and
  // each starts from a state set up afresh.
  for (const char* trigger : {"load mapdata", "already load mapdata"}) {
    for (const auto& a : actions) {
      for (const auto& e : entryPoints) {
        SCOPED_TRACE(std::string(e.entryPoint) + ", the sink's " + a.action + " on \"" + trigger + "\"");
        // The fixture's capture has to end before the test installs its own sink below.
        log.reset();
        MapView_exit();
        // The loader writes "already load mapdata" when the world asked for is the held one, so
        // 101 must be loaded first. Without this the trigger line would not appear and armed would
        // stay true.
        if (std::string_view(trigger) == "already load mapdata") MapView_getMapInfo(101, 10);
        bool armed = true;
        setLogSink([&](std::string_view line) {
          if (armed && line == trigger) {
            // Disarmed before the nested call because that call logs as well. With the trigger
            // "load mapdata", the nested load of world 100 writes the same line and would
            // otherwise enter the sink's action again.
            armed = false;
            a.call();
          }
        });
        EXPECT_TRUE(e.call());
        EXPECT_FALSE(armed) << "the trigger line was logged";
        // Capturing starts again here, so the sink that refers to this iteration's locals is no
        // longer in use when they go out of scope.
        log.emplace();
        // What the nested call left is what the loader holds: the next call of that
        // world finds it, of another loads afresh.
        MapView_getMapInfo(a.heldAfter ? 100 : 101, 10);
        // After a nested exit nothing may be held, so asking for 101 has to load. Had the outer
        // call put its own module back, the line would be "already load mapdata". After a nested
        // load of 100, asking for 100 must find it held.
        EXPECT_THAT(take(), ::testing::Contains(a.heldAfter ? "already load mapdata" : "load mapdata"));
      }
    }
  }
}

// A failed load throws before the held module is given up. World 100 therefore still answers
// afterwards with "already load mapdata" and no further build.
TEST_F(MapViewTest, MissingWorldFailsAndKeepsTheHeldModule) {
  MapView_getMapInfo(100, 10);
  take();
  const int before = builds("map.mapdata_100");
  EXPECT_THAT([&] { MapView_ready(view, 107, 10); }, ThrowsMessage<ScriptError>("module 'map.mapdata_107' not found"));
  EXPECT_TRUE(view.received.empty());
  // The entry line is written before the load is tried, and "load mapdata" does not appear when
  // the load fails.
  EXPECT_THAT(take(), ElementsAre("MapView_ready() id1:107 id2:10"));
  EXPECT_THAT([] { MapView_getStageInfo(107, 2001, 10); }, ThrowsMessage<ScriptError>("module 'map.mapdata_107' not found"));
  EXPECT_THAT([] { MapView_getMapInfo(999, 10); }, ThrowsMessage<ScriptError>("module 'map.mapdata_999' not found"));
  take();
  EXPECT_NE(MapView_getMapInfo(100, 10), nullptr);
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:100 id2:10", "already load mapdata", "MapView_getMapInfo() end"));
  EXPECT_EQ(builds("map.mapdata_100"), before);
}

TEST_F(MapViewTest, MissingWorldWithNothingHeldLeavesNothingHeld) {
  EXPECT_THROW(MapView_getMapInfo(107, 10), ScriptError);
  take();
  // After the failure another world takes the ordinary first-load path, with nothing left over
  // from 107.
  MapView_getMapInfo(100, 10);
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:100 id2:10", "load mapdata", "MapView_getMapInfo() end"));
}

// A module by the right name that is not a map module is refused like a missing one.
TEST_F(MapViewTest, ModuleOfAnotherKindIsRefused) {
  auto& loader = runtime().loader;
  // The name fits the map pattern and the module can be found, so what fails is the check of its
  // type.
  loader.define("map.mapdata_998", [] { return std::make_shared<platform::Module>(); });
  MapView_getMapInfo(100, 10);
  take();
  EXPECT_THAT([] { MapView_getMapInfo(998, 10); }, ThrowsMessage<ScriptError>("module 'map.mapdata_998' is not a map module"));
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:998 id2:10"));
  MapView_getMapInfo(100, 10);
  // The refusal happens before the held module is replaced, so world 100 is still there.
  EXPECT_THAT(take(), ElementsAre("MapView_getMapInfo() id1:100 id2:10", "already load mapdata", "MapView_getMapInfo() end"));
}

// Entering neither loads a module nor calls the view back.
TEST_F(MapViewTest, EnterOnlyLogs) {
  MapView_enter(view);
  EXPECT_THAT(take(), ElementsAre("MapView_enter()"));
  EXPECT_TRUE(view.received.empty());
}

// In world 100 both difficulties lead to the same record, so the pointers are compared rather than
// the contents. Stage 2005 is not in this world and gives null.
TEST_F(MapViewTest, ProloguesDifficultiesShareOneMapInfo) {
  auto easy = MapView_getMapInfo(100, 10);
  auto hard = MapView_getMapInfo(100, 20);
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(easy, hard);
  EXPECT_EQ(MapView_getStageInfo(100, 2002, 20), MapView_getStageInfo(100, 2002, 10));
  EXPECT_EQ(MapView_getStageInfo(100, 2005, 10), nullptr);
}

// Ids 2072 and 2007 lead to one shared stage record, and each call writes its difficulty into it.
// A handle obtained earlier therefore changes too: hard shows 20 until the call with 10.
TEST_F(MapViewTest, HardIdGivesTheEasyRecordAndDifficultyShowsTheLatestCall) {
  auto hard = MapView_getStageInfo(101, 2072, 20);
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->difficulty, 20);
  auto easy = MapView_getStageInfo(101, 2007, 10);
  EXPECT_EQ(easy, hard);
  EXPECT_EQ(hard->difficulty, 10);
  // Not compared with the known difficulties.
  MapView_getStageInfo(101, 2007, 30);
  // MapView_getMapInfo gives nothing for 30, but the stage lookup stores the number as it is
  // given, negative ones included.
  EXPECT_EQ(hard->difficulty, 30);
  MapView_getStageInfo(101, 2007, -1);
  EXPECT_EQ(easy->difficulty, -1);
  // Unlike world 100, world 101 has a separate map record for each of the two difficulties.
  EXPECT_NE(MapView_getMapInfo(101, 10), MapView_getMapInfo(101, 20));
}

// Each id is asked for with 20 and must give a record that carries 20 back.
TEST_F(MapViewTest, StagesWithoutHardNodesAnswerOnEitherDifficulty) {
  for (long long id : {2015LL, 2016LL, 2017LL, 2120LL, 2130LL, 2134LL}) {
    auto s = MapView_getStageInfo(101, id, 20);
    ASSERT_NE(s, nullptr) << id;
    EXPECT_EQ(s->difficulty, 20) << id;
  }
}

// ---- world map ----

TEST(WorldMapView, LogsAndAnswersTheSameTable) {
  testing::LogCapture log;
  class View final : public WorldMapViewObject {} view;
  // Leaving without having entered is accepted and logs the same line as a later exit.
  WorldMapView_exit();
  WorldMapView_enter(view);
  WorldMapView_enter(view);
  const WorldMapInfo& a = WorldMapView_getWorldMapInfo();
  const WorldMapInfo& b = WorldMapView_getWorldMapInfo();
  WorldMapView_exit();
  const auto lines = log.take();
  // Both calls return a reference to one table, so the addresses match as well as the contents.
  EXPECT_EQ(&a, &b);
  EXPECT_THAT(lines, ElementsAre("WorldMapView_exit()", "WorldMapView_enter() 2nd", "WorldMapView_enter() 2nd",
                                 "WorldMapView_getWorldMapInfo()", "WorldMapView_getWorldMapInfo()", "WorldMapView_exit()"));
}

using testing::codePointCount;

// The world-map table, fetched without its log line.
const WorldMapInfo& quietWorldMapInfo() {
  // Takes in the line the getter logs and ends on return. The reference stays usable because it
  // refers to the one shared table, not to anything local.
  testing::LogCapture quiet;
  return WorldMapView_getWorldMapInfo();
}

TEST(WorldMapView, EntriesInOrderWithTheirPlacesAndLengths) {
  // titleLength counts code points, not bytes, because the titles hold multi-byte characters.
  struct Row {
    int id, titleLength, x, y;
    bool forced;
  };
  // Worlds 100 to 107 alternate between x 468 and x 172 while y grows. The entries from 30001 on
  // share one place and are not forced to display.
  const Row rows[] = {
      {100, 4, 468, 263, true},    {101, 7, 172, 401, true},    {102, 5, 468, 539, true},
      {103, 4, 172, 657, true},    {104, 4, 468, 815, true},    {105, 4, 172, 953, true},
      {106, 6, 468, 1091, true},   {107, 5, 172, 1229, true},   {30001, 8, 172, 125, false},
      {30002, 6, 172, 125, false}, {30003, 15, 172, 125, false}, {30004, 11, 172, 125, false},
      {30005, 12, 172, 125, false}, {30006, 8, 172, 125, false},
  };
  const auto& list = quietWorldMapInfo().worldInfo;
  // Stops the test on a wrong size, since the code below indexes the list directly.
  ASSERT_EQ(list.size(), std::size(rows));
  // Indexed by chapterID - 101, so 101 takes the first digit and 107 the seventh.
  const std::string_view fullWidthDigits[] = {"１", "２", "３", "４", "５", "６", "７"};
  // The word is cut from world 101's subtitle by dropping its leading digit. The other chapters
  // are then compared with it.
  const std::string_view chapterWord = list[1].subtitle.substr(fullWidthDigits[0].size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    const Row& r = rows[i];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(e.chapterID, r.id);
    EXPECT_EQ(codePointCount(e.title), r.titleLength);
    EXPECT_EQ(e.pos.x, r.x);
    EXPECT_EQ(e.pos.y, r.y);
    EXPECT_EQ(e.forcedisplay, r.forced);
    if (r.id == 100) {
      EXPECT_EQ(codePointCount(e.subtitle), 2);
    } else if (r.id < 200) {
      // A full-width digit and the word for chapter, the same word throughout.
      EXPECT_EQ(e.subtitle, std::string(fullWidthDigits[r.id - 101]) + std::string(chapterWord));
      EXPECT_EQ(codePointCount(e.subtitle), 2);
    } else {
      // Index 8 is entry 30001, the first of the non-chapter entries, and the rest must repeat its
      // subtitle.
      EXPECT_EQ(e.subtitle, list[8].subtitle);
      EXPECT_EQ(codePointCount(e.subtitle), 4);
    }
  }
  // The prologue and chapters 2 to 7 end in one 2-character ending; chapter 7's name is
  // "???" and that ending.
  const std::string ending(list[6].title.substr(list[6].title.size() - 6));
  // The ending was cut as the last six bytes, which is two characters of three bytes each in
  // UTF-8. The count confirms two characters.
  EXPECT_EQ(codePointCount(ending), 2);
  // Index 1, world 101, is left out because its title is not claimed to share the ending.
  for (int i : {0, 2, 3, 4, 5, 6, 7}) EXPECT_TRUE(list[static_cast<std::size_t>(i)].title.ends_with(ending)) << i;
  // Three question marks and the two-character ending make the five code points listed for 107
  // above.
  EXPECT_EQ(list[7].title, "???" + ending);
}

TEST(WorldMapView, EveryListedWorldButChapter7HasAMapModule) {
  const auto& list = quietWorldMapInfo().worldInfo;
  for (const auto& e : list) {
    const std::string name = moduleName(ModuleKind::Map, e.chapterID);
    // World 107 is in the table, yet asking for its map fails with "not found", as
    // MissingWorldFailsAndKeepsTheHeldModule expects.
    if (e.chapterID == 107) {
      EXPECT_FALSE(runtime().loader.exists(name));
    } else if (e.chapterID <= 101) {  // the others arrive with their own maps
      EXPECT_TRUE(runtime().loader.exists(name)) << name;
    }
  }
}

// ---- vocabulary ----

TEST(MapVocabulary, RuntimeEnumsAgreeWithTheCompiledMembers) {
// Checks one member from both sides: the runtime vocabulary looked up by its text, and the
// compiled enumerator's number.
#define CHECK_NUMBER(E, name, value)                                                  \
  EXPECT_EQ(vocabulary<E>().number(#name), static_cast<long long>(value)) << #E "." #name; \
  EXPECT_EQ(static_cast<int>(E::name), value);
// The member lists pass just a name and a value to the macro they are given, so each enum needs a
// wrapper that fills in its type.
#define CHECK_DIFF(name, value) CHECK_NUMBER(MAP_DIFFCULTY, name, value)
#define CHECK_DOT(name, value) CHECK_NUMBER(DOT_TYPE, name, value)
#define CHECK_SQ(name, value) CHECK_NUMBER(SQ_TYPE, name, value)
#define CHECK_COND(name, value) CHECK_NUMBER(SQ_COND_TYPE, name, value)
// The members of SQUARE_TYPE stand for texts, not numbers, so both sides are compared as text.
#define CHECK_SQUARE(name, value)                                 \
  EXPECT_EQ(vocabulary<SQUARE_TYPE>().text(#name), value) << #name; \
  EXPECT_EQ(textOf(SQUARE_TYPE::name), value);
  COORD_MAP_DIFFCULTY(CHECK_DIFF)
  COORD_DOT_TYPE(CHECK_DOT)
  COORD_SQ_TYPE(CHECK_SQ)
  COORD_SQ_COND_TYPE(CHECK_COND)
  COORD_SQUARE_TYPE(CHECK_SQUARE)
#undef CHECK_NUMBER
#undef CHECK_DIFF
#undef CHECK_DOT
#undef CHECK_SQ
#undef CHECK_COND
#undef CHECK_SQUARE
  EXPECT_EQ(vocabulary<MAP_DIFFCULTY>().len(), 2u);
  // The lists above visit the compiled members; the lengths would also show an extra member that
  // exists at run time alone.
  EXPECT_EQ(vocabulary<SQUARE_TYPE>().len(), 6u);
  EXPECT_EQ(vocabulary<DOT_TYPE>().len(), 3u);
  EXPECT_EQ(vocabulary<SQ_TYPE>().len(), 3u);
  EXPECT_EQ(vocabulary<SQ_COND_TYPE>().len(), 1u);
}

TEST(MapVocabulary, FixedValuesAndErrors) {
  // Written as literals on purpose of independence: a value altered in a member list would change
  // both sides of the previous test together, but not these.
  EXPECT_EQ(vocabulary<MAP_DIFFCULTY>().number("EASY"), 10);
  EXPECT_EQ(vocabulary<MAP_DIFFCULTY>().number("HARD"), 20);
  EXPECT_EQ(vocabulary<SQ_TYPE>().number("MOVIE"), 3);
  EXPECT_EQ(vocabulary<SQUARE_TYPE>().text("WARPPREV"), "WP");
  EXPECT_EQ(vocabulary<DOT_TYPE>().number("SPECIAL"), 2);
  // Setting is refused even for a member that exists.
  EXPECT_THAT([] { vocabulary<DOT_TYPE>().set("SPECIAL", 5LL); }, ThrowsMessage<ScriptError>("Enum is read-only."));
  EXPECT_THAT([] { (void)vocabulary<MAP_DIFFCULTY>()["NORMAL"]; },
              ThrowsMessage<ScriptError>("\"NORMAL\" is undefined enumerator."));
  // Checks the error's type and leaves its wording open.
  EXPECT_THAT([] { (void)vocabulary<SQUARE_TYPE>().number("NORMAL"); }, ::testing::Throws<ScriptError>());
}

}  // namespace
}  // namespace coord
