// storyhost: plays scenes and prints the package's records in the console.
#include "tools/storyhost/run.h"

int main(int argc, char** argv) {
  const storyhost::OwnOutput output;
  return storyhost::run(argc, argv);
}
