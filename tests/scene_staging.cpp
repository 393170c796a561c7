// The staging checker: one pass over a scene's commands on the stage model, every
// departure from the usual shape noted under its kind. What is usual comes from the
// scene's rules and row; which kinds count is the staging test's business.
#include "tests/scene_staging.h"

#include <charconv>
#include <stdexcept>

#include "script/text/names.h"
#include "tests/log_capture.h"
#include "tests/text_measure.h"

namespace coord::testing {

// Plays one scene on a recording view, walks its commands against a model of the stage and returns
// the departures it meets, each with its sequence and often a short detail. analyse is the way in:
// it builds a Checker for a row, and run sends the commands to handlers by their id. The handlers
// share the stage, the dark flag and the findings, so commands must be taken in order. Names and
// variants come from the row first, then from its rules. Listed holds places in the same shape,
// and the PrintTo functions make results readable.
std::string_view meaningOf(Kind k) {
  switch (k) {
    case Kind::Unplaced: return "entries without a place";
    case Kind::OddPlace: return "entries off the places the rules allow";
    case Kind::PlaceTaken: return "entries where someone stands";
    case Kind::AvatarAway: return "the avatar set off the left";
    case Kind::Crowd: return "entries that leave more than two on the stage";
    case Kind::ReSet: return "sets of someone already standing";
    case Kind::Moves: return "sets that move someone standing";
    case Kind::EntryKeys: return "entries with more than id, place and variant";
    case Kind::ExitKeys: return "exits with more or less than id, place and variant";
    case Kind::EntryFade: return "entries that fade or cut against the rules";
    case Kind::ExitFade: return "exits that fade or cut against the rules";
    case Kind::LeavesUnset: return "exits of someone not on the stage";
    case Kind::IncidentalSet: return "the incidental speaker set on the stage";
    case Kind::EntryEmotion: return "entry emotions other than the next line's";
    case Kind::CastChangeShares: return "sequences that change the cast and do more";
    case Kind::AtCentre: return "the centre of the stage";
    case Kind::ViewFade: return "whole-view fades within the scene";
    case Kind::OddViewFade: return "whole-view fades that are no plain fade";
    case Kind::FadeWithCast: return "whole-view fades with someone on the stage";
    case Kind::SceneChange: return "later backgrounds with more than their file, in view or with a cast";
    case Kind::DarkLine: return "lines while the view is faded out";
    case Kind::Pause: return "waits";
    case Kind::OtherCommand: return "commands other than backgrounds, music, fades, waits, cast and lines";
    case Kind::Crowded: return "sequences with a line and more";
    case Kind::NoAfterclose: return "lines without afterclose";
    case Kind::TurnDeparture: return "turns against the rule";
    case Kind::OpenTurn: return "lines that keep their turn open";
    case Kind::NoPos: return "lines without pos";
    case Kind::NoNamepos: return "lines without namepos";
    case Kind::OffPlace: return "records away from where the speaker stands";
    case Kind::OffStage: return "lines of speakers off the stage";
    case Kind::OffSideNameplate: return "name plates on the other side";
    case Kind::LineVariant: return "lines in another variant than the entry's";
    case Kind::NoEmotion: return "lines without an emotion";
    case Kind::ExtraEmotion: return "lines with an emotion their speaker never shows";
    case Kind::OddBalloon: return "balloons outside 1 to 12";
    case Kind::NamedAvatar: return "the avatar under a display name";
    case Kind::Nameless: return "cast lines without a display name";
    case Kind::UnknownName: return "lines under \"???\"";
    case Kind::OtherName: return "lines under another name than the speaker's";
    case Kind::Incidental: return "lines of the incidental speaker, in their form";
    case Kind::IncidentalTakenSide: return "incidental lines from a side someone stands on";
    case Kind::Narration: return "narration";
    case Kind::WordyNarration: return "narration that is no sound text";
    case Kind::LineAnimation: return "lines with an animation";
    case Kind::LinePopup: return "lines with a popup record";
    case Kind::Unvoiced: return "lines of the voiced cast without a clip";
    case Kind::StrayClip: return "clips outside the voiced cast";
    case Kind::WordlessClip: return "clips on wordless lines";
    case Kind::Thought: return "thoughts";
    case Kind::OpenThought: return "thoughts left open";
    case Kind::OthersThought: return "thoughts of another speaker than the avatar";
    case Kind::Sound: return "sound texts";
    case Kind::BreakOff: return "texts that break off";
    case Kind::Username: return "texts with the player's name";
    case Kind::UsernameFirst: return "texts opening with the player's name";
    case Kind::TwoRows: return "texts of two rows";
    case Kind::LooseEnd: return "texts ending on a break or a space";
    case Kind::WideSpace: return "texts with an ideographic space";
    case Kind::WideSpaceAstray: return "ideographic spaces after no \"！\" or \"？\"";
    case Kind::LongRow: return "rows longer than 20";
    case Kind::Wordless: return "wordless texts";
  }
  // Reached only by a value that matches no case. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point out a new Kind without a text.
  return "?";
}

// GoogleTest finds PrintTo by argument type and uses it in failure messages, so these overloads
// must stay in the namespace of the types they print.
void PrintTo(Kind k, std::ostream* os) { *os << meaningOf(k); }

void PrintTo(const Place& p, std::ostream* os) { *os << '#' << p.seq << (p.detail.empty() ? "" : " ") << p.detail; }

// Prints id@pos and then /type if there is a variant: id 3 at place 2 in variant 4 reads 3@2/4.
// standingOf writes the same form.
void PrintTo(const Standing& s, std::ostream* os) {
  *os << s.id << '@' << s.pos;
  if (s.type) *os << '/' << *s.type;
}

// Places given by number alone get an empty detail, the same as a finding noted without one.
Listed::Listed(Kind k, std::initializer_list<int> seqs) : kind(k) {
  for (int s : seqs) places.insert({s, ""});
}

// Each note is a sequence, one separator and the detail: "13 3 pos=2" gives sequence 13 with the
// detail "3 pos=2".
Listed::Listed(Kind k, std::initializer_list<std::string> notes) : kind(k) {
  for (const auto& n : notes) {
    Place p;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), p.seq);
    // from_chars reports failure through ec and does not throw. It skips no leading space, so a
    // note must begin with its number; one that is out of int's range is refused too.
    if (ec != std::errc()) throw std::invalid_argument("a listed place without its sequence: " + n);
    const std::size_t rest = static_cast<std::size_t>(end - n.data());
    // The character after the number is dropped whatever it is. A note that is only a number gets
    // an empty detail.
    p.detail = rest < n.size() ? n.substr(rest + 1) : "";
    places.insert(p);
  }
}

