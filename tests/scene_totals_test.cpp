// The whole story content at once: the figures every scene together must show. A
// scene that loses or gains a command, a line, a break or a clip shows up here even
// when its own row was edited along with it.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "tests/held_modules.h"
#include "tests/log_capture.h"
#include "tests/scene_recorder.h"

namespace coord::testing {
namespace {

// Plays each held scene, tallies its commands and the details of its lines under text labels, and
// compares the sums with a fixed table. count() does all the tallying and the test only reads the
// result, so a label has to be spelled alike in both. Command labels come from nameOf, while the
// others are written out in count(). A label the table leaves out is counted but not compared.
struct Totals {
  std::map<std::string, int> n;
  // A label not seen before starts at 0, so counting needs no setup and an expected label that
  // nothing counted compares as 0.
  int& operator[](const std::string& k) { return n[k]; }
};

Totals count() {
  Totals t;
  LogCapture quiet;
  // The two clip patterns are matched against the whole file name, so "12_34" counts only as a
  // voice clip and "1_2_3" only as a stage voice clip.
  static const std::regex voice("[0-9]+_[0-9]+"), stageVoice("[0-9]+_[0-9]+_[0-9]+"), colour("<([a-z]+)>");
  for (const auto& fid : heldScenes()) {
    ++t["scenes"];
    int sequences = 0;
    auto view = playScene(fid, &sequences);
    t["sequences"] += sequences;
    // Commands per sequence number; a sequence that issues no command gets no entry here, though
    // it is in the "sequences" figure.
    std::map<int, int> perSeq;
    for (const auto& c : view->commands) {
      ++t["commands"];
      ++t[std::string(nameOf(c.id))];
      ++perSeq[c.seq];
      const auto& p = c.params;
      // Type 2 is the fade-in; any other type is counted as a fade-out.
      if (c.id == STORY_COMMANDID::VIEWANIMATION) ++t[p.animation->type == 2 ? "fade-ins" : "fade-outs"];
      if (c.id == STORY_COMMANDID::VIEWSETBG && p.character) ++t[p.character->pos ? "bg filler pos" : "bg filler type"];
      if (c.id == STORY_COMMANDID::VIEWSETBG && p.animation) ++t["bg fade-ins"];
      if (c.id != STORY_COMMANDID::PLAYSERIF) continue;
      const std::string text(*p.data->text), file(p.data->file.value_or(""));
      if (text.find('\n') != std::string::npos) ++t["two-row texts"];
      // The search resumes 11 characters on, the length of "${username}", so each occurrence
      // counts once. The flag counts the text itself once: 72 occurrences in 71 texts mean that
      // one text holds two.
      std::size_t at = 0;
      bool user = false;
      while ((at = text.find("${username}", at)) != std::string::npos) ++t["username"], at += 11, user = true;
      if (user) ++t["texts with username"];
      if (std::regex_match(file, voice)) ++t["voice clips"];
      if (std::regex_match(file, stageVoice)) ++t["stage voice clips"];
      if (file.starts_with("s_as_")) ++t["sound clips on lines"];
      std::smatch tag;
      // Only the first opening tag is taken, so a text adds to one theme at most; a closing tag
      // has a slash and does not match.
      if (std::regex_search(text, tag, colour)) ++t["theme " + tag[1].str()];
      const bool sound = text.starts_with("――");
      if (!p.character) {
        ++t["narration"];
        if (sound) ++t["narration sound texts"];
      } else if (p.character->id == 99) {
        ++t["lines of 99"];
        if (sound) ++t["sound texts of 99"];
      }
      if (p.character && p.character->name == "???") ++t["??? lines"];
      // Three cases: the key may be absent, true or false, and absent is not the same as false.
      ++t[!p.data->afterclose ? "no afterclose" : *p.data->afterclose ? "afterclose true" : "afterclose false"];
    }
    for (const auto& [seq, k] : perSeq) ++t["sequences of " + std::to_string(k)];
  }
  return t;
}

TEST(SceneTotals, TheWholeStoryAddsUp) {
  // Meaningful once every scene is held; until then the catalogue rows carry the checks.
  Totals t = count();
  if (t["scenes"] < 186) GTEST_SKIP() << t["scenes"] << " of 186 scenes held";
  // The figures cross-check each other, so a change to one usually needs another: 2517 + 1177 + 85
  // afterclose cases make the 3779 lines, and the "sequences of" rows add up to 5534 sequences
  // and, each times its size, to 6637 commands.
  const std::map<std::string, int> want = {
      {"scenes", 186}, {"sequences", 5534}, {"commands", 6637},
      {"PLAYSERIF", 3779}, {"VIEWSETBG", 230}, {"VIEWSETTITLE", 185}, {"VIEWSETMAINTITLE", 185},
      {"VIEWSHOWPOPUP", 9}, {"VIEWANIMATION", 486}, {"VIEWHIDEHEADER", 1}, {"SOUND_BGM", 192}, {"SOUND_SE", 1},
      {"CHARACTER_SET", 948}, {"CHARACTER_UNSET", 580}, {"AVATAR_RESTORE", 1}, {"AVATAR_CHANGECLOTHES", 3},
      {"KAV_LOAD", 2}, {"KAV_UNLOAD", 2}, {"KAV_ATTACH", 2}, {"KAV_COMMAND", 9}, {"DELAY", 22},
      {"sequences of 1", 5051}, {"sequences of 2", 284}, {"sequences of 3", 13}, {"sequences of 4", 3},
      {"sequences of 5", 154}, {"sequences of 6", 6}, {"sequences of 7", 23},
      {"fade-ins", 243}, {"fade-outs", 243}, {"bg filler pos", 49}, {"bg filler type", 82}, {"bg fade-ins", 30},
      {"two-row texts", 1714}, {"username", 72}, {"texts with username", 71},
      {"voice clips", 581}, {"stage voice clips", 97}, {"sound clips on lines", 6},
      {"theme royalblue", 22}, {"theme deeppink", 18}, {"theme green", 12}, {"theme tomato", 12},
      {"theme red", 11}, {"theme darkmagenta", 11},
      {"narration", 26}, {"narration sound texts", 24}, {"lines of 99", 120}, {"sound texts of 99", 53},
      {"??? lines", 127}, {"afterclose true", 2517}, {"afterclose false", 1177}, {"no afterclose", 85},
  };
  for (const auto& [k, v] : want) EXPECT_EQ(t[k], v) << k;
}

}  // namespace
}  // namespace coord::testing
