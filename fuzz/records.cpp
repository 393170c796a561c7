// The map, world-map, character-line, offset and outing entry points, one call a line:
//   r<world> <difficulty>[\t<line>]  MapView_ready; the view runs <line> from readyComplete
//   m<world> <difficulty>            MapView_getMapInfo
//   s<world> <stage> <difficulty>    MapView_getStageInfo
//   e / x                            MapView_enter / MapView_exit
//   we / wg / wx                     WorldMapView_enter / _getWorldMapInfo / _exit
//   n<id> <group>                    NpcData_getSerifDataWithGroup
//   o<id>                            NpcData_getOffsetData
//   d<id> <serif id>                 NpcData_getSerifData
//   u<type>                          OutdoorData_getResultUiData
//   t<type> <position>               OutdoorData_testGetResultUiData
//
// Checked: the log lines of each call, which module is held and reloaded, and the
// records' identity: every record returned is held to the end of the input, and while
// held keeps its values (a stage record's difficulty is the latest one written through
// it); the same question to the same module answers the same record.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/map_view.h"
#include "coordscript/npc_data.h"
#include "coordscript/outdoor_data.h"
#include "coordscript/world_map_view.h"
#include "fuzz/harness.h"
#include "script/module_names.h"
#include "script/runtime.h"
#include "tests/fresh_runtime.h"

