// Test helpers for checking a scene's staging: places named "fid#seq", a model of who
// stands where, the turn rule, text lengths, and scenes analysed once per test binary.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <regex>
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

inline std::size_t codePoints(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The same count as an int, for tables that hold lengths as plain numbers.
inline int codePointCount(std::string_view s) { return static_cast<int>(codePoints(s)); }

// Code points of a row as the reader sees it: without colour tags and "${username}".
inline std::size_t shownLength(std::string_view row) {
  static const std::regex hidden("</?[a-z]+>|\\$\\{username\\}");
  return codePoints(std::regex_replace(std::string(row), hidden, ""));
}

// The longest row of a text as the reader sees it.
inline std::size_t longestShownRow(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t from = 0; from <= text.size();) {
    const auto cut = std::min(text.find('\n', from), text.size());
    longest = std::max(longest, shownLength(text.substr(from, cut - from)));
    from = cut + 1;
  }
  return longest;
}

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
  int pos = 0;
  std::optional<int> type;  // the variant set with the entry
};

// Who stands where, as a scene's entries and exits leave it. The checks say what is
// wrong; which of them a chapter counts as a fault is the chapter's own rule.
class Stage {
 public:
  const Stand* find(int id) const {
    auto it = on_.find(id);
    return it == on_.end() ? nullptr : &it->second;
  }
  Stand* find(int id) {
    auto it = on_.find(id);
    return it == on_.end() ? nullptr : &it->second;
  }
  bool has(int id) const { return on_.count(id) != 0; }
  bool empty() const { return on_.empty(); }

  // Whether someone other than id stands at pos; with centreAlone the centre (5) shares
  // the stage with nobody.
  bool taken(int id, int pos, bool centreAlone = false) const {
    for (const auto& [other, s] : on_)
      if (other != id && (s.pos == pos || (centreAlone && (pos == 5 || s.pos == 5)))) return true;
    return false;
  }

  void set(int id, Stand s) { on_[id] = s; }
  // Takes id off and returns where it stood; nothing when it was not on.
  std::optional<Stand> unset(int id) {
    auto it = on_.find(id);
    if (it == on_.end()) return std::nullopt;
    const Stand s = it->second;
    on_.erase(it);
    return s;
  }

  const std::map<int, Stand>& standing() const { return on_; }
  // id -> pos of everyone still on.
  std::map<int, int> places() const {
    std::map<int, int> out;
    for (const auto& [id, s] : on_) out[id] = s.pos;
    return out;
  }

 private:
  std::map<int, Stand> on_;
};

// Plays every scene once and keeps analyse's result for each; one cache per result
// type, so each test file passes its own type and one scene list.
template <class Findings, class Analyse>
const std::map<std::string, Findings>& analyseOnce(const std::vector<std::string>& scenes, Analyse analyse) {
  static const auto all = [&] {
    std::map<std::string, Findings> m;
    for (const auto& fid : scenes) m[fid] = analyse(fid);
    return m;
  }();
  return all;
}

// One set of places gathered over every scene's findings.
template <class Findings, class T>
std::set<T> gather(const std::map<std::string, Findings>& all, std::set<T> Findings::*field) {
  std::set<T> out;
  for (const auto& [fid, f] : all) out.insert((f.*field).begin(), (f.*field).end());
  return out;
}

}  // namespace coord::testing
