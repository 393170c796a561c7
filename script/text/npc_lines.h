// Utterances that a character line and an outing result share: one voice clip, the
// same words. Each side writes them in its own form (its own rows and punctuation), so
// the words live here in fragments and each side joins them with cat<...>.
#pragma once

#include "script/text/text.h"

namespace coord::text::npc {

// "1_2_other": Hikari's prize-draw greeting, and her word after an outing.
inline constexpr Text k1_2a = "これからも";
inline constexpr Text k1_2b = "よろしくね！";

// "1_26_other": Hikari after a reinforcement, and after a limited outing.
inline constexpr Text k1_26a = "あなたといるなら";
inline constexpr Text k1_26b = "もっと輝けるわ！";

// "2_1_other": Rena when drawn, and after a limited outing.
inline constexpr Text k2_1a = "あなたと過ごす毎日って";
inline constexpr Text k2_1b = "特別になりそうだよ！";

// "2_20_other": Rena after the first evolution, and after an outing.
inline constexpr Text k2_20a = "わあ";
inline constexpr Text k2_20b = "最高の気分だよ！";

// "2_21_other": Rena surprised by the second evolution, and by a limited outing.
inline constexpr Text k2_21a = "うわっ！";
inline constexpr Text k2_21b = "こんなの初めてだよ！";

// "2_23_other": Rena's thanks.
inline constexpr Text k2_23a = "ありがとう";
inline constexpr Text k2_23b = "あなたのおかげ！";

// "3_21_other": Mio amazed, hushed, by the second evolution and by a special outing.
inline constexpr Text k3_21a = "わあ";
inline constexpr Text k3_21b = "こんなすてきに";
inline constexpr Text k3_21c = "なるなんて";

// "4_20_other": Akira cheered up.
inline constexpr Text k4_20a = "なんだか";
inline constexpr Text k4_20b = "元気が出てきたよ！";

}  // namespace coord::text::npc
