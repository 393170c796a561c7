// storyhost play FID: enters the scene with a view whose getIDs answers FID, and after
// every closeSequence(n) reports StoryView_finishSequence(n), until finishStory.
// Prints the scene as a script, or every call on the view and every log line (--trace,
// --json).
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coordscript/log.h"
#include "coordscript/story_view.h"
#include "tools/storyhost/storyhost.h"

namespace storyhost {
namespace {

// Plays one scene from entry to end and prints what the scene asks of its view. play() builds a
// view, routes the log to it and enters the scene; the view only notes which sequence closed, and
// play() reports that number back, which runs the next stretch, until the scene finishes or closes
// nothing more. The trace form prints each call as it arrives. The script form stores commands and
// turns them into text in flush(), which must walk them in order because names and stage places
// are tracked along the way.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Only fields that are set get a key, so an absent value differs from a zero or an empty text, and
// a command without parameters gives {}. Both the trace and the script's fallback for commands
// without wording of their own print this form.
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

// The view of the host's loop: remembers the sequence to report and the end.
class PlayingView : public coord::StoryViewObject {
 public:
  explicit PlayingView(std::string fid) : mFid(std::move(fid)) {}
  std::optional<std::string> getIDs() override {
    onGetIDs();
    return mFid;
  }
  void openSequence(int seq) override { onOpen(seq); }
  // Only notes the number; reporting it from here would re-enter the package while its own call is
  // still running. One number is held, so a second close before takeClosed() replaces the first.
  void closeSequence(int seq) override {
    onClose(seq);
    mClosed = seq;
  }
  void finishStory() override {
    onFinish();
    mFinished = true;
  }
  // Taking the number also clears it, so a close is reported once, and an empty answer means
  // nothing has closed since the last report.
  std::optional<int> takeClosed() { return std::exchange(mClosed, std::nullopt); }
  bool finished() const { return mFinished; }
  virtual void log(std::string_view) {}
  // Prints what is still held (the script form holds the scene until its end).
  virtual void flush() {}

 protected:
  virtual void onGetIDs() {}
  virtual void onOpen(int) {}
  virtual void onClose(int) {}
  virtual void onFinish() {}
  std::string mFid;

 private:
  std::optional<int> mClosed;
  bool mFinished = false;
};

// Every call and log line, as text or as JSON Lines (other tools read those).
class TraceView final : public PlayingView {
 public:
  TraceView(std::string fid, bool json, bool quiet) : PlayingView(std::move(fid)), mJson(json), mQuiet(quiet) {}
  void exeStoryCommand(coord::STORY_COMMANDID id, const coord::StoryCommandParams& params) override {
    std::string name(coord::nameOf(id));
    Json j = {{"call", "exeStoryCommand"}, {"command", name}, {"id", static_cast<int>(id)}, {"params", paramsJson(params)}};
    emit(j, "exeStoryCommand " + name + " " + dump(j["params"]));
  }
  void log(std::string_view line) override {
    // Quiet drops the log lines alone; the calls on the view are still printed.
    if (mQuiet) return;
    if (mJson)
      std::cout << dump(Json{{"log", std::string(line)}}) << '\n';
    else
      std::cout << "  log  " << line << '\n';
  }

 private:
  void onGetIDs() override { emit({{"call", "getIDs"}}, "getIDs -> \"" + mFid + "\""); }
  void onOpen(int seq) override { emit({{"call", "openSequence"}, {"seq", seq}}, "openSequence " + std::to_string(seq)); }
  void onClose(int seq) override { emit({{"call", "closeSequence"}, {"seq", seq}}, "closeSequence " + std::to_string(seq)); }
  void onFinish() override { emit({{"call", "finishStory"}}, "finishStory"); }
  // Takes both renderings of one event and prints the one for the chosen form. JSON Lines needs
  // one document per row, which dump() ensures by writing without indentation; line breaks inside
  // texts come out escaped, and invalid UTF-8 is replaced instead of throwing.
  void emit(const Json& j, const std::string& text) {
    if (mJson)
      std::cout << dump(j) << '\n';
    else
      std::cout << "  view " << text << '\n';
  }
  bool mJson;
  bool mQuiet;
};

// The scene as a writer reads it: one line per command, the sequence number in the
// margin. Held until the end, so that a character placed before it first speaks is
// already named.
class ScriptView final : public PlayingView {
 public:
  using PlayingView::PlayingView;
  // Stores a copy of the parameters with the sequence open at that moment; commands before the
  // first openSequence get 0. try_emplace keeps the earliest name of an id, so later renames do
  // not alter what who() falls back to.
  void exeStoryCommand(coord::STORY_COMMANDID id, const coord::StoryCommandParams& params) override {
    mCommands.push_back({mSeq, id, params});
    if (params.character && params.character->id && params.character->name)
      mFirstName.try_emplace(*params.character->id, *params.character->name);
  }
  void flush() override;