namespace {

constexpr int kAvatar = MYAVATAR_ID;
// Handled apart from the cast: left out of the count for Crowd, not treated as voiced, and its
// lines are judged by incidental().
constexpr int kIncidental = 99;

std::string num(int n) { return std::to_string(n); }

// Like the other key builders, starts with a space so that keys can be appended straight to an id.
// A missing variant gets its own word, since leaving it out can itself be the departure.
std::string typeKey(const std::optional<int>& type) { return type ? " type=" + num(*type) : " notype"; }

// A display name against the speaker's own: " name", " name=???" or " name=<it>".
std::string nameKey(const std::optional<std::string_view>& name, std::string_view own) {
  if (!name) return "";
  if (*name == text::kUnknownName) return " name=???";
  // An unknown speaker has an empty own name, which must not match; any display name is then
  // written out in full.
  if (!own.empty() && *name == own) return " name";
  return " name=" + std::string(*name);
}

// The keys of a stage change's record beyond id, place and variant.
std::string recordKeys(const StoryCommandParams& p, std::string_view own) {
  // The character record must be present; stageChange checks that before either caller gets here.
  // For id 3 at place 2 with emotion 10, variant 4 and afterclose true the result is " emotion=10
  // afterclose=true", as place and variant are left to the callers.
  const auto& ch = *p.character;
  std::string k;
  if (ch.namepos) k += " namepos=" + num(*ch.namepos);
  k += nameKey(ch.name, own);
  if (ch.emotion) k += " emotion=" + num(*ch.emotion);
  if (ch.balloon) k += " balloon=" + num(*ch.balloon);
  if (ch.itemparts) k += " itemparts";
  if (p.data) {
    const std::size_t before = k.size();
    if (p.data->afterclose) k += std::string(" afterclose=") + (*p.data->afterclose ? "true" : "false");
    if (p.data->text) k += " text";
    if (p.data->file) k += " file=" + std::string(*p.data->file);
    // A data record that added no key is still reported, as the bare word data.
    if (k.size() == before) k += " data";
  }
  if (p.subparameter) k += " popup";
  return k;
}

// "cut", "fade" (the plain fade of its direction) or the animation record itself.
std::string animationOf(const std::optional<StoryAnimation>& a, int fadeType) {
  if (!a) return "cut";
  if (isFade(a, fadeType)) return "fade";
  // Only the animation is filled in, so the text is that record alone, for instance
  // animation{type=2;time=1.5;}.
  return describe({.animation = a});
}

// A written-out animation record fits none of the three, so an unusual animation is noted even
// where both cut and fade are allowed.
bool fits(Fade usual, const std::string& got) {
  switch (usual) {
    case Fade::Cut: return got == "cut";
    case Fade::Fade: return got == "fade";
    case Fade::Either: return got == "cut" || got == "fade";
  }
  return false;
}

// Entries are parted by spaces, as in "1@1/2 3@2"; an empty stage gives an empty text, which
// callers use to leave the detail out.
std::string standingOf(const Stage& stage) {
  std::string out;
  for (const auto& [id, s] : stage.standing()) {
    out += (out.empty() ? "" : " ") + num(id) + "@" + num(s.pos);
    if (s.type) out += "/" + num(*s.type);
  }
  return out;
}

// True when the text consists of these marks alone. Each pass strips marks from the front: "…！？"
// is used up in one pass, while "…あ" loses its first mark and then fails on the next pass. An
// empty text does not count as wordless.
bool wordless(std::string_view t) {
  static const std::string_view marks[] = {"…", "。", "！", "？"};
  if (t.empty()) return false;
  while (!t.empty()) {
    bool hit = false;
    for (auto m : marks)
      if (t.starts_with(m)) {
        // A mark takes several bytes in UTF-8, so its whole length is removed, not one char.
        t.remove_prefix(m.size());
        hit = true;
      }
    if (!hit) return false;
  }
  return true;
}

// Serves a single run: the stage, the counts and the findings build up in the members and are not
// reset. It keeps references to the row and its rules, so both must outlive it.
class Checker {
 public:
  explicit Checker(const StagedScene& row) : mRow(row), mRules(*row.rules) {}

