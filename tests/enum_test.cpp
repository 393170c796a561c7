#include "coordscript/enum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "coordscript/error.h"
#include "coordscript/serif_enum.h"

namespace coord {
namespace {

using ::testing::ThrowsMessage;
using ::testing::HasSubstr;

TEST(Enum, ListNumbersFromZero) {
  Enum e = Enum::fromList({"NONE", "LEFT", "RIGHT"});
  EXPECT_EQ(e.number("NONE"), 0);
  EXPECT_EQ(e.number("LEFT"), 1);
  EXPECT_EQ(e.number("RIGHT"), 2);
  EXPECT_EQ(e.len(), 3u);
}

TEST(Enum, MapKeepsNumbersAndTexts) {
  Enum e = Enum::fromMap({{"EASY", 10LL}, {"HARD", 20LL}, {"NORMAL", std::string("normal")}});
  EXPECT_EQ(e.number("EASY"), 10);
  EXPECT_EQ(e.number("HARD"), 20);
  EXPECT_EQ(e.text("NORMAL"), "normal");
  EXPECT_EQ(e.len(), 3u);
}

TEST(Enum, ErrorsQuoteTheName) {
  EXPECT_THAT([] { Enum::fromList({"A", "B", "A"}); },
              ThrowsMessage<ScriptError>("\"A\" can not be set."));
  EXPECT_THAT([] { Enum::fromMap({{"len", 1LL}}); }, ThrowsMessage<ScriptError>("\"len\" can not be set."));
  Enum e = Enum::fromMap({{"EASY", 10LL}});
  EXPECT_THAT([&] { (void)e["NORMAL"]; }, ThrowsMessage<ScriptError>("\"NORMAL\" is undefined enumerator."));
  // A number used as a name is written in decimal.
  EXPECT_THAT([] { Enum::fromMap({{"3", 1LL}, {"3", 2LL}}); }, ThrowsMessage<ScriptError>("\"3\" can not be set."));
}

TEST(Enum, LenReadsAsTheCountingFunction) {
  Enum e = Enum::fromList({"X", "Y"});
  const auto* counter = std::get_if<Enum::Counter>(&e["len"]);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)(e), 2u);
}

TEST(Enum, WritingAlwaysFailsAndChangesNothing) {
  Enum e = Enum::fromMap({{"EASY", 10LL}});
  EXPECT_THAT([&] { e.set("EASY", 5LL); }, ThrowsMessage<ScriptError>("Enum is read-only."));
  EXPECT_THAT([&] { e.set("OTHER", 5LL); }, ThrowsMessage<ScriptError>("Enum is read-only."));
  EXPECT_EQ(e.number("EASY"), 10);
}

TEST(StoryVocabulary, CountsAndOddNames) {
  EXPECT_EQ(vocabulary<STORY_COMMANDID>().len(), 33u);
  EXPECT_EQ(vocabulary<STORY_EMOTION>().len(), 18u);
  EXPECT_EQ(vocabulary<STORY_LOCATION>().len(), 6u);
  EXPECT_EQ(vocabulary<STORY_ANIM_TYPE>().len(), 4u);
  EXPECT_EQ(vocabulary<STORY_ANIM_DIR>().len(), 5u);
  EXPECT_EQ(vocabulary<STORY_COMMANDID>().number("KAV_DETTACH"), 2004);
  EXPECT_THAT([] { (void)vocabulary<STORY_COMMANDID>()["KAV_DETACH"]; },
              ThrowsMessage<ScriptError>("\"KAV_DETACH\" is undefined enumerator."));
  EXPECT_EQ(vocabulary<STORY_LOCATION>().number("CENTER"), 5);
  EXPECT_EQ(vocabulary<STORY_ANIM_DIR>().number("LEFT"), 1);
  EXPECT_EQ(vocabulary<STORY_ANIM_DIR>().number("RIGHT"), 2);
  EXPECT_EQ(MYAVATAR_ID, -999);
}

// The compile-time names and the runtime enumeration come from one list.
TEST(StoryVocabulary, RuntimeAgreesWithCompileTime) {
#define CHECK_MEMBER(name, value)                                                  \
  EXPECT_EQ(vocabulary<STORY_COMMANDID>().number(#name), static_cast<int>(STORY_COMMANDID::name)); \
  EXPECT_EQ(nameOf(STORY_COMMANDID::name), #name);
  COORD_STORY_COMMANDID(CHECK_MEMBER)
#undef CHECK_MEMBER
  EXPECT_EQ(vocabulary<STORY_EMOTION>().number("LAUGH"), 18);
  EXPECT_EQ(nameOf(static_cast<STORY_COMMANDID>(7)), "");
}

}  // namespace
}  // namespace coord