 private:
  struct Command {
    int seq;
    coord::STORY_COMMANDID id;
    coord::StoryCommandParams params;
  };
  void onOpen(int seq) override { mSeq = seq; }
  void onFinish() override { mEnded = true; }
  std::string who(const coord::StoryCharacter& c);
  std::string describe(const Command& c);

  int mSeq = 0;
  bool mEnded = false;
  std::vector<Command> mCommands;
  std::map<int, std::string_view> mFirstName;  // the first name the scene gives each id
  std::map<int, std::string_view> mName;       // the name given last, while printing
  std::map<int, int> mOnStage;                 // id to its place, while printing
};

// Gives an empty view for NONE and for any number outside the cases; CHARACTER_SET reads that as
// no place to mention.
std::string_view placeName(int pos) {
  switch (static_cast<coord::STORY_LOCATION>(pos)) {
    case coord::STORY_LOCATION::LEFT: return "left";
    case coord::STORY_LOCATION::RIGHT: return "right";
    case coord::STORY_LOCATION::CENTER: return "centre";
    case coord::STORY_LOCATION::LEFTOUT: return "off left";
    case coord::STORY_LOCATION::RIGHTOUT: return "off right";
    case coord::STORY_LOCATION::NONE: break;
  }
  return {};
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Turns each entry of the emotion list into a case returning the member's name as text, so the
// names follow the list without a second table here.
#define COORD_EMOTION_CASE(name, value) \
  case value:                           \
    return #name;
std::string_view emotionMember(int emotion) {
  switch (emotion) { COORD_STORY_EMOTION(COORD_EMOTION_CASE) }
  return {};
}
#undef COORD_EMOTION_CASE

// A number the list does not hold still reads as something: 42, if unlisted, gives "emotion 42".
std::string emotionName(int emotion) {
  const std::string_view name = emotionMember(emotion);
  return name.empty() ? "emotion " + std::to_string(emotion) : lower(name);
}

// {"command": "gotoplay", "start": ..., "end": ...} as "play from A to B"; any other
// text as it stands.
std::string animationCommand(const std::string& text) {
  // Parsing without exceptions gives a discarded value for text that is not JSON. That value is no
  // object, so such text is returned unchanged.
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("command")) return text;
  // Gives nothing for a missing key, so the pieces can simply be joined. Strings go in without
  // quotes and other values as JSON: start 10 and end 40 with no target read "play from 10 to 40".
  auto part = [&](const char* key, const char* before) {
    if (!j.contains(key)) return std::string();
    return before + (j[key].is_string() ? j[key].get<std::string>() : dump(j[key]));
  };
  if (j["command"] == "gotoplay") return "play" + part("target", " ") + part("start", " from ") + part("end", " to ");
  if (j["command"] == "unvisible") return "hide" + part("target", " ");
  return text;
}

// Through number(), a whole value loses its fraction: 2.0 reads "2 s" and 0.5 reads "0.5 s".
std::string seconds(double t) { return number(t).dump() + " s"; }

// Picks the name to show and records one given here, so calls must follow the scene's order. The
// name given last wins; before any was given, the first one the scene will give is used, so a
// character placed unnamed and later called Ann already enters as Ann. The avatar check comes
// before both maps, so an unnamed avatar command shows the placeholder even after an earlier
// command named it.
std::string ScriptView::who(const coord::StoryCharacter& c) {
  if (!c.id) return "someone";
  const int id = *c.id;
  if (c.name) mName[id] = *c.name;
  if (id == coord::MYAVATAR_ID && !c.name) return "${username}";
  if (auto it = mName.find(id); it != mName.end()) return std::string(it->second);
  if (auto it = mFirstName.find(id); it != mFirstName.end()) return std::string(it->second);
  return id == 99 ? "someone" : "character " + std::to_string(id);
}

// Words one command and updates mName and mOnStage as it goes, so it has to run once per command,
// in order. Cases that break out, such as a character command without a character, end in the
// generic form at the bottom: command name and parameters as JSON.
std::string ScriptView::describe(const Command& c) {
  using enum coord::STORY_COMMANDID;
  const auto& p = c.params;
  auto text = [&] { return p.data && p.data->text ? std::string(*p.data->text) : std::string(); };
  auto file = [&] { return p.data && p.data->file ? std::string(*p.data->file) : std::string(); };
  auto animType = [&] { return p.animation && p.animation->type ? *p.animation->type : 0; };
  // Adds the fade and its duration but leaves the bracket open for the caller to close. A time is
  // shown even when the type is neither fade.
  auto fading = [&](std::string s) {
    if (animType() == static_cast<int>(coord::STORY_ANIM_TYPE::FADEIN)) s += ", fading in";
    if (animType() == static_cast<int>(coord::STORY_ANIM_TYPE::FADEOUT)) s += ", fading out";
    if (p.animation && p.animation->time) s += " (" + seconds(*p.animation->time) + ")";
    return s;
  };
  switch (c.id) {
    case PLAYSERIF: {
      std::string line;
      if (p.character) {
        line = who(*p.character);
        if (p.character->emotion) line += " (" + emotionName(*p.character->emotion) + ")";
        line += ": ";
      } else {
        line = "narration: ";
      }
      line += text();
      // The same file field is a voice when a character speaks and a sound under narration.
      if (!file().empty()) line += (p.character ? "  [voice " : "  [sound ") + file() + "]";
      return line;
    }
    case VIEWSETBG: return fading("[background " + file()) + "]";
    case VIEWSETTITLE: return "[title \"" + text() + "\"]";
    case VIEWSETMAINTITLE: return "[main title \"" + text() + "\"]";
    case VIEWSHOWPOPUP: {
      std::string s = "[popup";
      if (p.subparameter && p.subparameter->id1) s += " " + std::to_string(*p.subparameter->id1);
      if (p.subparameter && p.subparameter->text1) s += " \"" + std::string(*p.subparameter->text1) + "\"";
      return s + "]";
    }
    case VIEWANIMATION: {
      // Any type other than FADEOUT, a missing one included, reads as a fade in.
      std::string s = animType() == static_cast<int>(coord::STORY_ANIM_TYPE::FADEOUT) ? "[fade out" : "[fade in";
      if (p.animation && p.animation->time) s += " (" + seconds(*p.animation->time) + ")";
      if (!file().empty()) s += " from " + file();
      return s + "]";
    }
    case VIEWHIDEHEADER: return "[hide the header]";
    case SOUND_BGM: return "[music " + file() + "]";
    case SOUND_SE: return "[sound " + file() + "]";
    case CHARACTER_SET: {
      if (!p.character) break;
      const auto& ch = *p.character;
      const std::string name = who(ch);
      const bool there = ch.id && mOnStage.count(*ch.id);
      std::string s = "[" + name;
      const std::string_view place = ch.pos ? placeName(*ch.pos) : std::string_view();
      // An id already on stage moves or changes look; otherwise it enters. The test for an empty
      // place must come first: a place name exists only when pos is set, which makes reading
      // *ch.pos valid. A character without an id is never tracked and always enters.
      if (there)
        s += place.empty() || mOnStage[*ch.id] == *ch.pos ? " changes look" : " moves " + std::string(place);
      else
        s += place.empty() ? " enters" : " enters " + std::string(place);
      if (ch.emotion) s += ", " + emotionName(*ch.emotion);
      if (ch.id) mOnStage[*ch.id] = ch.pos.value_or(0);
      return fading(s) + "]";
    }
    case CHARACTER_UNSET: {
      if (!p.character) break;
      // Forgetting the place makes a later CHARACTER_SET of this id read as entering again.
      if (p.character->id) mOnStage.erase(*p.character->id);
      return fading("[" + who(*p.character) + " leaves") + "]";
    }
    case AVATAR_CHANGECLOTHES: {
      std::size_t items = 0;
      if (p.character && p.character->itemparts) {
        // The parts arrive as JSON text; anything that does not parse to an object with an "items"
        // array counts as 0 items.
        const Json list = Json::parse(*p.character->itemparts, nullptr, false);
        if (list.is_object() && list.contains("items") && list["items"].is_array()) items = list["items"].size();
      }
      return "[${username} changes clothes: " + std::to_string(items) + " items]";
    }
    case AVATAR_RESTORE: return "[${username} in own clothes again]";
    case KAV_LOAD: return "[load animation " + file() + "]";
    case KAV_ATTACH: return "[show animation " + file() + "]";
    case KAV_UNLOAD: return "[unload animation " + file() + "]";
    case KAV_COMMAND: return "[animation: " + animationCommand(text()) + "]";
    case DELAY: return p.animation && p.animation->time ? "[wait " + seconds(*p.animation->time) + "]" : "[wait]";
    default: break;
  }
  return "[" + std::string(coord::nameOf(c.id)) + " " + dump(paramsJson(p)) + "]";
}

void ScriptView::flush() {
  constexpr std::string_view kMargin = "      ";
  int shown = 0;
  for (const auto& c : mCommands) {
    std::string margin(kMargin);
    if (c.seq != shown) {
      const std::string n = std::to_string(c.seq);
      // The number is right-aligned in four columns plus two spaces, as wide as kMargin: 7 gives
      // three spaces, "7" and two spaces. The size check keeps the unsigned subtraction from
      // wrapping for numbers of five or more digits.
      margin = std::string(n.size() < 4 ? 4 - n.size() : 0, ' ') + n + "  ";
      shown = c.seq;
    }
    // A line's second row goes under its first.
    std::string line = describe(c);
    // Searching on from at + 1 passes over the inserted spaces, so each line break is indented
    // once.
    for (auto at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 1))
      line.insert(at + 1, std::string(kMargin) + "  ");
    std::cout << margin << line << '\n';
  }
  mCommands.clear();
  if (mEnded) std::cout << kMargin << "-- end of " << mFid << " (" << shown << " sequences)\n";
}

}  // namespace

