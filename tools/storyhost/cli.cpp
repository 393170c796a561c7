// The command line of storyhost: every subcommand, its arguments and its help, and the
// exit status by kind of failure.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "tools/storyhost/run.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

// A whole number in decimal that fits the entry points' type (no silent clamping).
// The text is written back in its plain form, since CLI11 would read "010" as octal.
const CLI::Validator kWholeNumber(
    [](std::string& s) -> std::string {
      long long v = 0;
      const char* end = s.data() + s.size();
      auto [at, ec] = std::from_chars(s.data(), end, v);
      if (ec == std::errc::result_out_of_range && at == end)
        return "out of range: " + s + " (from -9223372036854775808 to 9223372036854775807)";
      if (ec != std::errc() || at != end) return "not a whole number: " + s;
      s = std::to_string(v);
      return {};
    },
    "WHOLE");

const CLI::Validator kNotEmpty([](std::string& s) { return s.empty() ? std::string("an empty path") : std::string(); },
                               "PATH");

constexpr const char* kDescription =
    "storyhost: a console host for the story package. It plays scenes as the game's host\n"
    "would and prints the package's records.\n"
    "\n"
    "What goes where: the record commands (worldmap, map, stage, lines, offsets, outing)\n"
    "print JSON on standard output and the package's log lines on standard error. play\n"
    "prints the scene as a script on standard output and no log lines; with --trace or\n"
    "--json it prints every call on the view with the log lines among them, all on\n"
    "standard output. The lists (scenes, worlds, characters) print text on standard\n"
    "output and no log lines. --quiet, which every command takes, leaves the log lines\n"
    "out wherever they would go. Whatever is wrong is said on standard error.\n"
    "\n"
    "Exit status: 0 when the package found what was asked; 1 when it found nothing (no map\n"
    "info for that difficulty, no such stage, an empty line list, an empty outing record:\n"
    "the answer is printed all the same, and one line on standard error says what was not\n"
    "found), when there is no such scene, world or character, or when output is lost;\n"
    "2 for a command line that does not fit its command.\n"
    "\n"
    "Scene ids: <chapter>_<n> is the scene before a stage's battle and <chapter>_<n>b the\n"
    "one after a won battle (chapter 0 the prologue, from 0_7; chapters 1 to 6);\n"
    "<chapter>_<n>sp and <chapter>_<n>bsp the same on a special route; e9_<n> and e9_<n>b\n"
    "the event 30006; 0_1 to 0_6 (with 0_3s and 0_5b) the opening and n0_1 to n0_5 its\n"
    "alternative; capsule_1 the puzzle-box tutorial. `storyhost scenes` lists them all\n"
    "with their stage and world.\n"
    "\n"
    "Examples:\n"
    "  storyhost play 0_7               the prologue's first stage scene, as a script\n"
    "  storyhost scenes                 every scene, with its stage and world\n"
    "  storyhost worlds                 every world with its stage ids\n"
    "  storyhost map 101 10 --svg m.svg chapter 1's EASY map, also drawn\n"
    "  storyhost stage 100 2001 10      the prologue's first stage record\n"
    "  storyhost characters             every character with its line groups\n"
    "  storyhost lines 4 GACHA          character 4's prize-draw lines\n"
    "  storyhost outing 1 3             the third line of the NORMAL outing table";

}  // namespace

