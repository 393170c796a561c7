// Character-line and outing commands, each printing one JSON document:
//   storyhost lines NPCID GROUP      the character's lines of a group
//   storyhost offsets NPCID          the character's display offsets
//   storyhost outing TYPE [POSITION] a drawn result line, or the one at POSITION;
//                                    null for no record, {} for an empty record
// An empty list, an empty record or no record is printed, and then said what it lacks.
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

#define COORD_TYPE_NAME(name, value) {value, #name},
constexpr std::pair<long long, std::string_view> kOutingTypes[] = {COORD_OUTDOOR_RESULT_UITYPE(COORD_TYPE_NAME)};
#undef COORD_TYPE_NAME

bool isGroup(std::string_view group) {
  for (auto g : lineGroups())
    if (g == group) return true;
  return false;
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

int lines(long long npcid, const std::string& group) {
  const auto list = forCharacter(npcid, [&] { return coord::NpcData_getSerifDataWithGroup(npcid, group); });
  printDocument(serifListJson(list));
  if (!list.seriflist.empty()) return 0;
  if (isGroup(group))
    return notFound("character " + std::to_string(npcid) + " has no " + group +
                    " lines (storyhost characters lists each character's groups)");
  if (isGroup(upper(group)))
    return notFound("no line group " + inQuotes(group) + " (groups are upper case: " + upper(group) + ")");
  return notFound("no line group " + inQuotes(group) + " (storyhost characters lists each character's groups)");
}

int offsets(long long npcid) {
  printDocument(offsetJson(forCharacter(npcid, [&] { return coord::NpcData_getOffsetData(npcid); })));
  return 0;
}

int outing(long long type, std::optional<long long> position) {
  const auto result =
      position ? coord::OutdoorData_testGetResultUiData(type, *position) : coord::OutdoorData_getResultUiData(type);
  printDocument(resultJson(result));
  if (result && result->serif) return 0;
  std::string_view name;
  std::string types;
  for (const auto& [value, member] : kOutingTypes) {
    if (value == type) name = member;
    types += (types.empty() ? "" : ", ") + std::to_string(value) + " " + std::string(member);
  }
  if (name.empty()) return notFound("no outing result type " + std::to_string(type) + " (" + types + ")");
  // The table's size is not asked for anywhere; its first empty position tells it.
  long long size = 0;
  {
    const SilentLog silent;
    while (coord::OutdoorData_testGetResultUiData(type, size + 1)->serif) ++size;
  }
  return notFound("no position " + std::to_string(position.value_or(0)) + " in the " + std::string(name) +
                  " table (positions 1 to " + std::to_string(size) + ")");
}

}  // namespace storyhost
