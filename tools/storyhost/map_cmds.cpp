// Map commands: worldmap, map, stage. Each prints the record the package returns as one
// JSON document (null for nothing, and then says what was not found); `map --svg FILE`
// also draws the map info as the host's map view would show it.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "coordscript/map_enum.h"
#include "coordscript/map_view.h"
#include "coordscript/world_map_view.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

std::string str(std::string_view s) { return std::string(s); }

Json pointJson(const coord::Point& p) { return Json{{"x", number(p.x)}, {"y", number(p.y)}}; }

Json textList(const std::vector<std::string_view>& list) {
  Json out = Json::array();
  for (auto s : list) out.push_back(str(s));
  return out;
}

Json mapInfoJson(const coord::MapInfo& m) {
  Json out = {{"chapterID", m.chapterID}, {"file", str(m.file)}, {"title", str(m.title)}, {"bgm", str(m.bgm)}};
  if (m.open_serifs) out["open_serifs"] = textList(*m.open_serifs);
  if (m.fixedTopNpc) out["fixedTopNpc"] = textList(*m.fixedTopNpc);
  Json nodes = Json::array();
  for (const auto& e : m.eventPoints) {
    Json n = {{"id", e.id}, {"pos", pointJson(e.pos)}, {"nextIDs", e.nextIDs}};
    if (e.eventfirst) n["eventfirst"] = *e.eventfirst;
    nodes.push_back(n);
  }
  out["eventPoints"] = nodes;
  Json paths = Json::array();
  for (const auto& w : m.wayPoints) {
    Json pts = Json::array();
    for (const auto& p : w.points) pts.push_back(pointJson(p));
    paths.push_back(Json{{"eid1", w.eid1}, {"eid2", w.eid2}, {"points", pts}, {"type", w.type}});
  }
  out["wayPoints"] = paths;
  return out;
}

Json stageInfoJson(const coord::StageInfo& s) {
  Json d = {{"title", str(s.displayprm.title)}, {"subtitle", str(s.displayprm.subtitle)}};
  if (s.displayprm.stagename) d["stagename"] = str(*s.displayprm.stagename);
  Json seqs = Json::array();
  for (const auto& q : s.seqs) {
    Json j = {{"id", q.id}, {"seqtype", q.seqtype}};
    if (q.storyInfo) j["storyInfo"] = Json{{"fid", str(q.storyInfo->fid)}};
    if (q.battleInfo) {
      const auto& b = *q.battleInfo;
      j["battleInfo"] = Json{{"bgfile", str(b.bgfile)},     {"rivalID", b.rivalID},
                             {"rivalType", b.rivalType},    {"rivalName", str(b.rivalName)},
                             {"hintserif", str(b.hintserif)}};
    }
    if (q.condition) {
      Json c = Json::array();
      for (const auto& x : *q.condition) c.push_back(Json{{"type", x.type}, {"prm", x.prm}});
      j["condition"] = c;
    }
    seqs.push_back(j);
  }
  Json out = {{"displayprm", d}, {"seqs", seqs}};
  if (s.pvpprm) out["pvpprm"] = Json{{"hintserif", str(s.pvpprm->hintserif)}};
  if (s.difficulty) out["difficulty"] = *s.difficulty;
  return out;
}

Json worldMapJson(const coord::WorldMapInfo& w) {
  Json list = Json::array();
  for (const auto& e : w.worldInfo)
    list.push_back(Json{{"chapterID", e.chapterID},
                        {"subtitle", str(e.subtitle)},
                        {"title", str(e.title)},
                        {"pos", Json{{"x", e.pos.x}, {"y", e.pos.y}}},
                        {"forcedisplay", e.forcedisplay}});
  return Json{{"worldInfo", list}};
}

// ---- the drawing ----

std::string xmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string_view dotColour(int type) {
  switch (static_cast<coord::DOT_TYPE>(type)) {
    case coord::DOT_TYPE::NORMAL: return "#3a7bd5";
    case coord::DOT_TYPE::SPECIAL: return "#d6336c";
    case coord::DOT_TYPE::EVENT: return "#f08c00";
  }
  return "#888888";
}

std::string num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Japanese titles need a font with CJK glyphs; the generic family alone may have none.
constexpr std::string_view kFonts =
    "'Noto Sans CJK JP', 'Noto Sans JP', 'Source Han Sans JP', 'Hiragino Sans', 'Yu Gothic', Meiryo, "
    "'IPAexGothic', 'VL Gothic', sans-serif";

// About how wide a text is drawn at `size`, erring wide: a wide (CJK) character one em,
// any other two thirds of one, more than a sans-serif font's lower case and digits take.
double textWidth(std::string_view utf8, double size) {
  double ems = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Three and four bytes hold U+0800 upwards: the wide scripts and the full-width forms.
    ems += n >= 3 ? 1.0 : 2.0 / 3;
    i += n;
  }
  return ems * size;
}

