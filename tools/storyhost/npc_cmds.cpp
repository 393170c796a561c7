// Character-line and outing commands, each printing one JSON document:
//   storyhost lines NPCID GROUP      the character's lines of a group
//   storyhost offsets NPCID          the character's display offsets
//   storyhost outing TYPE [POSITION] a drawn result line, or the one at POSITION;
//                                    null for no record, {} for an empty record
#include <iostream>
#include <memory>
#include <string>

#include "coordscript/log.h"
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

// Runs `make` with the log on standard error and prints its document.
template <class F>
std::function<int()> printing(F make) {
  return [make] {
    logToStderr();
    Json doc = make();
    coord::setLogSink({});
    printDocument(doc);
    return 0;
  };
}

}  // namespace

void addNpcCommands(CLI::App& app, std::function<void(std::function<int()>)> setRun) {
  {
    auto* cmd = app.add_subcommand("lines", "a character's lines of one line group");
    auto npcid = std::make_shared<long long>();
    auto group = std::make_shared<std::string>();
    cmd->add_option("NPCID", *npcid, "character id")->check(kWholeNumber)->required();
    cmd->add_option("GROUP", *group, "line group, such as GACHA")->required();
    cmd->callback([=] { setRun(printing([=] { return serifListJson(coord::NpcData_getSerifDataWithGroup(*npcid, *group)); })); });
  }
  {
    auto* cmd = app.add_subcommand("offsets", "a character's display offsets");
    auto npcid = std::make_shared<long long>();
    cmd->add_option("NPCID", *npcid, "character id")->check(kWholeNumber)->required();
    cmd->callback([=] { setRun(printing([=] { return offsetJson(coord::NpcData_getOffsetData(*npcid)); })); });
  }
  {
    auto* cmd = app.add_subcommand("outing", "an outing's result line, drawn or at a position");
    auto type = std::make_shared<long long>();
    auto position = std::make_shared<long long>();
    cmd->add_option("TYPE", *type, "result type: 1 NORMAL, 2 SRARE, 3 LIMIT")->check(kWholeNumber)->required();
    auto* pos = cmd->add_option("POSITION", *position, "position in the table, from 1")->check(kWholeNumber);
    cmd->callback([=] {
      const bool drawn = pos->count() == 0;
      setRun(printing([=] {
        return resultJson(drawn ? coord::OutdoorData_getResultUiData(*type)
                                : coord::OutdoorData_testGetResultUiData(*type, *position));
      }));
    });
  }
}

}  // namespace storyhost
