// The scene-script contract, written once. A scene file holds one constant table built
// with scene(seq(...), seq(...), ...): one seq a sequence, one call a command, every
// record key named. COORD_SCENE_MODULE turns the table into the module the story runner
// loads; loading builds one small object and parses nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "coordscript/host/story_view.h"
#include "coordscript/serif_enum.h"
#include "coordscript/story_command.h"
#include "platform/module_loader.h"
#include "script/log_line.h"
#include "script/serif/scene_values.h"

namespace coord::serif {

struct Command {
  STORY_COMMANDID id{};
  StoryCommandParams params;
};

// A whole scene: its commands back to back, and where each sequence starts.
struct SceneTable {
  std::span<const Command> commands;
  std::span<const std::uint16_t> first;  // sequence n (from 1) is [first[n-1], first[n])

  std::size_t sequenceCount() const { return first.empty() ? 0 : first.size() - 1; }
  std::span<const Command> sequence(std::size_t n) const {
    return commands.subspan(first[n - 1], first[n] - first[n - 1]);
  }
};

class SceneScript;

// The function of one sequence: logs "seq<n>", then issues its commands in order.
class SeqFunc {
 public:
  SeqFunc(std::shared_ptr<const SceneScript> script, int n) : mScript(std::move(script)), mSeq(n) {}
  void operator()() const;
  int number() const { return mSeq; }

 private:
  std::shared_ptr<const SceneScript> mScript;
  int mSeq;
};

class SceneScript final : public platform::Module, public std::enable_shared_from_this<SceneScript> {
 public:
  explicit SceneScript(SceneTable table) : mTable(table) {}

  void initSerifScript(std::shared_ptr<StoryViewObject> storyview) { mStoryView = std::move(storyview); }
  // The function of sequence seqid for 1 <= seqid <= N; no value for any other number.
  std::optional<SeqFunc> getSeqFunc(long long seqid) const;

  // What a sequence function does, for a caller that holds the script itself (the
  // story runner) and so needs no function keeping it alive.
  bool hasSequence(long long seqid) const {
    return seqid >= 1 && seqid <= static_cast<long long>(mTable.sequenceCount());
  }
  void runSequence(int seqid) const {
    logLine("seq%d", seqid);
    const auto commands = mTable.sequence(static_cast<std::size_t>(seqid));
    if (commands.empty()) return;
    if (!mStoryView) noStoryView(seqid);
    StoryViewObject& view = *mStoryView;  // this script's own view: a nested enter gives another script its view
    for (const Command& c : commands) view.exeStoryCommand(c.id, c.params);
  }

  const SceneTable& table() const { return mTable; }

 private:
  [[noreturn]] static void noStoryView(int seqid);

