// How each scene opens, and what happens to the whole view after the opening: every
// scene's catalogue row holds its opening (sequence 1's commands in order, with the
// filler record and the fades), its titles, and every later change of the view (pauses,
// backgrounds, music, sounds, popups, whole-view fades, the closing fade), each written
// with the vocabulary's names. One loop checks them all; the staging rows
// (tests/catalogue/staging/) hold the cast's comings and goings.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/held_modules.h"
#include "tests/scene_catalogue.h"
#include "tests/scene_recorder.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

std::string_view locationName(int n) {
  switch (n) {
#define COORD_NAME_CASE(name, value) \
  case value:                        \
    return #name;
    COORD_STORY_LOCATION(COORD_NAME_CASE)
  }
  return "?";
}
std::string_view animName(int n) {
  switch (n) {
    COORD_STORY_ANIM_TYPE(COORD_NAME_CASE)
  }
  return "?";
}
std::string_view emotionName(int n) {
  switch (n) {
    COORD_STORY_EMOTION(COORD_NAME_CASE)
#undef COORD_NAME_CASE
  }
  return "?";
}

std::string number(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// One command of the view as a row writes it: "VIEWSETBG bg_x.png filler{pos=NONE}",
// "VIEWANIMATION FADEOUT bg_x.png 1s", "DELAY 1s", "SOUND_BGM bgm_school". Lines and the cast's
// commands are named alone (the staging rows and the line tests read their records), and
// titles leave their text to the row's title keys.
std::string viewStep(const RecordedCommand& c) {
  using Id = STORY_COMMANDID;
  std::string out(nameOf(c.id));
  if (c.id == Id::PLAYSERIF || c.id == Id::CHARACTER_SET || c.id == Id::CHARACTER_UNSET) return out;
  const auto& p = c.params;
  if (p.animation && p.animation->type) out += " " + std::string(animName(*p.animation->type));
  if (p.data) {
    if (p.data->file) out += " " + std::string(*p.data->file);
    if (p.data->text && c.id != Id::VIEWSETTITLE && c.id != Id::VIEWSETMAINTITLE)
      out += " \"" + std::string(*p.data->text) + "\"";
  }
  if (p.character) {
    const auto& r = *p.character;
    std::string keys;
    auto put = [&](const char* key, std::string_view v) { keys += (keys.empty() ? "" : ";") + std::string(key) + "=" + std::string(v); };
    if (r.id) put("id", std::to_string(*r.id));
    if (r.pos) put("pos", locationName(*r.pos));
    if (r.namepos) put("namepos", std::to_string(*r.namepos));
    if (r.name) put("name", *r.name);
    if (r.emotion) put("emotion", emotionName(*r.emotion));
    if (r.balloon) put("balloon", std::to_string(*r.balloon));
    if (r.type) put("type", std::to_string(*r.type));
    if (r.itemparts) put("itemparts", "...");  // the outfit tests read the items
    // A background's character record is its filler.
    out += std::string(c.id == Id::VIEWSETBG ? " filler{" : " character{") + keys + "}";
  }
  if (p.animation && p.animation->time) out += " " + number(*p.animation->time) + "s";
  if (p.subparameter) out += " " + describe({.subparameter = p.subparameter});
  return out;
}

bool isLineOrCast(STORY_COMMANDID id) {
  return id == STORY_COMMANDID::PLAYSERIF || id == STORY_COMMANDID::CHARACTER_SET ||
         id == STORY_COMMANDID::CHARACTER_UNSET;
}

// A row's list against what the scene did, with the row's spelling of both.
template <class T>
std::string listed(const std::vector<T>& v) {
  std::string out = "{";
  for (const auto& s : v) out += std::string(out.size() > 1 ? ", " : "") + "\"" + std::string(s) + "\"";
  return out + "}";
}

class OpeningsAndViewChanges : public ::testing::TestWithParam<std::string> {};

TEST_P(OpeningsAndViewChanges, MatchTheRow) {
  const std::string& fid = GetParam();
  const SceneFacts* f = factsOf(fid);
  ASSERT_TRUE(f) << fid << " has no catalogue row";
  ASSERT_FALSE(f->opening.empty()) << fid << ": the row names no opening";
  std::vector<std::string> opening, changes;
  std::optional<std::string_view> mainTitle, title;
  for (const auto& c : playScene(fid)->commands) {
    if (c.seq == 1) {
      opening.push_back(viewStep(c));
      if (c.id == STORY_COMMANDID::VIEWSETMAINTITLE) mainTitle = c.params.data->text;
      if (c.id == STORY_COMMANDID::VIEWSETTITLE) title = c.params.data->text;
    } else if (!isLineOrCast(c.id)) {
      changes.push_back("#" + std::to_string(c.seq) + " " + viewStep(c));
    }
  }
  EXPECT_EQ(listed(opening), listed(f->opening)) << fid << ": the opening";
  EXPECT_EQ(listed(changes), listed(f->viewChanges)) << fid << ": the view's changes after the opening";
  if (f->mainTitle) { EXPECT_EQ(mainTitle, f->mainTitle) << fid << ": the main title"; }
  if (f->title) { EXPECT_EQ(title, f->title) << fid << ": the stage title"; }
}

INSTANTIATE_TEST_SUITE_P(AllScenes, OpeningsAndViewChanges, ::testing::ValuesIn(heldScenes()),
                         [](const auto& p) { return p.param; });

// The few sequences whose whole make-up the scenes depend on, beyond the view's changes.
TEST(SequenceMakeUp, TheseSequencesIssueTheseCommands) {
  using Id = STORY_COMMANDID;
  struct Case {
    std::string fid;
    int seq;
    std::vector<Id> ids;
  };
  const Case cases[] = {
      {"5_8b", 11, {Id::SOUND_SE, Id::PLAYSERIF}},
      {"5_10b", 16, {Id::CHARACTER_UNSET, Id::CHARACTER_UNSET, Id::VIEWANIMATION}},
      {"5_10b", 18, {Id::SOUND_BGM, Id::PLAYSERIF}},
      {"4_7b", 19, {Id::PLAYSERIF, Id::CHARACTER_UNSET}},
  };
  for (const auto& c : cases) {
    std::vector<Id> ids;
    for (const auto& r : playScene(c.fid)->commands)
      if (r.seq == c.seq) ids.push_back(r.id);
    EXPECT_EQ(ids, c.ids) << at(c.fid, c.seq);
  }
}

// Chapter 4's stages 4 to 9 set their first cast in sequence 2 and nothing else there,
// and only these of their sequences issue two commands.
TEST(SequenceMakeUp, Chapter4Stages4To9) {
  for (const char* fid : {"4_4", "4_4b", "4_5", "4_5b", "4_6", "4_6b", "4_7", "4_7b", "4_8", "4_8b", "4_9", "4_9b"}) {
    std::map<int, std::vector<std::string_view>> bySeq;
    for (const auto& c : playScene(fid)->commands) bySeq[c.seq].push_back(nameOf(c.id));
    ASSERT_FALSE(bySeq[2].empty()) << at(fid, 2);
    for (auto name : bySeq[2]) EXPECT_EQ(name, "CHARACTER_SET") << at(fid, 2);
    for (const auto& [seq, names] : bySeq) {
      if (names.size() != 2 || seq == 2) continue;
      const std::string place = at(fid, seq);
      EXPECT_TRUE((std::string_view(fid) == "4_4b" && names[0] == "VIEWSETBG" && names[1] == "VIEWANIMATION") ||
                  place == "4_7b#19" || place == "4_7#23" || place == "4_7#24")
          << place << ": two commands";
    }
  }
}

}  // namespace
}  // namespace coord::testing