  Findings run() {
    LogCapture quiet;
    auto view = playScene(mRow.fid);
    // Points into the view held by this function, so the handlers may use mCmds only while run is
    // active.
    mCmds = &view->commands;
    const auto& cmds = *mCmds;
    // The sequence of the last command, not the number of sequences; trailing sequences that issue
    // nothing do not count.
    mLast = cmds.empty() ? 0 : cmds.back().seq;
    mDark = !mRow.opensLit;
    for (const auto& c : cmds) {
      ++mPerSeq[c.seq];
      if (c.id == STORY_COMMANDID::PLAYSERIF) ++mLinesPerSeq[c.seq];
    }
    // Each handler sees the stage and the dark flag as the earlier commands left them, so this
    // must stay one pass in recorded order.
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      const auto& c = cmds[i];
      switch (c.id) {
        case STORY_COMMANDID::CHARACTER_SET:
        case STORY_COMMANDID::CHARACTER_UNSET: stageChange(i); break;
        case STORY_COMMANDID::PLAYSERIF: line(i); break;
        case STORY_COMMANDID::VIEWANIMATION: viewFade(c); break;
        case STORY_COMMANDID::VIEWSETBG:
          // The first sequence sets up the scene, so its background is not a change; the default
          // case below spares its other commands likewise. Its fades still go to viewFade, which
          // needs them for mDark.
          if (c.seq > 1) background(c);
          break;
        case STORY_COMMANDID::DELAY: {
          // The detail gives the wait and who stands during it, as in "animation{time=1.5;} 1@2".
          const std::string who = standingOf(mStage);
          note(Kind::Pause, c.seq, describe(c.params) + (who.empty() ? "" : " " + who));
          break;
        }
        case STORY_COMMANDID::SOUND_BGM: break;
        default:
          if (c.seq > 1) note(Kind::OtherCommand, c.seq, std::string(nameOf(c.id)));
          break;
      }
    }
    // Compares the line count with the count of all commands. One line among three commands is
    // noted; two lines and nothing else are not.
    for (const auto& [seq, n] : mLinesPerSeq)
      if (mPerSeq[seq] != n) note(Kind::Crowded, seq);
    // Whoever is still on the stage after the last command is handed back with place and variant.
    for (const auto& [id, s] : mStage.standing()) mFindings.standing.push_back({id, s.pos, s.type});
    return std::move(mFindings);
  }

