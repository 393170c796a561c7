// The console host's map commands: one JSON document on standard output, the log on
// standard error, and the exit status by kind of failure.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/storyhost_run.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using Outcome = coord::testing::HostRun;
Outcome storyhost(const std::string& args) { return coord::testing::runStoryhost(args); }

std::vector<std::string> keys(const Json& j) {
  std::vector<std::string> k;
  for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
  return k;
}
using Keys = std::vector<std::string>;

TEST(StoryhostMap, MapPrintsTheMapInfoInFieldOrder) {
  Outcome r = storyhost("map 101 10");
  ASSERT_EQ(r.status, 0) << r.err;
  Json j = Json::parse(r.out);
  EXPECT_EQ(keys(j), (Keys{"chapterID", "file", "title", "bgm", "eventPoints", "wayPoints"}));
  EXPECT_EQ(j["chapterID"], 1);
  ASSERT_EQ(j["eventPoints"].size(), 28u);
  EXPECT_EQ(j["eventPoints"][0].dump(), R"({"id":2005,"pos":{"x":399,"y":92},"nextIDs":[2006]})");
  EXPECT_EQ(j["eventPoints"][13].dump(), R"({"id":2120,"pos":{"x":324,"y":360},"nextIDs":[2007,2121],"eventfirst":true})");
  ASSERT_EQ(j["wayPoints"].size(), 27u);
  EXPECT_EQ(keys(j["wayPoints"][0]), (Keys{"eid1", "eid2", "points", "type"}));
  EXPECT_EQ(j["wayPoints"][15]["points"].dump(), R"([{"x":375,"y":494},{"x":395,"y":492}])");
  EXPECT_NE(r.err.find("MapView_ready() id1:101 id2:10\nload mapdata\nMapView_ready() preENd\n"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out.find("MapView_"), std::string::npos) << "log lines stay off standard output";
}

TEST(StoryhostMap, NothingPrintsNull) {
  Outcome r = storyhost("map 101 30");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  r = storyhost("stage 100 2005 10");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Json::parse(r.out), Json(nullptr));
  EXPECT_NE(r.err.find("MapView_getStageInfo() nil"), std::string::npos);
}

TEST(StoryhostMap, StagePrintsTheRecordWithItsDifficulty) {
  Outcome r = storyhost("stage 101 2072 20");
  ASSERT_EQ(r.status, 0) << r.err;
  Json j = Json::parse(r.out);
  EXPECT_EQ(keys(j), (Keys{"displayprm", "seqs", "pvpprm", "difficulty"}));
  EXPECT_EQ(keys(j["displayprm"]), (Keys{"title", "subtitle", "stagename"}));
  EXPECT_EQ(j["difficulty"], 20);
  ASSERT_EQ(j["seqs"].size(), 3u);
  EXPECT_EQ(j["seqs"][0].dump(), R"({"id":1,"seqtype":1,"storyInfo":{"fid":"1_3"}})");
  EXPECT_EQ(keys(j["seqs"][1]), (Keys{"id", "seqtype", "battleInfo"}));
  EXPECT_EQ(keys(j["seqs"][1]["battleInfo"]), (Keys{"bgfile", "rivalID", "rivalType", "rivalName", "hintserif"}));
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
  EXPECT_EQ(r.err, "WorldMapView_enter() 2nd\nWorldMapView_getWorldMapInfo()\nWorldMapView_exit()\n");
}

TEST(StoryhostMap, FailuresExitByKind) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"map 107 10", 1, "module 'map.mapdata_107' not found"},
      {"stage 30999 2001 10", 1, "module 'map.mapdata_30999' not found"},
      {"map abc 10", 2, ""},
      {"map 101", 2, ""},
      {"stage 101 x 10", 2, ""},
      {"map 101 10.5", 2, ""},
  };
  for (const Case& c : cases) {
    Outcome r = storyhost(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    if (c.status == 1) { EXPECT_EQ(r.out, "") << c.args; }
  }
}

TEST(StoryhostMap, SvgDrawsTheMapView) {
  const fs::path file = fs::path(::testing::TempDir()) / ("storyhost_map_" + std::to_string(getpid())) / "m101.svg";
  fs::create_directories(file.parent_path());
  fs::remove(file);
  Outcome r = storyhost("map 101 10 --svg " + file.string());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = slurp(file);
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (auto at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_EQ(count("class=\"path\""), 27u);
  // 13 nodes of their own and the 15 branch nodes on five places.
  EXPECT_EQ(count("class=\"node\""), 18u);
  EXPECT_EQ(count("data-eventfirst=\"true\""), 1u);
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
  fs::remove(file);
  Outcome r = storyhost("map 101 30 --svg " + file.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fs::exists(file));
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
  const std::string fonts = svg.substr(family, svg.find('"', family + 13) - family);
  EXPECT_LT(fonts.find("Noto Sans CJK JP"), fonts.find("sans-serif")) << fonts;
  // Three ids on one place: one row each, small enough for three rows in the circle.
  EXPECT_NE(svg.find("<tspan x=\"324\">2120</tspan><tspan x=\"324\" dy=\"9.33333\">2125</tspan>"
                     "<tspan x=\"324\" dy=\"9.33333\">2130</tspan>"),
            std::string::npos);
  EXPECT_NE(svg.find("font-size=\"9.33333\""), std::string::npos);
  for (const char* mark : {">normal path<", ">special-route path<", ">event path<", ">stage (its ids)<",
                           ">first event stage<"})
    EXPECT_NE(svg.find(mark), std::string::npos) << mark;
  EXPECT_NE(svg.find("stroke-dasharray=\"2 1.5\"/><text x=\"30\""), std::string::npos) << "the ring's legend mark";
  fs::remove_all(dir);

  const Outcome r = storyhost("map 101 10 --svg /nonexistent_dir/x.svg");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("could not write /nonexistent_dir/x.svg: No such file or directory"), std::string::npos) << r.err;
}

}  // namespace
