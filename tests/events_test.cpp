// The June bride event and the puzzle-box tutorial: what their catalogue rows cannot see.
// The outfit lists and animation-file commands are JSON texts the host parses, so they
// are parsed here too; the staging is played on a stage model (who stands where, in
// which variant), and every departure from the usual record forms must be a known one.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "coordscript/log.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

using Json = nlohmann::json;
namespace ev = coord::text::events;

const std::vector<std::string> kEventScenes = {"e9_1", "e9_1b", "e9_2", "e9_2b",
                                               "e9_3", "e9_3b", "e9_4", "e9_4b"};

std::shared_ptr<RecordingView> quietPlay(const std::string& fid) {
  setLogSink([](std::string_view) {});
  auto view = playScene(fid);
  setLogSink({});
  return view;
}

bool isAvatarSet(const RecordedCommand& c) {
  return c.id == STORY_COMMANDID::CHARACTER_SET && c.params.character && c.params.character->id == -999;
}

// ---- outfits ----

using Items = std::vector<std::pair<int, std::string>>;
const Items kStage3Items = {{4315, "onepiece"}, {4317, "socks"},   {4318, "shoes"},
                            {4319, "head"},     {4320, "neckacc"}, {4321, "faceacc"},
                            {4324, "nail"},     {4325, "legacc"},  {4326, "wrap4"}};
const Items kStage4Items = {{4463, "neckacc"}, {4464, "onepiece"}, {4466, "shoes"}, {4467, "head"}, {4470, "wrap4"}};

// Reads an outfit list the way the host does; every departure from its form fails.
Items parseOutfit(std::string_view text) {
  const Json j = Json::parse(text);
  EXPECT_TRUE(j.is_object() && j.size() == 1 && j.contains("items")) << text;
  Items out;
  for (const auto& item : j.at("items")) {
    EXPECT_EQ(item.size(), 2u) << item.dump();
    EXPECT_TRUE(item.at("itemno").is_number_integer()) << item.dump();
    EXPECT_TRUE(item.at("itemtype").is_string()) << item.dump();
    out.emplace_back(item.at("itemno").get<int>(), item.at("itemtype").get<std::string>());
  }
  return out;
}

TEST(EventOutfits, EachListParsesToItsItemsRightAfterTheAvatarIsSet) {
  const std::map<std::string, const Items*> expected = {
      {"e9_3#51", &kStage3Items}, {"e9_3b#1", &kStage3Items}, {"e9_4#72", &kStage4Items}};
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
    bool lit = false, found = false;
    for (const auto& c : quietPlay(k.fid)->commands) {
      if (c.id == STORY_COMMANDID::VIEWANIMATION && c.params.animation) lit = c.params.animation->type == 2;
      if (c.id == k.id && c.seq == k.seq) {
        found = true;
        EXPECT_EQ(lit, k.lit);
      }
    }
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
      EXPECT_FALSE(p.data || p.character || p.animation || p.subparameter) << describe(p);
      ASSERT_GT(i, 0u);
      EXPECT_TRUE(isAvatarSet(cmds[i - 1]) && cmds[i - 1].seq == cmds[i].seq);
    }
  }
  EXPECT_EQ(restores, std::vector<std::string>{"e9_4#101"});
}

// ---- the puzzle-box tutorial's animation files ----

constexpr std::string_view kTutorial = "kav/puzzlebox/vUI_puzzlebox_tutorial.kav";
constexpr std::string_view kOpenEffect = "kav/puzzlebox/vUI_puzzlebox_eff_open.kav";

Json gotoplay(int part) {
  const std::string n = std::to_string(part);
  return {{"command", "gotoplay"}, {"start", "scene_" + n + "_in_start"}, {"end", "scene_" + n + "_loop_end"}};
}