 private:
  // The bucket for a kind is created by its first finding, so a kind that was not met has no entry
  // in found.
  void note(Kind k, int seq, std::string detail = {}) { mFindings.found[k].insert({seq, std::move(detail)}); }
  // Used where a record lacks what the checks need. The error is collected and the pass goes on
  // with the next command.
  void fail(int seq, const std::string& what) { mFindings.errors.push_back(at(mRow.fid, seq) + ": " + what); }

  // The row overrides the rules. With neither, anyVariant opens the choice to everyone but the
  // avatar.
  Variants variantsOf(int id) const {
    if (auto it = mRow.variants.find(id); it != mRow.variants.end()) return it->second;
    if (auto it = mRules.variants.find(id); it != mRules.variants.end()) return it->second;
    return mRules.anyVariant && id != kAvatar ? kAnyVariant : kNoVariant;
  }
  // An empty result means that no name is known, so any display name then counts as another name.
  std::string_view nameOfSpeaker(int id) const {
    if (auto it = mRow.names.find(id); it != mRow.names.end()) return it->second;
    if (auto it = mRules.names.find(id); it != mRules.names.end()) return it->second;
    return {};
  }
  // An empty set accepts every variant. No variant is a value of its own here, so a set can allow
  // or refuse a record without type.
  bool wears(int id, const std::optional<int>& type) const {
    const Variants v = variantsOf(id);
    return v.empty() || v.count(type) != 0;
  }

  void viewFade(const RecordedCommand& c) {
    const auto& a = c.params.animation;
    // Only a plain fade changes the dark flag: type 3 darkens the view and any other type lights
    // it. An odd one is noted and leaves the flag as it was.
    if (!a || !a->type || a->time || c.params.character) note(Kind::OddViewFade, c.seq, describe(c.params));
    else mDark = *a->type == 3;
    // Fades in the first sequence and in the last one with commands open and close the scene, so
    // only those between are noted.
    if (c.seq > 1 && c.seq < mLast) {
      note(Kind::ViewFade, c.seq, a && a->type == 2 ? "in" : "out");
      if (!mStage.empty()) note(Kind::FadeWithCast, c.seq, standingOf(mStage));
    }
  }

