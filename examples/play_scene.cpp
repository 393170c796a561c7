// The smallest host: plays scene "0_7" and prints its lines.
#include <coordscript/coordscript.h>

#include <cstdio>
#include <string>

class LineView final : public coord::StoryViewObject {
 public:
  std::optional<std::string> getIDs() override { return "0_7"; }
  void openSequence(int) override {}
  void closeSequence(int seq) override { presented = seq; }
  void finishStory() override { finished = true; }
  void exeStoryCommand(coord::STORY_COMMANDID id, const coord::StoryCommandParams& p) override {
    if (id != coord::STORY_COMMANDID::PLAYSERIF) return;  // backgrounds, music, fades: the host's
    // The player's name is the host's to fill in, in texts and for the avatar's lines.
    std::string text(*p.data->text), name(p.character ? "Mika" : "(narration)");
    for (auto at = text.find("${username}"); at != std::string::npos; at = text.find("${username}"))
      text.replace(at, 11, "Mika");
    if (p.character && p.character->id != coord::MYAVATAR_ID) name = p.character->name.value_or("?");
    std::printf("%s: %s\n", name.c_str(), text.c_str());
  }
  int presented = 0;
  bool finished = false;
};

int main() try {
  coord::setLogSink([](std::string_view) {});  // the log goes to standard output otherwise
  auto view = std::make_shared<LineView>();
  coord::StoryView_enter(view);  // runs sequence 1
  while (!view->finished) coord::StoryView_finishSequence(view->presented);  // then one per sequence
  return 0;
} catch (const coord::ScriptError& e) {  // the package's only failure type
  std::fprintf(stderr, "%s\n", e.what());
  return 1;
}
