// Every map module the package holds against the map form, the stage-id space, and the
// fixed values of the prologue's and chapter 1's maps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "coordscript/map_enum.h"
#include "coordscript/world_map_view.h"
#include "script/map/map_module.h"
#include "script/runtime.h"
#include "tests/held_modules.h"
#include "tests/log_capture.h"
#include "tests/text_measure.h"

namespace coord {
namespace {

using map::MapModule;

// The tests compare the records' type fields with plain numbers, so the enum values are cast once
// here. The two difficulties are long long because they serve as keys and arguments of the map
// lookup.
constexpr int kStory = static_cast<int>(SQ_TYPE::STORY);
constexpr int kBattle = static_cast<int>(SQ_TYPE::BATTLE);
constexpr int kNormal = static_cast<int>(DOT_TYPE::NORMAL);
constexpr int kSpecial = static_cast<int>(DOT_TYPE::SPECIAL);
constexpr int kEvent = static_cast<int>(DOT_TYPE::EVENT);
constexpr long long kEasy = static_cast<int>(MAP_DIFFCULTY::EASY);
constexpr long long kHard = static_cast<int>(MAP_DIFFCULTY::HARD);
// One character but three bytes in UTF-8, so code that steps over it must add its size() and not
// 1.
constexpr std::string_view kIdeographicSpace = "\xe3\x80\x80";

// Takes the number after the module prefix: "map.mapdata_101" gives 101. The name must carry that
// prefix, since its length is cut off without a look at the text, and stoll throws when no digits
// follow.
long long worldOf(const std::string& name) { return std::stoll(name.substr(modulePrefix(ModuleKind::Map).size())); }

// A freshly built module, as the loader would give it after forgetting it.
std::shared_ptr<MapModule> freshModule(const std::string& name) {
  // The order matters: reload builds the module, forget then takes the name out of the loader, and
  // the returned pointer alone has to keep the module alive for the test. Callers must therefore
  // hold the pointer as long as they use records by reference.
  auto& loader = runtime().loader;
  auto m = loader.reload<MapModule>(name, "map module");
  loader.forget(name);
  return m;
}

const WorldInfoEntry& worldEntry(long long world) {
  // The capture lives for this call and its destructor clears the log sink. A caller that held a
  // LogCapture of its own would stop receiving lines after this call, so the tests here hold none.
  testing::LogCapture quiet;
  for (const auto& e : WorldMapView_getWorldMapInfo().worldInfo)
    if (e.chapterID == world) return e;
  // An unknown world ends the calling test with an exception, so callers get a usable entry
  // without checking for null.
  throw std::runtime_error("no world entry " + std::to_string(world));
}

using testing::codePointCount;

// The stage-id blocks of each module, in node order.
struct Blocks {
  // mainCount is the length of the main block and of the HARD block alike. World 101 reads as main
  // stages 2005 to 2014, special route 2015 to 2017, HARD 2070 to 2079, and the listed branch ids
  // after the special route.
  int mainFirst, mainCount;
  int specialFirst;  // 0: no special route (three stages otherwise)
  int hardFirst;     // 0: the HARD map is the EASY map
  std::vector<int> other;
};
// The expected ids, fixed here and not read from the modules, so a module whose ids move fails the
// form tests. A new map module needs a row here, because both form tests stop at a world they
// don't find. The table is built on the first call and shared afterwards.
const std::map<long long, Blocks>& blocks() {
  static const std::map<long long, Blocks> b = [] {
    std::vector<int> branches;
    // Fifteen ids: three branches of five stages, starting at 2120, 2125 and 2130.
    for (int id = 2120; id <= 2134; ++id) branches.push_back(id);
    return std::map<long long, Blocks>{
        {100, {2001, 4, 0, 0, {}}},          {101, {2005, 10, 2015, 2070, branches}},
        {102, {2018, 10, 2028, 2080, {}}},   {103, {2031, 10, 2041, 2090, {}}},
        {104, {2044, 10, 2054, 2100, {}}},   {105, {2057, 10, 2067, 2110, {}}},
        {106, {2165, 10, 2175, 2178, {}}},   {30001, {2135, 5, 0, 2140, {}}},
        {30002, {2145, 5, 0, 2150, {}}},     {30003, {2155, 5, 0, 2160, {}}},
        {30004, {2188, 5, 0, 2193, {}}},     {30005, {2198, 4, 0, 2202, {}}},
        {30006, {2206, 4, 0, 2210, {}}},
    };
  }();
  return b;
}

// Consecutive ids: range(2015, 3) gives 2015, 2016, 2017, and a count of 0 gives an empty list.
std::vector<int> range(int first, int count) {
  std::vector<int> v;
  for (int k = 0; k < count; ++k) v.push_back(first + k);
  return v;
}

// Keeps the order of the node table, on which the block comparison and the path order check both
// depend.
std::vector<int> nodeIds(const MapInfo& m) {
  std::vector<int> v;
  for (const auto& e : m.eventPoints) v.push_back(e.id);
  return v;
}

// "<colour>phrase</colour>" split out of a line: before, colour, phrase, after.
struct Tagged {
  std::string before, colour, phrase, after;
};
// Accepts a line with exactly one tag pair. The back reference demands that the closing name
// equals the opening one, and since no part may contain '<', a second tag or an unclosed one gives
// nullopt. The text before and after may be empty, the phrase may not. A line break is allowed in
// these parts. The results are copies, so they don't depend on the line's lifetime.
std::optional<Tagged> splitTag(std::string_view line) {
  static const std::regex re("^([^<]*)<([a-z]+)>([^<]+)</\\2>([^<]*)$");
  std::cmatch m;
  if (!std::regex_match(line.data(), line.data() + line.size(), m, re)) return std::nullopt;
  return Tagged{m[1], m[2], m[3], m[4]};
}
// A closed list: a hint line with another colour fails the form test until the colour is added
// here.
const std::set<std::string, std::less<>> kColours = {"red", "deeppink", "royalblue", "green", "tomato", "darkmagenta"};

// The parameter is the whole module name, such as "map.mapdata_101", so a failure is reported for
// one module.
class MapModuleForm : public ::testing::TestWithParam<std::string> {};

// Checks the two maps of a module from the outside in: the header fields against the world entry,
// the nodes against the id blocks, the paths against the neighbours the nodes list, and last the
// stage records against the nodes of both maps.
TEST_P(MapModuleForm, MapInfoFollowsTheForm) {
  const std::string name = GetParam();
  const long long world = worldOf(name);
  auto m = freshModule(name);
  // Has to stop the test here, since at() on the next line throws for a world without a row.
  ASSERT_TRUE(blocks().count(world)) << name << " is not a world of the package";
  const Blocks& b = blocks().at(world);
  const WorldInfoEntry& entry = worldEntry(world);

  std::set<long long> keys;
  for (const auto& [k, v] : m->mapinfo) keys.insert(k);
  EXPECT_EQ(keys, (std::set<long long>{kEasy, kHard}));
  // A difficulty without an entry must give null and not fall back to one of the two maps.
  for (long long d : {0LL, 15LL, 30LL}) EXPECT_EQ(m->getMapInfo(d), nullptr) << d;
  auto easy = m->getMapInfo(kEasy), hard = m->getMapInfo(kHard);
  ASSERT_TRUE(easy && hard);
  // Compares the pointers, not the contents: in the prologue both keys lead to the same object,
  // elsewhere two records must exist even where their fields agree.
  EXPECT_EQ(easy == hard, world == 100) << "only the prologue shares one record";

  // Worlds are told apart by number alone: 100 is the prologue, 101 and up are chapters, and
  // numbers above 1000 are events.
  const bool event = world > 1000;
  const bool chapter = world > 100 && !event;
  for (const auto* info : {easy.get(), hard.get()}) {
    // In the prologue both passes see the same record, and both treat it as EASY, because its row
    // has no HARD block to compare with.
    const bool isHard = info == hard.get() && easy != hard;
    SCOPED_TRACE(name + (isHard ? " HARD" : " EASY"));
    // Chapters count from 1, so world 101 has chapterID 1, while the prologue keeps 100 and an
    // event keeps its whole number, such as 30002.
    EXPECT_EQ(info->chapterID, chapter ? world - 100 : world);
    // The two zeros are fixed text: world 102 gives "mapBG_chap002.png". The name has three digits
    // just for chapters 1 to 9.
    const std::string file = world == 100 ? "mapBG_tutorial.png"
                             : chapter    ? "mapBG_chap00" + std::to_string(world - 100) + ".png"
                                          : "mapBG_event" + std::to_string(world) + ".png";
    EXPECT_EQ(info->file, file);
    // The separator differs: an ideographic space in the prologue, an ASCII space in the chapters.
    // Event titles may go on after the entry's title, so their start alone is compared.
    if (world == 100)
      EXPECT_EQ(info->title, std::string(entry.subtitle) + std::string(kIdeographicSpace) + std::string(entry.title));
    else if (chapter)
      EXPECT_EQ(info->title, std::string(entry.subtitle) + " " + std::string(entry.title));
    else
      EXPECT_TRUE(info->title.starts_with(entry.title)) << info->title;
    // Chapter 1 is the exception to the numbered names, which begin with "bgm_ch_2" for world 102.
    // Events have no fixed name and must merely have one.
    if (world == 100) { EXPECT_EQ(info->bgm, "bgm_ch_tutorial"); }
    if (world == 101) { EXPECT_EQ(info->bgm, "bgm_start"); }
    if (world > 101 && chapter) { EXPECT_EQ(info->bgm, "bgm_ch_" + std::to_string(world - 100)); }
    EXPECT_FALSE(info->bgm.empty());

    // On the EASY pass these two compare the record with itself; they take effect on the HARD
    // pass. Presence is compared, not the contents.
    EXPECT_EQ(info->open_serifs.has_value(), easy->open_serifs.has_value()) << "in both difficulties or neither";
    EXPECT_EQ(info->fixedTopNpc.has_value(), easy->fixedTopNpc.has_value()) << "in both difficulties or neither";
    if (info->open_serifs) {
      EXPECT_TRUE(world >= 30002 && world <= 30006);
      // Present but empty is a valid state and differs from absent; a list that isn't empty has
      // exactly four entries.
      EXPECT_TRUE(info->open_serifs->empty() || info->open_serifs->size() == 4);
      for (auto s : *info->open_serifs) EXPECT_TRUE(std::regex_match(std::string(s), std::regex("\\d+_\\d+_other"))) << s;
    }
    if (info->fixedTopNpc) {
      EXPECT_TRUE(world >= 30004 && world <= 30006);
      EXPECT_LE(info->fixedTopNpc->size(), 1u);
      for (auto s : *info->fixedTopNpc) EXPECT_TRUE(std::regex_match(std::string(s), std::regex("\\d+_\\d+"))) << s;
    }

    // The blocks of ids, in node order.
    std::vector<int> expected;
    if (isHard) {
      expected = range(b.hardFirst, b.mainCount);
    } else {
      expected = range(b.mainFirst, b.mainCount);
      // For world 101 this gives 10 main stages, 3 special ones and 15 branch stages, 28 nodes in
      // all.
      if (b.specialFirst) for (int id : range(b.specialFirst, 3)) expected.push_back(id);
      expected.insert(expected.end(), b.other.begin(), b.other.end());
    }
    const std::vector<int> ids = nodeIds(*info);
    // Compares as lists, so the right ids in another order fail too.
    EXPECT_EQ(ids, expected);
    const std::set<int> idSet(ids.begin(), ids.end());

    std::set<std::pair<int, int>> neighbourPairs;
    for (const auto& e : info->eventPoints) {
      SCOPED_TRACE(e.id);
      EXPECT_NE(m->getStageInfo(e.id), nullptr) << "a node without a stage record";
      EXPECT_GE(e.nextIDs.size(), 1u);
      EXPECT_LE(e.nextIDs.size(), 3u);
      EXPECT_TRUE(std::is_sorted(e.nextIDs.begin(), e.nextIDs.end()));
      // is_sorted lets equal neighbours pass, so the set's size is what rules out duplicates.
      EXPECT_EQ(std::set<int>(e.nextIDs.begin(), e.nextIDs.end()).size(), e.nextIDs.size());
      for (int n : e.nextIDs) {
        EXPECT_TRUE(idSet.count(n)) << n << " is not a node of this map";
        EXPECT_NE(n, e.id);
        // The smaller id goes first, so a link listed from both ends is one pair. One end is
        // enough: in chapter 1, node 2007 lists 2120 but neither 2125 nor 2130, which list 2007
        // themselves.
        neighbourPairs.insert({std::min(n, e.id), std::max(n, e.id)});
      }
      // The flag is either absent or true. In an event world it belongs to the first node; in
      // chapter 1 the heads of the branches carry it.
      if (e.eventfirst) {
        EXPECT_TRUE(*e.eventfirst) << "eventfirst is never written as false";
        EXPECT_FALSE(isHard);
        EXPECT_TRUE(world == 101 || (world >= 30002 && world <= 30006));
        if (event) { EXPECT_EQ(e.id, ids.front()); }
      }
    }
    if (world >= 30002 && !isHard) { EXPECT_TRUE(info->eventPoints.front().eventfirst.value_or(false)); }

    if (world == 30004 || world == 30005) { EXPECT_TRUE(info->wayPoints.empty()); }
    // A map may list neighbours without drawing paths. It leaves here, as the comparison of pairs
    // at the end of the loop would fail with no paths at all.
    if (info->wayPoints.empty()) continue;
    std::set<std::pair<int, int>> pathPairs;
    // Empty until the first path has been seen, which has no predecessor to be compared with.
    std::optional<std::ptrdiff_t> lastEnd;
    for (const auto& w : info->wayPoints) {
      SCOPED_TRACE(std::to_string(w.eid1) + "-" + std::to_string(w.eid2));
      // The ends must be in ascending order, the same form as the neighbour pairs, or the two sets
      // could not be compared below.
      EXPECT_LT(w.eid1, w.eid2);
      EXPECT_TRUE(idSet.count(w.eid1) && idSet.count(w.eid2));
      EXPECT_GE(w.points.size(), 2u);
      EXPECT_LE(w.points.size(), 7u);
      EXPECT_TRUE(pathPairs.insert({w.eid1, w.eid2}).second) << "two paths join the same nodes";
      // Paths follow the node table: each path ends at a node later than the last one's.
      auto end = std::find(ids.begin(), ids.end(), w.eid2) - ids.begin();
      // Strictly later, so no node is the end of two paths. In chapter 1, path 2016-2017 ends at
      // index 12 and the next one, 2007-2120, at index 13.
      if (lastEnd) { EXPECT_GT(end, *lastEnd); }
      lastEnd = end;
      // The end node decides the type, not the start. In chapter 1 on EASY, path 2012-2015 leaves
      // a main stage but ends at index 10, which is past the 10 main stages and within the next 3,
      // so it is special; 2007-2120 ends at index 13 and is an event path.
      int type = kNormal;
      if (event) type = kEvent;
      else if (!isHard && end >= b.mainCount) type = end < b.mainCount + 3 && b.specialFirst ? kSpecial : kEvent;
      EXPECT_EQ(w.type, type);
    }
    EXPECT_EQ(pathPairs, neighbourPairs) << "a path for every pair of listed neighbours, and no other";
  }

  // HARD ids stand for the EASY stages at the same place; other stages have none.
  if (easy != hard) {
    // Stops on a wrong count, because the loops below index both node lists by the same position.
    ASSERT_EQ(hard->eventPoints.size(), static_cast<std::size_t>(b.mainCount));
    // Pointer equality again: in chapter 1, ids 2070 and 2005 must lead to one shared record, so a
    // change to the stage shows in both difficulties.
    for (std::size_t i = 0; i < hard->eventPoints.size(); ++i)
      EXPECT_EQ(m->getStageInfo(hard->eventPoints[i].id), m->getStageInfo(easy->eventPoints[i].id)) << i;
    // Starts after the main stages, so it covers the special route and the branches. at() gives a
    // reference and adds no owner, so a count of 1 means that no second id shares the record.
    for (std::size_t i = hard->eventPoints.size(); i < easy->eventPoints.size(); ++i)
      EXPECT_EQ(m->stageinfo.at(easy->eventPoints[i].id).use_count(), 1) << "held by its own entry alone";
  }

  // Every record names a node of one of the two maps.
  std::set<int> allNodes;
  // The two maps' ids merge in a set, so the prologue's shared map counts once. Chapter 1 gives 28
  // + 10 = 38 ids, and the equal size below shows that the HARD ids have entries of their own.
  for (const auto* info : {easy.get(), hard.get()})
    for (int id : nodeIds(*info)) allNodes.insert(id);
  for (const auto& [id, rec] : m->stageinfo) EXPECT_TRUE(allNodes.count(static_cast<int>(id))) << id;
  EXPECT_EQ(m->stageinfo.size(), allNodes.size());
}

// Label of a stage subtitle: up to the first ASCII or ideographic space.
std::pair<std::string, std::string> splitSubtitle(std::string_view s, bool* ideographic) {
  // Both positions are byte offsets, and the earlier separator wins, so a later space stays part
  // of the stage name. The flag is written on every call. Without a separator the whole text is
  // the label and the name is empty.
  auto ascii = s.find(' ');
  auto wide = s.find(kIdeographicSpace);
  *ideographic = wide != std::string_view::npos && (ascii == std::string_view::npos || wide < ascii);
  auto at = *ideographic ? wide : ascii;
  if (at == std::string_view::npos) return {std::string(s), ""};
  // Skips the separator by its length in bytes, 3 for the ideographic space and 1 for the ASCII
  // one.
  return {std::string(s.substr(0, at)), std::string(s.substr(at + (*ideographic ? kIdeographicSpace.size() : 1)))};
}

// Works out from the id alone which stage a record must describe, then checks label, scenes,
// titles, steps and battle against that. HARD ids go through the same checks as their EASY twins.
TEST_P(MapModuleForm, StageRecordsFollowTheForm) {
  const std::string name = GetParam();
  const long long world = worldOf(name);
  auto m = freshModule(name);
  ASSERT_TRUE(blocks().count(world));
  const Blocks& b = blocks().at(world);
  const WorldInfoEntry& entry = worldEntry(world);
  const bool event = world > 1000;
  const bool chapter = world > 100 && !event;
  // Meaningful for chapters alone; the branches for the prologue and the events don't use it.
  const int chapterNo = static_cast<int>(world - 100);
  // A full-width digit takes three bytes in UTF-8. What remains is joined to an ASCII digit
  // further down: chapter 1 needs "1章 1話" as the name of its first stage.
  const std::string chapterWord(entry.subtitle.substr(3));  // after the full-width digit
  const auto easy = m->getMapInfo(kEasy);
  ASSERT_TRUE(easy);

  for (const auto& [id, rec] : m->stageinfo) {
    SCOPED_TRACE(name + " stage " + std::to_string(id));
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->difficulty.has_value()) << "no module writes difficulty";
    const int eid = static_cast<int>(id);
    // Which stage of the map the id stands for.
    int n = 0;
    enum { Main, Special, Other } kind = Other;
    // The comma makes both assignments depend on the condition. Ids 2005 and 2070 both give stage
    // 1. An id in no block stays Other with n at 0.
    if (eid >= b.mainFirst && eid < b.mainFirst + b.mainCount) kind = Main, n = eid - b.mainFirst + 1;
    // Without the test for 0, a world with no HARD block would treat the numbers from 0 on as one.
    if (b.hardFirst && eid >= b.hardFirst && eid < b.hardFirst + b.mainCount) kind = Main, n = eid - b.hardFirst + 1;
    if (b.specialFirst && eid >= b.specialFirst && eid < b.specialFirst + 3) kind = Special, n = eid - b.specialFirst + 1;

    bool wide = false;
    const auto [label, stageName] = splitSubtitle(rec->displayprm.subtitle, &wide);
    EXPECT_FALSE(stageName.empty());
    // The scenes of stages 1-9 and 3-5 put an ideographic space after the label.
    const bool wideStage = eid == 2013 || eid == 2078 || eid == 2035 || eid == 2094;
    // These are four ids for two stages, since the HARD twin shares the record: 2013 and 2078 are
    // 1-9, 2035 and 2094 are 3-5. Other stages must have the ASCII space.
    EXPECT_EQ(wide, wideStage) << eid << ": only stages 1-9 and 3-5 have an ideographic space";
    const std::string s = std::to_string(n);
    std::string fid;
    if (world == 100) {
      EXPECT_EQ(label, "0-" + s);
      // The prologue's scene numbers run six ahead of its stages: stage 0-1 opens with scene
      // "0_7".
      fid = "0_" + std::to_string(n + 6);
    } else if (event) {
      // World 30001 is event 4, so its first stage is "E4-1" with scene "e4_1", and world 30006 is
      // event 9.
      const std::string e = std::to_string(world - 30001 + 4);
      EXPECT_EQ(label, "E" + e + "-" + s);
      fid = "e" + e + "_" + s;
    } else if (kind == Main) {
      EXPECT_EQ(label, std::to_string(chapterNo) + "-" + s);
      fid = std::to_string(chapterNo) + "_" + s;
    } else if (kind == Special) {
      EXPECT_EQ(label, std::to_string(chapterNo) + "-SP" + s);
      fid = std::to_string(chapterNo) + "_" + s + "sp";
    } else {
      // Chapter 1's event branches: "E<k>-<n>", scenes "e<k>_<n>".
      std::smatch mm;
      // The id gives no stage number here, so the expected scene comes from the record's own
      // label. The whole label must match, and the test stops if it doesn't, as the groups are
      // read next.
      ASSERT_TRUE(std::regex_match(label, mm, std::regex("E(\\d+)-(\\d+)"))) << label;
      fid = "e" + mm[1].str() + "_" + mm[2].str();
    }

    // Titles.
    if (world == 100) {
      // The map's own title joins the same two parts with an ideographic space, so in the prologue
      // the record's title and the map's title are different texts.
      EXPECT_EQ(rec->displayprm.title, std::string(entry.subtitle) + " " + std::string(entry.title));
      EXPECT_FALSE(rec->displayprm.stagename);
    } else if (chapter) {
      EXPECT_EQ(rec->displayprm.title, easy->title);
      // Special stages and branches of a chapter aren't held to this form.
      if (kind == Main) { EXPECT_EQ(rec->displayprm.stagename, std::to_string(chapterNo) + chapterWord + " " + s + "話"); }
    } else {
      // The map's title ends with the record's title, which may be just its last part.
      EXPECT_TRUE(easy->title.ends_with(rec->displayprm.title)) << rec->displayprm.title;
      EXPECT_EQ(rec->displayprm.stagename, label);
    }

    // Steps.
    ASSERT_EQ(rec->seqs.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const SeqEntry& q = rec->seqs[static_cast<std::size_t>(k)];
      // The order is fixed: story, battle, story. Each step carries the data of its own kind and
      // not the other, and a condition appears on the last step alone.
      EXPECT_EQ(q.id, k + 1);
      EXPECT_EQ(q.seqtype, k == 1 ? kBattle : kStory);
      EXPECT_EQ(q.storyInfo.has_value(), k != 1);
      EXPECT_EQ(q.battleInfo.has_value(), k == 1);
      EXPECT_EQ(q.condition.has_value(), k == 2);
    }
    // The optionals are opened below without another check, so a missing one has to end the test
    // here.
    ASSERT_TRUE(rec->seqs[0].storyInfo && rec->seqs[2].storyInfo && rec->seqs[1].battleInfo && rec->seqs[2].condition);
    EXPECT_EQ(rec->seqs[0].storyInfo->fid, fid);
    // The "b" goes before the "sp" ending: "1_1sp" is followed by "1_1bsp", while "1_1" is
    // followed by "1_1b".
    const std::string after =
        fid.ends_with("sp") ? fid.substr(0, fid.size() - 2) + "bsp" : fid + "b";
    EXPECT_EQ(rec->seqs[2].storyInfo->fid, after);
    const auto& cond = *rec->seqs[2].condition;
    ASSERT_EQ(cond.size(), 1u);
    EXPECT_EQ(cond[0].type, static_cast<int>(SQ_COND_TYPE::BATTLE_RESULT));
    EXPECT_EQ(cond[0].prm, 1);

    // The battle.
    const BattleInfo& bi = *rec->seqs[1].battleInfo;
    // Taken from the label and not from the world, because chapter 1's branches lie in world 101
    // but use the event background.
    const bool eventStage = label.starts_with("E");
    EXPECT_EQ(bi.bgfile, world == 100   ? "battleBG_tutorial.png"
                         : eventStage ? "battleBG_event.png"
                                      : "battleBG_chap00" + std::to_string(chapterNo) + ".png");
    EXPECT_GE(bi.rivalID, 1);
    EXPECT_LE(bi.rivalID, 46);
    EXPECT_GE(bi.rivalType, 1);
    EXPECT_FALSE(bi.rivalName.empty());
    auto tag = splitTag(bi.hintserif);
    ASSERT_TRUE(tag) << "one tagged phrase: " << bi.hintserif;
    EXPECT_TRUE(kColours.count(tag->colour)) << tag->colour;

    // The theme is optional. Where it is given, it must have text and, unlike the battle's hint,
    // no tag.
    if (rec->pvpprm) {
      EXPECT_FALSE(eventStage) << "no event stage has a player-versus-player theme";
      EXPECT_FALSE(rec->pvpprm->hintserif.empty());
      EXPECT_EQ(rec->pvpprm->hintserif.find('<'), std::string_view::npos);
    }
  }
}

// Test names may hold letters, digits and underscores, so the first four characters, "map.", are
// cut off: "map.mapdata_100" becomes "mapdata_100".
INSTANTIATE_TEST_SUITE_P(AllMaps, MapModuleForm, ::testing::ValuesIn(testing::heldModuleNames(ModuleKind::Map)),
                         [](const auto& p) { return p.param.substr(4); });

TEST(MapStageIds, OneNumberSpaceOverAllModules) {
  // Maps an id to the first module that holds it. emplace leaves an existing entry alone, so on a
  // clash the message can name both modules.
  std::map<int, std::string> owner;
  const auto names = testing::heldModuleNames(ModuleKind::Map);
  for (const auto& name : names) {
    auto m = freshModule(name);
    for (const auto& [id, rec] : m->stageinfo) {
      EXPECT_GE(id, 2001) << name;
      EXPECT_LE(id, 2213) << name;
      auto [it, fresh] = owner.emplace(static_cast<int>(id), name);
      EXPECT_TRUE(fresh) << id << " is held by " << it->second << " and " << name;
    }
  }
  EXPECT_FALSE(runtime().loader.exists("map.mapdata_107"));
  // The totals hold for the full set of 13 modules and are skipped for another number. From 2001
  // to 2213 there are 213 numbers, so 213 different ids within these bounds leave no gap.
  if (names.size() == 13) {
    EXPECT_EQ(owner.size(), 213u);
    EXPECT_EQ(owner.begin()->first, 2001);
    EXPECT_EQ(owner.rbegin()->first, 2213);
  }
}

// ---- the prologue ----

TEST(PrologueMap, FixedValues) {
  auto m = freshModule("map.mapdata_100");
  auto info = m->getMapInfo(kEasy);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->chapterID, 100);
  EXPECT_EQ(info->file, "mapBG_tutorial.png");
  EXPECT_EQ(info->bgm, "bgm_ch_tutorial");
  // Counted in code points, not bytes; the ideographic space in the title counts as one.
  EXPECT_EQ(codePointCount(info->title), 7);
  EXPECT_FALSE(info->open_serifs);
  EXPECT_FALSE(info->fixedTopNpc);

