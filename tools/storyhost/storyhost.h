// storyhost: a console stand-in for the game's host. Each subcommand file adds its
// commands to the one command line.
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace storyhost {

using Json = nlohmann::ordered_json;

// A whole number argument that fits the entry points' type (no silent clamping).
inline const CLI::Validator kWholeNumber(
    [](std::string& s) -> std::string {
      long long v = 0;
      const char* end = s.data() + s.size();
      auto [at, ec] = std::from_chars(s.data(), end, v);
      return ec == std::errc() && at == end ? std::string() : "not a whole number: " + s;
    },
    "WHOLE");

// A number as JSON: whole numbers as integers, others as they are.
Json number(double v);

// Subcommand groups.
void addPlayCommand(CLI::App& app, std::function<void(std::function<int()>)> setRun);
void addMapCommands(CLI::App& app, std::function<void(std::function<int()>)> setRun);
void addNpcCommands(CLI::App& app, std::function<void(std::function<int()>)> setRun);

// Prints one JSON document on standard output, debug-log lines going to standard error.
void printDocument(const Json& doc);
// Sends debug-log lines to standard error (for the commands that print a document).
void logToStderr();

}  // namespace storyhost
