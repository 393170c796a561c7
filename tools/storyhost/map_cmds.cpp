// Map commands: worldmap, map, stage.
#include "tools/storyhost/storyhost.h"

namespace storyhost {
void addMapCommands(CLI::App&, std::function<void(std::function<int()>)>) {}
}  // namespace storyhost
