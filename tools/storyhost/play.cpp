// storyhost play FID [--json]: enters the scene with a view whose getIDs answers FID,
// and after every closeSequence(n) reports StoryView_finishSequence(n), until
// finishStory. Prints each call on the view and each debug-log line.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "coordscript/log.h"
#include "coordscript/story_view.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {

Json paramsJson(const coord::StoryCommandParams& p) {
  Json out = Json::object();
  if (p.data) {
    Json d = Json::object();
    if (p.data->text) d["text"] = std::string(*p.data->text);
    if (p.data->file) d["file"] = std::string(*p.data->file);
    if (p.data->afterclose) d["afterclose"] = *p.data->afterclose;
    out["data"] = d;
  }
  if (p.character) {
    const auto& c = *p.character;
    Json j = Json::object();
    if (c.id) j["id"] = *c.id;
    if (c.name) j["name"] = std::string(*c.name);
    if (c.pos) j["pos"] = *c.pos;
    if (c.namepos) j["namepos"] = *c.namepos;
    if (c.emotion) j["emotion"] = *c.emotion;
    if (c.balloon) j["balloon"] = *c.balloon;
    if (c.type) j["type"] = *c.type;
    if (c.itemparts) j["itemparts"] = std::string(*c.itemparts);
    out["character"] = j;
  }
  if (p.animation) {
    Json a = Json::object();
    if (p.animation->type) a["type"] = *p.animation->type;
    if (p.animation->time) a["time"] = number(*p.animation->time);
    out["animation"] = a;
  }
  if (p.subparameter) {
    Json s = Json::object();
    if (p.subparameter->id1) s["id1"] = *p.subparameter->id1;
    if (p.subparameter->text1) s["text1"] = std::string(*p.subparameter->text1);
    out["subparameter"] = s;
  }
  return out;
}

namespace {

std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

class ConsoleStoryView final : public coord::StoryViewObject {
 public:
  ConsoleStoryView(std::string fid, bool json) : mFid(std::move(fid)), mJson(json) {}

  std::optional<std::string> getIDs() override {
    emit({{"call", "getIDs"}}, "getIDs -> \"" + mFid + "\"");
    return mFid;
  }
  void openSequence(int seq) override { emit({{"call", "openSequence"}, {"seq", seq}}, "openSequence " + std::to_string(seq)); }
  void closeSequence(int seq) override {
    emit({{"call", "closeSequence"}, {"seq", seq}}, "closeSequence " + std::to_string(seq));
    mClosed = seq;
  }
  void finishStory() override {
    emit({{"call", "finishStory"}}, "finishStory");
    mFinished = true;
  }
  void exeStoryCommand(coord::STORY_COMMANDID id, const coord::StoryCommandParams& params) override {
    std::string name(coord::nameOf(id));
    Json j = {{"call", "exeStoryCommand"}, {"command", name}, {"id", static_cast<int>(id)}, {"params", paramsJson(params)}};
    emit(j, "exeStoryCommand " + name + " " + dump(j["params"]));
  }
  void log(std::string_view line) {
    if (mJson)
      std::cout << dump(Json{{"log", std::string(line)}}) << '\n';
    else
      std::cout << "  log  " << line << '\n';
  }

  std::optional<int> takeClosed() { return std::exchange(mClosed, std::nullopt); }
  bool finished() const { return mFinished; }

 private:
  void emit(const Json& j, const std::string& text) {
    if (mJson)
      std::cout << dump(j) << '\n';
    else
      std::cout << "  view " << text << '\n';
  }
  std::string mFid;
  bool mJson;
  std::optional<int> mClosed;
  bool mFinished = false;
};

}  // namespace

void addPlayCommand(CLI::App& app, std::function<void(std::function<int()>)> setRun) {
  auto* play = app.add_subcommand("play", "play a scene through to finishStory");
  auto fid = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  play->add_option("FID", *fid, "scene id, such as 0_7")->required();
  play->add_flag("--json", *json, "print JSON Lines");
  play->callback([=] {
    setRun([=] {
      auto view = std::make_shared<ConsoleStoryView>(*fid, *json);
      coord::setLogSink([view](std::string_view line) { view->log(line); });
      coord::StoryView_enter(view);
      // The host reports each sequence once the entry point that ran it has returned.
      while (!view->finished()) {
        auto n = view->takeClosed();
        if (!n) break;
        coord::StoryView_finishSequence(*n);
      }
      coord::setLogSink({});
      std::cout.flush();
      return view->finished() ? 0 : 1;
    });
  });
}

}  // namespace storyhost
