// Every scene the package holds, against its catalogue row and the text rules.
#include "tests/scene_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "platform/module_loader.h"
#include "script/runtime.h"
#include "tests/held_modules.h"
#include "tests/scene_recorder.h"
#include "tests/story_texts.h"
#include "tests/text_measure.h"

namespace coord::testing {

// The rows are built on the first call and not changed afterwards, so pointers handed out by
// factsOf stay valid.
const std::vector<SceneFacts>& catalogue() {
  static const std::vector<SceneFacts> rows = {
#include "catalogue_all.inc"
  };
  return rows;
}

// Returns null for a scene without a row, and the first row if a scene had two. The test on the
// rows below rules out the second case.
const SceneFacts* factsOf(std::string_view fid) {
  for (const auto& f : catalogue())
    if (f.fid == fid) return &f;
  return nullptr;
}

namespace {

// The colour names a tag may use. A new colour in a scene text has to be added here too.
const std::set<std::string, std::less<>> kColours = {"red", "deeppink", "royalblue", "green", "tomato", "darkmagenta"};

class SceneCatalogue : public ::testing::TestWithParam<std::string> {};

// Plays the scene once and gathers its figures in one pass over the commands, checking the text
// rules on the way. The totals and lists are then held against the row, and the closing sequence
// is checked last.
TEST_P(SceneCatalogue, MatchesItsRowAndTheTextRules) {
  const std::string fid = GetParam();
  const SceneFacts* f = factsOf(fid);
  ASSERT_NE(f, nullptr) << "scene " << fid << " has no catalogue row";
  int n = 0;
  // The count of sequences comes back through n, and later checks rely on sequences being numbered
  // from 1 to n.
  auto view = playScene(fid, &n);
  const auto& cmds = view->commands;

  EXPECT_EQ(n, f->sequences) << fid;
  EXPECT_EQ(static_cast<int>(cmds.size()), f->commands) << fid;

  int lines = 0;
  std::vector<Clip> clips;
  std::vector<std::string_view> backgrounds, music;
  // Indexing a sequence that issued nothing yields 0, which is how the check over 1 to n finds
  // gaps.
  std::map<int, int> perSeq, linesPerSeq;
  int mainTitles = 0, titles = 0;
  std::map<int, bool> named;  // speaker -> has spoken under a name other than "???"
  for (const auto& c : cmds) {
    ++perSeq[c.seq];
    const auto& p = c.params;
    switch (c.id) {
      case STORY_COMMANDID::PLAYSERIF: {
        ++lines;
        ++linesPerSeq[c.seq];
        ASSERT_TRUE(p.data && p.data->text) << fid << " #" << c.seq << ": a line without text";
        if (p.data->file) clips.push_back({c.seq, *p.data->file});
        const std::string_view text = *p.data->text;
        const auto breaks = std::count(text.begin(), text.end(), '\n');
        EXPECT_LE(breaks, 1) << fid << " #" << c.seq;
        std::string_view rest = text;
        const bool isTheme = c.seq == f->themeSeq;
        int tagged = 0;
        // Walks the rows of the text. Without a further break, cut is npos, substr takes all that
        // remains, and the loop ends after that row.
        while (true) {
          auto cut = rest.find('\n');
          std::string_view row = rest.substr(0, cut);
          const bool user = row.find("${username}") != std::string_view::npos;
          const int len = static_cast<int>(shownLength(row));
          // A row that holds the player's name may be at most 20 long, even where the scene allows
          // more. With the default of 21 the limit drops to 20; with a maxRow of 18 it stays 18.
          EXPECT_LE(len, user ? std::min(20, f->maxRow) : f->maxRow) << fid << " #" << c.seq << " row: " << row;
          // The two names are captured separately and not tied together, so a pair such as
          // <red>x</green> still matches and is reported as differing.
          static const std::regex pair("<([a-z]+)>[^<]+</([a-z]+)>");
          std::string r(row);
          for (std::sregex_iterator it(r.begin(), r.end(), pair), end; it != end; ++it) {
            ++tagged;
            EXPECT_EQ((*it)[1], (*it)[2]) << fid << " #" << c.seq << ": tag pair differs";
            EXPECT_TRUE(kColours.count((*it)[1].str())) << fid << " #" << c.seq << ": colour " << (*it)[1];
            if (isTheme) {
              EXPECT_EQ((*it)[1].str(), f->themeColour) << fid << " theme colour";
            }
          }
          const auto opens = std::count(r.begin(), r.end(), '<');
          // Each pair accounts for two "<" characters. A row "<red>a" has one and no pair, so 1
          // against 0 fails; a pair split by the break fails the same way in both rows.
          EXPECT_EQ(opens, 2 * std::distance(std::sregex_iterator(r.begin(), r.end(), pair), std::sregex_iterator()))
              << fid << " #" << c.seq << ": a tag outside a pair, or spanning the break";
          if (cut == std::string_view::npos) break;
          rest = rest.substr(cut + 1);
        }
        // The theme line has exactly one coloured phrase and every other line has none. A themeSeq
        // of 0 matches no sequence, as they start at 1.
        EXPECT_EQ(tagged, isTheme ? 1 : 0) << fid << " #" << c.seq << ": colour tags";
        if (p.character && p.character->id && p.character->name) {
          int id = *p.character->id;
          if (*p.character->name == "???") {
            EXPECT_FALSE(named[id]) << fid << " #" << c.seq << ": character " << id << " back to \"???\"";
          } else {
            named[id] = true;
          }
        }
        EXPECT_FALSE(p.character && p.character->name && p.character->name->find("${username}") != std::string_view::npos);
        break;
      }
      case STORY_COMMANDID::VIEWSETBG:
        ASSERT_TRUE(p.data && p.data->file);
        backgrounds.push_back(*p.data->file);
        break;
      case STORY_COMMANDID::SOUND_BGM:
        ASSERT_TRUE(p.data && p.data->file);
        music.push_back(*p.data->file);
        break;
      case STORY_COMMANDID::VIEWSETMAINTITLE:
        ++mainTitles;
        EXPECT_LE(c.seq, 2) << fid << ": main title outside the opening";
        break;
      case STORY_COMMANDID::VIEWSETTITLE:
        ++titles;
        EXPECT_LE(c.seq, 2) << fid << ": stage title outside the opening";
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(lines, f->lines) << fid;
  // Stops the test on a difference, because the loop below indexes both lists by the same number.
  ASSERT_EQ(clips.size(), f->clips.size()) << fid << ": clips";
  for (std::size_t i = 0; i < clips.size(); ++i) {
    EXPECT_EQ(clips[i].seq, f->clips[i].seq) << fid << " clip " << i;
    EXPECT_EQ(clips[i].file, f->clips[i].file) << fid << " clip " << i;
  }
  EXPECT_EQ(backgrounds, f->backgrounds) << fid;
  EXPECT_EQ(music, f->music) << fid;
  // This scene alone is expected to have neither title; any other must show each of them exactly
  // once.
  const bool titled = fid != "capsule_1";
  EXPECT_EQ(mainTitles, titled ? 1 : 0) << fid;
  EXPECT_EQ(titles, titled ? 1 : 0) << fid;
  for (int s = 1; s <= n; ++s) {
    EXPECT_GE(perSeq[s], 1) << fid << " #" << s << " issues nothing";
    EXPECT_LE(linesPerSeq[s], 1) << fid << " #" << s << " holds two lines";
  }
  // The theme's sequence and its colour are given together or not at all, so a half-filled row
  // fails.
  EXPECT_EQ(f->themeSeq != 0, !f->themeColour.empty()) << fid;

  // The closing sequence.
  ASSERT_FALSE(cmds.empty());
  const auto& last = cmds.back();
  EXPECT_EQ(last.seq, n);
  switch (f->ending) {
    case Ending::FadeOut: {
      EXPECT_EQ(perSeq[n], 1) << fid << ": the closing fade stands alone";
      EXPECT_EQ(last.id, STORY_COMMANDID::VIEWANIMATION) << fid;
      ASSERT_TRUE(last.params.animation && last.params.animation->type) << fid;
      EXPECT_EQ(*last.params.animation->type, 3) << fid;
      // Stays empty when the fade carries no data or names no file, which must then match a row
      // without a closingFile.
      std::optional<std::string_view> file;
      if (last.params.data) file = last.params.data->file;
      EXPECT_EQ(file, f->closingFile) << fid << ": the background the closing fade names";
      break;
    }
    case Ending::Popup:
      EXPECT_EQ(last.id, STORY_COMMANDID::VIEWSHOWPOPUP) << fid;
      break;
    case Ending::Line:
      EXPECT_EQ(last.id, STORY_COMMANDID::PLAYSERIF) << fid;
      break;
  }
}

// The scene id becomes the name of its test, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(AllScenes, SceneCatalogue, ::testing::ValuesIn(heldScenes()),
                         [](const auto& p) { return p.param; });

// The other direction of the check: the test above fails for a scene without a row, this one for a
// row without a scene and for a scene listed twice.
TEST(SceneCatalogueRows, EveryRowNamesAHeldScene) {
  auto held = heldScenes();
  std::set<std::string_view> seen;
  for (const auto& f : catalogue()) {
    EXPECT_TRUE(std::find(held.begin(), held.end(), f.fid) != held.end()) << f.fid << " has a row but no module";
    EXPECT_TRUE(seen.insert(f.fid).second) << f.fid << " has two rows";
  }
}

// The runner takes any answer but a function as the end of a scene: no sequence answers
// before the first or after the row's last.
TEST(SceneSequences, NumbersOutsideTheSceneAnswerNothing) {
  auto& loader = runtime().loader;
  for (const auto& fid : heldScenes()) {
    const SceneFacts* f = factsOf(fid);
    if (!f) continue;  // the catalogue test names it
    const std::string name = moduleName(ModuleKind::Scene, fid);
    auto script = loader.reload<serif::SceneScript>(name, "scene script");
    const long long n = f->sequences;
    // For a scene of 12 sequences this asks for 0, -1 and 13. The last number is then asked for as
    // well, so a script that answers nothing at all cannot pass.
    for (long long k : {0LL, -1LL, n + 1}) EXPECT_FALSE(script->getSeqFunc(k)) << fid << " " << k;
    ASSERT_TRUE(script->getSeqFunc(n)) << fid;
    EXPECT_EQ(script->getSeqFunc(n)->number(), n) << fid;
  }
}

}  // namespace
}  // namespace coord::testing
