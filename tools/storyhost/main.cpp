// storyhost: plays scenes and prints the package's records in the console.
// Exit status: 0 done, 1 an error of the package, 2 a usage error.
#include <cstdio>
#include <exception>
#include <iostream>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {

Json number(double v) {
  if (v == static_cast<double>(static_cast<long long>(v))) return static_cast<long long>(v);
  return v;
}

void printDocument(const Json& doc) { std::cout << doc.dump(2, ' ', false, Json::error_handler_t::replace) << '\n'; }

void logToStderr() {
  coord::setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
}

}  // namespace storyhost

int main(int argc, char** argv) {
  CLI::App app{"storyhost: a console host for the story package", "storyhost"};
  app.require_subcommand(1);
  std::function<int()> run;
  auto setRun = [&](std::function<int()> f) { run = std::move(f); };
  storyhost::addPlayCommand(app, setRun);
  storyhost::addMapCommands(app, setRun);
  storyhost::addNpcCommands(app, setRun);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  try {
    return run ? run() : 2;
  } catch (const coord::ScriptError& e) {
    std::cout.flush();
    std::cerr << "storyhost: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "storyhost: " << e.what() << '\n';
    return 1;
  }
}