int play(const std::string& fid, PlayForm form, bool quiet) {
  std::shared_ptr<PlayingView> view;
  if (form == PlayForm::Script)
    view = std::make_shared<ScriptView>(fid);
  else
    view = std::make_shared<TraceView>(fid, form == PlayForm::JsonLines, quiet);
  // The sink shares ownership of the view, so it is cleared on both ways out. The script view
  // ignores log lines.
  coord::setLogSink([view](std::string_view line) { view->log(line); });
  try {
    // Only entering goes through forScene, which turns a missing scene module into a message for
    // the user; errors from later sequences pass as they are.
    forScene(fid, [&] { coord::StoryView_enter(view); });
    // The host reports each sequence once the entry point that ran it has returned.
    while (!view->finished()) {
      // The number is taken before the report because finishSequence may close the next sequence
      // during the call, and that new number must stay for the next round. With nothing closed,
      // the scene cannot go on and the loop stops.
      auto n = view->takeClosed();
      if (!n) break;
      coord::StoryView_finishSequence(*n);
    }
  } catch (...) {
    coord::setLogSink({});
    // Prints the commands gathered before the failure, so the script shows how far the scene got;
    // without finishStory it has no end line.
    view->flush();
    throw;
  }
  coord::setLogSink({});
  view->flush();
  // A scene that stopped without calling finishStory answers 1, though its output has been
  // printed.
  return view->finished() ? 0 : 1;
}

}  // namespace storyhost
