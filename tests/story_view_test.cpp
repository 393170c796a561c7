// The story runner: order of calls on the view, log lines, states and failures.
#include "coordscript/story_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "coordscript/log.h"
#include "platform/module_loader.h"
#include "script/serif/scene.h"
#include "tests/log_capture.h"
#include "tests/package_hooks.h"
#include "tests/scene_recorder.h"

namespace coord {
namespace {

using namespace coord::serif;
using ::testing::ElementsAre;
using testing::RecordingView;

// Small scenes made for these tests: three sequences, the second issuing two commands.
constexpr auto kThree = scene(seq(bg("bg_a.png"), fadeIn()),
                              seq(line({.text = "one"}, {.id = 1}), line({.text = "two"}, {.id = 2})),
                              seq(fadeOut()));
constexpr auto kOther = scene(seq(bgm("bgm_x")), seq(fadeOut()));

std::shared_ptr<platform::Module> makeThree() { return makeScene(kThree.table()); }
std::shared_ptr<platform::Module> makeOther() { return makeScene(kOther.table()); }
std::shared_ptr<platform::Module> makeNotAScene() { return std::make_shared<platform::Module>(); }

class StoryViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& loader = runtime().loader;
    loader.define("serif.serifdata_t_three", &makeThree);
    loader.define("serif.serifdata_t_other", &makeOther);
    loader.define("serif.serifdata_t_module", &makeNotAScene);
  }

  static std::shared_ptr<RecordingView> view(const char* fid) { return std::make_shared<RecordingView>(fid); }
  static std::vector<std::string> whats(const RecordingView& v) {
    std::vector<std::string> out;
    for (const auto& c : v.calls)
      out.push_back(c.what + (c.seq ? " " + std::to_string(c.seq) : std::string()));
    return out;
  }
  testing::LogCapture log;
};

// Each test starts from a fresh runner, as before any enter.
TEST_F(StoryViewTest, FinishSequenceBeforeAnyEnterFailsThenEnterStartsNormally) {
  EXPECT_THROW(StoryView_finishSequence(1), ScriptError);
  EXPECT_THAT(log.take(), ElementsAre("StoryView_finishSequence() 1"));
  auto v = view("t_three");
  StoryView_enter(v);
  ASSERT_GE(v->calls.size(), 2u);
  EXPECT_EQ(v->calls[1].what, "openSequence");
  EXPECT_EQ(v->calls[1].seq, 1);
}

TEST_F(StoryViewTest, PlaysEverySequenceThenFinishesAgainAndAgain) {
  auto v = view("t_three");
  StoryView_enter(v);
  EXPECT_THAT(whats(*v), ElementsAre("getIDs", "openSequence 1", "exeStoryCommand 1", "exeStoryCommand 1",
                                     "closeSequence 1"));
  StoryView_finishSequence(1);
  StoryView_finishSequence(2);
  StoryView_finishSequence(3);
  StoryView_finishSequence(3);
  EXPECT_THAT(whats(*v), ElementsAre("getIDs", "openSequence 1", "exeStoryCommand 1", "exeStoryCommand 1",
                                     "closeSequence 1", "openSequence 2", "exeStoryCommand 2", "exeStoryCommand 2",
                                     "closeSequence 2", "openSequence 3", "exeStoryCommand 3", "closeSequence 3",
                                     "finishStory", "finishStory"));
  EXPECT_THAT(log.take(), ElementsAre("StoryView_enter()", "seq1", "StoryView_finishSequence() 1", "seq2",
                               "StoryView_finishSequence() 2", "seq3", "StoryView_finishSequence() 3",
                               "StoryView_finishSequence() 3"));
}

TEST_F(StoryViewTest, TheRunnersCounterAloneDecidesTheNextSequence) {
  auto v = view("t_three");
  StoryView_enter(v);
  StoryView_finishSequence(7);
  StoryView_finishSequence(-2);
  EXPECT_EQ(v->calls.back().what, "closeSequence");
  EXPECT_EQ(v->calls.back().seq, 3);
  EXPECT_THAT(log.take(), ::testing::Contains("StoryView_finishSequence() -2"));
}