  SceneTable mTable;
  std::shared_ptr<StoryViewObject> mStoryView;
};

// ---- building a scene table at compile time ----

template <std::size_t N>
struct Seq {
  std::array<Command, N> commands;
};

template <class... C>
constexpr Seq<sizeof...(C)> seq(const C&... c) {
  static_assert(sizeof...(C) > 0, "a sequence issues at least one command");
  return {{Command(c)...}};
}

template <std::size_t NC, std::size_t NS>
struct SceneData {
  std::array<Command, NC> commands{};
  std::array<std::uint16_t, NS + 1> first{};
  SceneTable table() const { return {commands, first}; }
};

template <std::size_t... N>
consteval auto scene(const Seq<N>&... seqs) {
  SceneData<(N + ... + 0), sizeof...(N)> t{};
  std::size_t k = 0, i = 0;
  auto put = [&](const auto& s) {
    t.first[i++] = static_cast<std::uint16_t>(k);
    for (const auto& c : s.commands) t.commands[k++] = c;
  };
  (put(seqs), ...);
  t.first[i] = static_cast<std::uint16_t>(k);
  return t;
}

// ---- the commands, by what they do ----
// The records take the names of scene_values.h: kAvatar, LEFT, TROUBLE, FADEIN.

inline constexpr Anim kFadeIn{.type = FADEIN};
inline constexpr Anim kFadeOut{.type = FADEOUT};
// The filler character records some opening backgrounds carry.
inline constexpr Chara kFillerPos{.pos = NONE};
inline constexpr Chara kFillerType{.type = 0};

// Any command with any record, for the rare shapes the helpers below do not cover.
constexpr Command cmd(STORY_COMMANDID id, Params p = {}) { return {id, p.record()}; }

// PLAYSERIF: a line by a speaker, or narration without a character record.
constexpr Command line(Data d, Chara c) { return {STORY_COMMANDID::PLAYSERIF, {.data = d, .character = c.record()}}; }
constexpr Command line(Data d, Chara c, Anim a) {
  return {STORY_COMMANDID::PLAYSERIF, {.data = d, .character = c.record(), .animation = a.record()}};
}
constexpr Command narration(Data d) { return {STORY_COMMANDID::PLAYSERIF, {.data = d}}; }

// CHARACTER_SET and CHARACTER_UNSET, with or without a fade.
constexpr Command set(Chara c) { return {STORY_COMMANDID::CHARACTER_SET, {.character = c.record()}}; }
constexpr Command set(Chara c, Anim a) {
  return {STORY_COMMANDID::CHARACTER_SET, {.character = c.record(), .animation = a.record()}};
}
constexpr Command unset(Chara c) { return {STORY_COMMANDID::CHARACTER_UNSET, {.character = c.record()}}; }
constexpr Command unset(Chara c, Anim a) {
  return {STORY_COMMANDID::CHARACTER_UNSET, {.character = c.record(), .animation = a.record()}};
}

// VIEWSETBG: the background, with its filler character record and fade where given.
constexpr Command bg(std::string_view file) { return {STORY_COMMANDID::VIEWSETBG, {.data = Data{.file = file}}}; }
constexpr Command bg(std::string_view file, Chara filler) {
  return {STORY_COMMANDID::VIEWSETBG, {.data = Data{.file = file}, .character = filler.record()}};
}
constexpr Command bg(std::string_view file, Anim a) {
  return {STORY_COMMANDID::VIEWSETBG, {.data = Data{.file = file}, .animation = a.record()}};
}
constexpr Command bg(std::string_view file, Chara filler, Anim a) {
  return {STORY_COMMANDID::VIEWSETBG,
          {.data = Data{.file = file}, .character = filler.record(), .animation = a.record()}};
}

constexpr Command mainTitle(std::string_view text) {
  return {STORY_COMMANDID::VIEWSETMAINTITLE, {.data = Data{.text = text}}};
}
constexpr Command title(std::string_view text) { return {STORY_COMMANDID::VIEWSETTITLE, {.data = Data{.text = text}}}; }
constexpr Command bgm(std::string_view file) { return {STORY_COMMANDID::SOUND_BGM, {.data = Data{.file = file}}}; }
constexpr Command se(std::string_view file) { return {STORY_COMMANDID::SOUND_SE, {.data = Data{.file = file}}}; }

// VIEWANIMATION over the whole view.
constexpr Command fadeIn() { return {STORY_COMMANDID::VIEWANIMATION, {.animation = kFadeIn.record()}}; }
constexpr Command fadeIn(double time) {
  return {STORY_COMMANDID::VIEWANIMATION, {.animation = Anim{.type = FADEIN, .time = time}.record()}};
}
constexpr Command fadeOut() { return {STORY_COMMANDID::VIEWANIMATION, {.animation = kFadeOut.record()}}; }
// A fade-out that names the background on screen.
constexpr Command fadeOut(std::string_view file) {
  return {STORY_COMMANDID::VIEWANIMATION, {.data = Data{.file = file}, .animation = kFadeOut.record()}};
}
constexpr Command fadeOut(std::string_view file, double time) {
  return {STORY_COMMANDID::VIEWANIMATION,
          {.data = Data{.file = file}, .animation = Anim{.type = FADEOUT, .time = time}.record()}};
}

constexpr Command popup(Popup p) { return {STORY_COMMANDID::VIEWSHOWPOPUP, {.subparameter = p}}; }
constexpr Command popup(Chara c, Popup p) {
  return {STORY_COMMANDID::VIEWSHOWPOPUP, {.character = c.record(), .subparameter = p}};
}

constexpr Command delay(double time) { return {STORY_COMMANDID::DELAY, {.animation = Anim{.time = time}.record()}}; }
constexpr Command delay(Anim a) { return {STORY_COMMANDID::DELAY, {.animation = a.record()}}; }
// The one wait that names no time.
constexpr Command delay() { return {STORY_COMMANDID::DELAY, {}}; }

// Animation files the host plays over the scene; every command names the file it drives.
constexpr Command kavLoad(std::string_view file) { return {STORY_COMMANDID::KAV_LOAD, {.data = Data{.file = file}}}; }
constexpr Command kavAttach(std::string_view file) {
  return {STORY_COMMANDID::KAV_ATTACH, {.data = Data{.file = file}}};
}
constexpr Command kavUnload(std::string_view file) {
  return {STORY_COMMANDID::KAV_UNLOAD, {.data = Data{.file = file}}};
}
// The host parses the command text as JSON, so its spacing is free.
constexpr Command kavCommand(std::string_view file, std::string_view json) {
  return {STORY_COMMANDID::KAV_COMMAND, {.data = Data{.text = json, .file = file}}};
}

// ---- the module ----

std::shared_ptr<platform::Module> makeScene(SceneTable table);

}  // namespace coord::serif

// Defines the module of a scene file: COORD_SCENE_MODULE(serifdata_0_7, kScene).
#define COORD_SCENE_MODULE(stem, data)                                    \
  namespace coord::modules {                                              \
  std::shared_ptr<platform::Module> serif__##stem() {                     \
    return ::coord::serif::makeScene((data).table());                     \
  }                                                                       \
  }
