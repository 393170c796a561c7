// Stage titles and display names whose length, separator or difference the scenes depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "script/text/names.h"
#include "tests/story_texts.h"
#include "tests/text_measure.h"

namespace coord::testing {
namespace {

// The stage names whose length or separator the stage scenes depend on.
TEST(StageTitles, Chapter1Stages7To9HaveTheirSeparatorsAndLengths) {
  struct Case {
    std::string_view title;
    std::u32string label;
    char32_t separator;
    std::size_t nameLength;
  };
  const Case cases[] = {
      {ch1::kStage7Title, U"1-7", U' ', 5},
      {ch1::kStage8Title, U"1-8", U' ', 7},
      {ch1::kStage8bTitle, U"1-8", U' ', 7},
      {ch1::kStage9Title, U"1-9", U'\u3000', 2},
  };
  for (const auto& c : cases) {
    const auto t = decoded(c.title);
    ASSERT_GT(t.size(), c.label.size()) << c.title;
    EXPECT_EQ(t.substr(0, c.label.size()), c.label) << c.title;
    EXPECT_EQ(t[c.label.size()], c.separator) << c.title;
    EXPECT_EQ(t.size() - c.label.size() - 1, c.nameLength) << c.title;
  }
  // 1-8's two scenes differ in the sixth character of the stage name alone.
  const auto a = decoded(ch1::kStage8Title), b = decoded(ch1::kStage8bTitle);
  ASSERT_EQ(a.size(), b.size());
  std::vector<std::size_t> differ;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) differ.push_back(k);
  EXPECT_EQ(differ, std::vector<std::size_t>{4 + 5});
}

// Chapter 6's later stage names: 2 to 8 characters, none of them ASCII, all apart; the
// last route stage's title has 13 characters in all and 6-10's name has 4.
TEST(StageTitles, Chapter6Stages7To10AndRouteHaveTheirLengths) {
  std::set<std::string> names;
  const std::string_view stageTitles[] = {ch6::kStage7Title, ch6::kStage8Title, ch6::kStage9Title, ch6::kStage10Title,
                                          ch6::kSp1Title,    ch6::kSp2Title,    ch6::kSp3Title};
  for (std::string_view t : stageTitles) {
    const std::string name(t.substr(t.find(' ') + 1));
    EXPECT_GE(codePoints(name), 2u) << t;
    EXPECT_LE(codePoints(name), 8u) << t;
    EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char ch) { return (ch & 0x80) == 0; })) << t;
    EXPECT_TRUE(names.insert(name).second) << t;
  }
  EXPECT_EQ(codePoints(ch6::kSp3Title), 13u);
  EXPECT_EQ(codePoints(std::string_view(ch6::kStage10Title).substr(5)), 4u);
  EXPECT_EQ(std::string_view(ch6::kStage8Title).substr(4), std::string_view(text::kName42));
}

// Names that must stay apart for the scenes to read right.
TEST(DisplayNames, OfChapter3StayApart) {
  EXPECT_NE(std::string_view(ch3::kStage4RivalName), std::string_view(text::kName1));
  EXPECT_NE(std::string_view(ch3::kStage1RivalName), std::string_view(text::kName2));
  EXPECT_NE(std::string_view(ch3::kStage2RivalName), std::string_view(text::kName4));
  EXPECT_NE(std::string_view(ch3::kStage5RivalName), std::string_view(ch3::kStage5AssistantName));
}

// Character 4 goes by three names in the chapter; they must read as three.
TEST(DisplayNames, TheTravellersThreeStayApart) {
  const std::set<std::string_view> names = {ch6::kStage5RivalName, ch6::kStage5WakingName, text::kName4};
  EXPECT_EQ(names.size(), 3u);
}

// Chapter 3's stage titles part label and name with a space, 3-5's with a wide one.
TEST(StageTitles, Chapter3Stages1To6Separators) {
  for (auto [title, wide] : {std::pair<std::string_view, bool>{ch3::kStage1Title, false}, {ch3::kStage2Title, false},
                             {ch3::kStage3Title, false}, {ch3::kStage4Title, false},
                             {ch3::kStage5Title, true}, {ch3::kStage6Title, false}}) {
    const std::string t(title);
    EXPECT_EQ(t.find("\u3000") != std::string::npos, wide) << t;
    EXPECT_EQ(t.find(' ') != std::string::npos, !wide) << t;
  }
}
}  // namespace
}  // namespace coord::testing
