#include "coordscript/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "coordscript/error.h"
#include "script/log_line.h"
#include "tests/log_capture.h"

namespace coord {
namespace {

class LogTest : public ::testing::Test {
 protected:
  testing::LogCapture log;
};

TEST_F(LogTest, FormatsIntoOneLine) {
  debugLog("seq1");
  debugLog("StoryView_finishSequence() %d", 3);
  debugLog("StoryView_finishSequence() %d", -2);
  debugLog("NpcData init %d", 7, "x");  // the extra argument is ignored
  debugLog("NpcData init %s", "GACHA");
  debugLog("MapView_ready() id1:%d id2:%d", 100, "20");  // a text that reads as a number
  debugLog("100%% %d", 2.0);
  EXPECT_THAT(log.take(), ::testing::ElementsAre("seq1", "StoryView_finishSequence() 3", "StoryView_finishSequence() -2",
                                            "NpcData init 7", "NpcData init GACHA", "MapView_ready() id1:100 id2:20",
                                            "100% 2"));
}

TEST_F(LogTest, ArgumentsThatDoNotFitFailAndPrintNothing) {
  using ::testing::ThrowsMessage;
  EXPECT_THAT([] { debugLog("StoryView_finishSequence() %d"); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number expected, got no value)"));
  EXPECT_THAT([] { debugLog("id %d", "abc"); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number expected, got string)"));
  EXPECT_THAT([] { debugLog("id %d", 1.5); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number has no integer representation)"));
  EXPECT_THAT([] { debugLog("a %d b %s", 1); },
              ThrowsMessage<ScriptError>("bad argument #3 to 'debugLog' (string expected, got no value)"));
  EXPECT_THROW(debugLog("id %d", LogArg{}), ScriptError);
  EXPECT_THROW(debugLog("odd %x", 1), ScriptError);
  EXPECT_TRUE(log.take().empty());
}

// "%d" writes a whole number as that number: a text by its own digits (not through a
// double), white space allowed on either end; a double anywhere in the range of long long.
TEST_F(LogTest, WholeNumbersAreWrittenAsThemselves) {
  const struct {
    LogArg arg;
    const char* line;
  } cases[] = {
      {std::string_view("9007199254740993"), "9007199254740993"},
      {std::string_view("14400549410858023"), "14400549410858023"},
      {std::string_view("-9223372036854775807"), "-9223372036854775807"},
      {std::string_view("-9223372036854775808"), "-9223372036854775808"},
      {std::string_view("9223372036854775807"), "9223372036854775807"},
      {std::string_view("12\n"), "12"},
      {std::string_view("\n12"), "12"},
      {std::string_view(" \t12 \r\n"), "12"},
      {std::string_view("+12"), "12"},
      {std::string_view(" 2.0 "), "2"},
      {std::string_view("1e3"), "1000"},
      {9.21e18, "9210000000000000000"},
      {-9223372036854775808.0, "-9223372036854775808"},
      {-0.0, "0"},
  };
  for (const auto& c : cases) {
    log.take();
    debugLog("%d", c.arg);
    EXPECT_THAT(log.take(), ::testing::ElementsAre(c.line));
  }
}

TEST_F(LogTest, NumbersWithoutAWholeFormFailAndPrintNothing) {
  const std::string noInteger = "bad argument #2 to 'debugLog' (number has no integer representation)";
  const std::string noNumber = "bad argument #2 to 'debugLog' (number expected, got string)";
  const struct {
    LogArg arg;
    const std::string& error;
  } cases[] = {
      {std::string_view("9223372036854775808"), noInteger},  // 2^63: one past the range
      {0x1p63, noInteger},
      {-0x1.0000000000001p63, noInteger},
      {std::string_view("12.5"), noInteger},
      {std::string_view("1 2"), noNumber},
      {std::string_view("+-5"), noNumber},
      {std::string_view("12\0", 3), noNumber},
      {std::string_view(""), noNumber},
      {std::string_view(" "), noNumber},
  };
  for (const auto& c : cases)
    EXPECT_THAT([&] { debugLog("%d", c.arg); }, ::testing::ThrowsMessage<ScriptError>(c.error));
  EXPECT_TRUE(log.take().empty());
}

// A null text is the typed form of a missing argument.
TEST_F(LogTest, ANullTextIsAMissingArgument) {
  using ::testing::ThrowsMessage;
  const char* none = nullptr;
  char* alsoNone = nullptr;
  EXPECT_THAT([&] { debugLog("NpcData init %s", none); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (string expected, got no value)"));
  EXPECT_THAT([&] { debugLog("a %s b %s", "x", alsoNone); },
              ThrowsMessage<ScriptError>("bad argument #3 to 'debugLog' (string expected, got no value)"));
  EXPECT_THAT([&] { debugLog("id %d", none); },
              ThrowsMessage<ScriptError>("bad argument #2 to 'debugLog' (number expected, got no value)"));
  // So is a null format: a call without a format.
  const std::string noFormat = "bad argument #1 to 'debugLog' (string expected, got no value)";
  EXPECT_THAT([&] { debugLog(none); }, ThrowsMessage<ScriptError>(noFormat));
  EXPECT_THAT([&] { debugLog(none, 1); }, ThrowsMessage<ScriptError>(noFormat));
  EXPECT_THAT([&] { debugLog(alsoNone, "x", 2.5); }, ThrowsMessage<ScriptError>(noFormat));
  EXPECT_THAT([&] { debugLog(nullptr); }, ThrowsMessage<ScriptError>(noFormat));
  EXPECT_TRUE(log.take().empty());
  const char* some = "seq%d";
  debugLog(some, 4);
  EXPECT_THAT(log.take(), ::testing::ElementsAre("seq4"));
}

// An unsigned value is written as it is, also above the range of long long, on every
// way a whole number takes (alone, among other arguments, as "%s").
TEST_F(LogTest, UnsignedValuesAreWrittenAsTheyAre) {
  enum class Wide : unsigned long long { Top = ~0ull };
  const struct {
    unsigned long long value;
    const char* text;
  } cases[] = {
      {~0ull, "18446744073709551615"},
      {1ull << 63, "9223372036854775808"},
      {(1ull << 63) - 1, "9223372036854775807"},
      {0, "0"},
  };
  for (const auto& c : cases) {
    log.take();
    debugLog("%d", c.value);
    debugLog("n %d %s", c.value, "x");
    debugLog("%s", c.value);
    debugLog("%d", static_cast<unsigned long>(c.value));
    const std::string t = c.text;
    EXPECT_THAT(log.take(), ::testing::ElementsAre(t, "n " + t + " x", t, t));
  }
  log.take();
  debugLog("%d", Wide::Top);
  debugLog("%d %d", Wide::Top, static_cast<unsigned short>(65535));
  EXPECT_THAT(log.take(), ::testing::ElementsAre("18446744073709551615", "18446744073709551615 65535"));
}

// A single whole number takes a shorter way than other arguments; every format must
// come out the same on both.
TEST_F(LogTest, OneWholeNumberFitsEveryFormatAsAnyArgumentDoes) {
  const std::string longText(300, 'x');
  const struct {
    std::string format;
    const char* line;  // nullptr: the call fails
  } cases[] = {
      {"%d", "7"},           {"a%db", "a7b"},  {"%s", "7"},      {"%%d", "%d"},   {"%d%%", "7%"},
      {"%d %d", nullptr},    {"%x", nullptr},  {"%", nullptr},   {"%d%", nullptr}, {"", ""},
      {"seq", "seq"},
  };
  for (const auto& c : cases) {
    for (int pass = 0; pass < 2; ++pass) {
      log.take();
      const auto write = [&] { pass ? debugLog(c.format, LogArg(7LL)) : debugLog(c.format, 7); };
      if (!c.line) {
        EXPECT_THROW(write(), ScriptError) << c.format;
        EXPECT_TRUE(log.take().empty()) << c.format;
      } else {
        write();
        EXPECT_THAT(log.take(), ::testing::ElementsAre(c.line)) << c.format << " pass " << pass;
      }
    }
  }
  log.take();
  debugLog(longText + " %d " + longText, -9223372036854775807LL - 1);
  EXPECT_THAT(log.take(), ::testing::ElementsAre(longText + " -9223372036854775808 " + longText));
}

// A sink that replaces itself is not destroyed under its own call: the replacement
// takes effect once that call returns, the outermost one when the sink logs from inside.
namespace sink {
bool gAlive = false;         // the first sink's state exists
bool gRanOnFreed = false;    // the first sink went on after its state was destroyed
std::vector<std::string> gFirst, gSecond, gThird;  // the third sink is never meant to run
std::function<void(int call)> gInCall;  // what the first sink does on its n-th call

struct State {
  State() { gAlive = true; }
  ~State() { gAlive = false; }
};

LogSink into(std::vector<std::string>& lines) {
  return [&lines](std::string_view l) { lines.emplace_back(l); };
}
}  // namespace sink

// The package's own formats are checked as it compiles (script/log_line.h): the check
// refuses what debugLog would refuse when it runs, and takes every line the package writes.
template <class... Args>
const char* misfitFor(std::string_view format) {
  constexpr char kinds[] = {detail::logArgKind<Args>()..., '\0'};
  return detail::logFormatMisfit(format, std::string_view(kinds, sizeof...(Args)));
}

TEST(PackageLogFormats, TheCompileTimeCheckRefusesWhatDebugLogWouldRefuse) {
  struct Case {
    std::string_view format;
    const char* (*check)(std::string_view);
    const char* misfit;  // null: it fits
  };
  enum class Kind : int { A = 1 };
  const Case cases[] = {
      {"StoryView_enter()", misfitFor<>, nullptr},
      {"100%% done", misfitFor<>, nullptr},
      {"seq%d", misfitFor<int>, nullptr},
      {"seq%d", misfitFor<Kind>, nullptr},
      {"seq%d", misfitFor<unsigned long long>, nullptr},
      {"NpcData init %s", misfitFor<std::string>, nullptr},
      {"NpcData init %s", misfitFor<char[6]>, nullptr},
      {"id %s", misfitFor<long long>, nullptr},
      {"id %s", misfitFor<double>, nullptr},
      {"MapView_getStageInfo() %d %d %d", misfitFor<long long, long long, long long>, nullptr},
      {"id %d", misfitFor<std::string_view>, "%d for an argument that is no whole number"},
      {"id %d", misfitFor<double>, "%d for an argument that is no whole number"},
      {"id %d", misfitFor<bool>, "an argument that is no number and no text"},
      {"id %s", misfitFor<std::nullptr_t>, "an argument that is no number and no text"},
      {"id %d", misfitFor<>, "more conversions than arguments"},
      {"id %d %d", misfitFor<int>, "more conversions than arguments"},
      {"id", misfitFor<int>, "more arguments than conversions"},
      {"id %x", misfitFor<int>, "a conversion other than %d, %s and %%"},
      {"id %", misfitFor<>, "the format ends in a lone '%'"},
      {"id %d%", misfitFor<int>, "the format ends in a lone '%'"},
  };
  for (const auto& c : cases) {
    const char* got = c.check(c.format);
    EXPECT_EQ(got ? std::string(got) : "fits", c.misfit ? std::string(c.misfit) : "fits") << c.format;
  }
}

TEST_F(LogTest, ASinkThatReplacesItselfRunsToTheEndOfItsCall) {
  using namespace sink;
  const struct {
    const char* why;
    std::function<void(int)> inCall;
    std::vector<std::string> first, second;
    bool throws;
  } cases[] = {
      {"replaced by another", [](int) { setLogSink(into(gSecond)); }, {"one"}, {"two"}, false},
      {"replaced twice in one call", [](int) { setLogSink(into(gThird)); setLogSink(into(gSecond)); },
       {"one"}, {"two"}, false},
      {"replaced from a line it writes itself",
       [](int call) { call == 1 ? debugLog("inner") : setLogSink(into(gSecond)); }, {"one", "inner"}, {"two"}, false},
      {"replaced, then throws", [](int) { setLogSink(into(gSecond)); throw ScriptError("sink failed"); },
       {"one"}, {"two"}, true},
      {"removed", [](int) { setLogSink({}); }, {"one"}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    gFirst.clear(), gSecond.clear(), gThird.clear();
    gRanOnFreed = false;
    gInCall = c.inCall;
    setLogSink([state = std::make_shared<State>(), calls = 0](std::string_view l) mutable {
      gFirst.emplace_back(l);
      gInCall(++calls);
      if (!gAlive) gRanOnFreed = true;
    });
    if (c.throws)
      EXPECT_THROW(debugLog("one"), ScriptError);
    else
      debugLog("one");
    EXPECT_FALSE(gRanOnFreed);
    EXPECT_FALSE(gAlive) << "the replaced sink outlived its call";
    ::testing::internal::CaptureStdout();
    debugLog("two");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, c.second.empty() ? "two\n" : "");
    EXPECT_EQ(gFirst, c.first);
    EXPECT_EQ(gSecond, c.second);
    EXPECT_TRUE(gThird.empty());
  }
}

}  // namespace
}  // namespace coord
