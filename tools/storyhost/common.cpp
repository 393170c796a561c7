// What every command shares: numbers as JSON, the printed document, the log's way, and
// what is said when the package found nothing.
#include <algorithm>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "coordscript/log.h"
#include "coordscript/npc_enum.h"
#include "coordscript/story_view.h"
#include "coordscript/world_map_view.h"
#include "platform/module_loader.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

bool gQuiet = false;    // what logToStderr was last told
int gSilentDepth = 0;  // SilentLogs alive

}  // namespace

Json number(double v) {
  // The cast is defined only for a whole value that fits; NaN fails every comparison.
  if (v >= -0x1p63 && v < 0x1p63 && static_cast<double>(static_cast<long long>(v)) == v)
    return static_cast<long long>(v);
  return v;
}

std::string inQuotes(std::string_view text) { return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace); }

void printDocument(const Json& doc) { std::cout << doc.dump(2, ' ', false, Json::error_handler_t::replace) << '\n'; }

void logToStderr(bool quiet) {
  gQuiet = quiet;
  if (quiet)
    coord::setLogSink([](std::string_view) {});
  else
    coord::setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
}

SilentLog::SilentLog() {
  if (gSilentDepth++ == 0) coord::setLogSink([](std::string_view) {});
}

SilentLog::~SilentLog() {
  if (--gSilentDepth == 0) logToStderr(gQuiet);
}

int notFound(const std::string& what) {
  std::cout.flush();  // the answer first, where both streams go to one place
  std::cerr << "storyhost: " << what << '\n';
  return 1;
}

bool holdsModule(std::string_view name) {
  const auto modules = coord::platform::builtinModules();
  return std::any_of(modules.begin(), modules.end(), [&](const auto& m) { return m.name == name; });
}

std::span<const std::string_view> lineGroups() {
#define COORD_GROUP_NAME(name) #name,
  static constexpr std::string_view kGroups[] = {COORD_NPC_SERIFGROUP(COORD_GROUP_NAME)};
#undef COORD_GROUP_NAME
  return kGroups;
}

void noScene(const std::string& fid) {
  throw std::runtime_error("no scene " + inQuotes(fid) + " (storyhost scenes lists them)");
}

void noWorld(long long world) {
  const SilentLog silent;
  for (const auto& w : coord::WorldMapView_getWorldMapInfo().worldInfo)
    if (w.chapterID == world)
      throw std::runtime_error("world " + std::to_string(world) + " is on the world map but has no map");
  throw std::runtime_error("no world " + std::to_string(world) + " (storyhost worlds lists them)");
}

void noCharacter(long long npcid) {
  const std::string id = std::to_string(npcid);
  if (npcid == coord::MYAVATAR_ID) throw std::runtime_error("character " + id + " is the player's avatar, which has no character module");
  if (npcid == 99) throw std::runtime_error("character 99 is the story's incidental speaker, which has no character module");
  const auto cast = storyCast();
  if (npcid >= std::numeric_limits<int>::min() && npcid <= std::numeric_limits<int>::max() &&
      cast.count(static_cast<int>(npcid)))
    throw std::runtime_error("character " + id + " speaks in the story but has no character module");
  throw std::runtime_error("no character " + id + " (storyhost characters lists them)");
}

}  // namespace storyhost
