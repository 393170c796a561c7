// The form of a character module (npc.npcdata_<id>): its line list and its display
// offsets, both the module's own records, read through two accessors. A module file is
// data plus one COORD_NPC_MODULE line.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "coordscript/npc_data.h"
#include "coordscript/npc_enum.h"
#include "platform/module_loader.h"

namespace coord::npc {

// One line of a character: its id, its group (the one the id's name begins with), its
// text and, where voiced, its voice clip.
struct SerifEntry {
  NPC_SERIFID id = NPC_SERIFID::NONE;
  NPC_SERIFGROUP group = NPC_SERIFGROUP::NONE;
  std::string_view serif;
  std::optional<std::string_view> soundfile;
};

inline constexpr std::span<const SerifEntry> kNoLines{};

// Whether getSerifTable() writes "M.getSerifTable" (the modules of characters 1 to 4).
enum class AccessLog { Silent, Logged };

class CharacterModule final : public platform::Module {
 public:
  CharacterModule(std::span<const SerifEntry> serif, const OffsetTable& offset, AccessLog log)
      : mSerif(serif), mOffset(&offset), mLog(log) {}

  std::span<const SerifEntry> getSerifTable() const;
  const OffsetTable& getOffsetTable() const { return *mOffset; }

 private:
  std::span<const SerifEntry> mSerif;
  const OffsetTable* mOffset;
  AccessLog mLog;
};

std::shared_ptr<platform::Module> makeCharacter(std::span<const SerifEntry> serif, const OffsetTable& offset,
                                                AccessLog log);

}  // namespace coord::npc

// Defines the module of a character file: COORD_NPC_MODULE(npcdata_6, kNoLines, kOffset, Silent).
#define COORD_NPC_MODULE(stem, serif, offset, log)                                              \
  namespace coord::modules {                                                                    \
  std::shared_ptr<platform::Module> npc__##stem() {                                             \
    return ::coord::npc::makeCharacter((serif), (offset), ::coord::npc::AccessLog::log);        \
  }                                                                                             \
  }
