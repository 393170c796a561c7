// Plain values and record builders shared by the chapter and event map modules.
// The chapter maps of chapters 2 to 6 share one shape (ten main stages and a special
// route of three) and the event maps another (one short chain), so each module holds
// only its tables and these build the records from them.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "coordscript/map_enum.h"
#include "coordscript/map_records.h"
#include "script/map/map_build.h"
#include "script/map/map_module.h"
#include "script/text/tagged.h"
#include "script/text/text.h"

namespace coord::map::values {

// Difficulty keys and path kinds, as the records hold them.
inline constexpr int kEasy = static_cast<int>(MAP_DIFFCULTY::EASY);
inline constexpr int kHard = static_cast<int>(MAP_DIFFCULTY::HARD);
inline constexpr int kDotNormal = static_cast<int>(DOT_TYPE::NORMAL);
inline constexpr int kDotSpecial = static_cast<int>(DOT_TYPE::SPECIAL);
inline constexpr int kDotEvent = static_cast<int>(DOT_TYPE::EVENT);

// A dotted path given by its end dots: `count` dots evenly spaced from `first` to
// `last`, the inner ones rounded to whole pixels.
struct PathSpec {
  int from = 0;  // map stage number (1 to 13); the smaller one
  int to = 0;
  int count = 0;
  Point first;
  Point last;
};

inline std::vector<Point> dots(const PathSpec& p) {
  std::vector<Point> out;
  out.reserve(static_cast<std::size_t>(p.count));
  for (int k = 0; k < p.count; ++k) {
    if (k == 0) {
      out.push_back(p.first);
    } else if (k == p.count - 1) {
      out.push_back(p.last);
    } else {
      const double t = static_cast<double>(k) / (p.count - 1);
      out.push_back(makePoint(std::round(p.first.x + (p.last.x - p.first.x) * t),
                              std::round(p.first.y + (p.last.y - p.first.y) * t)));
    }
  }
  return out;
}

// One chapter map: main stages 1 to 10 and special-route stages 11 to 13, which leave
// the main path at `branch`.
struct ChapterShape {
  int chapterID = 0;
  std::string_view file;
  std::string_view title;
  std::string_view bgm;
  int eOffset = 0;  // E_OFFSET_N, which E_OFFSET_S equals
  int hOffset = 0;  // H_OFFSET_N
  int branch = 0;
  std::array<Point, 13> pos;
  std::array<PathSpec, 12> paths;  // main path in order, then the special route
};

inline std::shared_ptr<const MapInfo> chapterMap(const ChapterShape& c, bool hard) {
  auto m = std::make_shared<MapInfo>();
  m->chapterID = c.chapterID;
  m->file = c.file;
  m->title = c.title;
  m->bgm = c.bgm;
  const int offset = hard ? c.hOffset : c.eOffset;
  const int last = hard ? 10 : 13;
  for (int n = 1; n <= last; ++n) {
    EventPoint e;
    e.id = n + offset;
    e.pos = c.pos[static_cast<std::size_t>(n - 1)];
    if (n <= 10) {
      if (n > 1) e.nextIDs.push_back(n - 1 + offset);
      if (n < 10) e.nextIDs.push_back(n + 1 + offset);
      if (!hard && n == c.branch) e.nextIDs.push_back(11 + offset);
    } else {
      e.nextIDs.push_back((n == 11 ? c.branch : n - 1) + offset);
      if (n < 13) e.nextIDs.push_back(n + 1 + offset);
    }
    m->eventPoints.push_back(std::move(e));
  }
  for (const auto& p : c.paths) {
    const bool special = p.to > 10;
    if (hard && special) continue;
    m->wayPoints.push_back({p.from + offset, p.to + offset, dots(p), special ? kDotSpecial : kDotNormal});
  }
  return m;
}

// A hint line of the phrase in its colour tags and words of the record's own.
template <text::Text Colour, text::Text Phrase, text::Text Rest>
inline constexpr std::string_view hint = text::cat<text::tagged<Colour, Phrase>, Rest>;

// One stage's record as its table row gives it. Columns: stage number, subtitle,
// stagename, the scenes before and after the battle, rival id, variant and name, hint
// line, plain hint for player-versus-player play.
struct StageSpec {
  int stage = 0;  // map stage number, 1 to 13
  std::string_view subtitle;
  std::optional<std::string_view> stagename;
  std::string_view before;  // the scenes of steps 1 and 3
  std::string_view after;
  int rivalID = 0;
  int rivalType = 0;
  std::string_view rivalName;
  std::string_view hintserif;
  std::optional<std::string_view> pvp;
};

inline std::shared_ptr<StageInfo> stage(std::string_view title, std::string_view bgfile, const StageSpec& s) {
  std::optional<PvpPrm> pvp;
  if (s.pvp) pvp = PvpPrm{*s.pvp};
  return map::stage({.title = title, .subtitle = s.subtitle, .stagename = s.stagename}, s.before,
                    {.bgfile = bgfile, .rivalID = s.rivalID, .rivalType = s.rivalType, .rivalName = s.rivalName,
                     .hintserif = s.hintserif},
                    s.after, pvp);
}

// A chapter module: both maps, the thirteen EASY records, then the HARD ids of the
// ten main stages pointing at the very EASY records.
inline std::shared_ptr<MapModule> chapterModule(const ChapterShape& c, std::string_view bgfile,
                                                std::span<const StageSpec> stages) {
  auto m = std::make_shared<MapModule>();
  m->mapinfo[kEasy] = chapterMap(c, false);
  m->mapinfo[kHard] = chapterMap(c, true);
  for (const auto& s : stages) m->stageinfo[s.stage + c.eOffset] = stage(c.title, bgfile, s);
  shareHardIds(*m, 1 + c.eOffset, 1 + c.hOffset, 10);
  return m;
}

// One event map: K stages on one chain, EASY ids from `firstId`, HARD ids K above.
struct EventShape {
  int chapterID = 0;
  std::string_view file;
  std::string_view title;
  std::string_view bgmEasy;
  std::string_view bgmHard;
  std::optional<std::vector<std::string_view>> openSerifs;
  std::optional<std::vector<std::string_view>> topNpcEasy;
  std::optional<std::vector<std::string_view>> topNpcHard;
  bool eventfirst = true;  // on the first EASY node
  int firstId = 0;
  std::vector<Point> posEasy;
  std::vector<Point> posHard;
  std::vector<std::vector<Point>> paths;  // stage k to k + 1; none on some maps
};

inline std::shared_ptr<const MapInfo> eventMap(const EventShape& e, bool hard) {
  auto m = std::make_shared<MapInfo>();
  const int k = static_cast<int>(e.posEasy.size());
  const int first = e.firstId + (hard ? k : 0);
  m->chapterID = e.chapterID;
  m->file = e.file;
  m->title = e.title;
  m->bgm = hard ? e.bgmHard : e.bgmEasy;
  m->open_serifs = e.openSerifs;
  m->fixedTopNpc = hard ? e.topNpcHard : e.topNpcEasy;
  const auto& pos = hard ? e.posHard : e.posEasy;
  for (int n = 0; n < k; ++n) {
    EventPoint p;
    p.id = first + n;
    p.pos = pos[static_cast<std::size_t>(n)];
    if (n > 0) p.nextIDs.push_back(first + n - 1);
    if (n < k - 1) p.nextIDs.push_back(first + n + 1);
    if (n == 0 && !hard && e.eventfirst) p.eventfirst = true;
    m->eventPoints.push_back(std::move(p));
  }
  for (std::size_t n = 0; n < e.paths.size(); ++n) {
    const int from = first + static_cast<int>(n);
    m->wayPoints.push_back({from, from + 1, e.paths[n], kDotEvent});
  }
  return m;
}

inline std::shared_ptr<MapModule> eventModule(const EventShape& e, std::string_view title,
                                              std::span<const StageSpec> stages) {
  auto m = std::make_shared<MapModule>();
  m->mapinfo[kEasy] = eventMap(e, false);
  m->mapinfo[kHard] = eventMap(e, true);
  const int k = static_cast<int>(e.posEasy.size());
  for (const auto& s : stages) m->stageinfo[e.firstId + s.stage - 1] = stage(title, "battleBG_event.png", s);
  shareHardIds(*m, e.firstId, e.firstId + k, k);
  return m;
}

}  // namespace coord::map::values
