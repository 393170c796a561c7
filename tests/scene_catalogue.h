// The catalogue of every scene the package holds: the figures each scene must show.
// Each file in tests/catalogue/ adds rows for its scenes; the test over all scenes
// checks each row and the text rules, so a new scene needs a row and no new test code.
// Every scene but the opening's also has a staging row in tests/catalogue/staging/.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace coord::testing {

// A clip named by a line: in sequence `seq`, data.file `file`.
struct Clip {
  int seq;
  std::string_view file;
};

enum class Ending {
  FadeOut,  // a lone fade-out; closingFile says which background it names, if any
  Popup,    // the name-entry popup
  Line,     // a dialogue line
};

struct SceneFacts {
  std::string_view fid;
  int sequences = 0;
  int commands = 0;
  int lines = 0;
  std::vector<Clip> clips;                    // every data.file of a line, in order (voice and sound clips)
  std::vector<std::string_view> backgrounds;  // every VIEWSETBG file, in order
  std::vector<std::string_view> music;        // every SOUND_BGM file, in order
  Ending ending = Ending::FadeOut;
  std::optional<std::string_view> closingFile;  // the file the closing fade-out names
  int maxRow = 21;                              // the longest row a line may have
  int themeSeq = 0;                             // the sequence of the theme line (0: none)
  std::string_view themeColour;                 // its colour tag
  // Sequence 1's commands in order, as the opening checker writes them:
  // "VIEWSETBG bg_x.png filler{pos=NONE}", "VIEWANIMATION FADEIN", "SOUND_BGM bgm_school".
  std::vector<std::string_view> opening;
  // Every later command that is neither a line nor the cast's, with its sequence:
  // "#9 VIEWANIMATION FADEOUT", "#10 VIEWSETBG bg_x.png", "#16 DELAY 1s".
  std::vector<std::string_view> viewChanges;
  std::optional<std::string_view> mainTitle;  // the opening's VIEWSETMAINTITLE text, where it has one
  std::optional<std::string_view> title;      // its VIEWSETTITLE text
};

// Every row, and the row of one scene (none for a scene without one).
const std::vector<SceneFacts>& catalogue();
const SceneFacts* factsOf(std::string_view fid);

}  // namespace coord::testing