int run(int argc, char** argv) {
  std::cout.clear();  // a run in process after one that lost its output starts afresh
  CLI::App app{kDescription, "storyhost"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "storyhost " COORDSCRIPT_VERSION);
  std::function<int()> command;
  auto quiet = std::make_shared<bool>(false);
  auto whole = [](CLI::App* sub, const char* name, long long& into, const char* what) {
    return sub->add_option(name, into, what)->transform(kWholeNumber)->required();
  };
  auto quietFlag = [&](CLI::App* sub) { sub->add_flag("-q,--quiet", *quiet, "leave out the package's log lines"); };

  auto* help = app.add_subcommand("help", "print this help, or a command's");
  auto helpTopic = std::make_shared<std::string>();
  help->add_option("COMMAND", *helpTopic, "the command to explain");
  quietFlag(help);

  {
    auto* sub = app.add_subcommand("play", "play a scene through to finishStory");
    sub->footer(
        "The scene prints as a script: one line per story command, the speaker's name and\n"
        "the text for lines, short stage directions for the rest, the sequence number in\n"
        "the margin, and no log lines. --trace prints every call on the view and every log\n"
        "line instead, and --json the same as JSON Lines, both on standard output (--quiet\n"
        "leaves the log lines out).");
    auto fid = std::make_shared<std::string>();
    auto trace = std::make_shared<bool>(false);
    auto json = std::make_shared<bool>(false);
    sub->add_option("FID", *fid, "scene id, such as 0_7 (storyhost scenes lists them)")->required();
    auto* traceOpt = sub->add_flag("--trace", *trace, "print the calls on the view and the log lines");
    sub->add_flag("--json", *json, "print the calls and the log lines as JSON Lines")->excludes(traceOpt);
    quietFlag(sub);
    sub->callback([=, &command] {
      const PlayForm form = *json ? PlayForm::JsonLines : *trace ? PlayForm::Trace : PlayForm::Script;
      command = [=] { return play(*fid, form, *quiet); };
    });
  }
  {
    auto* sub = app.add_subcommand("worldmap", "print the world-map table");
    quietFlag(sub);
    sub->callback([&] { command = [] { return worldmap(); }; });
  }
  {
    auto* sub = app.add_subcommand("map", "print the map info of a world for a difficulty");
    auto world = std::make_shared<long long>(0);
    auto difficulty = std::make_shared<long long>(0);
    auto svg = std::make_shared<std::string>();
    whole(sub, "WORLD", *world, "world id, such as 101 (storyhost worlds lists them)");
    whole(sub, "DIFFICULTY", *difficulty, "10 EASY, 20 HARD");
    auto* svgOpt = sub->add_option("--svg", *svg, "also draw the map info into this SVG file")->check(kNotEmpty);
    quietFlag(sub);
    sub->callback([=, &command] {
      std::optional<std::string> file;
      if (svgOpt->count()) file = *svg;
      command = [=] { return map(*world, *difficulty, file); };
    });
  }
  {
    auto* sub = app.add_subcommand("stage", "print the stage record of a stage id");
    auto world = std::make_shared<long long>(0);
    auto id = std::make_shared<long long>(0);
    auto difficulty = std::make_shared<long long>(0);
    whole(sub, "WORLD", *world, "world id, such as 101");
    whole(sub, "STAGEID", *id, "stage id, such as 2005 (storyhost worlds lists them)");
    whole(sub, "DIFFICULTY", *difficulty, "10 EASY, 20 HARD");
    quietFlag(sub);
    sub->callback([=, &command] { command = [=] { return stage(*world, *id, *difficulty); }; });
  }
  {
    auto* sub = app.add_subcommand("lines", "print a character's lines of one line group");
    auto npcid = std::make_shared<long long>(0);
    auto group = std::make_shared<std::string>();
    whole(sub, "NPCID", *npcid, "character id, such as 4 (storyhost characters lists them)");
    sub->add_option("GROUP", *group, "line group, such as GACHA or EVENT_TOP")->required();
    quietFlag(sub);
    sub->callback([=, &command] { command = [=] { return lines(*npcid, *group); }; });
  }
  {
    auto* sub = app.add_subcommand("offsets", "print a character's display offsets");
    auto npcid = std::make_shared<long long>(0);
    whole(sub, "NPCID", *npcid, "character id, such as 1");
    quietFlag(sub);
    sub->callback([=, &command] { command = [=] { return offsets(*npcid); }; });
  }
  {
    auto* sub = app.add_subcommand("outing", "print an outing's result line, drawn or at a position");
    sub->footer(
        "Prints null for no record (a position of 0 or below) and {} for an empty one (a\n"
        "type other than the three, a position past the table's end), and then exits 1.");
    auto type = std::make_shared<long long>(0);
    auto position = std::make_shared<long long>(0);
    whole(sub, "TYPE", *type, "result type: 1 NORMAL, 2 SRARE, 3 LIMIT");
    auto* pos = sub->add_option("POSITION", *position, "position in the table, from 1")->transform(kWholeNumber);
    quietFlag(sub);
    sub->callback([=, &command] {
      std::optional<long long> at;
      if (pos->count()) at = *position;
      command = [=] { return outing(*type, at); };
    });
  }
  for (auto [name, what, list] : {std::tuple{"scenes", "list every scene with its stage and world", &scenes},
                                  std::tuple{"worlds", "list every world with its title and stage ids", &worlds},
                                  std::tuple{"characters", "list every character with its name and line groups",
                                             &characters}}) {
    auto* sub = app.add_subcommand(name, what);
    quietFlag(sub);  // the lists print no log lines; taken so that every command takes it
    sub->callback([&command, list = list] { command = list; });
  }

  auto subcommandNamed = [&](const std::string& name) -> CLI::App* {
    auto found = app.get_subcommands([&](const CLI::App* s) { return s->get_name() == name; });
    return found.empty() ? nullptr : found.front();
  };
  auto commandList = [&] {
    std::string names;
    for (const auto* s : app.get_subcommands([](const CLI::App*) { return true; }))
      names += (names.empty() ? "" : "|") + s->get_name();
    return names;
  };
  // After a usage error: the problem, then the usage of the command at fault.
  auto usage = [&](const std::string& problem, const CLI::App* sub) {
    std::cerr << "storyhost: " << problem << '\n';
    if (sub)
      std::cerr << CLI::Formatter().make_usage(sub, "storyhost " + sub->get_name()) << "(storyhost help "
                << sub->get_name() << ")\n";
    else
      std::cerr << "usage: storyhost <" << commandList() << "> ARGS... (storyhost help)\n";
    return 2;
  };

  CLI::App* named = argc > 1 && argv[1][0] != '-' ? subcommandNamed(argv[1]) : nullptr;
  if (argc > 1 && argv[1][0] != '-' && !named) return usage(std::string("unknown command '") + argv[1] + "'", nullptr);
  bool answered = false;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    answered = app.exit(e) == 0;
  } catch (const CLI::CallForVersion& e) {
    answered = app.exit(e) == 0;
  } catch (const CLI::ParseError& e) {
    return usage(e.what(), named);
  }
  if (answered) {
    // --help and --version: only their text to check below
  } else if (help->parsed()) {
    const CLI::App* topic = helpTopic->empty() ? &app : subcommandNamed(*helpTopic);
    if (!topic) return usage("unknown command '" + *helpTopic + "'", help);
    const std::string name = topic == &app ? "storyhost" : "storyhost " + topic->get_name();
    std::cout << app.get_formatter()->make_help(topic, name, CLI::AppFormatMode::Normal);
  } else {
    int status = 2;
    try {
      logToStderr(*quiet);
      status = command ? command() : 2;
    } catch (const std::exception& e) {  // coord::ScriptError and whatever else a command meets
      coord::setLogSink({});
      std::cout.flush();
      std::cerr << "storyhost: " << e.what() << '\n';
      return 1;
    }
    coord::setLogSink({});
    if (status != 0) {
      std::cout.flush();
      return status;
    }
  }
  // A document that could not be written is not done; the reason is the failed write's.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "storyhost: cannot write standard output: " << std::strerror(outputError() ? outputError() : EIO)
              << '\n';
    return 1;
  }
  return 0;
}

}  // namespace storyhost