std::string difficultyName(long long difficulty) {
  switch (difficulty) {
    case static_cast<long long>(coord::MAP_DIFFCULTY::EASY): return "EASY (10)";
    case static_cast<long long>(coord::MAP_DIFFCULTY::HARD): return "HARD (20)";
  }
  return "difficulty " + std::to_string(difficulty);
}

std::string svgOf(const coord::MapInfo& m, long long world, long long difficulty) {
  constexpr double kNodeRadius = 18, kRingRadius = kNodeRadius + 6, kDotRadius = 4, kMargin = 40, kHeader = 52;
  constexpr double kTitleSize = 16, kNoteSize = 11, kLeft = 8, kLegendRow = 14;
  const std::string title(m.title);
  const std::string note = "world " + std::to_string(world) + ", " + difficultyName(difficulty) + " · " +
                           std::string(m.file) + " · " + std::string(m.bgm);
  double maxX = 320, maxY = 240;
  auto grow = [&](const coord::Point& p) {
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  };
  for (const auto& e : m.eventPoints) grow(e.pos);
  for (const auto& w : m.wayPoints)
    for (const auto& p : w.points) grow(p);
  // The legend names only the marks this map has.
  bool kinds[3] = {false, false, false};
  for (const auto& w : m.wayPoints)
    if (w.type >= 1 && w.type <= 3) kinds[w.type - 1] = true;
  const bool anyFirst = std::any_of(m.eventPoints.begin(), m.eventPoints.end(),
                                    [](const auto& e) { return e.eventfirst.value_or(false); });
  const double legendRows = static_cast<double>(std::count(kinds, kinds + 3, true)) + 1 + (anyFirst ? 1 : 0);
  // The header is never cut: a narrow map widens to its title.
  const double width = std::max({maxX + kMargin, kLeft * 2 + textWidth(title, kTitleSize),
                                 kLeft * 2 + textWidth(note, kNoteSize)});
  const double height = maxY + kMargin + kHeader + kLegendRow * legendRows;

  std::ostringstream s;
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(width) << "\" height=\"" << num(height)
    << "\" viewBox=\"0 " << num(-kHeader) << ' ' << num(width) << ' ' << num(height) << "\" font-family=\"" << kFonts
    << "\" data-world=\"" << world << "\" data-difficulty=\"" << difficulty << "\">\n";
  s << "<rect x=\"0\" y=\"" << num(-kHeader) << "\" width=\"100%\" height=\"100%\" fill=\"#fbf8f3\"/>\n";
  s << "<g id=\"header\"><text x=\"" << num(kLeft) << "\" y=\"-30\" font-size=\"" << num(kTitleSize) << "\">"
    << xmlEscape(title) << "</text><text x=\"" << num(kLeft) << "\" y=\"-12\" font-size=\"" << num(kNoteSize)
    << "\" fill=\"#555555\">" << xmlEscape(note) << "</text></g>\n";
  s << "<g id=\"paths\">\n";
  for (const auto& w : m.wayPoints) {
    s << "<g class=\"path\" data-eid1=\"" << w.eid1 << "\" data-eid2=\"" << w.eid2 << "\" data-type=\"" << w.type
      << "\" fill=\"" << dotColour(w.type) << "\">";
    for (const auto& p : w.points)
      s << "<circle cx=\"" << num(p.x) << "\" cy=\"" << num(p.y) << "\" r=\"" << num(kDotRadius) << "\"/>";
    s << "</g>\n";
  }
  s << "</g>\n<g id=\"nodes\">\n";
  // Nodes that share a place (chapter 1's event branches) get one circle naming them all,
  // their ids stacked inside it.
  std::map<std::pair<double, double>, std::vector<const coord::EventPoint*>> places;
  std::vector<std::pair<double, double>> order;
  for (const auto& e : m.eventPoints) {
    auto key = std::make_pair(e.pos.x, e.pos.y);
    if (!places.count(key)) order.push_back(key);
    places[key].push_back(&e);
  }
  auto ring = [&](double x, double y) {
    return "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(kRingRadius) +
           "\" fill=\"none\" stroke=\"#f08c00\" stroke-width=\"3\" stroke-dasharray=\"4 3\"/>";
  };
  auto node = [&](double x, double y) {
    return "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(kNodeRadius) +
           "\" fill=\"#ffffff\" stroke=\"#333333\" stroke-width=\"2\"/>";
  };
  for (const auto& key : order) {
    const auto& here = places[key];
    bool first = false;
    std::string label;
    for (const auto* e : here) {
      first = first || e->eventfirst.value_or(false);
      label += (label.empty() ? "" : "/") + std::to_string(e->id);
    }
    s << "<g class=\"node\"" << (first ? " data-eventfirst=\"true\"" : "") << "><title>" << label << "</title>";
    if (first) s << ring(key.first, key.second);
    s << node(key.first, key.second);
    // Four digits at 10 px fit the circle; stacked ids shrink so that the stack does too.
    const double rows = static_cast<double>(here.size());
    const double size = std::min(10.0, 2 * (kNodeRadius - 4) / rows);
    const double top = key.second - size * (rows - 1) / 2 + size * 0.35;
    s << "<text x=\"" << num(key.first) << "\" y=\"" << num(top) << "\" font-size=\"" << num(size)
      << "\" text-anchor=\"middle\">";
    for (std::size_t i = 0; i < here.size(); ++i)
      s << "<tspan x=\"" << num(key.first) << "\"" << (i ? " dy=\"" + num(size) + "\"" : "") << ">" << here[i]->id
        << "</tspan>";
    s << "</text></g>\n";
  }
  s << "</g>\n";
  s << "<g id=\"legend\" font-size=\"11\">\n";
  double y = maxY + kMargin;
  const char* kindNames[] = {"normal path", "special-route path", "event path"};
  for (int t = 1; t <= 3; ++t) {
    if (!kinds[t - 1]) continue;
    s << "<circle cx=\"12\" cy=\"" << num(y - 4) << "\" r=\"4\" fill=\"" << dotColour(t) << "\"/><text x=\"30\" y=\""
      << num(y) << "\">" << kindNames[t - 1] << "</text>\n";
    y += kLegendRow;
  }
  s << "<circle cx=\"12\" cy=\"" << num(y - 4)
    << "\" r=\"5\" fill=\"#ffffff\" stroke=\"#333333\" stroke-width=\"1.5\"/><text x=\"30\" y=\"" << num(y)
    << "\">stage (its ids)</text>\n";
  y += kLegendRow;
  if (anyFirst)
    s << "<circle cx=\"12\" cy=\"" << num(y - 4)
      << "\" r=\"5\" fill=\"none\" stroke=\"#f08c00\" stroke-width=\"2\" stroke-dasharray=\"2 1.5\"/><text x=\"30\" "
         "y=\""
      << num(y) << "\">first event stage</text>\n";
  s << "</g>\n</svg>\n";
  return s.str();
}