  struct Node {
    int id;
    Point pos;
    std::vector<int> next;
  };
  const Node nodes[] = {{2001, {374, 173}, {2002}},
                        {2002, {280, 476}, {2001, 2003}},
                        {2003, {320, 730}, {2002, 2004}},
                        {2004, {474, 680}, {2003}}};
  // The lists must be equally long before they are compared by position; a missing node would
  // otherwise lead to a read past the end.
  ASSERT_EQ(info->eventPoints.size(), std::size(nodes));
  for (std::size_t i = 0; i < std::size(nodes); ++i) {
    EXPECT_EQ(info->eventPoints[i].id, nodes[i].id);
    EXPECT_EQ(info->eventPoints[i].pos, nodes[i].pos) << nodes[i].id;
    EXPECT_EQ(info->eventPoints[i].nextIDs, nodes[i].next);
    EXPECT_FALSE(info->eventPoints[i].eventfirst);
  }
  struct Path {
    int eid1, eid2;
    std::vector<Point> points;
  };
  const Path paths[] = {
      {2001, 2002, {{410, 264}, {417, 300}, {402, 334}, {354, 356}, {314, 378}, {282, 400}, {268, 432}}},
      {2002, 2003, {{310, 504}, {320, 530}, {322, 562}, {320, 598}}},
      {2003, 2004, {{422, 684}, {422, 668}, {440, 666}}},
  };
  ASSERT_EQ(info->wayPoints.size(), std::size(paths));
  for (std::size_t i = 0; i < std::size(paths); ++i) {
    EXPECT_EQ(info->wayPoints[i].eid1, paths[i].eid1);
    EXPECT_EQ(info->wayPoints[i].eid2, paths[i].eid2);
    EXPECT_EQ(info->wayPoints[i].points, paths[i].points) << i;
    EXPECT_EQ(info->wayPoints[i].type, kNormal);
  }

