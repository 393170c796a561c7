// "A text that reads as a number" means one thing to both its readers, the debug log's
// "%d" and an Enum's map keys, whatever locale the host set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "coordscript/enum.h"
#include "coordscript/error.h"
#include "coordscript/log.h"

namespace coord {
namespace {

// Sets the process locale; a German one (decimal comma) is made with localedef when the
// system lacks it. False when it can not be had.
bool useLocale(const std::string& name, const std::filesystem::path& scratch) {
  if (std::setlocale(LC_ALL, name.c_str())) return true;
  // The C locale needs no building, and without localedef on the path there is nothing to build
  // with.
  if (name == "C" || std::system("command -v localedef >/dev/null 2>&1") != 0) return false;
  std::filesystem::create_directories(scratch);
  // The slash in the output path makes localedef write a directory there instead of adding to the
  // system's archive.
  const std::string make = "localedef -c -i de_DE -f UTF-8 '" + (scratch / name).string() + "' >/dev/null 2>&1";
  (void)std::system(make.c_str());
  // LOCPATH has to be set before setlocale is tried again, or the new directory would not be
  // searched. That second try decides the result, so localedef's exit status is dropped.
  setenv("LOCPATH", scratch.c_str(), 1);
  return std::setlocale(LC_ALL, name.c_str()) != nullptr;
}

class NumberTextTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    scratch = std::filesystem::path(::testing::TempDir()) / ("coordscript_locale_" + std::to_string(getpid()));
    if (!useLocale(GetParam(), scratch))
      GTEST_SKIP() << "locale " << GetParam() << " is not installed and localedef could not make it";
    // Without a decimal comma the German run would test nothing that the C run does not.
    if (std::string(GetParam()) != "C") {
      ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  // googletest calls this even when SetUp skipped or failed, so it undoes the locale, the sink and
  // LOCPATH however far SetUp got.
  void TearDown() override {
    // The sink holds a pointer to this fixture and must go before the fixture does.
    setLogSink({});
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::error_code ignored;
    // The error_code overload does not throw.
    std::filesystem::remove_all(scratch, ignored);
  }
  std::filesystem::path scratch;
  std::vector<std::string> lines;
};

// A whole number that fits is a Position, text that is no number stays a Name, and a number that
// is fractional or too large is Refused.
enum class Key { Position, Name, Refused };

TEST_P(NumberTextTest, OneMeaningForBothReaders) {
  const std::string noNumber = "bad argument #2 to 'debugLog' (number expected, got string)";
  const std::string noInteger = "bad argument #2 to 'debugLog' (number has no integer representation)";
  const struct {
    std::string_view text;
    std::string d;  // the line "%d" writes, or its error
    Key key;        // what the text is as an Enum map key
    // The case 9007199254740993 is 2^53 + 1, which a double would round to an even neighbour, so
    // it shows that integers are read exactly.
    long long position = 0;
  } cases[] = {
      {"12", "12", Key::Position, 12},
      {" -3\n", "-3", Key::Position, -3},
      {"+4", "4", Key::Position, 4},
      {"1.0", "1", Key::Position, 1},
      {"2.5e1", "25", Key::Position, 25},
      {"1E+2", "100", Key::Position, 100},
      {"9007199254740993", "9007199254740993", Key::Position, 9007199254740993},
      {"1.5", noInteger, Key::Refused},
      {"1e400", noInteger, Key::Refused},
      {"9223372036854775808", noInteger, Key::Refused},
      {"-9223372036854775809", noInteger, Key::Refused},
      {"1,0", noNumber, Key::Name},
      {"0x10", noNumber, Key::Name},
      {"0x1p4", noNumber, Key::Name},
      {"inf", noNumber, Key::Name},
      {"-infinity", noNumber, Key::Name},
      {"nan", noNumber, Key::Name},
      {"1e", noNumber, Key::Name},
      {"+-1", noNumber, Key::Name},
      {"", noNumber, Key::Name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + std::string(c.text) + "\"");
    // Otherwise lines[0] could still be the line of an earlier case.
    lines.clear();
    std::optional<std::string> error;
    try {
      debugLog("%d", c.text);
    } catch (const ScriptError& e) {
      error = e.what();
    }
    // The error wins over the line: "1.5" throws and yields noInteger, while "+4" logs "4".
    EXPECT_EQ(error.value_or(lines.empty() ? "" : lines[0]), c.d);

    const std::string at = "\"" + std::string(c.text) + "\" is not a list position.";
    switch (c.key) {
      case Key::Position:
        // Map positions count from 1 and Enum numbers from 0, so "2.5e1" is position 25 and number
        // 24.
        EXPECT_EQ(Enum::fromMap({{c.text, std::string("A")}}).number("A"), c.position - 1);
        break;
      case Key::Name:
        EXPECT_EQ(Enum::fromMap({{c.text, std::string("A")}}).text(c.text), "A");
        break;
      case Key::Refused:
        EXPECT_THAT([&] { Enum::fromMap({{c.text, std::string("A")}}); }, ::testing::ThrowsMessage<ScriptError>(at));
        break;
    }
  }
}

// Test names allow no dots or hyphens, so "de_DE.UTF-8" is given a plain word.
INSTANTIATE_TEST_SUITE_P(Locales, NumberTextTest, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto& p) { return std::string(p.param[0] == 'C' ? "C" : "German"); });

}  // namespace
}  // namespace coord
