// The console host's map commands: one JSON document on standard output, the log on
// standard error, and the exit status by kind of failure.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/storyhost_run.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string
// rather than an error, so a missing drawing shows up in the caller as a search that finds
// nothing.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using Outcome = coord::testing::HostRun;
Outcome storyhost(const std::string& args) { return coord::testing::runStoryhost(args); }

// The keys come back in the order they stand in the document, because `Json` is `ordered_json`.
// With plain `nlohmann::json` they would come back sorted, and the order checks below would lose
// their meaning.
std::vector<std::string> keys(const Json& j) {
  std::vector<std::string> k;
  for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
  return k;
}
using Keys = std::vector<std::string>;

TEST(StoryhostMap, MapPrintsTheMapInfoInFieldOrder) {
  Outcome r = storyhost("map 101 10");
  // An assertion rather than an expectation: `Json::parse` throws on text that is not JSON, so a
  // failed command stops here with its log as the message.
  ASSERT_EQ(r.status, 0) << r.err;
  Json j = Json::parse(r.out);
  EXPECT_EQ(keys(j), (Keys{"chapterID", "file", "title", "bgm", "eventPoints", "wayPoints"}));
  EXPECT_EQ(j["chapterID"], 1);
  ASSERT_EQ(j["eventPoints"].size(), 28u);
  // Comparing the whole dump fixes the field order and also shows what is absent: this point has
  // no `eventfirst`, while point 13 below carries it as its last field.
  EXPECT_EQ(j["eventPoints"][0].dump(), R"({"id":2005,"pos":{"x":399,"y":92},"nextIDs":[2006]})");
  EXPECT_EQ(j["eventPoints"][13].dump(), R"({"id":2120,"pos":{"x":324,"y":360},"nextIDs":[2007,2121],"eventfirst":true})");
  ASSERT_EQ(j["wayPoints"].size(), 27u);
  EXPECT_EQ(keys(j["wayPoints"][0]), (Keys{"eid1", "eid2", "points", "type"}));
  EXPECT_EQ(j["wayPoints"][15]["points"].dump(), R"([{"x":375,"y":494},{"x":395,"y":492}])");
  // One search for three lines together, so they must follow each other in this order with nothing
  // logged between them. Other lines may come before or after.
  EXPECT_NE(r.err.find("MapView_ready() id1:101 id2:10\nload mapdata\nMapView_ready() preENd\n"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out.find("MapView_"), std::string::npos) << "log lines stay off standard output";
}

// Nothing found prints null, says so and exits 1.
TEST(StoryhostMap, NothingPrintsNull) {
  Outcome r = storyhost("map 101 30");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  // Stage 2005 does exist, as the first event point of map 101 above. Asking for it in world 100
  // shows that the lookup is bound to the world given.
  r = storyhost("stage 100 2005 10");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  EXPECT_NE(r.err.find("MapView_getStageInfo() nil\n"), std::string::npos);
  // The host's own message must be the last thing on standard error, after the log lines.
  EXPECT_TRUE(r.err.ends_with("storyhost: no stage 2005 in world 100 (storyhost worlds lists them)\n")) << r.err;
}

TEST(StoryhostMap, StagePrintsTheRecordWithItsDifficulty) {
  Outcome r = storyhost("stage 101 2072 20");
  ASSERT_EQ(r.status, 0) << r.err;
  Json j = Json::parse(r.out);
  EXPECT_EQ(keys(j), (Keys{"displayprm", "seqs", "pvpprm", "difficulty"}));
  EXPECT_EQ(keys(j["displayprm"]), (Keys{"title", "subtitle", "stagename"}));
  // The difficulty asked for is added behind the record's own fields, which is why it is the last
  // key above.
  EXPECT_EQ(j["difficulty"], 20);
  ASSERT_EQ(j["seqs"].size(), 3u);
  EXPECT_EQ(j["seqs"][0].dump(), R"({"id":1,"seqtype":1,"storyInfo":{"fid":"1_3"}})");
  EXPECT_EQ(keys(j["seqs"][1]), (Keys{"id", "seqtype", "battleInfo"}));
  EXPECT_EQ(keys(j["seqs"][1]["battleInfo"]), (Keys{"bgfile", "rivalID", "rivalType", "rivalName", "hintserif"}));
  // Only this sequence has a `condition`. The exact dump of sequence 0, which has the same
  // `seqtype`, shows that the field is left out there rather than printed as null.
  EXPECT_EQ(j["seqs"][2].dump(), R"({"id":3,"seqtype":1,"storyInfo":{"fid":"1_3b"},"condition":[{"type":1,"prm":1}]})");

  // Absent optional fields are left out.
  j = Json::parse(storyhost("stage 101 2015 10").out);
  EXPECT_EQ(keys(j), (Keys{"displayprm", "seqs", "difficulty"}));
  EXPECT_EQ(keys(j["displayprm"]), (Keys{"title", "subtitle"}));
}

TEST(StoryhostMap, WorldmapPrintsTheTable) {
  Outcome r = storyhost("worldmap");
  ASSERT_EQ(r.status, 0) << r.err;
  Json j = Json::parse(r.out);
  ASSERT_EQ(j["worldInfo"].size(), 14u);
  EXPECT_EQ(keys(j["worldInfo"][0]), (Keys{"chapterID", "subtitle", "title", "pos", "forcedisplay"}));
  EXPECT_EQ(j["worldInfo"][7]["chapterID"], 107);
  EXPECT_EQ(j["worldInfo"][13]["pos"].dump(), R"({"x":172,"y":125})");
  // The whole of standard error is compared, not searched as in the `map` test, so one more log
  // line from this command fails here.
  EXPECT_EQ(r.err, "WorldMapView_enter() 2nd\nWorldMapView_getWorldMapInfo()\nWorldMapView_exit()\n");
}

TEST(StoryhostMap, FailuresExitByKind) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // Status 1 is for a command line that was understood but asks for something the data does not
  // hold; status 2 is for one that cannot be read, with an argument missing or not a whole number.
  // World 107 and world 30999 fail with different messages because the first is at least on the
  // world map.
  const Case cases[] = {
      {"map 107 10", 1, "world 107 is on the world map but has no map"},
      {"stage 30999 2001 10", 1, "no world 30999 (storyhost worlds lists them)"},
      {"map abc 10", 2, ""},
      {"map 101", 2, ""},
      {"stage 101 x 10", 2, ""},
      {"map 101 10.5", 2, ""},
  };
  for (const Case& c : cases) {
    Outcome r = storyhost(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    // Standard output is checked for the status 1 rows only; a usage error is judged by its status
    // and message.
    if (c.status == 1) { EXPECT_EQ(r.out, "") << c.args; }
  }
}

TEST(StoryhostMap, SvgDrawsTheMapView) {
  // The process id keeps test processes that run side by side out of each other's directory.
  const fs::path file = fs::path(::testing::TempDir()) / ("storyhost_map_" + std::to_string(getpid())) / "m101.svg";
  fs::create_directories(file.parent_path());
  // A drawing left by an earlier run must go first, or the reading below could pass on old
  // content.
  fs::remove(file);
  Outcome r = storyhost("map 101 10 --svg " + file.string());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = slurp(file);
  // Counts the places where `what` starts, resuming one character after each hit.
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (auto at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  // One drawn path for each of the 27 way points that the JSON document lists for this map.
  EXPECT_EQ(count("class=\"path\""), 27u);
  // 13 nodes of their own and the 15 branch nodes on five places.
  EXPECT_EQ(count("class=\"node\""), 18u);
  EXPECT_EQ(count("data-eventfirst=\"true\""), 1u);
  // Stages that share a place get one node, labelled with their ids joined by slashes. Fifteen
  // branch stages on five places make three ids to a label, and 13 + 5 gives the 18 nodes counted
  // above.
  EXPECT_NE(svg.find(">2120/2125/2130<"), std::string::npos);
  EXPECT_NE(svg.find(">2005<"), std::string::npos);
  EXPECT_EQ(count("data-type=\"2\""), 3u);
  EXPECT_EQ(count("data-type=\"3\""), 15u);
  EXPECT_NE(svg.find("１章 ようこそ学園へ"), std::string::npos);
  // The JSON document is printed as without the drawing.
  EXPECT_EQ(Json::parse(r.out), Json::parse(storyhost("map 101 10").out));
  fs::remove(file);
}

TEST(StoryhostMap, SvgWithoutAMapOrAPlaceWritesNothing) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("storyhost_map_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "none.svg";
  // Without this, a file left by an earlier run would make the `exists` check below fail for the
  // wrong reason.
  fs::remove(file);
  Outcome r = storyhost("map 101 30 --svg " + file.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fs::exists(file));
  // The map itself is found here, but the parent directory is never created, so the drawing cannot
  // be opened for writing. That alone must turn the exit status to 1.
  r = storyhost("map 101 10 --svg " + (dir / "no_such_dir" / "x.svg").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("could not write"), std::string::npos) << r.err;
}

// Stacked ids fit their circle, every mark has a legend row, the Japanese title has a
// font with its glyphs, and a file that cannot be written says why.
TEST(StoryhostMap, SvgIsReadable) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("storyhost_svg_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "m101.svg";
  ASSERT_EQ(storyhost("map 101 10 --quiet --svg " + file.string()).status, 0);
  const std::string svg = slurp(file);
  const auto family = svg.find("font-family=\"");
  ASSERT_NE(family, std::string::npos);
  // `font-family="` is 13 characters long, so the search for the closing quote starts behind the
  // opening one.
  const std::string fonts = svg.substr(family, svg.find('"', family + 13) - family);
  // The Japanese font has to come before the generic fallback. If it were missing, `find` would
  // give `npos`, the largest value, and the comparison would fail as well.
  EXPECT_LT(fonts.find("Noto Sans CJK JP"), fonts.find("sans-serif")) << fonts;
  // Three ids on one place: one row each, small enough for three rows in the circle.
  EXPECT_NE(svg.find("<tspan x=\"324\">2120</tspan><tspan x=\"324\" dy=\"9.33333\">2125</tspan>"
                     "<tspan x=\"324\" dy=\"9.33333\">2130</tspan>"),
            std::string::npos);
  // The font size equals the `dy` step between the rows above, so three rows take 3 × 9.33333 = 28
  // units without running into each other.
  EXPECT_NE(svg.find("font-size=\"9.33333\""), std::string::npos);
  // The angle brackets tie each label to a whole text node, so a longer label that merely contains
  // these words does not count.
  for (const char* mark : {">normal path<", ">special-route path<", ">event path<", ">stage (its ids)<",
                           ">first event stage<"})
    EXPECT_NE(svg.find(mark), std::string::npos) << mark;
  EXPECT_NE(svg.find("stroke-dasharray=\"2 1.5\"/><text x=\"30\""), std::string::npos) << "the ring's legend mark";
  fs::remove_all(dir);

  const Outcome r = storyhost("map 101 10 --svg /nonexistent_dir/x.svg");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("could not write /nonexistent_dir/x.svg: No such file or directory"), std::string::npos) << r.err;
}

// Every map's drawing names its world and difficulty, is wide enough for its header,
// and its legend lists the marks that map has and no other.
TEST(StoryhostMap, SvgHeaderAndLegendFitTheMap) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("storyhost_svg_all_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Wider than any font draws them: a wide character one em, any other 0.6 of one.
  auto drawnWidth = [](const std::string& utf8, double size) {
    double ems = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
      if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ems += static_cast<unsigned char>(utf8[i]) >= 0xE0 ? 1 : 0.6;
    return ems * size;
  };
  // Gives the text after the first `from` up to the next `to`. It is empty when `from` is absent,
  // and runs to the end of `s` when `to` is.
  auto between = [](const std::string& s, const std::string& from, const std::string& to, std::size_t at = 0) {
    const auto b = s.find(from, at);
    if (b == std::string::npos) return std::string();
    return s.substr(b + from.size(), s.find(to, b + from.size()) - b - from.size());
  };
  std::map<long long, std::string> easy;
  // World 107 is left out because it has no map; `FailuresExitByKind` covers it.
  for (long long world : {100, 101, 102, 103, 104, 105, 106, 30001, 30002, 30003, 30004, 30005, 30006}) {
    // EASY has to come first: the HARD round compares its drawing with the one stored in `easy`.
    // In the other order `easy[world]` would create an empty entry, and the comparison would pass
    // without proving anything.
    for (long long difficulty : {10, 20}) {
      const std::string name = std::to_string(world) + "_" + std::to_string(difficulty);
      const fs::path file = dir / (name + ".svg");
      ASSERT_EQ(storyhost("map " + std::to_string(world) + " " + std::to_string(difficulty) + " --quiet --svg " +
                          file.string())
                    .status,
                0)
          << name;
      const std::string svg = slurp(file);
      // A second run without the drawing supplies the values that the header and legend are
      // checked against.
      const Json info = Json::parse(storyhost("map " + std::to_string(world) + " " + std::to_string(difficulty) + " -q").out);
      // The header: the map's title, then its world, difficulty, background and music.
      const std::string header = between(svg, "<g id=\"header\">", "</g>");
      const std::string title = between(header, "font-size=\"16\">", "</text>");
      const std::string note = between(header, "fill=\"#555555\">", "</text>");
      EXPECT_EQ(title, info["title"].get<std::string>()) << name;
      EXPECT_EQ(note, "world " + std::to_string(world) + (difficulty == 10 ? ", EASY (10)" : ", HARD (20)") + " · " +
                          info["file"].get<std::string>() + " · " + info["bgm"].get<std::string>())
          << name;
      // The leading space keeps attributes such as `stroke-width` from matching. `std::stod`
      // throws if no width is found.
      const double width = std::stod(between(svg, " width=\"", "\""));
      EXPECT_GE(width, 8 + drawnWidth(title, 16)) << name << ": the title is cut";
      EXPECT_GE(width, 8 + drawnWidth(note, 11)) << name << ": the note is cut";
      // The legend: one row per kind of path drawn, the stage, the ring where there is one.
      std::set<std::string> rows, want = {"stage (its ids)"};
      const std::string legend = between(svg, "<g id=\"legend\"", "</g>");
      // Each `">` ends an opening tag whose last attribute is quoted, and the text up to the next
      // `<` is its content. Self-closing shapes end in `"/>` and so do not match; empty content
      // and the bare newline after a container's tag are dropped.
      for (std::size_t at = legend.find("\">"); at != std::string::npos; at = legend.find("\">", at + 1)) {
        const std::string text = legend.substr(at + 2, legend.find('<', at) - at - 2);
        if (!text.empty() && text != "\n") rows.insert(text);
      }
      const char* kinds[] = {"normal path", "special-route path", "event path"};
      // Path types count from 1, so type 3 picks `kinds[2]`, "event path". A type outside 1 to 3
      // would index past the array.
      for (const auto& w : info["wayPoints"]) want.insert(kinds[w["type"].get<int>() - 1]);
      for (const auto& e : info["eventPoints"])
        if (e.contains("eventfirst")) want.insert("first event stage");
      // Equal sets mean that no mark of the map lacks its row and no row stands for a mark the map
      // does not have.
      EXPECT_EQ(rows, want) << name;
      if (difficulty == 10) {
        easy[world] = svg;
      } else {
        EXPECT_NE(svg, easy[world]) << name << ": EASY and HARD draw alike";
      }
    }
  }
  fs::remove_all(dir);
}

}  // namespace
