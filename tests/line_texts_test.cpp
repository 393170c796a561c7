// Facts of single line texts the plans fix and the staging rows cannot list: rows that
// must break, characters at a given spot, and how many texts of a stage have one or two
// rows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/scene_staging.h"
#include "tests/text_measure.h"

namespace coord::testing {
namespace {

bool twoRows(std::string_view text) {
  const auto cut = text.find('\n');
  return cut != std::string_view::npos && cut + 1 < text.size();
}

// Thoughts that take two rows, and the two-row theme lines of chapter 1; 1-9's theme line
// takes one.
TEST(LineTexts, TwoRowsWhereChapter1sPlansBreakThem) {
  const std::pair<std::string, int> places[] = {{"1_4", 16}, {"1_8", 3},   {"1_8", 4}, {"1_8", 9},
                                                {"1_9b", 19}, {"1_9b", 20}, {"1_7", 21}, {"1_8", 28}};
  for (const auto& [fid, seq] : places) EXPECT_TRUE(twoRows(lineText(fid, seq))) << at(fid, seq) << " should have two rows";
  EXPECT_FALSE(twoRows(lineText("1_9", 60))) << "the theme line of 1-9 has one row";
}

// The senior's first line after her return ends on its break: an empty second row, and the
// only text of 1-3 that ends so.
TEST(LineTexts, OneTextOfStage1To3EndsOnItsBreak) {
  auto v = playScene("1_3");
  for (const auto& c : v->commands) {
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
    const std::string_view text = *c.params.data->text;
    EXPECT_EQ(c.seq == 19, text.ends_with('\n')) << at("1_3", c.seq);
  }
}

// Characters the plans give at a spot: an ASCII parenthesis closing a thought, an ASCII
// space after a full stop, an ideographic space after the first character, and the
// player's name twice in one line.
TEST(LineTexts, CharactersStandWhereThePlansPutThem) {
  EXPECT_TRUE(lineText("2_5b", 10).ends_with(")"));
  const std::string row = lineText("2_2b", 17).substr(0, lineText("2_2b", 17).find('\n'));
  EXPECT_NE(row.find("\xE3\x80\x82 "), std::string::npos) << row;  // "。 "
  const std::string t = lineText("2_3sp", 30);
  const auto space = t.find("\u3000");
  ASSERT_NE(space, std::string::npos);
  EXPECT_EQ(codePoints(std::string_view(t).substr(0, space)), 1u) << "2_3sp#30: the space follows the first character";
  // An ASCII space before the name: at the very start of 3_7#5, inside 3_7#11 and 5_9#21, and
  // opening the second row of 5_9#7; 3_7#30 opens on the name itself.
  EXPECT_TRUE(lineText("3_7", 5).starts_with(" ${username}")) << lineText("3_7", 5);
  for (const auto& [fid, seq] : {std::pair{"3_7", 11}, std::pair{"5_9", 21}}) {
    const std::string s = lineText(fid, seq);
    EXPECT_GT(s.find(" ${username}"), 0u) << fid << "#" << seq << ": " << s;
    EXPECT_NE(s.find(" ${username}"), std::string::npos) << fid << "#" << seq << ": " << s;
  }
  EXPECT_NE(lineText("5_9", 7).find("\n ${username}"), std::string::npos) << lineText("5_9", 7);
  EXPECT_TRUE(lineText("3_7", 30).starts_with("${username}")) << lineText("3_7", 30);
  // Miruru's wake-up call in 3-1.
  const std::string call = lineText("3_1", 9);
  EXPECT_NE(call.find("${username}"), call.rfind("${username}")) << call;
}

// Where a stage fixes how many of its texts have one row and how many two: each of four
// scenes of chapter 5, and stages 4-4 to 4-9 together.
TEST(LineTexts, RowCountsWhereTheStagesFixThem) {
  auto count = [](const std::vector<std::string>& scenes) {
    std::pair<int, int> rows;
    for (const auto& fid : scenes)
      for (const auto& c : playScene(fid)->commands)
        if (c.id == STORY_COMMANDID::PLAYSERIF)
          ++(c.params.data->text->find('\n') == std::string_view::npos ? rows.first : rows.second);
    return rows;
  };
  const std::map<std::string, std::pair<int, int>> perScene = {
      {"5_3", {16, 14}}, {"5_3b", {1, 6}}, {"5_4", {15, 20}}, {"5_4b", {2, 3}}};
  for (const auto& [fid, r] : perScene) EXPECT_EQ(count({fid}), r) << fid << ": one-row and two-row texts";
  EXPECT_EQ(count({"4_4", "4_4b", "4_5", "4_5b", "4_6", "4_6b", "4_7", "4_7b", "4_8", "4_8b", "4_9", "4_9b"}),
            std::make_pair(124, 142))
      << "stages 4-4 to 4-9: one-row and two-row texts";
}

}  // namespace
}  // namespace coord::testing