  // Hint lines by their parts' lengths and last characters.
  struct Stage {
    // The lengths are in code points. The lead is the text before the tag, the phrase is the text
    // inside it and the tail is what follows.
    int id, nameLength;
    std::string before, after;
    int rival, type, rivalNameLength;
    int leadLength;
    std::string leadEnd, colour;
    int phraseLength, tailLength;
    std::string tailEnd;
    int pvpLength;  // 0: none
  };
  const Stage stages[] = {
      {2001, 5, "0_7", "0_7b", 9, 1, 2, 0, "", "deeppink", 13, 15, "！", 0},
      {2002, 4, "0_8", "0_8b", 10, 1, 2, 2, "", "royalblue", 10, 15, "。", 12},
      {2003, 4, "0_9", "0_9b", 4, 2, 2, 5, "、", "deeppink", 10, 11, "。", 17},
      {2004, 3, "0_10", "0_10b", 4, 1, 3, 4, "…", "red", 8, 5, "！", 13},
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.id);
    auto rec = m->getStageInfo(s.id);
    ASSERT_TRUE(rec);
    // Both difficulties use the same ids here, so HARD with an EASY id must give the very same
    // record.
    EXPECT_EQ(m->getStageInfo(s.id, kHard), rec);
    EXPECT_EQ(codePointCount(rec->displayprm.title), 7);
    // The label with its space is four bytes, such as "0-1 ", because the stage number has one
    // digit. The name starts right after it.
    EXPECT_EQ(rec->displayprm.subtitle.substr(0, 4), "0-" + std::to_string(s.id - 2000) + " ");
    EXPECT_EQ(codePointCount(rec->displayprm.subtitle.substr(4)), s.nameLength);
    EXPECT_EQ(rec->seqs[0].storyInfo->fid, s.before);
    EXPECT_EQ(rec->seqs[2].storyInfo->fid, s.after);
    const BattleInfo& bi = *rec->seqs[1].battleInfo;
    EXPECT_EQ(bi.bgfile, "battleBG_tutorial.png");
    EXPECT_EQ(bi.rivalID, s.rival);
    EXPECT_EQ(bi.rivalType, s.type);
    EXPECT_EQ(codePointCount(bi.rivalName), s.rivalNameLength);
    auto tag = splitTag(bi.hintserif);
    ASSERT_TRUE(tag);
    EXPECT_EQ(codePointCount(tag->before), s.leadLength);
    EXPECT_TRUE(tag->before.ends_with(s.leadEnd));
    EXPECT_EQ(tag->colour, s.colour);
    EXPECT_EQ(codePointCount(tag->phrase), s.phraseLength);
    EXPECT_EQ(codePointCount(tag->after), s.tailLength);
    EXPECT_TRUE(tag->after.ends_with(s.tailEnd)) << tag->after;
    // The form test forbids an empty theme text, so a length of 0 can stand for no theme.
    EXPECT_EQ(rec->pvpprm ? codePointCount(rec->pvpprm->hintserif) : 0, s.pvpLength);
  }
  // 2005 is chapter 1's first id and 2000 lies before the number space, so a module must not
  // answer for ids it doesn't hold.
  EXPECT_EQ(m->getStageInfo(2005), nullptr);
  EXPECT_EQ(m->getStageInfo(2000), nullptr);
}

