// The story runner driven by a sequence of host calls, one a line:
//   e<id>[\t<acts>]  StoryView_enter with a new view answering <id>; "#<n>" is the
//                    n-th scene the package holds
//   0                StoryView_enter without a view
//   f<number>        StoryView_finishSequence
//   x                StoryView_exit
// <acts> says what the view does in its calls: pairs of a method (g getIDs,
// o openSequence, c closeSequence, f finishStory, x exeStoryCommand) and an action
// (t throw, n answer no id, l log, m ask for a map, q StoryView_exit, r StoryView_enter,
// s StoryView_finishSequence), each optionally followed by a digit k: only on the k-th
// call. The re-entering actions r and s count only when the first line is "!": the
// runner is not re-entrant, so they break its promises and are checked for safety only.
//
// Checked: the calls on the views and the log lines, in order, against the runner's
// promises, each sequence's story commands (ids and records) against the scene's own
// table, built afresh from its module for the check, and finishStory exactly once the
// scene's sequences are all played; each call returns, passes the view's own exception
// on, or raises one ScriptError where a failure is promised. Each input starts on a fresh
// package state: until an enter succeeds, StoryView_finishSequence writes its log line,
// calls no view and raises the runner's error for the sequence its counter reached. A
// failed enter changes nothing: the scene it meets plays on, or none still. After each
// call the package holds one view at most, the one it plays: the next enter releases the
// one before, and a view that failed to enter is not kept.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/map_view.h"
#include "coordscript/story_view.h"
#include "fuzz/harness.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "script/runtime.h"
#include "script/serif/scene.h"
#include "tests/fresh_runtime.h"

namespace coord::fuzz {
namespace {

const std::vector<std::string>& sceneIds() {
  static const std::vector<std::string> ids = heldModuleIds(ModuleKind::Scene);
  return ids;
}

// The scene table of a scene id, built from its module for the check alone: the
// package's loader never sees these copies.
const serif::SceneTable* sceneTable(const std::string& id) {
  static const auto tables = [] {
    std::map<std::string, std::shared_ptr<const serif::SceneScript>, std::less<>> out;
    for (const auto& m : platform::builtinModules())
      if (m.name.starts_with(modulePrefix(ModuleKind::Scene)))
        out.emplace(m.name.substr(modulePrefix(ModuleKind::Scene).size()),
                    std::dynamic_pointer_cast<const serif::SceneScript>(m.make()));
    return out;
  }();
  const auto it = tables.find(id);
  return it == tables.end() || !it->second ? nullptr : &it->second->table();
}

// Record equality, key by key: a key that is absent is not sent.
bool same(const StoryData& a, const StoryData& b) {
  return a.text == b.text && a.file == b.file && a.afterclose == b.afterclose;
}
bool same(const StoryCharacter& a, const StoryCharacter& b) {
  return a.id == b.id && a.pos == b.pos && a.namepos == b.namepos && a.name == b.name && a.emotion == b.emotion &&
         a.balloon == b.balloon && a.type == b.type && a.itemparts == b.itemparts;
}
bool same(const StoryAnimation& a, const StoryAnimation& b) { return a.type == b.type && a.time == b.time; }
bool same(const StorySubparameter& a, const StorySubparameter& b) { return a.id1 == b.id1 && a.text1 == b.text1; }
template <class T>
bool same(const std::optional<T>& a, const std::optional<T>& b) {
  return a.has_value() == b.has_value() && (!a || same(*a, *b));
}
bool same(const StoryCommandParams& a, const StoryCommandParams& b) {
  return same(a.data, b.data) && same(a.character, b.character) && same(a.animation, b.animation) &&
         same(a.subparameter, b.subparameter);
}

// One call on a view or one log line, in the order they happened.
struct Event {
  char what;  // 'L' a log line, else the method letter
  long long view = -1;
  long long n = 0;  // the sequence, or the command id
  std::string line;
  StoryCommandParams params;  // a command's record; its texts are the package's constants
};

struct HostThrow {};  // the view's own exception: it must reach the host unchanged

struct Act {
  char method;
  char action;
  int only = 0;  // 0: every call
};

struct Run {
  LogCapture log;
  std::vector<Event> events;
  bool reentryAllowed = false;
  bool reentered = false;  // a re-entering action ran during the current host call
  char threw = 0;          // the method whose HostThrow is on its way out
  bool noId = false;       // getIDs answered nothing
  bool errorMatches = false;  // the ScriptError raised said what was promised
  int depth = 0;
  long long views = 0;   // every view ever made, so no two share a number
  std::set<long long> live;  // the views not yet destroyed
  long long input = 0;

