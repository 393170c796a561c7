// Discovery lists: scenes with their stage and world, worlds with their stage ids, and
// characters with their names and line groups. Plain text, one row each; the package's
// log lines are left out (they would be hundreds).
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "coordscript/map_enum.h"
#include "coordscript/map_view.h"
#include "coordscript/npc_data.h"
#include "coordscript/story_view.h"
#include "coordscript/world_map_view.h"
#include "script/module_names.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

// A world's stage ids on a difficulty, or none when the world has no map module.
std::optional<std::vector<int>> stageIds(int world, coord::MAP_DIFFCULTY difficulty) {
  std::shared_ptr<const coord::MapInfo> info;
  try {
    info = readyMap(world, static_cast<long long>(difficulty));
  } catch (const coord::ScriptError&) {
    return std::nullopt;
  }
  std::vector<int> ids;
  if (info)
    for (const auto& e : info->eventPoints) ids.push_back(e.id);
  return ids;
}

// "2001-2004, 2010"
std::string ranges(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  std::string out;
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t j = i;
    while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
    out += (out.empty() ? "" : ", ") + std::to_string(ids[i]) + (j > i ? "-" + std::to_string(ids[j]) : "");
    i = j + 1;
  }
  return out;
}

// Calls `f(world, stage id, difficulty, record)` for every stage of every world that
// has a map, EASY first.
template <class F>
void forEachStage(F f) {
  for (const auto& w : coord::WorldMapView_getWorldMapInfo().worldInfo) {
    for (auto d : {coord::MAP_DIFFCULTY::EASY, coord::MAP_DIFFCULTY::HARD}) {
      const auto ids = stageIds(w.chapterID, d);
      if (!ids) break;
      for (int id : *ids)
        if (auto info = coord::MapView_getStageInfo(w.chapterID, id, static_cast<long long>(d)))
          f(w.chapterID, id, d, *info);
    }
  }
  coord::MapView_exit();
}

// How many columns a text takes in a terminal: two for a wide (CJK) character.
std::size_t columns(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    n += bytes >= 3 ? 2 : 1;
    i += bytes;
  }
  return n;
}

std::string pad(std::string s, std::size_t width) {
  const std::size_t n = columns(s);
  if (n < width) s.append(width - n, ' ');
  return s;
}

// The name used most, the first of them on a tie.
std::string mostUsed(const std::map<std::string, int>& names) {
  std::string best;
  int most = 0;
  for (const auto& [name, n] : names)
    if (n > most) best = name, most = n;
  return best;
}

using Cast = std::map<int, std::map<std::string, int>>;

// Collects the characters of a scene as it plays. The package may keep the view after
// the scene, so the view shares what it collects rather than pointing into a caller.
class CastView final : public coord::StoryViewObject {
 public:
  CastView(std::string fid, std::shared_ptr<Cast> cast) : mFid(std::move(fid)), mCast(std::move(cast)) {}
  std::optional<std::string> getIDs() override { return mFid; }
  void openSequence(int) override {}
  void closeSequence(int seq) override { closed = seq; }
  void finishStory() override { finished = true; }
  void exeStoryCommand(coord::STORY_COMMANDID, const coord::StoryCommandParams& p) override {
    if (!p.character || !p.character->id || *p.character->id == coord::MYAVATAR_ID) return;
    auto& names = (*mCast)[*p.character->id];
    if (p.character->name && *p.character->name != "???") ++names[std::string(*p.character->name)];
  }
  int closed = 0;
  bool finished = false;

 private:
  std::string mFid;
  std::shared_ptr<Cast> mCast;
};

}  // namespace