  // A change that passes unnoted brings only its file, while the view is dark and the stage is
  // empty. substr(1) drops the leading space of the first flag.
  void background(const RecordedCommand& c) {
    std::string flags;
    if (c.params.character) flags += " filler";
    if (c.params.animation) flags += " fade";
    if (!mDark) flags += " in-view";
    if (!mStage.empty()) flags += " with-cast";
    if (!flags.empty()) note(Kind::SceneChange, c.seq, flags.substr(1));
  }

  void stageChange(std::size_t i) {
    const auto& cmds = *mCmds;
    const auto& c = cmds[i];
    const auto& p = c.params;
    if (!p.character || !p.character->id) {
      fail(c.seq, "a stage change names nobody");
      return;
    }
    const auto& ch = *p.character;
    const int id = *ch.id;
    const std::string who = num(id);
    std::string others;
    // Looks at the whole sequence, before and after this command, and lists each other command
    // name once. Two entries together are not noted; an exit and an entry are, each naming the
    // other.
    for (const auto& o : cmds)
      if (o.seq == c.seq && o.id != c.id && others.find(nameOf(o.id)) == std::string::npos)
        others += " " + std::string(nameOf(o.id));
    if (!others.empty()) note(Kind::CastChangeShares, c.seq, others.substr(1));
    if (c.id == STORY_COMMANDID::CHARACTER_SET)
      entry(i, id, who);
    else
      leave(c, id, who);
  }

  void entry(std::size_t i, int id, const std::string& who) {
    const auto& cmds = *mCmds;
    const auto& c = cmds[i];
    const auto& p = c.params;
    const auto& ch = *p.character;
    if (id == kIncidental) note(Kind::IncidentalSet, c.seq);
    if (!ch.pos) note(Kind::Unplaced, c.seq, who);
    // 0 stands for no place. leave() looks for it, so that someone who came in without a place
    // need not name one on leaving.
    const int pos = ch.pos.value_or(0);
    const Stand* standing = mStage.find(id);
    if (ch.pos) {
      // Place 5 is the centre and is allowed only if the rules have one; otherwise it is as odd as
      // any place but 1 and 2.
      if (pos != 1 && pos != 2 && !(pos == 5 && mRules.centre)) note(Kind::OddPlace, c.seq, who + " pos=" + num(pos));
      if (mStage.taken(id, pos, mRules.centre)) note(Kind::PlaceTaken, c.seq, who + " pos=" + num(pos));
      if (id == kAvatar && pos != 1) note(Kind::AvatarAway, c.seq, "pos=" + num(pos));
      if (pos == 5) note(Kind::AtCentre, c.seq, who + " in");
    }
    if (standing) {
      // The comparisons with the earlier stand must come before mStage.set below, which replaces
      // it. The variant is added to the detail only when it changes.
      note(Kind::ReSet, c.seq, who + (standing->type != ch.type ? typeKey(ch.type) : ""));
      if (standing->pos != pos) note(Kind::Moves, c.seq, who + " pos=" + num(pos));
    }
    std::string keys = wears(id, ch.type) ? "" : typeKey(ch.type);
    keys += recordKeys(p, nameOfSpeaker(id));
    if (!keys.empty()) note(Kind::EntryKeys, c.seq, who + keys);
    // Someone already standing is expected to change without a fade. Other entries follow the
    // opening rule up to and including openingSequence, and the later rule after it.
    const Fade usual = standing                         ? Fade::Cut
                       : c.seq <= mRules.openingSequence ? mRules.openingEntries
                                                         : mRules.laterEntries;
    if (const auto got = animationOf(p.animation, 2); !fits(usual, got)) note(Kind::EntryFade, c.seq, who + " " + got);
    // The first later line of the same speaker decides. Having no such line, or one without an
    // emotion, also counts as a difference.
    if (ch.emotion) {
      std::optional<int> next;
      for (std::size_t j = i + 1; j < cmds.size(); ++j)
        if (cmds[j].id == STORY_COMMANDID::PLAYSERIF && speakerOf(cmds[j].params) == id) {
          next = cmds[j].params.character->emotion;
          break;
        }
      if (next != ch.emotion) note(Kind::EntryEmotion, c.seq, who);
    }
    mStage.set(id, {pos, ch.type});
    // Counted after the entry, so the finding names the one who made it too many. The incidental
    // speaker takes up no room.
    const std::size_t on = mStage.standing().size() - (mStage.has(kIncidental) ? 1 : 0);
    if (on > 2) note(Kind::Crowd, c.seq, who);
  }

