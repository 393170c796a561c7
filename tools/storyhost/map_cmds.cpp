// Map commands: worldmap, map, stage. Each prints the record the package returns as one
// JSON document (null for nothing); `map --svg FILE` also draws the map info as the
// host's map view would show it.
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

std::string svgOf(const coord::MapInfo& m) {
  constexpr double kNodeRadius = 18, kRingRadius = kNodeRadius + 6, kDotRadius = 4, kMargin = 40, kHeader = 40;
  constexpr double kLegendRow = 14, kLegendRows = 5;
  double maxX = 320, maxY = 240;
  auto grow = [&](const coord::Point& p) {
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  };
  for (const auto& e : m.eventPoints) grow(e.pos);
  for (const auto& w : m.wayPoints)
    for (const auto& p : w.points) grow(p);
  const double width = maxX + kMargin, height = maxY + kMargin + kHeader + kLegendRow * kLegendRows;

  std::ostringstream s;
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(width) << "\" height=\"" << num(height)
    << "\" viewBox=\"0 " << num(-kHeader) << ' ' << num(width) << ' ' << num(height) << "\" font-family=\"" << kFonts
    << "\">\n";
  s << "<rect x=\"0\" y=\"" << num(-kHeader) << "\" width=\"100%\" height=\"100%\" fill=\"#fbf8f3\"/>\n";
  s << "<text x=\"8\" y=\"-14\" font-size=\"16\">" << xmlEscape(m.title) << " (" << xmlEscape(m.file) << ", "
    << xmlEscape(m.bgm) << ")</text>\n";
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
  // Legend: every mark drawn above.
  s << "<g id=\"legend\" font-size=\"11\">\n";
  const double legendTop = maxY + kMargin;
  const char* kinds[] = {"normal path", "special-route path", "event path"};
  for (int t = 1; t <= 3; ++t) {
    const double y = legendTop + (t - 1) * kLegendRow;
    s << "<circle cx=\"12\" cy=\"" << num(y - 4) << "\" r=\"4\" fill=\"" << dotColour(t) << "\"/><text x=\"30\" y=\""
      << num(y) << "\">" << kinds[t - 1] << "</text>\n";
  }
  const double nodeY = legendTop + 3 * kLegendRow, ringY = legendTop + 4 * kLegendRow;
  s << "<circle cx=\"12\" cy=\"" << num(nodeY - 4)
    << "\" r=\"5\" fill=\"#ffffff\" stroke=\"#333333\" stroke-width=\"1.5\"/><text x=\"30\" y=\"" << num(nodeY)
    << "\">stage (its ids)</text>\n";
  s << "<circle cx=\"12\" cy=\"" << num(ringY - 4)
    << "\" r=\"5\" fill=\"none\" stroke=\"#f08c00\" stroke-width=\"2\" stroke-dasharray=\"2 1.5\"/><text x=\"30\" y=\""
    << num(ringY) << "\">first event stage</text>\n";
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
  const auto info = readyMap(world, difficulty);
  coord::MapView_exit();
  printDocument(info ? mapInfoJson(*info) : Json(nullptr));
  if (!svg) return 0;
  if (!info) {
    std::cerr << "storyhost: no map info to draw; " << *svg << " not written\n";
    return 1;
  }
  return writeFile(*svg, svgOf(*info)) ? 0 : 1;
}

int stage(long long world, long long stageid, long long difficulty) {
  auto info = coord::MapView_getStageInfo(world, stageid, difficulty);
  printDocument(info ? stageInfoJson(*info) : Json(nullptr));
  coord::MapView_exit();
  return 0;
}

}  // namespace storyhost
