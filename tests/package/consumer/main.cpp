// Links the installed package and plays a scene to its end.
#include <coordscript/coordscript.h>

#include <cstdio>

namespace {
// closeSequence notes the number of the sequence, and main hands that number back to the package
// until finishStory ends its loop.
class View final : public coord::StoryViewObject {
 public:
  std::optional<std::string> getIDs() override { return "0_7"; }
  void openSequence(int) override {}
  void closeSequence(int n) override { last = n; }
  void finishStory() override { finished = true; }
  void exeStoryCommand(coord::STORY_COMMANDID, const coord::StoryCommandParams&) override { ++commands; }
  int last = 0;
  int commands = 0;
  bool finished = false;
};
}  // namespace

int main() {
  coord::setLogSink([](std::string_view) {});
  auto view = std::make_shared<View>();
  coord::StoryView_enter(view);
  while (!view->finished) coord::StoryView_finishSequence(view->last);
  std::printf("%d commands\n", view->commands);
  // The exit code is the result of the run: a scene that ends without issuing a single command
  // counts as a failure.
  return view->commands > 0 ? 0 : 1;
}