// ---- chapter 1 ----

struct C1Node {
  int id;
  Point pos;
  std::vector<int> next;
  // Stands for an eventfirst of true; false here means that the field is absent.
  bool first = false;
};
struct C1Path {
  int eid1, eid2, type;
  // A path is checked by its number of points and its two ends, not by the points between them.
  std::size_t count;
  Point firstPoint, lastPoint;
};

TEST(Chapter1Map, EasyMapValues) {
  auto m = freshModule("map.mapdata_101");
  auto info = m->getMapInfo(kEasy);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->chapterID, 1);
  EXPECT_EQ(info->file, "mapBG_chap001.png");
  EXPECT_EQ(info->bgm, "bgm_start");
  EXPECT_EQ(codePointCount(info->title), 10);
  EXPECT_FALSE(info->open_serifs);
  EXPECT_FALSE(info->fixedTopNpc);

  std::vector<C1Node> nodes = {
      {2005, {399, 92}, {2006}},         {2006, {280, 140}, {2005, 2007}}, {2007, {276, 250}, {2006, 2008, 2120}},
      {2008, {192, 348}, {2007, 2009}},  {2009, {195, 474}, {2008, 2010}}, {2010, {136, 568}, {2009, 2011}},
      {2011, {235, 637}, {2010, 2012}},  {2012, {367, 633}, {2011, 2013, 2015}}, {2013, {451, 719}, {2012, 2014}},
      {2014, {531, 771}, {2013}},        {2015, {312, 711}, {2012, 2016}}, {2016, {218, 750}, {2015, 2017}},
      {2017, {152, 839}, {2016}},
  };
  std::vector<C1Path> paths = {
      {2005, 2006, kNormal, 3, {367, 114}, {320, 134}}, {2006, 2007, kNormal, 3, {276, 174}, {276, 226}},
      {2007, 2008, kNormal, 3, {246, 278}, {206, 320}}, {2008, 2009, kNormal, 3, {194, 382}, {200, 444}},
      {2009, 2010, kNormal, 3, {164, 492}, {136, 538}}, {2010, 2011, kNormal, 3, {152, 591}, {200, 629}},
      {2011, 2012, kNormal, 3, {268, 657}, {333, 643}}, {2012, 2013, kNormal, 3, {397, 653}, {441, 695}},
      {2013, 2014, kNormal, 3, {485, 723}, {531, 747}}, {2012, 2015, kSpecial, 3, {359, 665}, {331, 689}},
      {2015, 2016, kSpecial, 2, {280, 723}, {252, 735}}, {2016, 2017, kSpecial, 3, {182, 767}, {154, 807}},
  };
  // The three branches on one place.
  for (int by : {0, 5, 10}) {
    // Heads are 2120, 2125 and 2130. Nodes and paths are appended in the module's own order, as
    // the loops below compare by position. The totals are 13 + 15 = 28 nodes and 12 + 15 = 27
    // paths.
    const int h = 2120 + by;
    nodes.push_back({h, {324, 360}, {2007, h + 1}, true});
    nodes.push_back({h + 1, {265, 436}, {h, h + 2}});
    nodes.push_back({h + 2, {343, 502}, {h + 1, h + 3}});
    nodes.push_back({h + 3, {425, 480}, {h + 2, h + 4}});
    nodes.push_back({h + 4, {471, 593}, {h + 3}});
    paths.push_back({2007, h, kEvent, 3, {298, 282}, {318, 332}});
    paths.push_back({h, h + 1, kEvent, 3, {295, 378}, {266, 410}});
    paths.push_back({h + 1, h + 2, kEvent, 3, {284, 460}, {314, 480}});
    paths.push_back({h + 2, h + 3, kEvent, 2, {375, 494}, {395, 492}});
    paths.push_back({h + 3, h + 4, kEvent, 3, {450, 500}, {471, 558}});
  }
  ASSERT_EQ(info->eventPoints.size(), 28u);
  ASSERT_EQ(info->wayPoints.size(), 27u);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& e = info->eventPoints[i];
    SCOPED_TRACE(nodes[i].id);
    EXPECT_EQ(e.id, nodes[i].id);
    EXPECT_EQ(e.pos, nodes[i].pos);
    EXPECT_EQ(e.nextIDs, nodes[i].next);
    // A missing flag and a false one are different values here, so a module that writes false
    // fails.
    EXPECT_EQ(e.eventfirst, nodes[i].first ? std::optional<bool>(true) : std::nullopt);
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const auto& w = info->wayPoints[i];
    SCOPED_TRACE(std::to_string(paths[i].eid1) + "-" + std::to_string(paths[i].eid2));
    EXPECT_EQ(w.eid1, paths[i].eid1);
    EXPECT_EQ(w.eid2, paths[i].eid2);
    EXPECT_EQ(w.type, paths[i].type);
    ASSERT_EQ(w.points.size(), paths[i].count);
    EXPECT_EQ(w.points.front(), paths[i].firstPoint);
    EXPECT_EQ(w.points.back(), paths[i].lastPoint);
  }
  // Branches 2 and 3 repeat branch 1's points exactly.
  for (std::size_t k = 12; k < 17; ++k) {
    // Paths 12 to 16 are branch 1, and its twins stand 5 and 10 places later. The full point lists
    // are compared, which also covers the points the table above leaves out.
    EXPECT_EQ(info->wayPoints[k].points, info->wayPoints[k + 5].points);
    EXPECT_EQ(info->wayPoints[k].points, info->wayPoints[k + 10].points);
  }
  // Only the branch nodes share places.
  std::map<std::pair<double, double>, int> at;
  // Counts the nodes at each exact position. Each place on a branch is used by three nodes, one
  // per branch, and other places by one.
  for (const auto& e : info->eventPoints) ++at[{e.pos.x, e.pos.y}];
  for (const auto& e : info->eventPoints) EXPECT_EQ((at[{e.pos.x, e.pos.y}]), e.id >= 2120 ? 3 : 1) << e.id;
}