TEST_F(StoryViewTest, EnteringAgainLoadsAfreshAndStartsAtOne) {
  const int before = testing::buildCount("serif.serifdata_t_three");
  auto first = view("t_three");
  StoryView_enter(first);
  StoryView_finishSequence(1);
  auto second = view("t_three");
  StoryView_enter(second);
  EXPECT_EQ(testing::buildCount("serif.serifdata_t_three"), before + 2);
  EXPECT_EQ(second->calls.at(1).what, "openSequence");
  EXPECT_EQ(second->calls.at(1).seq, 1);
  // The abandoned scene gets no finishStory.
  for (const auto& c : first->calls) EXPECT_NE(c.what, "finishStory");
  // Its commands now go to the new view only.
  StoryView_finishSequence(1);
  EXPECT_EQ(first->calls.back().what, "closeSequence");
  EXPECT_EQ(first->calls.back().seq, 2);
  EXPECT_EQ(second->calls.back().seq, 2);
}

TEST_F(StoryViewTest, AnotherSceneWhilePlayingStartsAtItsFirstSequence) {
  StoryView_enter(view("t_three"));
  auto v = view("t_other");
  StoryView_enter(v);
  EXPECT_THAT(whats(*v), ElementsAre("getIDs", "openSequence 1", "exeStoryCommand 1", "closeSequence 1"));
  StoryView_finishSequence(1);
  StoryView_finishSequence(2);
  EXPECT_EQ(v->calls.back().what, "finishStory");
}

TEST_F(StoryViewTest, ExitChangesNothing) {
  auto v = view("t_three");
  StoryView_enter(v);
  const auto calls = v->calls.size();
  log.take();
  StoryView_exit();
  EXPECT_EQ(v->calls.size(), calls);
  EXPECT_TRUE(log.take().empty());
  StoryView_finishSequence(1);
  EXPECT_EQ(v->calls.back().seq, 2);
}

// A view whose getIDs throws, for the failures of StoryView_enter.
class ThrowingIdView final : public StoryViewObject {
 public:
  std::optional<std::string> getIDs() override {
    ++asked;
    throw ScriptError("no id today");
  }
  void openSequence(int) override { ++others; }
  void closeSequence(int) override { ++others; }
  void finishStory() override { ++others; }
  void exeStoryCommand(STORY_COMMANDID, const StoryCommandParams&) override { ++others; }
  int asked = 0, others = 0;
};

// A failed StoryView_enter changes nothing: the scene playing goes on, on its own view,
// from where it was, and the new view was asked getIDs only and is not kept.
TEST_F(StoryViewTest, AFailedEnterChangesNothing) {
  const struct {
    const char* why;
    std::optional<std::string> fid;
    std::string error;
  } cases[] = {
      {"a scene id without a script", "e4_1", "module 'serif.serifdata_e4_1' not found"},
      {"an empty scene id", "", "module 'serif.serifdata_' not found"},
      {"no scene id", std::nullopt, "StoryView_enter: the story view object answered no scene id"},
      {"a module that is no scene script", "t_module", "module 'serif.serifdata_t_module' is not a scene script"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto playing = view("t_three");
    StoryView_enter(playing);
    StoryView_finishSequence(1);
    auto failing = std::make_shared<RecordingView>(c.fid);
    const std::weak_ptr<RecordingView> failed = failing;
    EXPECT_THAT([&] { StoryView_enter(failing); }, ::testing::ThrowsMessage<ScriptError>(c.error));
    EXPECT_THAT(whats(*failing), ElementsAre("getIDs"));
    failing.reset();
    EXPECT_TRUE(failed.expired()) << "the package kept the view of a failed enter";
    StoryView_finishSequence(2);
    StoryView_finishSequence(3);
    EXPECT_THAT(whats(*playing),
                ElementsAre("getIDs", "openSequence 1", "exeStoryCommand 1", "exeStoryCommand 1", "closeSequence 1",
                            "openSequence 2", "exeStoryCommand 2", "exeStoryCommand 2", "closeSequence 2",
                            "openSequence 3", "exeStoryCommand 3", "closeSequence 3", "finishStory"));
  }
  // The view's own exception and a missing view change nothing either.
  auto playing = view("t_three");
  StoryView_enter(playing);
  auto throwing = std::make_shared<ThrowingIdView>();
  EXPECT_THAT([&] { StoryView_enter(throwing); }, ::testing::ThrowsMessage<ScriptError>("no id today"));
  EXPECT_THROW(StoryView_enter(nullptr), ScriptError);
  EXPECT_EQ(throwing->asked, 1);
  EXPECT_EQ(throwing->others, 0);
  EXPECT_EQ(throwing.use_count(), 1);
  StoryView_finishSequence(1);
  EXPECT_EQ(playing->calls.back().what, "closeSequence");
  EXPECT_EQ(playing->calls.back().seq, 2);
}

// The package holds the view and scene playing and nothing before it: each enter lets
// the scene before it go, and with it that scene's view, whatever scenes were played.
std::vector<std::string> gLife;

class CountedView final : public StoryViewObject {
 public:
  CountedView(std::string fid, int n) : mFid(std::move(fid)), mN(n) {}
  ~CountedView() override { gLife.push_back("gone " + std::to_string(mN)); }
  std::optional<std::string> getIDs() override { return mFid; }
  void openSequence(int) override {}
  void closeSequence(int) override {}
  void finishStory() override { gLife.push_back("end " + std::to_string(mN)); }
  void exeStoryCommand(STORY_COMMANDID, const StoryCommandParams&) override {}

 private:
  std::string mFid;
  int mN;
};

TEST_F(StoryViewTest, EachEnterReleasesThePreviousViewAndNothingElseIsKept) {
  const char* scenes[] = {"0_1", "0_2", "0_3", "0_3s", "0_7", "0_7b", "1_1", "1_1b", "0_10", "e9_1"};
  gLife.clear();
  std::vector<std::string> want;
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE(scenes[n]);
    gLife.push_back("enter " + std::to_string(n));
    StoryView_enter(std::make_shared<CountedView>(scenes[n], n));  // the test keeps no reference
    gLife.push_back("entered " + std::to_string(n));
    for (int k = 1; gLife.back() != "end " + std::to_string(n) && k < 200; ++k) StoryView_finishSequence(k);
    StoryView_exit();
    want.push_back("enter " + std::to_string(n));
    if (n > 0) want.push_back("gone " + std::to_string(n - 1));
    want.push_back("entered " + std::to_string(n));
    want.push_back("end " + std::to_string(n));
    ASSERT_EQ(gLife, want);
  }
}

