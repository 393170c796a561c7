// The cast, one constant a member: its character id and the name its plate shows. A
// scene names the speaker and where they stand; the plate's side and the name follow:
//   line({.text = "..."}, kMiruru.at(RIGHT, SMILE))
// gives {.id = 5, .pos = RIGHT, .namepos = 2, .name = "ミルル", .emotion = SMILE}.
// Lines whose staging departs from that rule write the plain record, naming the member
// all the same: {.id = kMiruru.id, .namepos = 2, .name = kMiruru.name}.
#pragma once

#include <optional>
#include <string_view>

#include "script/serif/scene_values.h"
#include "script/text/chapter3.h"
#include "script/text/chapter6.h"
#include "script/text/names.h"

namespace coord::serif {

// What a helper's record carries beyond the speaker and the place.
struct Look {
  Named<Emotion> emotion;
  std::optional<int> balloon;  // balloon style
  std::optional<int> type;     // appearance variant
};

// The plate beside a speaker: 1 on the left, 2 on the right.
constexpr std::optional<PlateSide> plateBeside(Place pos) {
  if (pos == LEFT) return PlateSide(1);
  if (pos == RIGHT) return PlateSide(2);
  return std::nullopt;
}

struct CastMember {
  CharaId id;
  std::optional<std::string_view> name;  // none for the avatar and the members shown under many names

  // The record of the id alone, as a leaving character or an unplaced voice gives it.
  constexpr operator Chara() const { return {.id = id}; }

  // Speaking at pos, under the member's name, with the plate on that side.
  constexpr Chara at(Place pos, Look look = {}) const { return as(name, pos, look); }
  constexpr Chara at(Place pos, Emotion emotion) const { return at(pos, {.emotion = emotion}); }
  // The same under another name: "???" before an introduction, a role, a disguise.
  constexpr Chara as(std::optional<std::string_view> shown, Place pos, Look look = {}) const {
    return {.id = id, .pos = pos, .namepos = plateBeside(pos), .name = shown, .emotion = look.emotion,
            .balloon = look.balloon, .type = look.type};
  }
  constexpr Chara as(std::optional<std::string_view> shown, Place pos, Emotion emotion) const {
    return as(shown, pos, {.emotion = emotion});
  }
  // Standing at pos with no plate: how the cast enters and leaves.
  constexpr Chara on(Place pos, Look look = {}) const {
    return {.id = id, .pos = pos, .emotion = look.emotion, .balloon = look.balloon, .type = look.type};
  }
  constexpr Chara on(Place pos, Emotion emotion) const { return on(pos, {.emotion = emotion}); }
};

// clang-format off
inline constexpr CastMember kMe{kAvatar, std::nullopt};             // the avatar
inline constexpr CastMember kHikari{1, text::kName1};
inline constexpr CastMember kRena{2, text::kName2};
inline constexpr CastMember kMio{3, text::kName3};
inline constexpr CastMember kAkira{4, text::kName4};
inline constexpr CastMember kMiruru{5, text::kName5};              // the guide
inline constexpr CastMember kSister{6, text::kName6};
inline constexpr CastMember kRosetta{7, text::kName7};             // head of the academy
inline constexpr CastMember kNoir{8, text::kName8};                // the masked designer
inline constexpr CastMember kSaki{9, text::kName9};
inline constexpr CastMember kRen{10, text::kName10};
inline constexpr CastMember kRuka{11, text::kName11};
inline constexpr CastMember kRika{12, text::kName12};
inline constexpr CastMember kMaya{13, text::kName13};
inline constexpr CastMember kSora{14, text::kName14};
inline constexpr CastMember kNatsuki{15, text::kName15};
inline constexpr CastMember kShiori{16, text::kName16};
inline constexpr CastMember kMari{17, text::kName17};
inline constexpr CastMember kKanade{18, text::kName18};
inline constexpr CastMember kYui{19, text::kName19};
inline constexpr CastMember kRyo{20, text::kName20};
inline constexpr CastMember kParadeLeader{21, text::chapter3::kStage3RivalName};
inline constexpr CastMember kDramaHead{22, text::chapter3::kStage5RivalName};
inline constexpr CastMember kDramaAssistant{23, text::chapter3::kStage5AssistantName};
inline constexpr CastMember kMirageVoice{24, std::nullopt};       // the voice of 3-5, unnamed until 5-9
inline constexpr CastMember kMirrorGirl{25, text::chapter3::kStage6RivalName};
inline constexpr CastMember kFortuneTeller{26, text::chapter3::kStage7RivalName};
inline constexpr CastMember kPhotoDemon{27, text::chapter3::kStage8RivalName};
inline constexpr CastMember kPresident{28, text::chapter3::kStage9RivalName};
inline constexpr CastMember kHayate{29, text::kName29};
inline constexpr CastMember kHimari{30, text::kName30};
inline constexpr CastMember kMidori{31, text::kName31};
inline constexpr CastMember kYozora{32, text::kName32};
inline constexpr CastMember kKurosaki{33, text::kName33};
inline constexpr CastMember kAoi{34, text::kName34};
inline constexpr CastMember kMomo{35, text::kName35};
inline constexpr CastMember kPrincipal{36, text::kName36};
inline constexpr CastMember kMirage{37, text::kName37};
inline constexpr CastMember kYuki{38, text::kName38};
inline constexpr CastMember kHana{40, text::kName40};
inline constexpr CastMember kRose{41, text::kName41};
inline constexpr CastMember kShion{42, text::kName42};
inline constexpr CastMember kMirageDouble{43, text::kName43};      // shown as character 37
inline constexpr CastMember kKaede{44, text::kName44};
inline constexpr CastMember kAssistant{45, text::chapter6::kName45};
inline constexpr CastMember kLeadActress{46, std::nullopt};       // 6-4's lead, heard from the stage
inline constexpr CastMember kExtra{99, std::nullopt};              // the incidental speaker, named by each line
// clang-format on

}  // namespace coord::serif
