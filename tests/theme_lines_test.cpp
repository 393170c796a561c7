// The theme lines, where each stage's tagged phrase stands: its row, what comes before and
// after it, and the hint rows it repeats. The catalogue rows hold each theme line's place
// and colour; this holds its shape.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/text/tagged.h"
#include "tests/scene_staging.h"
#include "tests/story_texts.h"
#include "tests/text_measure.h"

namespace coord::testing {
namespace {

// The theme lines whose rows the hint lines of 2-1 and 2-2 repeat.
TEST(ThemeLines, Chapter2Stages1And2RepeatTheirHintRows) {
  EXPECT_EQ(lineText("2_1", 27), std::string(ch2::kStage1ThemeRow1) + "\n" + std::string(ch2::kStage1ThemeRow2));
  EXPECT_EQ(lineText("2_2", 25), std::string(ch2::kStage2ThemeRow1) + "\n" + std::string(ch2::kStage2ThemeRow2));
}

// Where the theme phrase stands in each theme line.
TEST(ThemeLines, Chapter2Stages8To10AndRoutePlaceTheirPhrase) {
  enum Place { OpensRow1Alone, OpensRow1, OpensRow2 };
  struct Case {
    std::string fid;
    int seq;
    std::string_view tagged;
    Place place;
  };
  const Case cases[] = {
      {"2_8", 36, text::tagged<ch2::kStage8Colour, ch2::kStage8Phrase>, OpensRow2},
      {"2_9", 30, text::tagged<ch2::kStage9Colour, ch2::kStage9Phrase>, OpensRow1Alone},
      {"2_10", 25, text::tagged<ch2::kStage10Colour, ch2::kStage10Phrase>, OpensRow1},
      {"2_1sp", 93, text::tagged<ch2::kSp1Colour, ch2::kSp1Phrase>, OpensRow1},
      {"2_2sp", 33, text::tagged<ch2::kSp2Colour, ch2::kSp2Phrase>, OpensRow2},
      {"2_3sp", 52, text::tagged<ch2::kSp3Colour, ch2::kSp3Phrase>, OpensRow1Alone},
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    std::optional<std::string_view> text;
    for (const auto& cmd : view->commands)
      if (cmd.seq == c.seq && cmd.id == STORY_COMMANDID::PLAYSERIF) text = cmd.params.data->text;
    ASSERT_TRUE(text) << c.fid;
    const auto cut = text->find('\n');
    const std::string_view row1 = text->substr(0, cut);
    switch (c.place) {
      case OpensRow1Alone: EXPECT_EQ(row1, c.tagged) << c.fid; break;
      case OpensRow1:
        EXPECT_EQ(cut, std::string_view::npos) << c.fid << ": one row";
        EXPECT_TRUE(text->starts_with(c.tagged)) << c.fid;
        break;
      case OpensRow2:
        ASSERT_NE(cut, std::string_view::npos) << c.fid;
        EXPECT_TRUE(text->substr(cut + 1).starts_with(c.tagged)) << c.fid;
        break;
    }
  }
}

// Where each theme line's tagged phrase sits: its row, and the characters before and
// after it in that row.
TEST(ThemeLines, Chapter5Stages7To10AndRoutePlaceTheirPhrase) {
  struct Case {
    std::string_view fid;
    int seq;
    std::size_t rows, phraseRow, before, after;
  };
  const Case cases[] = {
      {"5_7", 27, 2, 0, 0, 0},  {"5_8", 29, 2, 1, 0, 4},   {"5_9", 26, 2, 0, 0, 0},   {"5_10", 29, 2, 0, 5, 0},
      {"5_1sp", 46, 2, 0, 0, 1}, {"5_2sp", 36, 2, 0, 0, 0}, {"5_3sp", 25, 1, 0, 0, 4},
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    std::optional<std::string_view> text;
    for (const auto& r : view->commands)
      if (r.seq == c.seq && r.id == STORY_COMMANDID::PLAYSERIF) text = r.params.data->text;
    ASSERT_TRUE(text) << c.fid;
    std::vector<std::string_view> rows;
    for (std::string_view rest = *text;;) {
      auto cut = rest.find('\n');
      rows.push_back(rest.substr(0, cut));
      if (cut == std::string_view::npos) break;
      rest = rest.substr(cut + 1);
    }
    ASSERT_EQ(rows.size(), c.rows) << c.fid;
    const std::string_view row = rows[c.phraseRow];
    const auto open = row.find('<'), close = row.find('>', row.find("</"));
    ASSERT_NE(open, std::string_view::npos) << c.fid;
    EXPECT_EQ(codePoints(row.substr(0, open)), c.before) << c.fid;
    EXPECT_EQ(codePoints(row.substr(close + 1)), c.after) << c.fid;
  }
}

// Where each theme line stands and how its rows are cut.
TEST(ThemeLines, Chapter6Stages1To6HaveTheirShape) {
  auto themeOf = [](const std::string& fid, int seq) { return lineText(fid, seq); };
  auto tag = [](std::string_view colour, std::string_view phrase) {
    return "<" + std::string(colour) + ">" + std::string(phrase) + "</" + std::string(colour) + ">";
  };
  struct Case {
    std::string fid;
    int seq;
    int linesAfter;  // lines that follow the theme line in its scene
  };
  for (const auto& c : std::vector<Case>{{"6_1", 34, 0}, {"6_2", 42, 0}, {"6_3", 39, 0},
                                         {"6_4", 68, 1}, {"6_5", 53, 0}, {"6_6", 52, 1}}) {
    int after = 0;
    for (const auto& cmd : playScene(c.fid)->commands)
      if (cmd.id == STORY_COMMANDID::PLAYSERIF && cmd.seq > c.seq) ++after;
    EXPECT_EQ(after, c.linesAfter) << c.fid;
  }

  const std::string t1 = themeOf("6_1", 34), t2 = themeOf("6_2", 42), t3 = themeOf("6_3", 39),
                    t4 = themeOf("6_4", 68), t5 = themeOf("6_5", 53), t6 = themeOf("6_6", 52);
  const std::string p3 = tag(ch6::kStage3Colour, ch6::kStage3Phrase), p4 = tag(ch6::kStage4Colour, ch6::kStage4Phrase),
                    p5 = tag(ch6::kStage5Colour, ch6::kStage5Phrase), p6 = tag(ch6::kStage6Colour, ch6::kStage6Phrase);
  // 6-1 and 6-2 repeat their stage's hint line around one break.
  EXPECT_EQ(t1, std::string(ch6::kStage1ThemeRow1.view()) + "\n" + std::string(ch6::kStage1ThemeRow2.view()));
  EXPECT_EQ(t2, std::string(ch6::kStage2ThemeRow1.view()) + "\n" + std::string(ch6::kStage2ThemeRow2.view()));
  EXPECT_TRUE(t3.starts_with(p3 + "\n")) << t3;
  EXPECT_EQ(t4, p4);
  EXPECT_TRUE(t5.starts_with(p5 + "\n")) << t5;
  // 6-6: a five-character lead-in, then the phrase, whose closing tag ends the row.
  const auto cut = t6.find(p6 + "\n");
  ASSERT_NE(cut, std::string::npos) << t6;
  EXPECT_EQ(codePoints(std::string_view(t6).substr(0, cut)), 5u) << t6;
  // The phrase of 6-6 begins with the stage's name.
  const std::string title6(ch6::kStage6Title.view());
  EXPECT_TRUE(std::string(ch6::kStage6Phrase.view()).starts_with(title6.substr(title6.find(' ') + 1)));
}

TEST(ThemeLines, Chapter6Stages7To10AndRouteHaveTheirForm) {
  enum Form { ClosesRow1, FillsRow1, WholeLine };
  struct Case {
    const char* fid;
    int seq;
    Form form;
    std::size_t lead;  // characters before the opening tag
  };
  const std::vector<Case> cases = {
      {"6_7", 58, ClosesRow1, 6},  {"6_8", 36, ClosesRow1, 3},  {"6_9", 47, ClosesRow1, 3},
      {"6_10", 98, FillsRow1, 0},  {"6_1sp", 87, FillsRow1, 0}, {"6_2sp", 65, WholeLine, 0},
      {"6_3sp", 88, ClosesRow1, 5},
  };
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    std::string text;
    for (const auto& r : view->commands)
      if (r.seq == c.seq && r.id == STORY_COMMANDID::PLAYSERIF) text = std::string(*r.params.data->text);
    const auto cut = text.find('\n');
    EXPECT_EQ(cut == std::string::npos, c.form == WholeLine) << c.fid << ": rows";
    const std::string row1 = text.substr(0, cut);
    EXPECT_TRUE(row1.ends_with(">")) << c.fid << ": the closing tag ends the first row";
    EXPECT_EQ(codePoints(withoutTags(row1.substr(0, row1.find('<')))), c.lead) << c.fid << ": " << row1;
    if (c.form == WholeLine) { EXPECT_EQ(row1, text); }
  }
}

}  // namespace
}  // namespace coord::testing
