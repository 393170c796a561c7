// storyhost: a console stand-in for the game's host. The commands, free of the command
// line: cli.cpp parses it and calls them. Each answers its exit status.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace coord {
struct MapInfo;
}

namespace storyhost {

using Json = nlohmann::ordered_json;

// A number as JSON: whole numbers as integers, others as they are.
Json number(double v);

// Prints one JSON document on standard output.
void printDocument(const Json& doc);
// Sends the package's log lines to standard error, or nowhere when `quiet`.
void logToStderr(bool quiet);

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

}  // namespace storyhost
