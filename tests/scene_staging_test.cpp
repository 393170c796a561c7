// Every staged scene on the stage model, against its staging row: its group's rules hold
// but where the row lists a departure, and the scene ends with the cast the row names.
// The rows are tests/catalogue/staging/*.inc, the groups' rules rules.h beside them; a
// new scene needs a row there and no new test code.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/catalogue/staging/rules.h"
#include "tests/held_modules.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

const std::vector<StagedScene>& stagedScenes() {
  using namespace staging;
  static const std::vector<StagedScene> rows = {
#include "staging_all.inc"
  };
  return rows;
}

class SceneStaging : public ::testing::TestWithParam<const StagedScene*> {};

TEST_P(SceneStaging, KeepsItsRulesButWhereItsRowListsADeparture) {
  const StagedScene& row = *GetParam();
  const Findings f = analyse(row);
  for (const auto& e : f.errors) ADD_FAILURE() << e;
  std::set<Kind> watched = row.rules->watched;
  std::map<Kind, std::set<Place>> listed;
  for (const auto& l : row.listed) {
    EXPECT_TRUE(listed.emplace(l.kind, l.places).second) << row.fid << " lists " << meaningOf(l.kind) << " twice";
    watched.insert(l.kind);
  }
  for (Kind k : watched) {
    const auto it = f.found.find(k);
    const std::set<Place> found = it == f.found.end() ? std::set<Place>{} : it->second;
    EXPECT_EQ(found, listed[k]) << row.fid << ": " << meaningOf(k);
  }
  std::vector<Standing> cast = row.cast;
  std::sort(cast.begin(), cast.end());
  EXPECT_EQ(f.standing, cast) << row.fid << ": who stands at the end";
}

std::vector<const StagedScene*> rowPointers() {
  std::vector<const StagedScene*> out;
  for (const auto& r : stagedScenes()) out.push_back(&r);
  return out;
}

INSTANTIATE_TEST_SUITE_P(StagedScenes, SceneStaging, ::testing::ValuesIn(rowPointers()),
                         [](const auto& p) { return std::string(p.param->fid); });

// The opening's scenes (0_1 to 0_6 and the other opening's n0_*) stage no cast the checker
// reads; every other held scene has one row, with its rules.
TEST(SceneStagingRows, NameEveryHeldSceneButTheOpeningsOnce) {
  const auto held = heldScenes();
  std::set<std::string_view> seen;
  for (const auto& r : stagedScenes()) {
    EXPECT_TRUE(std::find(held.begin(), held.end(), r.fid) != held.end()) << r.fid << " has a row but no module";
    EXPECT_TRUE(seen.insert(r.fid).second) << r.fid << " has two rows";
    EXPECT_NE(r.rules, nullptr) << r.fid;
  }
  static const std::regex opening("n?0_[1-6][bs]?");
  for (const auto& fid : held) {
    const bool isOpening = std::regex_match(fid, opening);
    EXPECT_EQ(seen.count(fid) != 0, !isOpening) << fid << (isOpening ? ": an opening scene with a row" : ": no row");
  }
}

}  // namespace
}  // namespace coord::testing