TEST_F(StoryViewTest, GetIDsAnsweringNothingFails) {
  auto v = std::make_shared<RecordingView>();
  EXPECT_THROW(StoryView_enter(v), ScriptError);
  EXPECT_THAT(whats(*v), ElementsAre("getIDs"));
  EXPECT_THROW(StoryView_enter(nullptr), ScriptError);
}

TEST_F(StoryViewTest, AModuleThatIsNoSceneScriptFails) {
  EXPECT_THAT([&] { StoryView_enter(view("t_module")); },
              ::testing::ThrowsMessage<ScriptError>("module 'serif.serifdata_t_module' is not a scene script"));
}

// A throw from inside a sequence, from the view or from the log sink, ends the sequence
// there: no closeSequence, and the counter has moved on.
TEST_F(StoryViewTest, AThrowDuringASequenceSkipsCloseAndTheCounterMovesOn) {
  struct ThrowingSink {};
  const struct {
    const char* thrower;
    std::function<void(RecordingView&)> arm, disarm;
  } cases[] = {
      {"a command", [](RecordingView& v) { v.failOn = STORY_COMMANDID::PLAYSERIF; },
       [](RecordingView& v) { v.failOn.reset(); }},
      {"the log sink",
       [](RecordingView&) {
         setLogSink([](std::string_view line) {
           if (line == "seq2") throw ThrowingSink{};
         });
       },
       [](RecordingView&) { setLogSink([](std::string_view) {}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thrower);
    auto v = view("t_three");
    StoryView_enter(v);
    c.arm(*v);
    EXPECT_ANY_THROW(StoryView_finishSequence(1));
    EXPECT_EQ(v->calls.back().what, "openSequence");
    EXPECT_EQ(v->calls.back().seq, 2);
    c.disarm(*v);
    StoryView_finishSequence(2);
    EXPECT_EQ(v->calls.back().what, "closeSequence");
    EXPECT_EQ(v->calls.back().seq, 3);
  }
}

// A host that breaks the one-call-at-a-time contract: from one of its view's calls it
// enters another view, and keeps no reference of its own to either. The runner must keep
// what the outer call uses alive until it returns; an odd order of calls is all the
// breach may cost. Events are kept outside the views, since a view may be gone.
std::vector<std::string> gEvents;

class ReenteringView final : public StoryViewObject {
 public:
  ReenteringView(std::string at, std::shared_ptr<StoryViewObject> next) : mAt(std::move(at)), mNext(std::move(next)) {}
  ~ReenteringView() override { gEvents.push_back("first gone"); }

  std::optional<std::string> getIDs() override { return "t_three"; }
  void openSequence(int s) override {
    mSeq = s;
    reenterOn("openSequence");
  }
  void closeSequence(int) override { reenterOn("closeSequence"); }
  void finishStory() override { reenterOn("finishStory"); }
  void exeStoryCommand(STORY_COMMANDID, const StoryCommandParams&) override { reenterOn("exeStoryCommand"); }

 private:
  // From the second sequence on, when only the runner holds the view.
  void reenterOn(const char* where) {
    if (mAt != where || !mNext || mSeq < 2) return;
    StoryView_enter(std::move(mNext));
    gEvents.push_back(std::string("first back from ") + where);  // nothing of *this: once freed here
  }

  std::string mAt;
  std::shared_ptr<StoryViewObject> mNext;
  int mSeq = 0;
};

TEST_F(StoryViewTest, AViewEnteringAnotherFromItsCallsCorruptsNothing) {
  for (const char* at : {"openSequence", "exeStoryCommand", "closeSequence", "finishStory"}) {
    SCOPED_TRACE(at);
    gEvents.clear();
    auto next = view("t_three");
    StoryView_enter(std::make_shared<ReenteringView>(at, next));
    for (int k = 1; k <= 3 && next->calls.empty(); ++k) StoryView_finishSequence(k);
    // The first view came back from its call, and only then was it let go.
    EXPECT_THAT(gEvents, ElementsAre(std::string("first back from ") + at, "first gone"));
    // The nested scene started at its first sequence and plays on.
    ASSERT_GE(next->calls.size(), 2u);
    EXPECT_EQ(next->calls[1].what, "openSequence");
    EXPECT_EQ(next->calls[1].seq, 1);
    StoryView_finishSequence(1);
    EXPECT_EQ(next->calls.back().what, "closeSequence");
  }
}

// ---- the scene-script contract ----

TEST(SceneScript, AnswersSequencesOneToNAndNothingElse) {
  auto s = std::static_pointer_cast<SceneScript>(makeThree());
  for (long long n : {0LL, -1LL, 4LL, 1000LL, -9223372036854775807LL - 1}) EXPECT_FALSE(s->getSeqFunc(n)) << n;
  for (long long n : {1LL, 2LL, 3LL}) EXPECT_TRUE(s->getSeqFunc(n)) << n;
}

TEST(SceneScript, EachAnswerIsAFreshFunctionIssuingTheSameCommands) {
  auto s = std::static_pointer_cast<SceneScript>(makeThree());
  auto v = std::make_shared<RecordingView>();
  s->initSerifScript(v);
  auto a = s->getSeqFunc(2), b = s->getSeqFunc(2);
  (*a)();
  (*b)();
  (*a)();
  ASSERT_EQ(v->commands.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(*v->commands[i].params.data->text, i % 2 ? "two" : "one");
}

TEST(SceneScript, ASequenceBeforeInitFailsAfterItsLogLine) {
  testing::LogCapture log;
  auto s = std::static_pointer_cast<SceneScript>(makeThree());
  EXPECT_THROW((*s->getSeqFunc(1))(), ScriptError);
  EXPECT_THAT(log.take(), ElementsAre("seq1"));
}

TEST(SceneScript, RecordsReachTheHostAsWritten) {
  // An empty record, a narration line without a character, a fractional time.
  constexpr auto k = scene(seq(cmd(STORY_COMMANDID::VIEWHIDEHEADER), narration({.text = "――ガタン"}), delay(1.5)));
  auto s = std::static_pointer_cast<SceneScript>(makeScene(k.table()));
  auto v = std::make_shared<RecordingView>();
  s->initSerifScript(v);
  (*s->getSeqFunc(1))();
  ASSERT_EQ(v->commands.size(), 3u);
  const auto& empty = v->commands[0].params;
  EXPECT_FALSE(empty.data || empty.character || empty.animation || empty.subparameter);
  EXPECT_FALSE(v->commands[1].params.character);
  EXPECT_DOUBLE_EQ(*v->commands[2].params.animation->time, 1.5);
}

}  // namespace
}  // namespace coord