int scenes() {
  const SilentLog silent;
  struct Named {
    std::vector<int> stages;  // the EASY stage, then the HARD ones that give its record
    int world;
    std::string role;
  };
  std::map<std::string, Named, std::less<>> named;
  std::vector<std::string> order;  // the scenes in the order the stage records name them
  forEachStage([&](int world, int id, coord::MAP_DIFFCULTY, const coord::StageInfo& info) {
    bool battleSeen = false;
    for (const auto& q : info.seqs) {
      battleSeen = battleSeen || q.battleInfo.has_value();
      if (!q.storyInfo) continue;
      const bool won = q.condition && std::any_of(q.condition->begin(), q.condition->end(),
                                                  [](const auto& c) { return c.prm == 1; });
      const std::string role = !battleSeen ? "before the battle" : won ? "after a won battle" : "after the battle";
      auto [at, fresh] = named.try_emplace(std::string(q.storyInfo->fid), Named{{}, world, role});
      if (fresh) order.emplace_back(q.storyInfo->fid);
      auto& stages = at->second.stages;
      if (std::find(stages.begin(), stages.end(), id) == stages.end()) stages.push_back(id);
    }
  });

  const auto held = coord::heldModuleIds(coord::ModuleKind::Scene);
  const std::set<std::string, std::less<>> heldSet(held.begin(), held.end());
  std::cout << pad("scene", 11) << pad("stages", 11) << pad("world", 7) << "step\n";
  for (const auto& fid : order) {
    if (!heldSet.count(fid)) continue;
    const auto& n = named.at(fid);
    std::string stages;
    for (int id : n.stages) stages += (stages.empty() ? "" : "/") + std::to_string(id);
    std::cout << pad(fid, 11) << pad(stages, 11) << pad(std::to_string(n.world), 7) << n.role << '\n';
  }
  for (const auto& fid : held)
    if (!named.count(fid)) std::cout << pad(fid, 11) << pad("-", 11) << pad("-", 7) << "named by no stage\n";
  std::cout << held.size() << " scenes held.\n";

  std::vector<std::string> missing;
  for (const auto& fid : order)
    if (!heldSet.count(fid)) missing.push_back(fid);
  if (!missing.empty()) {
    std::cout << missing.size() << " scenes named by stage records are not held:";
    for (const auto& fid : missing) std::cout << ' ' << fid;
    std::cout << '\n';
  }
  return 0;
}

int worlds() {
  const SilentLog silent;
  std::cout << pad("world", 7) << "title, stages by difficulty\n";
  for (const auto& w : coord::WorldMapView_getWorldMapInfo().worldInfo) {
    std::cout << pad(std::to_string(w.chapterID), 7) << w.title << " " << w.subtitle << '\n';
    bool any = false;
    for (auto d : {coord::MAP_DIFFCULTY::EASY, coord::MAP_DIFFCULTY::HARD}) {
      const auto ids = stageIds(w.chapterID, d);
      if (!ids || ids->empty()) continue;
      any = true;
      std::cout << "       " << (d == coord::MAP_DIFFCULTY::EASY ? "EASY (10): " : "HARD (20): ") << ranges(*ids)
                << '\n';
    }
    if (!any) std::cout << "       no map module\n";
  }
  coord::MapView_exit();
  return 0;
}

std::map<int, std::map<std::string, int>> storyCast() {
  const SilentLog silent;
  auto cast = std::make_shared<Cast>();
  for (const auto& fid : coord::heldModuleIds(coord::ModuleKind::Scene)) {
    auto view = std::make_shared<CastView>(fid, cast);
    coord::StoryView_enter(view);
    while (!view->finished) coord::StoryView_finishSequence(view->closed);
  }
  return *cast;
}

int characters() {
  const SilentLog silent;
  std::vector<int> ids;
  for (const auto& name : coord::heldModuleIds(coord::ModuleKind::Character)) ids.push_back(std::stoi(name));
  std::sort(ids.begin(), ids.end());
  // A character's name is the one the scenes give it most; one who only battles goes by
  // the rival name of its stages.
  const auto cast = storyCast();
  std::map<int, std::map<std::string, int>> rivals;
  forEachStage([&](int, int, coord::MAP_DIFFCULTY, const coord::StageInfo& info) {
    for (const auto& q : info.seqs)
      if (q.battleInfo) ++rivals[q.battleInfo->rivalID][std::string(q.battleInfo->rivalName)];
  });
  auto nameOf = [&](int id) {
    if (auto it = cast.find(id); it != cast.end() && !it->second.empty()) return mostUsed(it->second);
    if (auto it = rivals.find(id); it != rivals.end()) return mostUsed(it->second);
    return std::string("-");
  };
  std::size_t width = 4;
  for (int id : ids) width = std::max(width, columns(nameOf(id)) + 2);
  std::cout << pad("id", 5) << pad("name", width) << "line groups (number of lines)\n";
  for (int id : ids) {
    std::string groups;
    for (auto group : lineGroups())
      if (auto n = coord::NpcData_getSerifDataWithGroup(id, group).seriflist.size())
        groups += (groups.empty() ? "" : ", ") + std::string(group) + " " + std::to_string(n);
    std::cout << pad(std::to_string(id), 5) << pad(nameOf(id), width) << (groups.empty() ? "none" : groups) << '\n';
  }
  // Who speaks in the story without a module to ask for lines or offsets.
  std::string without;
  for (const auto& [id, names] : cast) {
    if (std::binary_search(ids.begin(), ids.end(), id)) continue;
    without += (without.empty() ? "" : ", ") + std::to_string(id) + " " +
               (id == 99 ? std::string("(the incidental speaker)") : nameOf(id));
  }
  if (!without.empty()) std::cout << "In the story without a character module: " << without << ".\n";
  return 0;
}

}  // namespace storyhost
