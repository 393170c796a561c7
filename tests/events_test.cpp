// The June bride event and the puzzle-box tutorial: what their catalogue and staging rows
// cannot see. The outfit lists and animation-file commands are JSON texts the host parses,
// so they are parsed here too.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/log_capture.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

using Json = nlohmann::json;

const std::vector<std::string> kEventScenes = {"e9_1", "e9_1b", "e9_2", "e9_2b",
                                               "e9_3", "e9_3b", "e9_4", "e9_4b"};

// The capture lives until the play is over, so what the scene logs is caught during that time. The
// shared pointer keeps the recorded commands alive for a caller that stores it.
std::shared_ptr<RecordingView> quietPlay(const std::string& fid) {
  LogCapture quiet;
  return playScene(fid);
}

// The id is optional, and an absent one is unequal to -999, so a record without an id is not taken
// for the avatar.
bool isAvatarSet(const RecordedCommand& c) {
  return c.id == STORY_COMMANDID::CHARACTER_SET && c.params.character && c.params.character->id == -999;
}

// ---- outfits ----

using Items = std::vector<std::pair<int, std::string>>;
// Item number and type, in the order of the scene's list. The comparison is between vectors, so a
// changed order fails too.
const Items kStage3Items = {{4315, "onepiece"}, {4317, "socks"},   {4318, "shoes"},
                            {4319, "head"},     {4320, "neckacc"}, {4321, "faceacc"},
                            {4324, "nail"},     {4325, "legacc"},  {4326, "wrap4"}};
const Items kStage4Items = {{4463, "neckacc"}, {4464, "onepiece"}, {4466, "shoes"}, {4467, "head"}, {4470, "wrap4"}};

// Reads an outfit list the way the host does; every departure from its form fails.
Items parseOutfit(std::string_view text) {
  const Json j = Json::parse(text);
  // Exactly one key is allowed at the top. Each item must likewise have two, and as both are then
  // read by name, a third or a misspelt key can't slip through.
  EXPECT_TRUE(j.is_object() && j.size() == 1 && j.contains("items")) << text;
  Items out;
  for (const auto& item : j.at("items")) {
    EXPECT_EQ(item.size(), 2u) << item.dump();
    // Checked before the conversion because get<int> would also accept 4315.0 and quietly cut it
    // to 4315.
    EXPECT_TRUE(item.at("itemno").is_number_integer()) << item.dump();
    EXPECT_TRUE(item.at("itemtype").is_string()) << item.dump();
    out.emplace_back(item.at("itemno").get<int>(), item.at("itemtype").get<std::string>());
  }
  return out;
}

TEST(EventOutfits, EachListParsesToItsItemsRightAfterTheAvatarIsSet) {
  const std::map<std::string, const Items*> expected = {
      {"e9_3#51", &kStage3Items}, {"e9_3b#1", &kStage3Items}, {"e9_4#72", &kStage4Items}};
  // Filled with the pointers from the expected table once a list has been compared, so the final
  // comparison shows whether each expected change really came up. Changes in other places already
  // fail at the lookup.
  std::map<std::string, const Items*> seen;
  std::map<std::string, std::string> texts;
  for (const auto& fid : kEventScenes) {
    const auto view = quietPlay(fid);
    const auto& cmds = view->commands;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      if (cmds[i].id != STORY_COMMANDID::AVATAR_CHANGECLOTHES) continue;
      const std::string here = at(fid, cmds[i].seq);
      SCOPED_TRACE(here);
      const auto& p = cmds[i].params;
      ASSERT_TRUE(p.character && p.character->itemparts);
      // The record names no character: the list alone.
      EXPECT_EQ(describe(p), "character{itemparts=" + std::string(*p.character->itemparts) + ";}");
      // Needed before cmds[i - 1] is read. The avatar's set must be the command directly before,
      // and in the same sequence, so nothing can come between the two.
      ASSERT_GT(i, 0u);
      EXPECT_TRUE(isAvatarSet(cmds[i - 1]) && cmds[i - 1].seq == cmds[i].seq) << "not right after the avatar's set";
      const auto it = expected.find(here);
      ASSERT_NE(it, expected.end()) << "an outfit change nobody asked for";
      EXPECT_EQ(parseOutfit(*p.character->itemparts), *it->second);
      seen[here] = it->second;
      texts[here] = std::string(*p.character->itemparts);
    }
  }
  EXPECT_EQ(seen, expected);
  // The after-battle scene dresses the avatar in the very list of its stage's first scene.
  EXPECT_EQ(texts["e9_3#51"], texts["e9_3b#1"]);
}

