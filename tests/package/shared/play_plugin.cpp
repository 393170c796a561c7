// Plays a scene through the game's shared library.
#include <cstdio>

extern "C" int gameplugin_play();

int main() {
  int lines = gameplugin_play();
  std::printf("plugin lines: %d\n", lines);
  return lines > 0 ? 0 : 1;
}