  void leave(const RecordedCommand& c, int id, const std::string& who) {
    const auto& p = c.params;
    const auto& ch = *p.character;
    // Removes the stand and returns it, so the exit can be held against the entry's place and
    // variant. Nothing returned means nobody to compare with, and the other checks are skipped.
    const auto was = mStage.unset(id);
    if (!was) {
      note(Kind::LeavesUnset, c.seq, who);
      return;
    }
    std::string keys;
    // Under Named an exit must give its place, under Omitted it must not. A place that is given
    // but wrong is noted on its own as OffPlace, whichever rule holds.
    if (mRules.exitPlace == ExitPlace::Named && !ch.pos && was->pos != 0) keys += " nopos";
    if (mRules.exitPlace == ExitPlace::Omitted && ch.pos) keys += " pos=" + num(*ch.pos);
    if (ch.pos && *ch.pos != was->pos) note(Kind::OffPlace, c.seq, who + " pos=" + num(*ch.pos));
    if (ch.type != was->type) keys += typeKey(ch.type);
    keys += recordKeys(p, nameOfSpeaker(id));
    if (!keys.empty()) note(Kind::ExitKeys, c.seq, who + keys);
    if (const auto got = animationOf(p.animation, 3); !fits(mRules.exits, got)) note(Kind::ExitFade, c.seq, who + " " + got);
    if (was->pos == 5) note(Kind::AtCentre, c.seq, who + " out");
  }

  // Tells whether the speaker goes on after line i, by the turn rule of the scene. line() expects
  // afterclose to be the opposite of this answer.
  bool turnOpen(std::size_t i) const {
    const auto& cmds = *mCmds;
    const int seq = cmds[i].seq, speaker = speakerOf(cmds[i].params);
    switch (mRules.turns) {
      case Turns::LinesBetween: return turnStaysOpen(cmds, i);
      case Turns::NextSequence: {
        // Later lines overwrite earlier ones, and lines without a character record are passed
        // over. If none is left, next stays unset and the turn counts as closed.
        std::optional<int> next;  // the speaker of the last line of the next sequence
        for (const auto& o : cmds)
          if (o.seq == seq + 1 && o.id == STORY_COMMANDID::PLAYSERIF && o.params.character)
            next = o.params.character->id.value_or(0);
        return next == speaker;
      }
      case Turns::NextSequenceAlone:
        // The line must be the last command of its sequence, and the next sequence must hold one
        // command, a line by the same speaker. A line in 8 followed by one in 9 and then by 10
        // keeps the turn open; a second command in 9 closes it.
        return i + 1 < cmds.size() && cmds[i + 1].seq == seq + 1 && cmds[i + 1].id == STORY_COMMANDID::PLAYSERIF &&
               speakerOf(cmds[i + 1].params) == speaker && (i + 2 >= cmds.size() || cmds[i + 2].seq != seq + 1);
      case Turns::LoneSequences: {
        auto lone = [&](int s) -> std::optional<int> {  // the speaker of a sequence that is one line
          const RecordedCommand* only = nullptr;
          for (const auto& o : cmds)
            if (o.seq == s) {
              if (only) return std::nullopt;
              only = &o;
            }
          if (!only || only->id != STORY_COMMANDID::PLAYSERIF) return std::nullopt;
          return speakerOf(only->params);
        };
        // The first test is needed because two unset optionals compare equal, which would make two
        // sequences that are not lone lines look like one turn.
        return lone(seq) && lone(seq) == lone(seq + 1);
      }
    }
    return false;
  }