// The avatar is dressed while the view is dark and given back its own outfit while lit.
TEST(EventOutfits, ChangesFallInTheDarkAndTheRestoreOnALitView) {
  struct Case {
    std::string fid;
    int seq;
    STORY_COMMANDID id;
    bool lit;
  };
  const std::vector<Case> cases = {
      {"e9_3", 51, STORY_COMMANDID::AVATAR_CHANGECLOTHES, false},
      {"e9_3b", 1, STORY_COMMANDID::AVATAR_CHANGECLOTHES, false},
      {"e9_4", 72, STORY_COMMANDID::AVATAR_CHANGECLOTHES, false},
      {"e9_4", 101, STORY_COMMANDID::AVATAR_RESTORE, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(at(k.fid, k.seq));
    // A scene starts dark. That is what lets the change in sequence 1 of e9_3b pass, as long as it
    // comes before the opening fade.
    bool lit = false, found = false;
    for (const auto& c : quietPlay(k.fid)->commands) {
      // Fade type 2 lights the view and any other type darkens it. The state is updated before the
      // command is compared, so lit describes the view at the moment the outfit changes.
      if (c.id == STORY_COMMANDID::VIEWANIMATION && c.params.animation) lit = c.params.animation->type == 2;
      if (c.id == k.id && c.seq == k.seq) {
        found = true;
        EXPECT_EQ(lit, k.lit);
      }
    }
    // Without this, a case whose sequence number had shifted would pass without having checked
    // anything.
    EXPECT_TRUE(found);
  }
}

TEST(EventOutfits, TheOneRestoreCarriesAnEmptyRecordAfterTheAvatarsSet) {
  std::vector<std::string> restores;
  for (const auto& fid : kEventScenes) {
    const auto view = quietPlay(fid);
    const auto& cmds = view->commands;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      if (cmds[i].id != STORY_COMMANDID::AVATAR_RESTORE) continue;
      restores.push_back(at(fid, cmds[i].seq));
      const auto& p = cmds[i].params;
      // All four parts of the record must be absent: a restore names neither a character nor a
      // list of items.
      EXPECT_FALSE(p.data || p.character || p.animation || p.subparameter) << describe(p);
      ASSERT_GT(i, 0u);
      EXPECT_TRUE(isAvatarSet(cmds[i - 1]) && cmds[i - 1].seq == cmds[i].seq);
    }
  }
  // Comparing the whole list also proves that no other event scene restores the outfit, e9_3 and
  // e9_3b included, although they dress the avatar.
  EXPECT_EQ(restores, std::vector<std::string>{"e9_4#101"});
}

// ---- the puzzle-box tutorial's animation files ----

constexpr std::string_view kTutorial = "kav/puzzlebox/vUI_puzzlebox_tutorial.kav";
constexpr std::string_view kOpenEffect = "kav/puzzlebox/vUI_puzzlebox_eff_open.kav";

// Plays one part from the start of its intro to the end of its loop: part 3 runs from
// "scene_3_in_start" to "scene_3_loop_end". The braces become a JSON object because each inner
// pair begins with a text.
Json gotoplay(int part) {
  const std::string n = std::to_string(part);
  return {{"command", "gotoplay"}, {"start", "scene_" + n + "_in_start"}, {"end", "scene_" + n + "_loop_end"}};
}

