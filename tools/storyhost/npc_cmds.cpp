// Character-line and outing commands: lines, offsets, outing.
#include "tools/storyhost/storyhost.h"

namespace storyhost {
void addNpcCommands(CLI::App&, std::function<void(std::function<int()>)>) {}
}  // namespace storyhost
