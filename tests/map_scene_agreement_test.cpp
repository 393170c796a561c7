// Stage records against the scenes they name, over every scene the package holds: the
// theme line, the rival, the hint's phrase and colour, and the titles.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "coordscript/world_map_view.h"
#include "script/map/map_module.h"
#include "script/runtime.h"
#include "tests/held_modules.h"
#include "tests/log_capture.h"
#include "tests/scene_recorder.h"

namespace coord::testing {
namespace {

// Stages whose rival carries, in the battle, a name other than the theme line's.
const std::set<int> kRivalNameDiffers = {2018, 2044};
// Stages whose records give the rival the theme line's display name.
bool rivalNameIsTheThemeLines(int id) {
  return (id >= 2001 && id <= 2017) || id == 2019 || id == 2031 || id == 2032 || id == 2045 || id == 2057 ||
         id == 2058 || id == 2165 || id == 2166 || (id >= 2206 && id <= 2209);
}
// Stages whose battle names another id of the same name and look as the theme line's
// speaker: 6-9's speaker 43 has no character module of its own, so the battle shows 37.
const std::map<int, int> kRivalStandsIn = {{2173, 43}};
// Stage E9-4 fights its rival in a look its scene does not show.
constexpr int kBattleLookDiffers = 2209;
// Stage 1-8's two scenes show stage names one character apart.
const std::set<int> kScenesDisagreeOnTitle = {2012};

bool held(std::string_view fid) {
  return runtime().loader.exists(moduleName(ModuleKind::Scene, fid));
}

struct Played {
  std::vector<std::string> mainTitles, titles;
  struct Theme {
    int speaker = 0, type = 1;
    std::optional<std::string> name;
    std::string colour, phrase;
  };
  std::vector<Theme> themes;  // every line with a colour tag
};

Played play(std::string_view fid) {
  auto view = [&] {
    LogCapture quiet;
    return playScene(fid);
  }();
  Played out;
  static const std::regex tag("<([a-z]+)>([^<]*)</\\1>");
  for (const auto& c : view->commands) {
    const auto& p = c.params;
    const std::string text = p.data && p.data->text ? std::string(*p.data->text) : "";
    if (c.id == STORY_COMMANDID::VIEWSETMAINTITLE) out.mainTitles.push_back(text);
    if (c.id == STORY_COMMANDID::VIEWSETTITLE) out.titles.push_back(text);
    if (c.id != STORY_COMMANDID::PLAYSERIF || text.find('<') == std::string::npos) continue;
    Played::Theme t;
    if (p.character) {
      t.speaker = p.character->id.value_or(0);
      t.type = p.character->type.value_or(1);
      if (p.character->name) t.name = std::string(*p.character->name);
    }
    std::smatch m;
    if (std::regex_search(text, m, tag)) {
      t.colour = m[1];
      t.phrase = m[2];
    }
    out.themes.push_back(t);
  }
  return out;
}

std::string worldName(long long world) {
  LogCapture quiet;
  for (const auto& e : WorldMapView_getWorldMapInfo().worldInfo)
    if (e.chapterID == world) return std::string(e.title);
  return {};
}

class StageAgreesWithItsScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(StageAgreesWithItsScenes, ForEveryHeldScene) {
  const std::string name = GetParam();
  const long long world = std::stoll(name.substr(modulePrefix(ModuleKind::Map).size()));
  auto& loader = runtime().loader;
  auto m = loader.reload<map::MapModule>(name, "map module");
  loader.forget(name);
  const std::string mainTitle = worldName(world);

  std::set<const StageInfo*> seen;
  int checked = 0;
  for (const auto& [sid, rec] : m->stageinfo) {
    if (!seen.insert(rec.get()).second) continue;  // a HARD id of a stage already seen
    const int id = static_cast<int>(sid);
    SCOPED_TRACE(name + " stage " + std::to_string(id));
    ASSERT_EQ(rec->seqs.size(), 3u);
    const std::string before(rec->seqs[0].storyInfo->fid), after(rec->seqs[2].storyInfo->fid);
    const BattleInfo& bi = *rec->seqs[1].battleInfo;
    std::optional<Played> pb, pa;
    if (held(before)) pb = play(before);
    if (held(after)) pa = play(after);
    if (!pb && !pa) continue;
    ++checked;

    std::vector<std::string> titles;
    for (const auto* p : {&pb, &pa}) {
      if (!*p) continue;
      const Played& s = **p;
      for (const auto& t : s.mainTitles) EXPECT_EQ(t, mainTitle) << "main title";
      EXPECT_EQ(s.titles.size(), 1u) << "one stage title a scene";
      if (!s.titles.empty()) titles.push_back(s.titles.front());
    }
    const std::string subtitle(rec->displayprm.subtitle);
    if (titles.size() == 2 && titles[0] != titles[1]) {
      EXPECT_TRUE(kScenesDisagreeOnTitle.count(id)) << "the scenes disagree: " << titles[0] << " / " << titles[1];
      EXPECT_TRUE(subtitle == titles[0] || subtitle == titles[1]) << subtitle;
    } else if (!titles.empty() && !(titles.size() == 1 && pa && !pb && kScenesDisagreeOnTitle.count(id))) {
      EXPECT_EQ(subtitle, titles.front()) << "the stage title the scenes show";
    }

    if (pa) { EXPECT_TRUE(pa->themes.empty()) << "an after-battle scene names no theme"; }
    if (!pb) continue;
    ASSERT_EQ(pb->themes.size(), 1u) << before << ": the theme line is the only line with a colour tag";
    const auto& theme = pb->themes.front();
    auto hint = std::regex_replace(std::string(bi.hintserif), std::regex("^[^<]*<([a-z]+)>([^<]*)</\\1>.*$"), "$1|$2");
    EXPECT_EQ(theme.colour + "|" + theme.phrase, hint) << "colour and phrase of the hint line";
    const auto standIn = kRivalStandsIn.find(id);
    EXPECT_EQ(theme.speaker, standIn == kRivalStandsIn.end() ? bi.rivalID : standIn->second)
        << "the theme line is the rival's";
    if (id != kBattleLookDiffers) { EXPECT_EQ(theme.type, bi.rivalType) << "the rival's look"; }
    // Where the record is free to choose, it still shows the theme line's name.
    if (kRivalNameDiffers.count(id)) {
      EXPECT_NE(theme.name.value_or(""), bi.rivalName);
    } else {
      EXPECT_EQ(theme.name.value_or(""), bi.rivalName) << (rivalNameIsTheThemeLines(id) ? "tied" : "chosen");
    }
  }
  RecordProperty("stages_checked", checked);
}

INSTANTIATE_TEST_SUITE_P(AllMaps, StageAgreesWithItsScenes, ::testing::ValuesIn(heldModuleNames(ModuleKind::Map)),
                         [](const auto& p) { return p.param.substr(4); });

// Without any held scene the test above would pass on nothing; the prologue's first
// stage scene is always held.
TEST(StageAgreesWithItsScenes, ChecksAtLeastTheFirstStage) { EXPECT_TRUE(held("0_7")); }

}  // namespace
}  // namespace coord::testing
