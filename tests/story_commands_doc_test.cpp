// docs/story-commands.md against what the 186 scenes send: the command table's commands,
// ids, counts and keys, the never-sent list, and the popup table. A scene that starts
// sending a new command, key or popup, or stops sending one, fails here until the page
// says so.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "coordscript/log.h"
#include "coordscript/serif_enum.h"
#include "platform/module_loader.h"
#include "script/module_names.h"
#include "tests/scene_recorder.h"

namespace coord::testing {
namespace {

using Keys = std::set<std::string>;

// An unreadable page comes back as empty text rather than an error, so the tests then find no rows
// in it.
std::string readDoc() {
  std::ifstream in(COORD_SOURCE_DIR "/docs/story-commands.md");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Rows are matched one line at a time, so the ^ of a row pattern stands for the start of a table
// row.
std::vector<std::string> docLines(const std::string& doc) {
  std::vector<std::string> out;
  std::istringstream in(doc);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Every `name` in backquotes in a text, such as `data.text` or `PLAYSERIF`.
Keys quotedNames(const std::string& text, const std::regex& form) {
  Keys out;
  // Keeps the first capture group, so the form passed in must have one; a name quoted twice counts
  // once.
  for (std::sregex_iterator it(text.begin(), text.end(), form), end; it != end; ++it) out.insert((*it)[1]);
  return out;
}

// The dot is required, so a command name quoted in a key cell is not taken for a key.
const std::regex kKey("`([a-z]+\\.[a-z0-9]+)`");
const std::regex kCommand("`([A-Z_]+)`");

// Lists the keys a record really carries. A group that is present with no field set adds nothing,
// and a field without a line here stays unseen by the table test, so a new field needs its own
// put.
Keys keysOf(const StoryCommandParams& p) {
  Keys k;
  auto put = [&](const char* name, bool present) {
    if (present) k.insert(name);
  };
  if (p.data) {
    put("data.text", p.data->text.has_value());
    put("data.file", p.data->file.has_value());
    put("data.afterclose", p.data->afterclose.has_value());
  }
  if (const auto& c = p.character) {
    put("character.id", c->id.has_value());
    put("character.pos", c->pos.has_value());
    put("character.namepos", c->namepos.has_value());
    put("character.name", c->name.has_value());
    put("character.emotion", c->emotion.has_value());
    put("character.balloon", c->balloon.has_value());
    put("character.type", c->type.has_value());
    put("character.itemparts", c->itemparts.has_value());
  }
  if (p.animation) {
    put("animation.type", p.animation->type.has_value());
    put("animation.time", p.animation->time.has_value());
  }
  if (p.subparameter) {
    put("subparameter.id1", p.subparameter->id1.has_value());
    put("subparameter.text1", p.subparameter->text1.has_value());
  }
  return k;
}

struct Sent {
  int id = 0;
  int count = 0;
  // Unset until the first record, which tells "no record yet" from "no key in common".
  std::optional<Keys> always;  // the keys of every record so far
  Keys any;                    // the keys of some record
};

// What the scenes send: per command, and the popups (id1 to its arguments, "none" for
// a popup without one), from VIEWSHOWPOPUP and from the lines that carry a popup.
struct Scenes {
  std::map<std::string, Sent> commands;
  std::map<int, Keys> popups;
  int scenes = 0;
};

// Plays the held scenes on the first call and keeps the totals for the later tests of the same
// run.
const Scenes& played() {
  static const Scenes s = [] {
    Scenes out;
    setLogSink([](std::string_view) {});
    for (const auto& fid : heldModuleIds(ModuleKind::Scene)) {
      ++out.scenes;
      for (const auto& c : playScene(fid)->commands) {
        auto& sent = out.commands[std::string(nameOf(c.id))];
        const Keys keys = keysOf(c.params);
        sent.id = static_cast<int>(c.id);
        ++sent.count;
        if (!sent.always) sent.always = keys;
        // Narrows always to the keys shared by the records so far, while any only grows. Records
        // with {data.text, data.file} and then {data.text} leave always at {data.text} and any at
        // both, so data.file counts as a sometimes key.
        std::erase_if(*sent.always, [&](const std::string& k) { return !keys.count(k); });
        sent.any.insert(keys.begin(), keys.end());
        // A popup is recorded by its id1, whichever command carries it.
        if (const auto& sub = c.params.subparameter; sub && sub->id1)
          out.popups[*sub->id1].insert(sub->text1 ? std::string(*sub->text1) : "none");
      }
    }
    setLogSink({});
    return out;
  }();
  return s;
}

struct Row {
  int id = 0;
  int sent = 0;
  Keys always, sometimes;
};

// "| `PLAYSERIF` | 1 | 3,779 | `data.text` | `data.file`, ... | what the view does |"
std::map<std::string, Row> commandTable(const std::string& doc) {
  // The header and separator rows fail the backquoted first cell. Either key cell may hold no
  // keys, which gives an empty set.
  static const std::regex row(R"(^\| `([A-Z_]+)` \| ([0-9]+) \| ([0-9,]+) \| ([^|]*) \| ([^|]*) \|)");
  std::map<std::string, Row> out;
  for (const auto& line : docLines(doc)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    std::string sent = m[3];
    // std::stoi stops at a comma: "3,779" would read as 3 instead of 3779.
    std::erase(sent, ',');
    out[m[1]] = Row{std::stoi(m[2]), std::stoi(sent), quotedNames(m[4], kKey), quotedNames(m[5], kKey)};
  }
  return out;
}

TEST(StoryCommandsDoc, TheCommandTableIsWhatTheScenesSend) {
  const Scenes& s = played();
  // With fewer scenes the counts and key sets would fall short of the page, so nothing is
  // compared.
  if (s.scenes < 186) GTEST_SKIP() << s.scenes << " of 186 scenes held";
  const auto table = commandTable(readDoc());
  Keys documented, sent;
  for (const auto& [name, row] : table) documented.insert(name);
  for (const auto& [name, c] : s.commands) sent.insert(name);
  // Has to stop the test on a mismatch, since the loop below looks up each documented name with
  // at(), which throws for one no scene sent.
  ASSERT_EQ(documented, sent) << "the commands of the table and the commands the scenes send";
  for (const auto& [name, row] : table) {
    const Sent& c = s.commands.at(name);
    EXPECT_EQ(row.id, c.id) << name;
    EXPECT_EQ(row.sent, c.count) << name;
    EXPECT_EQ(row.always, c.always.value_or(Keys{})) << name << ": the keys every record carries";
    Keys sometimes;
    for (const auto& k : c.any)
      if (!c.always->count(k)) sometimes.insert(k);
    EXPECT_EQ(row.sometimes, sometimes) << name << ": the keys some records carry";
  }
}

TEST(StoryCommandsDoc, EveryCommandIdIsInTheTableOrNeverSent) {
  const std::string doc = readDoc();
  // The list has to stand on a single line of the page; if several lines open that way, the last
  // one wins.
  Keys never;
  for (const auto& line : docLines(doc))
    if (line.starts_with("Never sent:")) never = quotedNames(line, kCommand);
  const auto table = commandTable(doc);
  Keys all;
// Turns each entry of the command id list into its name, so a newly added id fails here until the
// page mentions it.
#define COORD_COMMAND_NAME(name, value) all.insert(#name);
  COORD_STORY_COMMANDID(COORD_COMMAND_NAME)
#undef COORD_COMMAND_NAME
  Keys both = never;
  for (const auto& [name, row] : table) {
    // Checked apart because the union below would hide a name listed in both places.
    EXPECT_FALSE(never.count(name)) << name << " is both in the table and never sent";
    both.insert(name);
  }
  EXPECT_EQ(both, all);
  EXPECT_EQ(never.size(), 15u);
  // And no scene sends one the page says is never sent.
  for (const auto& name : never) EXPECT_FALSE(played().commands.count(name)) << name;
}

TEST(StoryCommandsDoc, ThePopupTableIsWhatTheScenesShow) {
  const Scenes& s = played();
  if (s.scenes < 186) GTEST_SKIP() << s.scenes << " of 186 scenes held";
  const std::string doc = readDoc();
  const auto from = doc.find("### Popups");
  ASSERT_NE(from, std::string::npos);
  // The section runs to the next heading of any level. With no later heading, find gives npos and
  // substr cuts the huge count at the end of the page.
  const std::string section = doc.substr(from, doc.find("\n#", from + 1) - from);
  static const std::regex row(R"(^\| ([0-9]+) \| ([^|]*) \|)"), text("\"([^\"]*)\"");
  std::map<int, Keys> documented;
  for (const auto& line : docLines(section)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    const std::string cell = m[2];
    Keys args = quotedNames(cell, text);
    // A popup sent both with and without an argument needs both in its cell: "a" or none reads as
    // {a, none}, the same set played() builds.
    if (cell.find("none") != std::string::npos) args.insert("none");
    documented[std::stoi(m[1])] = args;
  }
  EXPECT_EQ(documented, s.popups);
}

}  // namespace
}  // namespace coord::testing