TEST(Chapter1Map, HardMapValues) {
  auto m = freshModule("map.mapdata_101");
  auto easy = m->getMapInfo(kEasy), hard = m->getMapInfo(kHard);
  ASSERT_TRUE(easy && hard);
  EXPECT_EQ(hard->chapterID, 1);
  EXPECT_EQ(hard->file, easy->file);
  EXPECT_EQ(hard->title, easy->title);
  EXPECT_EQ(hard->bgm, easy->bgm);
  ASSERT_EQ(hard->eventPoints.size(), 10u);
  ASSERT_EQ(hard->wayPoints.size(), 9u);
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& h = hard->eventPoints[i];
    const auto& e = easy->eventPoints[i];
    const int n = static_cast<int>(i) + 1;
    SCOPED_TRACE(h.id);
    // The ids run from 2070 to 2079, in step with the EASY main stages.
    EXPECT_EQ(h.id, 2069 + n);
    Point pos = e.pos;
    // Two nodes differ from EASY: the fourth has x 195 where EASY has 192, and the fifth has 192
    // where EASY has 195.
    if (n == 4) pos = {195, 348};
    if (n == 5) pos = {192, 474};
    EXPECT_EQ(h.pos, pos);
    std::vector<int> next;
    // The HARD map is a plain chain: the ends have one neighbour and the others two, with no links
    // to a special route or branches.
    if (n > 1) next.push_back(h.id - 1);
    if (n < 10) next.push_back(h.id + 1);
    EXPECT_EQ(h.nextIDs, next);
    EXPECT_FALSE(h.eventfirst);
  }
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(hard->wayPoints[i].eid1, 2070 + static_cast<int>(i));
    EXPECT_EQ(hard->wayPoints[i].eid2, 2071 + static_cast<int>(i));
    EXPECT_EQ(hard->wayPoints[i].type, kNormal);
    // Even the paths at the two moved nodes keep their points. The first nine EASY paths are the
    // main route, so equal positions match.
    EXPECT_EQ(hard->wayPoints[i].points, easy->wayPoints[i].points) << "the paths keep the EASY points";
  }
}

