/*
 * Builds small enumerations from lists and maps, reads them back by name, and compares whole error
 * texts when building, reading or writing has to fail. A list numbers its names from zero, while a
 * map keeps the given values unless a key reads as a number, in which case it is a list position.
 * The later tests turn to the story vocabularies, which are shared enumerations, and hold their
 * runtime names and numbers against the compile-time constants expanded from the same macro list.
 */
#include "coordscript/enum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "coordscript/coordscript.h"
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
  // A repeated name fails while the enumeration is being built, so no object with a silently
  // replaced value comes out. "len" is refused in the next check because that name is reserved for
  // the counting function.
  EXPECT_THAT([] { Enum::fromList({"A", "B", "A"}); },
              ThrowsMessage<ScriptError>("\"A\" can not be set."));
  EXPECT_THAT([] { Enum::fromMap({{"len", 1LL}}); }, ThrowsMessage<ScriptError>("\"len\" can not be set."));
  Enum e = Enum::fromMap({{"EASY", 10LL}});
  // Reading an unknown name throws and does not give a default, so a misspelt name shows itself at
  // the first use.
  EXPECT_THAT([&] { (void)e["NORMAL"]; }, ThrowsMessage<ScriptError>("\"NORMAL\" is undefined enumerator."));
  // A number used as a name is written in decimal.
  EXPECT_THAT([] { Enum::fromMap({{"3", 1LL}, {"3", 2LL}}); }, ThrowsMessage<ScriptError>("\"3\" can not be set."));
}

TEST(Enum, LenReadsAsTheCountingFunction) {
  Enum e = Enum::fromList({"X", "Y"});
  // get_if gives null when the entry holds a number or a text, so the assertion must come before
  // the call through the pointer. The count is 2: "len" itself is not counted.
  const auto* counter = std::get_if<Enum::Counter>(&e["len"]);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)(e), 2u);
}

TEST(Enum, WritingAlwaysFailsAndChangesNothing) {
  Enum e = Enum::fromMap({{"EASY", 10LL}});
  // A name that exists and one that does not get the same message, so the refusal does not depend
  // on the name. The read afterwards shows that the old value survived.
  EXPECT_THAT([&] { e.set("EASY", 5LL); }, ThrowsMessage<ScriptError>("Enum is read-only."));
  EXPECT_THAT([&] { e.set("OTHER", 5LL); }, ThrowsMessage<ScriptError>("Enum is read-only."));
  EXPECT_EQ(e.number("EASY"), 10);
}

