// What every command shares: numbers as JSON, the printed document, the log's way.
#include <iostream>

#include "coordscript/log.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {

Json number(double v) {
  if (v == static_cast<double>(static_cast<long long>(v))) return static_cast<long long>(v);
  return v;
}

void printDocument(const Json& doc) { std::cout << doc.dump(2, ' ', false, Json::error_handler_t::replace) << '\n'; }

void logToStderr(bool quiet) {
  if (quiet)
    coord::setLogSink([](std::string_view) {});
  else
    coord::setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
}

}  // namespace storyhost