TEST(Chapter1Map, StageRecords) {
  auto m = freshModule("map.mapdata_101");
  struct Row {
    // A hard of 0 means that the stage has no HARD id, and the lookup by one is skipped.
    int id, hard;
    std::string label, before, after;
    int rival, type;
    std::string colour;
  };
  const Row rows[] = {
      {2005, 2070, "1-1", "1_1", "1_1b", 6, 1, "green"},
      {2006, 2071, "1-2", "1_2", "1_2b", 3, 1, "royalblue"},
      {2007, 2072, "1-3", "1_3", "1_3b", 1, 1, "royalblue"},
      {2008, 2073, "1-4", "1_4", "1_4b", 2, 1, "tomato"},
      {2009, 2074, "1-5", "1_5", "1_5b", 12, 1, "darkmagenta"},
      {2010, 2075, "1-6", "1_6", "1_6b", 13, 1, "darkmagenta"},
      {2011, 2076, "1-7", "1_7", "1_7b", 14, 1, "deeppink"},
      {2012, 2077, "1-8", "1_8", "1_8b", 8, 1, "royalblue"},
      {2013, 2078, "1-9", "1_9", "1_9b", 4, 1, "deeppink"},
      {2014, 2079, "1-10", "1_10", "1_10b", 7, 1, "royalblue"},
      {2015, 0, "1-SP1", "1_1sp", "1_1bsp", 2, 2, "royalblue"},
      {2016, 0, "1-SP2", "1_2sp", "1_2bsp", 1, 2, "royalblue"},
      {2017, 0, "1-SP3", "1_3sp", "1_3bsp", 1, 2, "red"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    auto rec = m->getStageInfo(r.id);
    ASSERT_TRUE(rec);
    if (r.hard) { EXPECT_EQ(m->getStageInfo(r.hard, kHard), rec); }
    // A prefix test, for which "1-1" would also fit "1-10"; the exact label is compared in
    // StageRecordsFollowTheForm.
    EXPECT_TRUE(rec->displayprm.subtitle.starts_with(r.label));
    EXPECT_EQ(rec->seqs[0].storyInfo->fid, r.before);
    EXPECT_EQ(rec->seqs[2].storyInfo->fid, r.after);
    const BattleInfo& bi = *rec->seqs[1].battleInfo;
    EXPECT_EQ(bi.bgfile, "battleBG_chap001.png");
    EXPECT_EQ(bi.rivalID, r.rival);
    EXPECT_EQ(bi.rivalType, r.type);
    EXPECT_EQ(splitTag(bi.hintserif)->colour, r.colour);
  }
  // Stage 1-1 in full.
  auto first = m->getStageInfo(2005);
  // Includes the four characters of "1-1 ", so the stage's name has six.
  EXPECT_EQ(codePointCount(first->displayprm.subtitle), 10);
  EXPECT_EQ(first->displayprm.subtitle.substr(0, 4), "1-1 ");
  EXPECT_EQ(first->displayprm.stagename, "1章 1話");
  auto tag = splitTag(first->seqs[1].battleInfo->hintserif);
  EXPECT_EQ(tag->before, "") << "the phrase opens the line";
  EXPECT_EQ(first->seqs[1].battleInfo->hintserif.find('\n'), std::string_view::npos);
  ASSERT_TRUE(first->pvpprm);
  // The event branches: records without HARD ids.
  for (int id = 2120; id <= 2134; ++id) EXPECT_NE(m->getStageInfo(id, kHard), nullptr) << id;
  // These ids lie just outside the module's blocks: 2004 and 2018 around the EASY stages, 2080
  // after the HARD ones, 2119 and 2135 around the branches.
  for (int id : {2004, 2018, 2080, 2119, 2135}) EXPECT_EQ(m->getStageInfo(id), nullptr) << id;
}

}  // namespace
}  // namespace coord