  // Checks run from the general to the particular: text and voice for every line, then early
  // returns for narration, the incidental speaker and speakers off the stage, so that the last
  // checks have a stand to compare with.
  void line(std::size_t i) {
    const auto& c = (*mCmds)[i];
    const auto& p = c.params;
    const int seq = c.seq;
    if (!p.data || !p.data->text) {
      fail(seq, "a line without text");
      return;
    }
    if (p.character && !p.character->id) {
      fail(seq, "a line's character record without an id");
      return;
    }
    const std::string_view txt = *p.data->text;
    const int speaker = speakerOf(p);
    if (mDark) note(Kind::DarkLine, seq);

    if (!p.data->afterclose) {
      note(Kind::NoAfterclose, seq);
    } else {
      // Equality is the departure: a turn that stays open needs afterclose false, and one that
      // ends needs true.
      if (*p.data->afterclose == turnOpen(i)) note(Kind::TurnDeparture, seq);
      if (!*p.data->afterclose) note(Kind::OpenTurn, seq);
    }

    const bool sound = txt.starts_with("――"), thought = txt.starts_with("（"), mute = wordless(txt);
    if (thought) {
      note(Kind::Thought, seq);
      if (!txt.ends_with("）")) note(Kind::OpenThought, seq);
      if (speaker != kAvatar) note(Kind::OthersThought, seq, num(speaker));
    }
    // A text that opens with the dash is a sound text even if it also ends with one, so it is not
    // counted as breaking off.
    if (sound) note(Kind::Sound, seq);
    else if (txt.ends_with("――")) note(Kind::BreakOff, seq);
    if (txt.find("${username}") != std::string_view::npos) note(Kind::Username, seq);
    if (txt.starts_with("${username}")) note(Kind::UsernameFirst, seq);
    if (txt.find('\n') != std::string_view::npos) note(Kind::TwoRows, seq);
    if (txt.ends_with("\n") || txt.ends_with(" ") || txt.ends_with("\u3000")) note(Kind::LooseEnd, seq);
    if (const auto w = txt.find("\u3000"); w != std::string_view::npos) {
      note(Kind::WideSpace, seq);
      const auto before = txt.substr(0, w);
      if (!before.ends_with("！") && !before.ends_with("？")) note(Kind::WideSpaceAstray, seq);
    }
    if (longestShownRow(txt) > 20) note(Kind::LongRow, seq);
    if (mute) note(Kind::Wordless, seq);
    if (p.animation) note(Kind::LineAnimation, seq, describe({.animation = p.animation}));
    if (p.subparameter) note(Kind::LinePopup, seq);

    // Speaker 0 and the incidental speaker count as unvoiced whatever the rules list, so a clip on
    // their lines is a stray one.
    const bool voiced = speaker != 0 && speaker != kIncidental && mRules.voiced.has(speaker);
    if (p.data->file && !voiced) note(Kind::StrayClip, seq);
    if (voiced && !p.data->file) note(Kind::Unvoiced, seq);
    if (p.data->file && mute) note(Kind::WordlessClip, seq);

    // A line without a character record is narration, and everything below reads that record. A
    // sound text is the usual form of narration, so only others are wordy.
    if (!p.character) {
      note(Kind::Narration, seq);
      if (!sound) note(Kind::WordyNarration, seq);
      return;
    }
    const auto& ch = *p.character;
    if (ch.balloon && (*ch.balloon < 1 || *ch.balloon > 12)) note(Kind::OddBalloon, seq, "balloon=" + num(*ch.balloon));
    if (speaker == kIncidental) {
      incidental(c);
      return;
    }
    const std::string who = num(speaker);
    const Stand* s = mStage.find(speaker);
    if (!s) {
      note(Kind::OffStage, seq, who);
      return;
    }
    if (!ch.pos) note(Kind::NoPos, seq);
    else if (*ch.pos != s->pos) note(Kind::OffPlace, seq, who + " pos=" + num(*ch.pos));
    if (s->pos == 5) note(Kind::AtCentre, seq, who + (ch.namepos ? " namepos=" + num(*ch.namepos) : ""));
    // At place 1 or 2 the name plate belongs on the speaker's own side. At the centre the rules
    // decide, and if they leave it unset any side passes.
    const std::optional<int> side = s->pos == 5 ? mRules.centreNameplate : std::optional<int>(s->pos);
    if (!ch.namepos) note(Kind::NoNamepos, seq);
    else if (side && *ch.namepos != *side) note(Kind::OffSideNameplate, seq, who + " namepos=" + num(*ch.namepos));
    if (ch.type != s->type) note(Kind::LineVariant, seq, who + typeKey(ch.type));
    // Checked both ways: speakers listed in feel must show an emotion and the others must not.
    const bool feels = mRules.feel.has(speaker);
    if (feels && !ch.emotion) note(Kind::NoEmotion, seq, who);
    if (!feels && ch.emotion) note(Kind::ExtraEmotion, seq, who);
    if (speaker == kAvatar) {
      if (ch.name) note(Kind::NamedAvatar, seq);
    } else if (!ch.name) {
      note(Kind::Nameless, seq, who);
    } else if (*ch.name == text::kUnknownName) {
      // Tested before the comparison with the speaker's own name, so a line under the unknown name
      // is not also noted as OtherName.
      note(Kind::UnknownName, seq);
    } else if (*ch.name != nameOfSpeaker(speaker)) {
      note(Kind::OtherName, seq, who + " name=" + std::string(*ch.name));
    }
  }