TEST(PuzzleBoxTutorial, DrivesItsAnimationFilesInOrderWithJsonCommands) {
  struct Kav {
    int seq;
    STORY_COMMANDID id;
    std::string_view file;
    // For the other commands this stays JSON null, on the expected and the recorded side alike, so
    // one comparison serves both kinds.
    Json command;  // KAV_COMMAND only
  };
  using enum STORY_COMMANDID;
  const std::vector<Kav> expected = {
      {11, KAV_LOAD, kTutorial, {}},
      {11, KAV_ATTACH, kTutorial, {}},
      {11, KAV_COMMAND, kTutorial, gotoplay(1)},
      {12, KAV_COMMAND, kTutorial, gotoplay(2)},
      {17, KAV_COMMAND, kTutorial, gotoplay(3)},
      {18, KAV_COMMAND, kTutorial, gotoplay(4)},
      {20, KAV_COMMAND, kTutorial, gotoplay(5)},
      {21, KAV_COMMAND, kTutorial, gotoplay(6)},
      {25, KAV_UNLOAD, kTutorial, {}},
      {26, KAV_LOAD, kOpenEffect, {}},
      {26, KAV_ATTACH, kOpenEffect, {}},
      {26, KAV_COMMAND, kOpenEffect, {{"command", "unvisible"}, {"target", "eff_box_3"}}},
      {26, KAV_COMMAND, kOpenEffect, {{"command", "unvisible"}, {"target", "eff_box_1"}}},
      {27, KAV_COMMAND, kOpenEffect, {{"command", "gotoplay"}, {"target", "eff_box_2"}, {"start", 0}}},
      {29, KAV_UNLOAD, kOpenEffect, {}},
  };
  std::vector<Kav> got;
  for (const auto& c : quietPlay("capsule_1")->commands) {
    // Picks the animation-file commands by their number range, which relies on these ids lying
    // together between KAV_LOAD and KAV_COMMAND.
    if (c.id < KAV_LOAD || c.id > KAV_COMMAND) continue;
    SCOPED_TRACE(at("capsule_1", c.seq));
    const auto& p = c.params;
    ASSERT_TRUE(p.data && p.data->file);
    // These records consist of a file and, for KAV_COMMAND, a text; anything else in them is a
    // failure.
    EXPECT_FALSE(p.character || p.animation || p.subparameter || p.data->afterclose);
    Json command;
    if (c.id == KAV_COMMAND) {
      ASSERT_TRUE(p.data->text);
      command = Json::parse(*p.data->text);  // throws on a text the host could not read
    } else {
      EXPECT_FALSE(p.data->text);
    }
    got.push_back({c.seq, c.id, *p.data->file, command});
  }
  // Must stop the test when the lengths differ, because the loop and the fixed index 13 below read
  // both lists by position.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("animation command " + std::to_string(i));
    EXPECT_EQ(got[i].seq, expected[i].seq);
    EXPECT_EQ(got[i].id, expected[i].id);
    EXPECT_EQ(got[i].file, expected[i].file);
    // JSON equality tells the number 0 from the text "0".
    EXPECT_EQ(got[i].command, expected[i].command) << got[i].command.dump();
  }
  ASSERT_FALSE(got.empty());
  // Entry 13 is the command of sequence 27, which starts at frame 0. JSON equality takes 0 and 0.0
  // as the same, so the integer form needs a check of its own.
  EXPECT_TRUE(got[13].command.at("start").is_number_integer());
}

// Sequences that mix lines and animation commands, and the records only this scene has.
TEST(PuzzleBoxTutorial, MixedSequencesAndItsOwnRecords) {
  using enum STORY_COMMANDID;
  // The order inside a sequence counts too: in sequence 11 the file is loaded, attached and
  // started before the line is shown. A sequence that is not listed must hold exactly one command.
  const std::map<int, std::vector<STORY_COMMANDID>> mixed = {
      {1, {VIEWSETBG, VIEWHIDEHEADER, SOUND_BGM}},
      {11, {KAV_LOAD, KAV_ATTACH, KAV_COMMAND, PLAYSERIF}},
      {18, {PLAYSERIF, KAV_COMMAND}},
      {20, {PLAYSERIF, KAV_COMMAND}},
      {21, {PLAYSERIF, KAV_COMMAND}},
      {26, {KAV_LOAD, KAV_ATTACH, KAV_COMMAND, KAV_COMMAND}},
  };
  // Keyed by sequence and command name, with the described record as value. The empty text for
  // VIEWHIDEHEADER means that its record carries nothing.
  const std::map<std::string, std::string> records = {
      {"1 VIEWSETBG", "data{file=bg_regular_007_01.png;}"},
      {"1 VIEWHIDEHEADER", ""},
      {"24 DELAY", "animation{time=2;}"},
      {"28 VIEWSHOWPOPUP", "subparameter{id1=4;text1=PuzBoxRewardKey;}"},
      {"30 DELAY", "animation{time=1;}"},
      {"34 VIEWANIMATION", "animation{type=3;}"},
  };
  std::map<int, std::vector<STORY_COMMANDID>> perSeq;
  std::map<std::string, std::string> got;
  for (const auto& c : quietPlay("capsule_1")->commands) {
    perSeq[c.seq].push_back(c.id);
    const std::string key = std::to_string(c.seq) + " " + std::string(nameOf(c.id));
    // Keeps just the keys asked for above. The final comparison then fails if one of them did not
    // occur or carries another record.
    if (records.count(key)) got[key] = describe(c.params);
  }
  for (const auto& [seq, ids] : perSeq) {
    if (auto it = mixed.find(seq); it != mixed.end()) {
      EXPECT_EQ(ids, it->second) << "sequence " << seq;
    } else {
      EXPECT_EQ(ids.size(), 1u) << "sequence " << seq;
    }
  }
  EXPECT_EQ(got, records);
}

}  // namespace
}  // namespace coord::testing