class CapturingMapView final : public coord::MapViewObject {
 public:
  void readyComplete(std::shared_ptr<const coord::MapInfo> info) override { mapInfo = std::move(info); }
  std::shared_ptr<const coord::MapInfo> mapInfo;
};

class ConsoleWorldMapView final : public coord::WorldMapViewObject {};

// Writes the whole text or says why not.
bool writeFile(const std::string& path, const std::string& text) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  int reason = errno;
  if (f && std::fclose(f) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  if (!ok) std::cerr << "storyhost: could not write " << path << ": " << std::strerror(reason ? reason : EIO) << '\n';
  return ok;
}

}  // namespace

int worldmap() {
  ConsoleWorldMapView view;
  coord::WorldMapView_enter(view);
  printDocument(worldMapJson(coord::WorldMapView_getWorldMapInfo()));
  coord::WorldMapView_exit();
  return 0;
}

std::shared_ptr<const coord::MapInfo> readyMap(long long world, long long difficulty) {
  CapturingMapView view;
  coord::MapView_ready(view, world, difficulty);
  return view.mapInfo;
}

int map(long long world, long long difficulty, const std::optional<std::string>& svg) {
  CapturingMapView view;
  coord::MapView_enter(view);
  const auto info = forWorld(world, [&] { return readyMap(world, difficulty); });
  coord::MapView_exit();
  if (!info) {
    printDocument(nullptr);
    return notFound("no map info for world " + std::to_string(world) + " at difficulty " + std::to_string(difficulty) +
                    " (10 EASY, 20 HARD)" + (svg ? "; " + *svg + " not written" : ""));
  }
  // The drawing first: a file that cannot be written leaves nothing half done on screen.
  if (svg && !writeFile(*svg, svgOf(*info, world, difficulty))) return 1;
  printDocument(mapInfoJson(*info));
  return 0;
}

int stage(long long world, long long stageid, long long difficulty) {
  auto info = forWorld(world, [&] { return coord::MapView_getStageInfo(world, stageid, difficulty); });
  coord::MapView_exit();
  printDocument(info ? stageInfoJson(*info) : Json(nullptr));
  if (!info)
    return notFound("no stage " + std::to_string(stageid) + " in world " + std::to_string(world) +
                    " (storyhost worlds lists them)");
  if (difficulty != static_cast<long long>(coord::MAP_DIFFCULTY::EASY) &&
      difficulty != static_cast<long long>(coord::MAP_DIFFCULTY::HARD))
    return notFound("no difficulty " + std::to_string(difficulty) + " (10 EASY, 20 HARD); the record is stage " +
                    std::to_string(stageid) + "'s with " + std::to_string(difficulty) + " written in");
  return 0;
}

}  // namespace storyhost