  void flushLog() {
    for (auto& l : log.take()) events.push_back({'L', -1, 0, std::move(l)});
  }
};
Run run;

class FuzzView : public StoryViewObject {
 public:
  FuzzView(long long index, std::optional<std::string> id, std::vector<Act> acts)
      : mIndex(index), mInput(run.input), mId(std::move(id)), mActs(std::move(acts)) {
    run.live.insert(mIndex);
  }
  ~FuzzView() override { run.live.erase(mIndex); }
  FuzzView(const FuzzView&) = delete;
  FuzzView& operator=(const FuzzView&) = delete;

  std::optional<std::string> getIDs() override {
    record('g', 0);
    bool noId = false;
    act('g', &noId);
    run.noId = noId;
    return noId ? std::nullopt : mId;
  }
  void openSequence(int seq) override { record('o', seq), act('o'); }
  void closeSequence(int seq) override { record('c', seq), act('c'); }
  void finishStory() override { record('f', 0), act('f'); }
  void exeStoryCommand(STORY_COMMANDID commandId, const StoryCommandParams& params) override {
    record('x', static_cast<long long>(commandId), params);
    act('x');
  }

 private:
  void record(char what, long long n, const StoryCommandParams& params = {}) {
    run.flushLog();
    run.events.push_back({what, mIndex, n, {}, params});
    ++mCalls[static_cast<unsigned char>(what)];
  }
  void act(char method, bool* noId = nullptr) {
    check(mInput == run.input, "a view of an earlier input called after the reset");
    const int call = mCalls[static_cast<unsigned char>(method)];
    for (const auto& a : mActs) {
      if (a.method != method || (a.only && a.only != call)) continue;
      switch (a.action) {
        case 't':
          run.threw = method;
          throw HostThrow{};
        case 'n':
          if (noId) *noId = true;
          break;
        case 'l': {
          LogCapture::Quiet quiet(run.log);
          debugLog("view %s %d", std::string_view(&method, 1), call);
          break;
        }
        case 'm': {
          LogCapture::Quiet quiet(run.log);
          check(MapView_getMapInfo(100, 10) != nullptr, "the prologue's map from inside a view call");
          break;
        }
        case 'q':
          StoryView_exit();
          break;
        case 'r':
        case 's':
          reenter(a.action, call);
          break;
        default:
          break;
      }
    }
  }
  void reenter(char action, int call) {
    if (!run.reentryAllowed || run.depth >= 2) return;
    run.reentered = true;
    ++run.depth;
    LogCapture::Quiet quiet(run.log);
    try {
      if (action == 'r') {
        // Only the package holds the new view, as it does the one it displaces.
        StoryView_enter(std::make_shared<FuzzView>(run.views++, mId, std::vector<Act>{}));
      } else {
        StoryView_finishSequence(call);
      }
    } catch (const ScriptError&) {
    } catch (const HostThrow&) {
    }
    --run.depth;
  }

