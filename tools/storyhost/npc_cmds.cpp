// Character-line and outing commands, each printing one JSON document:
//   storyhost lines NPCID GROUP      the character's lines of a group
//   storyhost offsets NPCID          the character's display offsets
//   storyhost outing TYPE [POSITION] a drawn result line, or the one at POSITION;
//                                    null for no record, {} for an empty record
#include <iostream>
#include <memory>
#include <string>

#include "coordscript/npc_data.h"
#include "coordscript/outdoor_data.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

Json pointJson(const coord::Point& p) { return {{"x", number(p.x)}, {"y", number(p.y)}}; }

Json balloonJson(const coord::BalloonOffsets& b) {
  Json out = Json::object();
  for (const auto& [name, field] : coord::kBalloonNames)
    if (const auto& p = b.*field) out[std::string(name)] = pointJson(*p);
  return out;
}

Json offsetJson(const coord::OffsetTable& t) {
  Json out = {{"face", pointJson(t.face)}, {"foot", pointJson(t.foot)}};
  if (t.balloon_left) out["balloon_left"] = balloonJson(*t.balloon_left);
  if (t.balloon_right) out["balloon_right"] = balloonJson(*t.balloon_right);
  return out;
}

Json serifListJson(const coord::SerifList& list) {
  Json lines = Json::array();
  for (const auto& l : list.seriflist) {
    Json j = {{"serif", l.serif}};
    if (l.soundfile) j["soundfile"] = *l.soundfile;
    lines.push_back(std::move(j));
  }
  return {{"seriflist", std::move(lines)}};
}

Json resultJson(const std::shared_ptr<const coord::ResultUiInfo>& r) {
  if (!r) return nullptr;
  Json out = Json::object();
  if (r->serif) out["serif"] = std::string(*r->serif);
  if (r->soundfile) out["soundfile"] = std::string(*r->soundfile);
  if (r->npcid) out["npcid"] = *r->npcid;
  if (r->npctype) out["npctype"] = *r->npctype;
  if (r->npcemotion) out["npcemotion"] = *r->npcemotion;
  if (r->bgfile) out["bgfile"] = std::string(*r->bgfile);
  return out;
}

}  // namespace

int lines(long long npcid, const std::string& group) {
  printDocument(serifListJson(coord::NpcData_getSerifDataWithGroup(npcid, group)));
  return 0;
}

int offsets(long long npcid) {
  printDocument(offsetJson(coord::NpcData_getOffsetData(npcid)));
  return 0;
}

int outing(long long type, std::optional<long long> position) {
  printDocument(resultJson(position ? coord::OutdoorData_testGetResultUiData(type, *position)
                                    : coord::OutdoorData_getResultUiData(type)));
  return 0;
}

}  // namespace storyhost