namespace coord::fuzz {
namespace {

// Each checker ends by taking the captured lines, so the next call starts from an empty log. A
// checker that left lines behind would make the following call's comparison fail instead of its
// own.
LogCapture gLog;

// The load models below ask this to predict whether a package call must answer or raise the "not
// found" error.
bool moduleExists(const std::string& name) { return runtime().loader.exists(name); }

std::string text(const Point& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A record's values as text, for comparing what is held with what it was.
std::string text(const MapInfo& m) {
  // Text is used so that one string comparison covers the nested lists too. Any field added to the
  // record has to be added here, or a change in it goes unnoticed.
  std::string s = std::to_string(m.chapterID) + "|" + std::string(m.file) + "|" + std::string(m.title) + "|" +
                  std::string(m.bgm) + "|";
  // Both lists may be absent, so each is tested before it is walked.
  for (const auto* list : {&m.open_serifs, &m.fixedTopNpc})
    if (*list)
      for (auto v : **list) s += std::string(v) + ",";
  // An event point with id 3, eventfirst set and next ids 4 and 5 becomes "3@", its point, then
  // "!>4,5,".
  for (const auto& p : m.eventPoints) {
    s += std::to_string(p.id) + "@" + text(p.pos) + (p.eventfirst ? "!" : "") + ">";
    for (int n : p.nextIDs) s += std::to_string(n) + ",";
  }
  for (const auto& w : m.wayPoints) {
    s += std::to_string(w.eid1) + "-" + std::to_string(w.eid2) + ":" + std::to_string(w.type);
    for (const auto& p : w.points) s += text(p) + ";";
  }
  return s;
}

// The difficulty is left out because asking for the stage again writes a new one into the same
// record. checkHeld compares it separately with the latest value asked for.
std::string text(const StageInfo& st) {  // all but the difficulty
  std::string s = std::string(st.displayprm.title) + "|" + std::string(st.displayprm.subtitle) + "|" +
                  std::string(st.displayprm.stagename.value_or("-")) + "|" +
                  (st.pvpprm ? std::string(st.pvpprm->hintserif) : "-");
  for (const auto& q : st.seqs) {
    s += "#" + std::to_string(q.id) + ":" + std::to_string(q.seqtype);
    // The letters s, b and c mark which optional parts are present, so a part that appears or
    // disappears changes the text even where its own fields are empty.
    if (q.storyInfo) s += "s" + std::string(q.storyInfo->fid);
    if (const auto& b = q.battleInfo)
      s += "b" + std::string(b->bgfile) + std::to_string(b->rivalID) + "/" + std::to_string(b->rivalType) +
           std::string(b->rivalName) + std::string(b->hintserif);
    if (q.condition)
      for (const auto& c : *q.condition) s += "c" + std::to_string(c.type) + "/" + std::to_string(c.prm);
  }
  return s;
}

std::string text(const WorldMapInfo& w) {
  std::string s;
  for (const auto& e : w.worldInfo)
    s += std::to_string(e.chapterID) + std::string(e.subtitle) + std::string(e.title) + std::to_string(e.pos.x) +
         "," + std::to_string(e.pos.y) + (e.forcedisplay ? "+" : "-") + ";";
  return s;
}

// Everything the input was handed, held to its end.
struct Held {
  // The map loader's module, as far as this input has seen it (each input starts on a
  // fresh package state, with none held). `generation` counts loads.
  std::optional<long long> world;
  // Starts at 0 and goes up in load() when a load is expected, so the first module held is
  // generation 1. Leaving the map does not raise it; the next load does.
  int generation = 0;

  // A MapInfo as it was when handed over. The shared pointer keeps the record alive, so its
  // address can not be reused by a later record and comparing pointers is a sound test of
  // identity.
  struct Map {
    std::shared_ptr<const MapInfo> record;
    std::string values;
    int generation;
    long long world;
    long long difficulty;
  };
  std::vector<Map> maps;
  // As Map, but with one entry per distinct record. `difficulty` is not a snapshot: stageInfo()
  // moves it on whenever the package hands the same record out again.
  struct Stage {
    std::shared_ptr<const StageInfo> record;
    std::string values;
    long long difficulty;
    int generation;
    long long stage;
  };
  std::vector<Stage> stages;

  std::vector<std::shared_ptr<const ResultUiInfo>> results;
};
Held held;

// Outing entries by type and position, offset tables and character lines: the package's
// constant tables, the same in every state, so they are kept across inputs. The characters
// loaded are the state's, and go with it.
std::map<std::pair<long long, long long>, std::pair<const ResultUiInfo*, ResultUiInfo>> gEntries;
// The model of which characters are loaded. It decides whether npcInit() expects one log line or
// the full load, so it must be cleared whenever the runtime is reset.
std::set<long long> gLoadedNpcs;
// The address first returned for a character, with a copy of the table taken at that moment;
// checkHeld(true) compares the two.
std::map<long long, std::pair<const OffsetTable*, OffsetTable>> gOffsets;
// The first answer to each pair of character and group. The list comes back by value, so there is
// no address to compare, only contents.
std::map<std::pair<long long, std::string>, SerifList> gLines;

// The difficulties after every call; the whole values, which take longer, at the end.
void checkHeld(bool whole) {
  // Runs after every line because a call may write a difficulty into any record still held, not
  // just the one it returns.
  for (const auto& s : held.stages)
    check(s.record->difficulty == s.difficulty, "a held StageInfo's difficulty is not the latest written");
  if (!whole) return;
  for (const auto& m : held.maps) check(text(*m.record) == m.values, "a held MapInfo changed");
  for (const auto& s : held.stages) check(text(*s.record) == s.values, "a held StageInfo changed");
  for (const auto& [key, entry] : gEntries) check(*entry.first == entry.second, "an outing entry changed");
  for (const auto& [id, offsets] : gOffsets) check(*offsets.first == offsets.second, "an offset table changed");
}

// The loader's line for `world`, or false where the world has no map module.
bool load(long long world, std::vector<std::string>& want) {
  // Call this before the package call it predicts: it adds the expected line and moves the model
  // on. A world without a module returns here with nothing changed, so the module held before is
  // still expected to be held.
  if (!moduleExists(moduleName(ModuleKind::Map, world))) return false;
  // Asking for world 3 twice expects "load mapdata" at generation 1, then "already load mapdata"
  // with the generation still 1. With an exit in between, the second call loads again and the
  // generation becomes 2.
  if (held.world == world) {
    want.emplace_back("already load mapdata");
  } else {
    want.emplace_back("load mapdata");
    held.world = world;
    ++held.generation;
  }
  return true;
}

// True when `f` raised a ScriptError with exactly this message, false when it returned. A
// different message stops the run, and any other exception type passes through uncaught. Results
// come out through the lambda's captures.
template <class F>
bool raises(F&& f, const std::string& message) {
  try {
    f();
  } catch (const ScriptError& e) {
    check(says(e, message), "ScriptError \"" + std::string(e.what()) + "\" where \"" + message + "\" is promised");
    return true;
  }
  return false;
}

std::string missing(const std::string& module) { return "module '" + module + "' not found"; }

// Judges one returned MapInfo against those held. It reads held.generation as the generation the
// record came from, so the caller must have that set correctly. For difficulties 10 and 20 a null
// is accepted; for any other value null is required.
void mapInfoSeen(const std::shared_ptr<const MapInfo>& info, long long world, long long difficulty) {
  if (difficulty != 10 && difficulty != 20) return check(info == nullptr, "a MapInfo for a difficulty other than EASY and HARD");
  if (!info) return;
  // Within one generation, the same difficulty must give the same pointer; across generations, the
  // pointers must differ. Two difficulties of one generation are not compared with each other.
  for (const auto& m : held.maps)
    if (m.generation == held.generation && m.difficulty == difficulty)
      check(m.record == info, "the held module answered another MapInfo for the same difficulty");
    else if (m.generation != held.generation)
      check(m.record != info, "a MapInfo of an earlier load handed out again after a reload");
  // Every non-null answer is added, repeats included, up to 64, which bounds both this loop and
  // the final text comparison.
  if (held.maps.size() < 64) held.maps.push_back({info, text(*info), held.generation, world, difficulty});
}

// Declared ahead because readyComplete runs a nested line, while runLine itself leads back to
// mapReady and View.
void runLine(std::string_view line, int depth);

// The host side of MapView_ready: it records what it was handed and can call back into the package
// from inside the callback, which tests re-entry.
class View : public MapViewObject {
 public:
  // `nested` is a view into the input line, which outlives the package call that uses this object.
  View(std::string_view nested, int depth) : mNested(nested), mDepth(depth) {}
  void readyComplete(std::shared_ptr<const MapInfo> info) override {
    ++calls;
    got = std::move(info);
    // The depth limit bounds recursion: a line at depth 0 may nest one at depth 1, and that one
    // another at depth 2, whose view runs nothing further.
    if (mNested.empty() || mDepth >= 2) return;
    // The nested call checks its own lines; the outer call's lines go on around them.
    auto outer = gLog.take();
    // The nested line's checker takes everything in the log, so the outer lines have to be out of
    // it by now. They go back afterwards, and the outer call's remaining lines are appended to
    // them.
    runLine(mNested, mDepth + 1);
    gLog.restore(std::move(outer));
  }
  int calls = 0;
  std::shared_ptr<const MapInfo> got;

 private:
  std::string_view mNested;
  int mDepth;
};

// Predicts the load, makes the call, then checks the record and the log. Nested lines run inside
// the call and move the shared model, so the outer call's expectations are fixed beforehand.
void mapReady(long long world, long long difficulty, std::string_view nested, int depth) {
  View view(nested, depth);
  std::vector<std::string> want{"MapView_ready() id1:" + std::to_string(world) + " id2:" + std::to_string(difficulty)};
  const bool ok = load(world, want);
  // Saved before the call, since a nested line can load another world and raise the generation.
  const int generation = held.generation;
  if (raises([&] { MapView_ready(view, world, difficulty); }, missing(moduleName(ModuleKind::Map, world)))) {
    check(!ok && view.calls == 0, "MapView_ready: failed for a world with a map module, or after readyComplete");
  } else {
    check(ok && view.calls == 1, "MapView_ready: readyComplete once, for a world with a map module only");
    want.emplace_back("MapView_ready() preENd");
    // A nested call may have moved the loader on; the info handed over was the held one's.
    const auto now = std::make_pair(held.world, held.generation);
    // Puts back the state the record belongs to. With "r1 10" nesting "m2 10", world 1 is
    // generation 1 and world 2 generation 2. Judged as generation 2, world 1's record would clash
    // with world 2's for difficulty 10 and stop the run wrongly.
    held.world = world;
    held.generation = generation;
    mapInfoSeen(view.got, world, difficulty);
    // Returns to the state the nested line left, which is what the next call will meet.
    std::tie(held.world, held.generation) = now;
  }
  expectLines(gLog.take(), want, "MapView_ready");
}

// The closing line is expected even when the answer is null: the module is loaded whatever the
// difficulty.
void mapInfo(long long world, long long difficulty) {
  std::vector<std::string> want{"MapView_getMapInfo() id1:" + std::to_string(world) + " id2:" + std::to_string(difficulty)};
  const bool ok = load(world, want);
  std::shared_ptr<const MapInfo> info;
  if (raises([&] { info = MapView_getMapInfo(world, difficulty); }, missing(moduleName(ModuleKind::Map, world)))) {
    check(!ok, "MapView_getMapInfo: failed for a world with a map module");
  } else {
    check(ok, "MapView_getMapInfo: answered for a world without a map module");
    want.emplace_back("MapView_getMapInfo() end");
    mapInfoSeen(info, world, difficulty);
  }
  expectLines(gLog.take(), want, "MapView_getMapInfo");
}

// Here the log depends on the answer: a null record adds a "nil" line, while a found one adds no
// closing line.
void stageInfo(long long world, long long stage, long long difficulty) {
  std::vector<std::string> want{"MapView_getStageInfo() " + std::to_string(world) + " " + std::to_string(stage) + " " +
                                std::to_string(difficulty)};
  const bool ok = load(world, want);
  std::shared_ptr<const StageInfo> info;
  if (raises([&] { info = MapView_getStageInfo(world, stage, difficulty); }, missing(moduleName(ModuleKind::Map, world)))) {
    check(!ok, "MapView_getStageInfo: failed for a world with a map module");
  } else if (!info) {
    check(ok, "MapView_getStageInfo: answered for a world without a map module");
    want.emplace_back("MapView_getStageInfo() nil");
  } else {
    check(ok, "MapView_getStageInfo: answered for a world without a map module");
    check(info->difficulty == difficulty, "MapView_getStageInfo: the difficulty asked for is not written in");
    bool seen = false;
    // The loop does not stop at a match, so every held record of this stage and generation is
    // compared.
    for (auto& s : held.stages) {
      if (s.record == info) {
        check(s.generation == held.generation, "a StageInfo of an earlier load handed out again after a reload");
        // Asking for stage 5 at difficulty 10 and then 20 gives one record, which now reads 20 for
        // every holder. Without this update checkHeld would report the earlier value as broken.
        s.difficulty = difficulty;
        seen = true;
      } else if (s.generation == held.generation && s.stage == stage) {
        broken("the held module answered another StageInfo for the same stage id");
      }
    }
    // Only records not yet held are added. Past 256 a new record is still checked on return, but
    // not followed afterwards.
    if (!seen && held.stages.size() < 256)
      held.stages.push_back({info, text(*info), difficulty, held.generation, stage});
  }
  expectLines(gLog.take(), want, "MapView_getStageInfo");
}

// The loader's lines for character `id`; false where the module does not exist.
bool npcInit(long long id, std::vector<std::string>& want) {
  // Unlike the map loader, which holds one world, characters stay loaded side by side. This first
  // line is expected on every call, the others only when the character is not loaded yet.
  want.emplace_back("NpcData init " + std::to_string(id));
  if (gLoadedNpcs.contains(id)) return true;
  const std::string module = moduleName(ModuleKind::Character, id);
  want.emplace_back("NpcData init " + module);
  if (!moduleExists(module)) return false;
  want.emplace_back("NpcData init end");
  // Recorded only after success, so a character without a module expects the same two lines at
  // every attempt.
  gLoadedNpcs.insert(id);
  return true;
}

void npcLines(long long id, std::string_view group) {
  std::vector<std::string> want{"NpcData_getSerifDataWithGroup npcid:" + std::to_string(id)};
  const bool ok = npcInit(id, want);
  SerifList list;
  if (raises([&] { list = NpcData_getSerifDataWithGroup(id, group); }, missing(moduleName(ModuleKind::Character, id)))) {
    check(!ok, "NpcData_getSerifDataWithGroup: failed for a character with a module");
    return expectLines(gLog.take(), want, "NpcData_getSerifDataWithGroup");
  }
  check(ok, "NpcData_getSerifDataWithGroup: answered for a character without a module");
  // The walk over the character's list: "3" an entry, "3_1" right after one of the group.
  auto got = gLog.take();
  // This line is expected for characters 1 to 4 only.
  if (id >= 1 && id <= 4) want.emplace_back("M.getSerifTable");
  want.emplace_back("2");
  size_t matches = 0;
  // The length of the character's list is not known here, so the expected walk is built from the
  // captured one, starting where the walk should begin. Lines "3", "3", "3_1", "3", "4" give three
  // entries and one match. Anything out of shape ends the loop and then fails in expectLines.
  for (size_t j = want.size(); j < got.size() && got[j] == "3"; ++j) {
    want.emplace_back("3");
    if (j + 1 < got.size() && got[j + 1] == "3_1") want.emplace_back("3_1"), ++matches, ++j;
  }
  want.emplace_back("4");
  want.emplace_back("NpcData_getSerifDataWithGroup end");
  expectLines(got, want, "NpcData_getSerifDataWithGroup");
  check(list.seriflist.size() == matches, "NpcData_getSerifDataWithGroup: one element per line of the group");
  check(!group.empty() || matches == 0, "NpcData_getSerifDataWithGroup: lines for an empty group");
  for (const auto& l : list.seriflist) check(!l.serif.empty(), "NpcData_getSerifDataWithGroup: an empty line");
  // Stores the list on the first question and otherwise leaves the stored one, which the next line
  // compares with.
  const auto [it, fresh] = gLines.try_emplace({id, std::string(group)}, list);
  check(fresh || it->second == list, "NpcData_getSerifDataWithGroup: another answer to the same question");
  // Bounds memory over a long run. The cost is only that later questions set their first answer
  // anew.
  if (gLines.size() > 4096) gLines.clear();
}

// The contents are compared at the end of the input; here only the address and the balloon pair,
// both present or both absent, are checked.
void npcOffsets(long long id) {
  std::vector<std::string> want{"NpcData_getOffsetData"};
  const bool ok = npcInit(id, want);
  const OffsetTable* table = nullptr;
  if (raises([&] { table = &NpcData_getOffsetData(id); }, missing(moduleName(ModuleKind::Character, id)))) {
    check(!ok, "NpcData_getOffsetData: failed for a character with a module");
  } else {
    check(ok, "NpcData_getOffsetData: answered for a character without a module");
    const auto [it, fresh] = gOffsets.try_emplace(id, table, *table);
    check(it->second.first == table, "NpcData_getOffsetData: another table for the same character");
    check(table->balloon_left.has_value() == table->balloon_right.has_value(), "NpcData_getOffsetData: one balloon record");
  }
  expectLines(gLog.take(), want, "NpcData_getOffsetData");
}

// The answer itself is not examined, only the loading and its log lines.
void npcLoad(long long id, std::string_view serifId) {
  std::vector<std::string> want;
  const bool ok = npcInit(id, want);
  const bool failed = raises([&] { NpcData_getSerifData(id, serifId); }, missing(moduleName(ModuleKind::Character, id)));
  check(failed != ok, "NpcData_getSerifData: fails exactly for a character without a module");
  expectLines(gLog.take(), want, "NpcData_getSerifData");
}

// Entries per outing type, 0 for a type without a table. These are the test's own numbers, so a
// change to the package's tables needs the same change here.
long long tableSize(long long type) { return type == 1 ? 27 : type == 2 ? 9 : type == 3 ? 11 : 0; }

void outingEntry(const std::shared_ptr<const ResultUiInfo>& r, long long type, long long position) {
  check(r && r->serif && r->npcid && r->npctype && r->npcemotion && r->bgfile, "an outing entry lacks a field");
  check(*r->npcid >= 1 && *r->npcid <= 4, "an outing entry's speaker is not one of the four");
  // The first sight of a position stores its address and a copy; later ones must return that same
  // address.
  const auto [it, fresh] = gEntries.try_emplace({type, position}, r.get(), *r);
  check(it->second.first == r.get(), "another record for the same outing position");
  held.results.push_back(r);
}

// An empty record must be a real object with default values, not null, and must not share its
// address with any table entry seen so far.
void outingEmpty(const std::shared_ptr<const ResultUiInfo>& r, const char* call) {
  check(r && *r == ResultUiInfo{}, std::string(call) + ": an empty record expected");
  for (const auto& [key, entry] : gEntries) check(entry.first != r.get(), std::string(call) + ": a table entry as the empty record");
}

void outingDraw(long long type) {
  const auto r = OutdoorData_getResultUiData(type);
  auto got = gLog.take();
  const long long n = tableSize(type);
  if (n == 0) {
    outingEmpty(r, "OutdoorData_getResultUiData");
    return check(got.empty(), "OutdoorData_getResultUiData: a log line for another type");
  }
  const std::string head = "OutdoorData_getResultUiData num:" + std::to_string(n) + " index:";
  check(got.size() == 1 && got[0].starts_with(head), "OutdoorData_getResultUiData: its one log line");
  // The package chooses the entry, so the position is read back from its log line: "num:27
  // index:5" gives 5. A missing index reads as 0 and is refused below.
  const long long position = number(std::string_view(got[0]).substr(head.size()));
  check(position >= 1 && position <= n, "OutdoorData_getResultUiData: a position outside the table");
  outingEntry(r, type, position);
}

// For type 2, with 9 entries, position 9 expects lines "1", "5" and an entry; position 10 expects
// "1", "4" and an empty record; position 0 expects "1", "5" and a null pointer. A type without a
// table expects "1", "3".
void outingAt(long long type, long long position) {
  const auto r = OutdoorData_testGetResultUiData(type, position);
  const long long n = tableSize(type);
  std::vector<std::string> want{"1"};
  if (type == 1) want.emplace_back("2");
  if (n == 0) {
    want.emplace_back("3");
    outingEmpty(r, "OutdoorData_testGetResultUiData");
  } else if (position > n) {
    want.emplace_back("4");
    outingEmpty(r, "OutdoorData_testGetResultUiData");
  } else {
    want.emplace_back("5");
    if (position <= 0)
      check(r == nullptr, "OutdoorData_testGetResultUiData: a record before the first position");
    else
      outingEntry(r, type, position);
  }
  expectLines(gLog.take(), want, "OutdoorData_testGetResultUiData");
}

void worldMap(char what) {
  static WorldMapViewObject view;
  // Static, so the first table seen in the process is the reference for all later inputs.
  static const WorldMapInfo* first = nullptr;
  static std::string values;
  if (what == 'e') {
    WorldMapView_enter(view);
    return expectLines(gLog.take(), {"WorldMapView_enter() 2nd"}, "WorldMapView_enter");
  }
  if (what == 'x') {
    WorldMapView_exit();
    return expectLines(gLog.take(), {"WorldMapView_exit()"}, "WorldMapView_exit");
  }
  const WorldMapInfo& info = WorldMapView_getWorldMapInfo();
  expectLines(gLog.take(), {"WorldMapView_getWorldMapInfo()"}, "WorldMapView_getWorldMapInfo");
  if (!first) first = &info, values = text(info);
  check(first == &info && text(info) == values && info.worldInfo.size() == 14, "the world-map table changed");
}

// Parses one command and hands it to its checker, for top-level and nested lines alike. Missing
// numbers read as 0, so "m3" asks for world 3 at difficulty 0 and expects a null record.
void runLine(std::string_view line, int depth) {
  if (line.empty()) return;
  std::string_view rest = line.substr(1);
  std::string_view nested;
  if (line[0] == 'r') {
    // Split at the first tab only, so further tabs stay in `nested` and can carry a deeper level.
    std::string_view args = field(rest, '\t');
    nested = rest;
    rest = args;
  }
  const long long a = number(field(rest));
  switch (line[0]) {
    case 'r': {
      const long long d = number(field(rest));
      mapReady(a, d, nested, depth);
      break;
    }
    case 'm':
      mapInfo(a, number(field(rest)));
      break;
    case 's': {
      // Read into a variable first: C++ leaves the order of evaluating arguments open, and two
      // field() calls on the same `rest` in one call could swap stage and difficulty.
      const long long stage = number(field(rest));
      stageInfo(a, stage, number(field(rest)));
      break;
    }
    case 'e':
      // This view is destroyed at the end of the statement, so the calls that follow run after the
      // entered view is gone.
      MapView_enter(*std::make_unique<View>("", depth));
      expectLines(gLog.take(), {"MapView_enter()"}, "MapView_enter");
      break;
    case 'x':
      MapView_exit();
      // Forgets the world so that the next load expects a fresh one, even for the same world.
      // Records already handed out stay held and must keep their values.
      held.world.reset();
      expectLines(gLog.take(), {"MapView_exit()"}, "MapView_exit");
      break;
    case 'w':
      worldMap(line.size() > 1 ? line[1] : 'g');
      break;
    case 'n':
      // Everything after the id is the group, spaces included.
      npcLines(a, rest);
      break;
    case 'o':
      npcOffsets(a);
      break;
    case 'd':
      npcLoad(a, rest);
      break;
    case 'u':
      outingDraw(a);
      break;
    case 't':
      outingAt(a, number(field(rest)));
      break;
    default:
      break;
  }
  // Nested lines reach this too, so difficulties are also checked while an outer call is still
  // running.
  checkHeld(false);
}

}  // namespace
}  // namespace coord::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace coord::fuzz;
  // Every input on a fresh package state; the reset drops the log sink, so the capture
  // goes back in.
  coord::testing::resetRuntime();
  gLog.install();
  // Drops whatever an earlier input left in the capture, which outlives a single input.
  gLog.take();
  // Releases the previous input's records only after the reset, so they were still held while the
  // runtime was being replaced. The generation returns to 0 with them.
  held = {};
  gLoadedNpcs.clear();
  for (const auto& line : lines(data, size)) runLine(line, 0);
  checkHeld(true);
  return 0;
}
