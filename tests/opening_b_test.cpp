// The opening after the name entry and the alternative opening's street scenes: what
// their catalogue rows cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/scene_staging.h"

namespace coord::testing {
namespace {


TEST(AlternativeStreetScene, EqualsTheOpeningButForTheAvatarsFirstLine) {
  auto opening = playScene("0_4");
  auto alternative = playScene("n0_5");
  const auto& a = opening->commands;
  const auto& b = alternative->commands;
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].seq, b[i].seq) << "command " << i;
    EXPECT_EQ(a[i].id, b[i].id) << "#" << a[i].seq;
    if (a[i].seq != 2) {
      EXPECT_EQ(describe(a[i].params), describe(b[i].params)) << "#" << a[i].seq;
    }
  }

  // #2: its own text, and balloon 3 on top of the same record.
  auto second = [](const auto& cmds) {
    auto it = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return c.seq == 2; });
    return *it;
  };
  RecordedCommand x = second(a), y = second(b);
  ASSERT_EQ(x.id, STORY_COMMANDID::PLAYSERIF);
  EXPECT_EQ(codePoints(*x.params.data->text), 15u);
  EXPECT_EQ(codePoints(*y.params.data->text), 12u);
  EXPECT_FALSE(x.params.character->balloon.has_value());
  EXPECT_EQ(y.params.character->balloon, 3);
  x.params.data->text = y.params.data->text;
  x.params.character->balloon = 3;
  EXPECT_EQ(describe(x.params), describe(y.params));
}

TEST(AlternativeTipsScene, HandsTheHostBothPopupRecords) {
  auto view = playScene("n0_4");
  std::vector<RecordedCommand> carrying;  // every command with a subparameter
  for (const auto& c : view->commands)
    if (c.params.subparameter) carrying.push_back(c);
  ASSERT_EQ(carrying.size(), 2u);

  // The avatar's request for tips, a line whose record names popup 1 without an argument.
  EXPECT_EQ(carrying[0].seq, 6);
  EXPECT_EQ(carrying[0].id, STORY_COMMANDID::PLAYSERIF);
  ASSERT_TRUE(carrying[0].params.character);
  EXPECT_EQ(carrying[0].params.character->id, -999);
  EXPECT_EQ(describe({.subparameter = carrying[0].params.subparameter}), "subparameter{id1=1;}");

  // Right after it, popup 5 with nothing but its id.
  EXPECT_EQ(carrying[1].seq, 7);
  EXPECT_EQ(carrying[1].id, STORY_COMMANDID::VIEWSHOWPOPUP);
  EXPECT_EQ(describe(carrying[1].params), "subparameter{id1=5;}");
}

TEST(OpeningClosingFades, OnlyOpeningFiveTakesTwoSeconds) {
  const struct {
    const char* fid;
    std::optional<double> time;
  } cases[] = {{"0_4", {}}, {"0_5", 2.0}, {"0_5b", {}}, {"0_6", {}}, {"n0_4", {}}, {"n0_5", {}}};
  for (const auto& c : cases) {
    auto view = playScene(c.fid);
    const auto& last = view->commands.back();
    ASSERT_TRUE(last.params.animation) << c.fid;
    EXPECT_EQ(last.params.animation->type, 3) << c.fid;
    EXPECT_EQ(last.params.animation->time, c.time) << c.fid;
  }
}

}  // namespace
}  // namespace coord::testing
