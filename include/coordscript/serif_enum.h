// The story vocabulary shared with the host: command ids, screen locations, animation
// kinds and directions, emotions, and the avatar's character id.
#pragma once

#include <string_view>

#include "coordscript/vocabulary.h"

// clang-format off
#define COORD_STORY_COMMANDID(X)                                                     \
  X(PLAYSERIF, 1)                                                                    \
  X(VIEWSETBG, 10) X(VIEWSETTITLE, 11) X(VIEWSETMAINTITLE, 12) X(VIEWSHOWPOPUP, 13) \
  X(VIEWANIMATION, 14) X(VIEWHIDEHEADER, 15)                                         \
  X(SOUND_BGM, 31) X(SOUND_SE, 32)                                                   \
  X(AVATAR_SET, 101) X(AVATAR_MOVE, 102) X(AVATAR_CHANGEEMOTION, 103)                \
  X(NPC_SET, 201) X(NPC_MOVE, 202) X(NPC_CHANGEEMOTION, 203)                         \
  X(CHARACTER_SET, 1001) X(CHARACTER_UNSET, 1002) X(CHARACTER_MOVE, 1003)            \
  X(CHARACTER_SETEMOTION, 1004) X(CHARACTER_ZOOM, 1005) X(CHARACTER_ANIMATION, 1006) \
  X(AVATAR_CHANGEFACE, 1101) X(AVATAR_RESTORE, 1102) X(AVATAR_CHANGECLOTHES, 1103)   \
  X(KAV_LOAD, 2001) X(KAV_UNLOAD, 2002) X(KAV_ATTACH, 2003)                          \
  X(KAV_DETTACH, 2004) /* spelled so: the host shares the name */                    \
  X(KAV_PLAYONCE, 2005) X(KAV_STOP, 2006) X(KAV_COMMAND, 2100)                       \
  X(RPC_REQUEST, 3001)                                                               \
  X(DELAY, 10000)

// List form: numbered from 0 in this order.
#define COORD_STORY_LOCATION(X) X(NONE, 0) X(LEFT, 1) X(RIGHT, 2) X(LEFTOUT, 3) X(RIGHTOUT, 4) X(CENTER, 5)
#define COORD_STORY_ANIM_TYPE(X) X(NONE, 0) X(MOVE, 1) X(FADEIN, 2) X(FADEOUT, 3)
#define COORD_STORY_ANIM_DIR(X) X(NONE, 0) X(LEFT, 1) X(RIGHT, 2) X(UP, 3) X(DOWN, 4)

#define COORD_STORY_EMOTION(X)                                                   \
  X(NORMAL1, 1) X(NORMAL2, 2) X(NORMAL3, 3) X(SMILE, 4) X(SLEEP, 5) X(TROUBLE, 6) \
  X(CRY, 7) X(SERIOUS, 8) X(ANGRY, 9) X(SURPRISE, 10) X(WINK, 11) X(SAD, 12)      \
  X(SHY1, 13) X(SHY2, 14) X(BADMOOD, 15) X(CONTEMPT, 16) X(FEAR, 17) X(LAUGH, 18)
// clang-format on

namespace coord {

#define COORD_ENUM_MEMBER(name, value) name = value,
enum class STORY_COMMANDID : int { COORD_STORY_COMMANDID(COORD_ENUM_MEMBER) };
enum class STORY_LOCATION : int { COORD_STORY_LOCATION(COORD_ENUM_MEMBER) };
enum class STORY_ANIM_TYPE : int { COORD_STORY_ANIM_TYPE(COORD_ENUM_MEMBER) };
enum class STORY_ANIM_DIR : int { COORD_STORY_ANIM_DIR(COORD_ENUM_MEMBER) };
enum class STORY_EMOTION : int { COORD_STORY_EMOTION(COORD_ENUM_MEMBER) };
#undef COORD_ENUM_MEMBER

// The avatar's character id, equal to the host's own.
inline constexpr int MYAVATAR_ID = -999;

// The member name of a command id ("PLAYSERIF"), or "" for a number that names none.
std::string_view nameOf(STORY_COMMANDID id);

template <> const Enum& vocabulary<STORY_COMMANDID>();
template <> const Enum& vocabulary<STORY_LOCATION>();
template <> const Enum& vocabulary<STORY_ANIM_TYPE>();
template <> const Enum& vocabulary<STORY_ANIM_DIR>();
template <> const Enum& vocabulary<STORY_EMOTION>();

}  // namespace coord