  long long mIndex;
  long long mInput;
  std::optional<std::string> mId;
  std::vector<Act> mActs;
  int mCalls[256] = {};
};

// What the runner has promised so far. Each input starts as a fresh runtime does, with no
// scene and the counter at 0; only a re-entering action, which breaks the contract, makes
// it unknown.
struct Model {
  bool known = true;
  long long view = -1;  // the view of the scene held; -1 with none
  long long seq = 0;
  const serif::SceneTable* scene = nullptr;
};
Model model;

std::vector<Act> parseActs(std::string_view text) {
  std::vector<Act> acts;
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    Act a{text[i], text[i + 1]};
    if (i + 2 < text.size() && text[i + 2] >= '1' && text[i + 2] <= '9') a.only = text[++i + 1] - '0';
    acts.push_back(a);
  }
  return acts;
}

std::string describe(const std::vector<Event>& events) {
  std::string s;
  for (const auto& e : events)
    s += e.what == 'L' ? " [" + e.line + "]" : " " + std::string(1, e.what) + std::to_string(e.view) + ":" + std::to_string(e.n);
  return s;
}

// Checks the events from `at` on as one run of sequence `seq` of `scene` on view `view`:
// open, its "seq" line, the sequence's commands as the scene's table holds them, close;
// cut short after the method that threw.
void expectSequence(const std::vector<Event>& ev, size_t at, long long view, const serif::SceneTable& scene,
                    long long seq, bool threw) {
  auto fail = [&](const std::string& why) {
    broken("sequence " + std::to_string(seq) + ": " + why + ":" + describe(ev));
  };
  auto is = [&](size_t i, char what) { return i < ev.size() && ev[i].what == what && ev[i].view == (what == 'L' ? -1 : view); };
  if (!is(at, 'o') || ev[at].n != seq) fail("openSequence expected");
  if (threw && run.threw == 'o') return ev.size() == at + 1 ? void() : fail("calls after a throwing openSequence");
  if (!is(at + 1, 'L') || ev[at + 1].line != "seq" + std::to_string(seq)) fail("its log line expected");
  const auto commands = scene.sequence(static_cast<size_t>(seq));
  size_t i = at + 2;
  for (size_t k = 0; is(i, 'x'); ++i, ++k) {
    if (k == commands.size()) fail("more commands than the scene holds (" + std::to_string(commands.size()) + ")");
    if (ev[i].n != static_cast<long long>(commands[k].id)) fail("command " + std::to_string(k + 1) + ": another id");
    if (!same(ev[i].params, commands[k].params)) fail("command " + std::to_string(k + 1) + ": another record");
  }
  const size_t issued = i - (at + 2);
  if (threw && run.threw == 'x') return i == ev.size() && issued > 0 ? void() : fail("calls after a throwing command");
  if (issued != commands.size())
    fail(std::to_string(issued) + " commands of the " + std::to_string(commands.size()) + " the scene holds");
  if (!is(i, 'c') || ev[i].n != seq) fail("closeSequence expected");
  if (i + 1 != ev.size()) fail("calls after closeSequence");
  if (threw && run.threw != 'c') fail("an exception from no call of the sequence");
}

enum class Outcome { Returned, ScriptError, HostThrow };

// Makes one host call; the view's own exception and a ScriptError come back as outcomes,
// anything else escapes to libFuzzer as a crash.
template <class F>
Outcome hostCall(F&& f, const std::string& promisedError = {}) {
  try {
    f();
  } catch (const ScriptError& e) {
    run.errorMatches = says(e, promisedError);
    return Outcome::ScriptError;
  } catch (const HostThrow&) {
    return Outcome::HostThrow;
  }
  return Outcome::Returned;
}

void enter(std::string_view idText, std::string_view actsText) {
  std::optional<std::string> id(idText);
  if (idText.starts_with('#') && !sceneIds().empty())
    id = sceneIds()[static_cast<size_t>(number(idText.substr(1))) % sceneIds().size()];
  const long long index = run.views++;
  // Handed over: from here on the package alone holds the view, as a host that
  // keeps no reference to it does.
  auto view = std::make_shared<FuzzView>(index, id, parseActs(actsText));

  const std::string module = moduleName(ModuleKind::Scene, *id);
  const Outcome out = hostCall([&] { StoryView_enter(std::move(view)); }, "module '" + module + "' not found");
  run.flushLog();
  const auto& ev = run.events;
  if (run.reentered) return void(model = {.known = false});
  check(ev.size() >= 2 && ev[0].what == 'L' && ev[0].line == "StoryView_enter()", "enter: its log line first");
  check(ev[1].what == 'g' && ev[1].view == index, "enter: getIDs second");
  if (out != Outcome::Returned && ev.size() == 2) {
    // No id, no scene script by that name, or getIDs threw: nothing more was called.
    // The runner is as it was: the model stands, and the new view is not kept.
    check(!run.live.count(index), "enter: the package keeps a view that failed to enter");
    if (out == Outcome::HostThrow)
      check(run.threw == 'g', "enter: an exception from no call");
    else if (!run.noId)
      check(!runtime().loader.exists(module) && run.errorMatches,
            "enter: the loader's error for a scene id without a script");
    return;
  }
  check(out != Outcome::ScriptError, "enter: a ScriptError after the scene started");
  const serif::SceneTable* scene = sceneTable(*id);
  check(scene != nullptr && scene->sequenceCount() > 0, "enter: a scene played that the package does not hold");
  expectSequence(ev, 2, index, *scene, 1, out == Outcome::HostThrow);
  model = {true, index, 1, scene};
}

void finishSequence(long long n) {
  const std::string noScene = "StoryView: no scene script to ask for sequence " + std::to_string(model.seq + 1);
  const Outcome out = hostCall([&] { StoryView_finishSequence(n); }, noScene);
  run.flushLog();
  const auto& ev = run.events;
  if (run.reentered) return void(model = {.known = false});
  check(!ev.empty() && ev[0].what == 'L' && ev[0].line == "StoryView_finishSequence() " + std::to_string(n),
        "finishSequence: its log line first");
  if (!model.known) return;
  ++model.seq;
  if (!model.scene) {
    // No scene yet: the counter moves on all the same, and no view is called.
    check(out == Outcome::ScriptError && run.errorMatches, "finishSequence: the runner's error without a scene");
    check(ev.size() == 1, "finishSequence: a call or a log line after its own without a scene:" + describe(ev));
    return;
  }
  check(out != Outcome::ScriptError, "finishSequence: a ScriptError while a scene is held");
  if (model.seq > static_cast<long long>(model.scene->sequenceCount())) {
    // Past the scene's last sequence: finishStory alone, each time.
    check(ev.size() == 2 && ev[1].what == 'f' && ev[1].view == model.view,
          "finishSequence: finishStory expected once the scene's " + std::to_string(model.scene->sequenceCount()) +
              " sequences are played" + describe(ev));
    check(out == Outcome::Returned || run.threw == 'f', "finishSequence: finishStory's exception only");
    return;
  }
  expectSequence(ev, 1, model.view, *model.scene, model.seq, out == Outcome::HostThrow);
}

}  // namespace
}  // namespace coord::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace coord::fuzz;
  // Every input on a fresh package state, whatever an earlier one left; the reset drops
  // the log sink, so the capture goes back in.
  coord::testing::resetRuntime();
  run.log.install();
  run.log.take();
  check(run.live.empty(), "a view of an earlier input outlived the reset");
  model = {};
  const auto input = lines(data, size);
  run.reentryAllowed = !input.empty() && input[0] == "!";
  for (const auto& line : input) {
    if (line.empty()) continue;
    std::string_view rest = std::string_view(line).substr(1);
    run.events.clear();
    run.reentered = false;
    run.threw = 0;
    run.noId = false;
    run.errorMatches = false;
    switch (line[0]) {
      case 'e': {
        const std::string_view id = field(rest, '\t');
        enter(id, rest);
        break;
      }
      case '0': {
        const Outcome out = hostCall([] { coord::StoryView_enter(nullptr); });
        run.flushLog();
        check(out == Outcome::ScriptError && run.events.size() == 1 && run.events[0].line == "StoryView_enter()",
              "enter without a view: its log line, then a ScriptError");
        break;
      }
      case 'f':
        finishSequence(number(rest));
        break;
      case 'x':
        coord::StoryView_exit();
        run.flushLog();
        check(run.events.empty(), "exit: no call and no log line");
        break;
      default:
        break;
    }
    // The package holds the view it plays and no other.
    check(run.live.size() <= 1, "the package still holds a view it no longer plays: " + line);
    if (model.known && model.scene)
      check(run.live.count(model.view) == 1, "the view of the scene in play is gone: " + line);
    if (model.known && !model.scene) check(run.live.empty(), "the package holds a view with no scene played: " + line);
  }
  ++run.input;
  return 0;
}
