// Checking a scene's staging: places named "fid#seq", a model of who stands where, the
// turn rule, and the one staging checker. The checker plays a scene on the stage model
// and gathers every record that leaves the usual shape, under one kind each; a group of
// scenes' rules say what is usual there and which kinds it watches, and each scene's
// staging row (tests/catalogue/staging/) lists its known departures and its closing cast.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/scene_recorder.h"

namespace coord::testing {

// A place in a scene as the tests' expected tables name it.
inline std::string at(std::string_view fid, int seq) { return std::string(fid) + "#" + std::to_string(seq); }

// A plain fade of the given type: 2 in, 3 out, with no time of its own.
inline bool isFade(const std::optional<StoryAnimation>& a, int type) { return a && a->type == type && !a->time; }

// The speaker's id, 0 for narration.
inline int speakerOf(const StoryCommandParams& p) { return p.character ? p.character->id.value_or(0) : 0; }

// The turn rule: the line at i keeps its balloon open exactly when the next line is the
// same speaker's and only entries and exits come between.
inline bool turnStaysOpen(const std::vector<RecordedCommand>& cmds, std::size_t i) {
  for (std::size_t j = i + 1; j < cmds.size(); ++j) {
    const auto& n = cmds[j];
    if (n.id == STORY_COMMANDID::CHARACTER_SET || n.id == STORY_COMMANDID::CHARACTER_UNSET) continue;
    return n.id == STORY_COMMANDID::PLAYSERIF && speakerOf(n.params) == speakerOf(cmds[i].params);
  }
  return false;
}

// The text of the line at a place, empty where there is none.
inline std::string lineText(std::string_view fid, int seq) {
  auto view = playScene(fid);
  for (const auto& c : view->commands)
    if (c.seq == seq && c.id == STORY_COMMANDID::PLAYSERIF) return std::string(*c.params.data->text);
  return std::string();
}

struct Stand {
  int pos = 0;              // 0: set without a place
  std::optional<int> type;  // the variant set with the entry
};

// Who stands where, as a scene's entries and exits leave it.
class Stage {
 public:
  const Stand* find(int id) const {
    auto it = mOn.find(id);
    return it == mOn.end() ? nullptr : &it->second;
  }
  bool has(int id) const { return mOn.count(id) != 0; }
  bool empty() const { return mOn.empty(); }

  // Whether someone other than id stands at pos; with centreAlone the centre (5) shares
  // the stage with nobody.
  bool taken(int id, int pos, bool centreAlone = false) const {
    for (const auto& [other, s] : mOn)
      if (other != id && (s.pos == pos || (centreAlone && (pos == 5 || s.pos == 5)))) return true;
    return false;
  }

  void set(int id, Stand s) { mOn[id] = s; }
  // Takes id off and returns where it stood; nothing when it was not on.
  std::optional<Stand> unset(int id) {
    auto it = mOn.find(id);
    if (it == mOn.end()) return std::nullopt;
    const Stand s = it->second;
    mOn.erase(it);
    return s;
  }

  const std::map<int, Stand>& standing() const { return mOn; }