  // The incidental speaker is heard rather than set: its line's form is the whole record.
  void incidental(const RecordedCommand& c) {
    const auto& p = c.params;
    const auto& ch = *p.character;
    // A record with place 2, name plate 2 and the name 廊下の声 becomes "pos=2 namepos=2 name=廊下の声",
    // if that is not the speaker's own name. Forms in usualIncidental must match this key order
    // and spacing exactly.
    std::string form;
    if (ch.pos) form += " pos=" + num(*ch.pos);
    if (ch.namepos) form += " namepos=" + num(*ch.namepos);
    form += nameKey(ch.name, nameOfSpeaker(kIncidental));
    if (ch.emotion) form += " emotion=" + num(*ch.emotion);
    if (ch.balloon) form += " balloon=" + num(*ch.balloon);
    if (ch.type) form += " type=" + num(*ch.type);
    if (ch.itemparts) form += " itemparts";
    if (p.data->file) form += " clip";
    if (mStage.has(kIncidental)) form += " on-stage";
    // Removes the leading space; a record that added no key leaves an empty form, which is looked
    // up like any other.
    if (!form.empty()) form.erase(0, 1);
    if (!mRules.usualIncidental.count(form)) note(Kind::Incidental, c.seq, form);
    if (ch.pos && mStage.taken(kIncidental, *ch.pos)) note(Kind::IncidentalTakenSide, c.seq, "pos=" + num(*ch.pos));
  }

  const StagedScene& mRow;
  const StagingRules& mRules;
  const std::vector<RecordedCommand>* mCmds = nullptr;
  int mLast = 0;
  // run replaces this start value from the row's opensLit before the first command is read.
  bool mDark = true;
  Stage mStage;
  std::map<int, int> mPerSeq, mLinesPerSeq;
  Findings mFindings;
};

}  // namespace

// The Checker lives only for this call and its findings are moved out, so the result does not
// depend on it.
Findings analyse(const StagedScene& row) { return Checker(row).run(); }

}  // namespace coord::testing