// A key that reads as a number is a list position: its element is the name, the
// position minus 1 the value, whatever the form the table was written in.
TEST(Enum, MapKeysThatReadAsNumbersAreListPositions) {
  struct Case {
    const char* why;
    std::vector<std::pair<std::string_view, Enum::Value>> entries;
    std::vector<std::pair<std::string, long long>> numbers;  // name, value expected
  };
  // The value is the position minus 1 throughout: "2" gives 1, "1e1" is position 10 and gives 9,
  // and "0" gives -1. Keys such as "0x1", "inf" or the empty text do not count as numbers here and
  // stay ordinary names with their own values.
  const Case cases[] = {
      {"positions as texts", {{"1", std::string("NONE")}, {"2", std::string("LEFT")}}, {{"NONE", 0}, {"LEFT", 1}}},
      {"table order is kept", {{"2", std::string("LEFT")}, {"1", std::string("NONE")}}, {{"NONE", 0}, {"LEFT", 1}}},
      {"mixed with names", {{"EASY", 10LL}, {"3", std::string("C")}}, {{"EASY", 10}, {"C", 2}}},
      {"white space and sign around the number", {{" 4 ", std::string("D")}, {"+5", std::string("E")}}, {{"D", 3}, {"E", 4}}},
      {"zero and negative positions", {{"0", std::string("Z")}, {"-2", std::string("M")}}, {{"Z", -1}, {"M", -3}}},
      {"a whole number written with a fraction or exponent", {{"2.0", std::string("B")}, {"1e1", std::string("J")}}, {{"B", 1}, {"J", 9}}},
      {"a number element is a name in decimal", {{"1", 7LL}}, {{"7", 0}}},
      {"texts that only look numeric are names", {{"inf", 1LL}, {"nan", 2LL}, {"0x1", 3LL}, {"1a", 4LL}, {"", 5LL}},
       {{"inf", 1}, {"nan", 2}, {"0x1", 3}, {"1a", 4}, {"", 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::pair<std::string_view, Enum::Value>> list(c.entries.begin(), c.entries.end());
    const Enum e = Enum::fromMap(list);
    for (const auto& [name, value] : c.numbers) EXPECT_EQ(e.number(name), value) << name;
    EXPECT_EQ(e.len(), c.numbers.size());
  }
  const Enum dir = Enum::fromMap({{"1", std::string("NONE")}, {"2", std::string("LEFT")}});
  // The position is used up when the value is worked out and does not become a name as well, so
  // "1" can't be looked up afterwards.
  EXPECT_FALSE(dir.has("1"));
  EXPECT_EQ(dir.number("NONE"), 0);
  EXPECT_EQ(dir.number("LEFT"), 1);
}

TEST(Enum, MapEntriesThatCanNotBeEnumeratorsFail) {
  struct Case {
    std::pair<std::string_view, Enum::Value> entry;
    std::string message;
  };
  // The first three keys are numbers but not usable positions: 1.5 is not whole, 1e30 does not fit
  // a 64-bit integer, and the smallest 64-bit integer fits but would overflow when 1 is taken from
  // it.
  const Case cases[] = {
      {{"1.5", std::string("A")}, "\"1.5\" is not a list position."},
      {{"1e30", std::string("A")}, "\"1e30\" is not a list position."},
      {{"-9223372036854775808", std::string("A")}, "\"-9223372036854775808\" is not a list position."},
      {{"1", Enum::Counter{&Enum::count}}, "\"1\" names no enumerator: a list entry is a number or a text."},
      {{"X", Enum::Counter{&Enum::count}}, "\"X\" takes no counting function: a value is a number or a text."},
      {{"1", std::string("len")}, "\"len\" can not be set."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_THAT([&] { Enum::fromMap({c.entry}); }, ThrowsMessage<ScriptError>(c.message));
  }
  // The same position twice, however written, defines two names for one place.
  EXPECT_THAT([] { Enum::fromMap({{"1", std::string("A")}, {"1.0", std::string("B")}}); },
              ThrowsMessage<ScriptError>("\"1.0\" can not be set."));
  // Here the positions differ and the name repeats, so the message quotes the name and not the
  // position.
  EXPECT_THAT([] { Enum::fromMap({{"2", std::string("A")}, {"1", std::string("A")}}); },
              ThrowsMessage<ScriptError>("\"A\" can not be set."));
}

// Every enumeration a caller can hold has "len"; none can be emptied or overwritten.
TEST(Enum, NoEmptyOrOverwrittenEnumeration) {
  EXPECT_FALSE(std::is_default_constructible_v<Enum>);
  EXPECT_FALSE(std::is_copy_assignable_v<Enum>);
  EXPECT_FALSE(std::is_move_assignable_v<Enum>);

  Enum from = Enum::fromList({"A", "B"});
  const Enum to = std::move(from);
  // The moved-from object is checked on purpose: it must still have its names and "len". The cast
  // gives both list elements the same pointer type, without which the loop's type could not be
  // deduced.
  for (const Enum* e : {static_cast<const Enum*>(&from), &to}) {
    EXPECT_EQ(e->len(), 2u);
    EXPECT_NE(std::get_if<Enum::Counter>(&(*e)["len"]), nullptr);
    EXPECT_EQ(e->number("B"), 1);
  }
}

TEST(StoryVocabulary, CountsAndOddNames) {
  EXPECT_EQ(vocabulary<STORY_COMMANDID>().len(), 33u);
  EXPECT_EQ(vocabulary<STORY_EMOTION>().len(), 18u);
  EXPECT_EQ(vocabulary<STORY_LOCATION>().len(), 6u);
  EXPECT_EQ(vocabulary<STORY_ANIM_TYPE>().len(), 4u);
  EXPECT_EQ(vocabulary<STORY_ANIM_DIR>().len(), 5u);
  // The double T belongs to the name. The usual spelling must stay undefined, as the next check
  // shows.
  EXPECT_EQ(vocabulary<STORY_COMMANDID>().number("KAV_DETTACH"), 2004);
  EXPECT_THAT([] { (void)vocabulary<STORY_COMMANDID>()["KAV_DETACH"]; },
              ThrowsMessage<ScriptError>("\"KAV_DETACH\" is undefined enumerator."));
  EXPECT_EQ(vocabulary<STORY_LOCATION>().number("CENTER"), 5);
  EXPECT_EQ(vocabulary<STORY_ANIM_DIR>().number("LEFT"), 1);
  EXPECT_EQ(vocabulary<STORY_ANIM_DIR>().number("RIGHT"), 2);
  EXPECT_EQ(MYAVATAR_ID, -999);
}

// The public headers undefine the helpers they expand their lists with: a host's macro
// of the same name, or one of the package's own files, never meets them.
#if defined(COORD_ENUM_MEMBER) || defined(COORD_ENUM_PLAIN_MEMBER) || defined(COORD_ENUM_ENTRY) || \
    defined(COORD_ENUM_NAME_CASE) || defined(COORD_TEXT_MEMBER) || defined(COORD_TEXT_ENTRY) ||   \
    defined(COORD_TEXT_NAME_CASE)
#error "a public header leaves an X-macro helper defined"
#endif

// The compile-time names and the runtime enumeration come from one list.
TEST(StoryVocabulary, RuntimeAgreesWithCompileTime) {
// Expanded once per list entry: the name becomes a text for the runtime lookup and an enumerator
// for the compile-time side. The value parameter goes unused, but must be there because the list
// passes two arguments.
#define CHECK_MEMBER(name, value)                                                  \
  EXPECT_EQ(vocabulary<STORY_COMMANDID>().number(#name), static_cast<int>(STORY_COMMANDID::name)); \
  EXPECT_EQ(nameOf(STORY_COMMANDID::name), #name);
  COORD_STORY_COMMANDID(CHECK_MEMBER)
#undef CHECK_MEMBER
  EXPECT_EQ(vocabulary<STORY_EMOTION>().number("LAUGH"), 18);
  // The number 7 belongs to no command, and the answer is an empty name, not an error.
  EXPECT_EQ(nameOf(static_cast<STORY_COMMANDID>(7)), "");
}

}  // namespace
}  // namespace coord