TEST(PuzzleBoxTutorial, DrivesItsAnimationFilesInOrderWithJsonCommands) {
  struct Kav {
    int seq;
    STORY_COMMANDID id;
    std::string_view file;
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
    if (c.id < KAV_LOAD || c.id > KAV_COMMAND) continue;
    SCOPED_TRACE(at("capsule_1", c.seq));
    const auto& p = c.params;
    ASSERT_TRUE(p.data && p.data->file);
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
  EXPECT_TRUE(got[13].command.at("start").is_number_integer());
}

// Sequences that mix lines and animation commands, and the records only this scene has.
TEST(PuzzleBoxTutorial, MixedSequencesAndItsOwnRecords) {
  using enum STORY_COMMANDID;
  const std::map<int, std::vector<STORY_COMMANDID>> mixed = {
      {1, {VIEWSETBG, VIEWHIDEHEADER, SOUND_BGM}},
      {11, {KAV_LOAD, KAV_ATTACH, KAV_COMMAND, PLAYSERIF}},
      {18, {PLAYSERIF, KAV_COMMAND}},
      {20, {PLAYSERIF, KAV_COMMAND}},
      {21, {PLAYSERIF, KAV_COMMAND}},
      {26, {KAV_LOAD, KAV_ATTACH, KAV_COMMAND, KAV_COMMAND}},
  };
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

// ---- afterclose: the rule and its known departures ----

// The rule: a line leaves its turn open exactly when its sequence holds that line alone and
// the next sequence is one line of the same speaker.
TEST(EventScenes, AftercloseFollowsTheRuleBarTheKnownDepartures) {
  const std::map<std::string, std::string> departures = {
      {"e9_3#88", "true"}, {"e9_3#90", "true"}, {"e9_3#94", "true"},
      {"e9_4#54", "none"}, {"e9_4#55", "none"}, {"capsule_1#10", "none"},
  };
  std::vector<std::string> scenes = kEventScenes;
  scenes.push_back("capsule_1");
  std::map<std::string, std::string> got;
  for (const auto& fid : scenes) {
    std::map<int, std::vector<RecordedCommand>> seqs;
    for (const auto& c : quietPlay(fid)->commands) seqs[c.seq].push_back(c);
    auto lone = [&](int s) -> std::optional<int> {  // speaker of a sequence that is one line
      auto it = seqs.find(s);
      if (it == seqs.end() || it->second.size() != 1 || it->second[0].id != STORY_COMMANDID::PLAYSERIF) return {};
      const auto& ch = it->second[0].params.character;
      return ch ? ch->id.value_or(0) : 0;
    };
    for (const auto& [s, cmds] : seqs)
      for (const auto& c : cmds) {
        if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
        const auto& ac = c.params.data->afterclose;
        const bool open = lone(s) && lone(s) == lone(s + 1);
        if (!ac) got[at(fid, s)] = "none";
        else if (*ac == open) got[at(fid, s)] = *ac ? "true" : "false";
      }
  }
  EXPECT_EQ(got, departures);
}

// ---- the event's staging, on a stage model ----

// The cast keeps its academy name throughout the event.
std::string_view displayName(int id) {
  switch (id) {
    case 1: return text::kName1;
    case 2: return text::kName2;
    case 3: return text::kName3;
    case 4: return text::kName4;
    default: return {};
  }
}

struct Staging {
  std::vector<std::string> errors;
  std::map<std::string, std::string> incidental;  // every id 99 line: its keys and name
  std::set<int> setAtClose;
};

std::string keysOf(const StoryCharacter& c) {
  std::string k;
  auto add = [&](bool has, std::string_view key) {
    if (has) k += (k.empty() ? "" : ",") + std::string(key);
  };
  add(c.pos.has_value(), "pos");
  add(c.name.has_value(), "name=" + std::string(c.name.value_or("")));
  add(c.namepos.has_value(), "namepos=" + std::to_string(c.namepos.value_or(0)));
  return k;
}

Staging stage(const std::string& fid) {
  Staging out;
  Stage stage;  // a character set without a place stands at 0, which is no place
  auto fail = [&](int seq, const std::string& what) { out.errors.push_back(at(fid, seq) + ": " + what); };
  for (const auto& c : quietPlay(fid)->commands) {
    const auto& p = c.params;
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const int id = p.character->id.value_or(0);
      if (p.animation && !(c.seq == 1 && c.id == STORY_COMMANDID::CHARACTER_SET)) fail(c.seq, "a fade off the opening");
      const int pos = p.character->pos.value_or(0);
      if (c.id == STORY_COMMANDID::CHARACTER_UNSET) {
        const auto was = stage.unset(id);
        if (!was) fail(c.seq, "leaves while off stage");
        else if (pos != was->pos) fail(c.seq, "leaves from another place");
        else if (p.character->type && p.character->type != was->type) fail(c.seq, "leaves in another variant");
        continue;
      }
      if (pos && stage.taken(id, pos)) fail(c.seq, "place taken");
      if (id == -999 && pos != 1) fail(c.seq, "the avatar off the left");
      stage.set(id, {pos, p.character->type});
      if (stage.standing().size() > (stage.has(99) ? 3u : 2u)) fail(c.seq, "three on the stage");
      continue;
    }
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
    if (p.data->file || p.animation || p.subparameter) fail(c.seq, "a line with a clip or more");
    if (!p.character) {
      fail(c.seq, "a line naming nobody");
      continue;
    }
    const auto& ch = *p.character;
    const int id = ch.id.value_or(0);
    if (id == 99) {
      if (ch.type || ch.emotion || ch.balloon) fail(c.seq, "id 99 with a look");
      out.incidental[at(fid, c.seq)] = keysOf(ch);
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    if (ch.pos.value_or(0) != s->pos || ch.namepos.value_or(0) != s->pos) fail(c.seq, "speaks off its place");
    if (ch.type != s->type) fail(c.seq, "line variant differs from the set's");
    if (!ch.emotion && at(fid, c.seq) != "e9_2#38") fail(c.seq, "a line without emotion");
    if (id == -999 ? ch.name.has_value() : ch.name != displayName(id)) fail(c.seq, "display name");
  }
  for (const auto& [id, s] : stage.standing()) out.setAtClose.insert(id);
  return out;
}

TEST(EventScenes, SpeakersStandWhereTheySpeakInTheVariantTheyWereSetWith) {
  const std::map<std::string, std::set<int>> atClose = {
      {"e9_1", {-999, 4}}, {"e9_1b", {-999, 4}}, {"e9_2", {-999, 3, 99}}, {"e9_2b", {-999, 3}},
      {"e9_3", {-999, 2}}, {"e9_3b", {-999, 2}}, {"e9_4", {-999, 1}},     {"e9_4b", {-999, 1}},
  };
  for (const auto& fid : kEventScenes) {
    const Staging s = stage(fid);
    EXPECT_EQ(s.errors, std::vector<std::string>{}) << fid;
    EXPECT_EQ(s.setAtClose, atClose.at(fid)) << fid;
  }
}

// Id 99 never stands on the stage (but for e9_2's, set without a place), so each of its
// lines carries the record form its moment needs.
TEST(EventScenes, IncidentalSpeakerLinesTakeTheirListedForms) {
  const std::string unknown = "name=" + std::string(text::kUnknownName);
  const std::string aunt = "name=" + std::string(ev::kE9_2AuntName);
  const std::string bride = "name=" + std::string(ev::kE9_3BrideName);
  const std::string groom = "name=" + std::string(ev::kE9_3GroomName);
  const std::string mother = "name=" + std::string(ev::kE9_4MotherName);
  std::map<std::string, std::string> expected = {
      {"e9_1#49", "pos"},
      {"e9_2#21", unknown + ",namepos=1"},
      {"e9_2#22", aunt + ",namepos=1"},
      {"e9_3#4", unknown + ",namepos=2"},
      {"e9_3#32", "namepos=2"},
      {"e9_3#75", "namepos=2"},
      {"e9_3#79", "namepos=2"},
      {"e9_3#74", groom + ",namepos=2"},
      {"e9_3#76", groom + ",namepos=2"},
      {"e9_3b#14", "namepos=2"},
      {"e9_4#4", "namepos=2"},
      {"e9_4#23", "namepos=2"},
      {"e9_4#89", ""},
  };
  for (int s : {28, 29, 31, 32, 33, 35}) expected[at("e9_2", s)] = aunt + ",namepos=2";
  for (int s : {23, 43, 44, 47, 48, 86}) expected[at("e9_3", s)] = bride + ",namepos=2";
  for (int s : {7, 8, 9, 11}) expected[at("e9_4", s)] = "pos," + mother + ",namepos=2";
  std::map<std::string, std::string> got;
  for (const auto& fid : kEventScenes) got.merge(stage(fid).incidental);
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace coord::testing