 private:
  std::map<int, Stand> mOn;
};

// ---- the staging checker ----

// Every way a record can leave a group's usual shape. The order is the order of the
// checker's report; the meaning of each is in meaningOf. What follows the sequence in a
// listed place is given beside each kind.
enum class Kind {
  // The cast coming and going.
  Unplaced,         // an entry without a place: "id"
  OddPlace,         // an entry off the sides (and the centre, where the rules allow it): "id pos=N"
  PlaceTaken,       // an entry where someone stands; the centre shares the stage with nobody: "id pos=N"
  AvatarAway,       // the avatar set off the left: "pos=N"
  Crowd,            // an entry that leaves more than two on the stage, the incidental speaker aside: "id"
  ReSet,            // a SET of someone standing, with the variant it changes to: "id[ type=N|notype]"
  Moves,            // a SET that moves someone standing: "id pos=N"
  EntryKeys,        // an entry with more than id, place and the scene's variant: "id keys"
  ExitKeys,         // an exit with more or less than id, the place (as the rules name it) and the variant: "id keys"
  EntryFade,        // an entry that fades or cuts against the rules: "id cut|fade|animation{...}"
  ExitFade,         // the same for an exit
  LeavesUnset,      // an exit of someone not on the stage: "id"
  IncidentalSet,    // the incidental speaker (99) set on the stage
  EntryEmotion,     // an entry's emotion other than the emotion of that character's next line: "id"
  CastChangeShares, // a sequence that changes the cast and issues other commands: "COMMAND..."
  AtCentre,         // the centre in use: an entry "id in", an exit "id out", a line "id[ namepos=N]"
  // The view.
  ViewFade,         // a whole-view fade after the opening, the closing one aside: "in|out"
  OddViewFade,      // a whole-view fade that is no plain fade: "record"
  FadeWithCast,     // a whole-view fade after the opening with someone on the stage: "who stands"
  SceneChange,      // a later background with a filler or a fade, in view or with someone on the stage: "flags"
  DarkLine,         // a line while the view is faded out
  Pause,            // a wait: "record[ who stands]"
  OtherCommand,     // a command after the opening other than backgrounds, music, fades, waits, cast and lines: "COMMAND"
  Crowded,          // a sequence that holds a line and more
  // Each line's record.
  NoAfterclose,     // a line without afterclose
  TurnDeparture,    // a line whose afterclose goes against the turn rule
  OpenTurn,         // a line that keeps its turn open (afterclose false)
  NoPos,            // a line of a standing speaker without pos
  NoNamepos,        // a line of a standing speaker without namepos
  OffPlace,         // a line or exit whose pos is not where the speaker stands: "id pos=N"
  OffStage,         // a line of a speaker who is not on the stage: "id"
  OffSideNameplate, // a name plate on another side than the speaker's: "id namepos=N"
  LineVariant,      // a line in another variant than its speaker's entry: "id type=N|notype"
  NoEmotion,        // a line without emotion of a speaker whose lines carry one: "id"
  ExtraEmotion,     // a line with an emotion of a speaker whose lines carry none: "id"
  OddBalloon,       // a balloon outside 1 to 12: "balloon=N"
  NamedAvatar,      // an avatar's line with a display name
  Nameless,         // a cast line without a display name: "id"
  UnknownName,      // a cast line under "???"
  OtherName,        // a cast line under another name than its speaker's in the scene: "id name=..."
  Incidental,       // a line of the incidental speaker (99) not in the usual form: "keys[ clip][ on-stage]"
  IncidentalTakenSide, // an incidental line placed at a side someone stands on: "pos=N"
  Narration,        // a line without a speaker
  WordyNarration,   // narration that is no sound text
  LineAnimation,    // a line with an animation record: "animation{...}"
  LinePopup,        // a line with a popup record
  Unvoiced,         // a line of the voiced cast without its clip
  StrayClip,        // a clip on a line outside the voiced cast
  WordlessClip,     // a clip on a wordless line
  // Each line's text.
  Thought,          // a text in parentheses, the avatar's thought
  OpenThought,      // a thought without its closing parenthesis
  OthersThought,    // a thought of another speaker than the avatar: "id"
  Sound,            // a sound text, opening with "――"
  BreakOff,         // a text that breaks off with "――"
  Username,         // a text with "${username}"
  UsernameFirst,    // a text opening with "${username}"
  TwoRows,          // a text with a break
  LooseEnd,         // a text ending on a break, a space or an ideographic space
  WideSpace,        // a text with an ideographic space
  WideSpaceAstray,  // an ideographic space after something other than "！" or "？"
  LongRow,          // a row of more than 20 as the reader sees it
  Wordless,         // a text of "…", "。", "！" and "？" alone
};

std::string_view meaningOf(Kind k);
void PrintTo(Kind k, std::ostream* os);

// One listed place: the sequence and what is there, as the kind says ("3 namepos=2").
struct Place {
  int seq = 0;
  std::string detail;
  auto operator<=>(const Place&) const = default;
};
void PrintTo(const Place& p, std::ostream* os);

// A scene's departures of one kind; listing a kind also watches it for that scene.
struct Listed {
  Kind kind;
  std::set<Place> places;
  Listed(Kind k) : kind(k) {}
  Listed(Kind k, std::initializer_list<int> seqs);
  Listed(Kind k, std::initializer_list<std::string> notes);  // each "seq detail"
};

// The variants a character may wear; empty: any.
using Variants = std::set<std::optional<int>>;
inline const Variants kNoVariant = {std::nullopt};
inline const Variants kAnyVariant = {};

// A set of ids, or everyone but them.
struct Ids {
  std::set<int> ids;
  bool allBut = false;
  bool has(int id) const { return allBut != (ids.count(id) != 0); }
};

enum class Fade { Cut, Fade, Either };  // what is usual for an entry or exit: no animation, a plain fade, or both
enum class ExitPlace { Named, Omitted, Either };
enum class Turns {
  LinesBetween,       // open exactly when the same speaker's line comes next, only cast changes between
  NextSequence,       // open exactly when the next sequence holds a line of the same speaker
  NextSequenceAlone,  // ... and that line is the first command of its sequence and its only one
  LoneSequences,      // open exactly when this line and the same speaker's next are each a sequence alone
};

// What is usual in a group of scenes, and which kinds are watched there.
struct StagingRules {
  std::set<Kind> watched;
  bool centre = false;                 // the centre (5) is a place, and shares the stage with nobody
  std::optional<int> centreNameplate;  // the side of the name plate of a speaker at the centre; none: any
  int openingSequence = 2;             // entries up to this sequence belong to the opening
  Fade openingEntries = Fade::Fade, laterEntries = Fade::Fade, exits = Fade::Fade;  // a re-set never fades
  ExitPlace exitPlace = ExitPlace::Named;
  std::map<int, Variants> variants;  // ids not listed wear none; the avatar none unless listed
  bool anyVariant = false;           // ... or any, for ids not listed
  std::map<int, std::string_view> names;  // each speaker's display name; the avatar carries none
  Ids feel;                               // speakers whose lines carry an emotion
  Ids voiced;                             // speakers whose lines carry a voice clip (never 99)
  std::set<std::string> usualIncidental;  // forms of 99's lines not listed ("" for the id alone)
  Turns turns = Turns::LinesBetween;
};

// Who stands at a place at the end of a scene.
struct Standing {
  int id = 0;
  int pos = 0;
  std::optional<int> type;
  auto operator<=>(const Standing&) const = default;
};
void PrintTo(const Standing& s, std::ostream* os);

// A scene's staging row: the rules it follows, its own looks and names on top of them,
// who stands at its end, and its known departures.
struct StagedScene {
  std::string_view fid;
  const StagingRules* rules = nullptr;
  std::map<int, Variants> variants;
  std::map<int, std::string_view> names;
  bool opensLit = false;  // the view shows from the first command: the scene has no opening fade-in
  std::vector<Standing> cast;
  std::vector<Listed> listed;
};

struct Findings {
  std::vector<std::string> errors;  // records the checker cannot read
  std::map<Kind, std::set<Place>> found;
  std::vector<Standing> standing;  // by id
};

// Plays the scene on the stage model and gathers every kind.
Findings analyse(const StagedScene& row);

}  // namespace coord::testing
