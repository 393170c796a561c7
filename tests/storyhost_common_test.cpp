// What the console host's commands share, in process: numbers as JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tools/storyhost/storyhost.h"

namespace {

// A whole number prints as an integer only where it fits one; any other value keeps its
// own form (JSON has no NaN or infinity: those print as null), and none is cast out of
// range on the way.
TEST(StoryhostCommon, NumbersPrintAsIntegersOnlyWhereTheyFit) {
  struct Case {
    double value;
    const char* printed;
    bool integer;
  };
  const Case cases[] = {
      {2, "2", true},
      {-0.0, "0", true},
      {1.5, "1.5", false},
      {-993, "-993", true},
      {0x1p62, "4611686018427387904", true},
      {-0x1p63, "-9223372036854775808", true},  // LLONG_MIN itself
      {0x1p63, "9.223372036854776e+18", false},  // one past LLONG_MAX
      {-0x1p64, "-1.8446744073709552e+19", false},
      {1e300, "1e+300", false},
      {std::numeric_limits<double>::infinity(), "null", false},
      {-std::numeric_limits<double>::infinity(), "null", false},
      {std::nan(""), "null", false},
  };
  for (const auto& c : cases) {
    const auto j = storyhost::number(c.value);
    EXPECT_EQ(j.dump(), c.printed) << c.value;
    EXPECT_EQ(j.is_number_integer(), c.integer) << c.value;
  }
}

}  // namespace
