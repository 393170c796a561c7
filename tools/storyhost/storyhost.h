// storyhost: a console stand-in for the game's host. The commands, free of the command
// line: cli.cpp parses it and calls them. Each answers its exit status: 0 when the
// package found what was asked, 1 when it found nothing (its answer is printed all the
// same, and one line on standard error says what was not found).
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "coordscript/error.h"
#include "script/module_names.h"

namespace coord {
struct MapInfo;
}

namespace storyhost {

using Json = nlohmann::ordered_json;

// A number as JSON: whole numbers in the range of long long as integers, any other
// value as it is.
Json number(double v);
// A text as it reads in a message: quoted, with anything unprintable escaped.
std::string inQuotes(std::string_view text);

// Prints one JSON document on standard output.
void printDocument(const Json& doc);
// Sends the package's log lines to standard error, or nowhere when `quiet`.
void logToStderr(bool quiet);
// While one lives, the package's log lines go nowhere; then back where they went.
class SilentLog {
 public:
  SilentLog();
  ~SilentLog();
  SilentLog(const SilentLog&) = delete;
  SilentLog& operator=(const SilentLog&) = delete;
};
// Says on standard error what the package did not find, and answers 1.
int notFound(const std::string& what);
// Whether the package holds the module of that dotted name.
bool holdsModule(std::string_view name);
// The line groups' names, in their vocabulary's order.
std::span<const std::string_view> lineGroups();

// The package's failure for a missing module in the user's words: the scene, world or
// character asked for, with where to look up the ones there are. Each runs `call` and,
// when its ScriptError comes from a module the package does not hold, throws a
// std::runtime_error saying so; any other failure passes as it is.
template <class Call>
auto forScene(const std::string& fid, Call call) -> decltype(call());
template <class Call>
auto forWorld(long long world, Call call) -> decltype(call());
template <class Call>
auto forCharacter(long long npcid, Call call) -> decltype(call());
[[noreturn]] void noScene(const std::string& fid);
[[noreturn]] void noWorld(long long world);
[[noreturn]] void noCharacter(long long npcid);

// How `play` prints: the scene as a script, every call on the view, or JSON Lines.
enum class PlayForm { Script, Trace, JsonLines };
int play(const std::string& fid, PlayForm form, bool quiet);

int worldmap();
// `svg`, when given, names the file to draw the map into.
int map(long long world, long long difficulty, const std::optional<std::string>& svg);
// The map info MapView_ready hands its view, or null.
std::shared_ptr<const coord::MapInfo> readyMap(long long world, long long difficulty);
int stage(long long world, long long stageid, long long difficulty);

int lines(long long npcid, const std::string& group);
int offsets(long long npcid);
// The line at `position`, or a drawn one.
int outing(long long type, std::optional<long long> position);

// Discovery lists, as plain text.
int scenes();
int worlds();
int characters();

// The characters who speak or stand in the scenes, by id, with each display name the
// scenes give them ("???" left out) and how often; the avatar left out.
std::map<int, std::map<std::string, int>> storyCast();

// ---- inline ----

template <class Call>
auto forScene(const std::string& fid, Call call) -> decltype(call()) {
  try {
    return call();
  } catch (const coord::ScriptError&) {
    if (!holdsModule(coord::moduleName(coord::ModuleKind::Scene, fid))) noScene(fid);
    throw;
  }
}

template <class Call>
auto forWorld(long long world, Call call) -> decltype(call()) {
  try {
    return call();
  } catch (const coord::ScriptError&) {
    if (!holdsModule(coord::moduleName(coord::ModuleKind::Map, world))) noWorld(world);
    throw;
  }
}

template <class Call>
auto forCharacter(long long npcid, Call call) -> decltype(call()) {
  try {
    return call();
  } catch (const coord::ScriptError&) {
    if (!holdsModule(coord::moduleName(coord::ModuleKind::Character, npcid))) noCharacter(npcid);
    throw;
  }
}

}  // namespace storyhost
