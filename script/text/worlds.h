// The worlds' labels and names: the world-map table shows them, chapter maps and stage
// records build their titles from them, and stage scenes show the name as main title.
// The names of the prologue and chapters 2 to 7 share their ending.
#pragma once

#include "script/text/text.h"

namespace coord::text::worlds {

inline constexpr Text kEventLabel = "イベント";

inline constexpr Text kPrologueLabel = "序章";
inline constexpr Text kPrologueName = "最初の扉";
inline constexpr Text kChapter1Label = "１章";
inline constexpr Text kChapter1Name = "ようこそ学園へ";
inline constexpr Text kChapter2Label = "２章";
inline constexpr Text kChapter2Name = "ひみつの扉";
inline constexpr Text kChapter3Label = "３章";
inline constexpr Text kChapter3Name = "試練の扉";
inline constexpr Text kChapter4Label = "４章";
inline constexpr Text kChapter4Name = "決意の扉";
inline constexpr Text kChapter5Label = "５章";
inline constexpr Text kChapter5Name = "栄光の扉";
inline constexpr Text kChapter6Label = "６章";
inline constexpr Text kChapter6Name = "はばたきの扉";
inline constexpr Text kChapter7Label = "７章";
inline constexpr Text kChapter7Name = "???の扉";

inline constexpr Text kEvent30001Name = "春風のガーデン会";
inline constexpr Text kEvent30002Name = "夏祭りの夜に";
// The event map of 30002 carries a longer title that begins with the event's name.
inline constexpr Text kEvent30002MapTitle = join<kEvent30002Name, "輝くパレード">();
inline constexpr Text kEvent30003Name = "ハロウィン・ナイト・カーニバル";
inline constexpr Text kEvent30004Name = "聖夜のスノーパーティー";
inline constexpr Text kEvent30005Name = "晴れ着で新春フォト撮影会";
inline constexpr Text kEvent30006Name = "六月の花嫁コーデ";

}  // namespace coord::text::worlds
