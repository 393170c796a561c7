// Lines that the opening and the alternative opening both speak: the morning at home,
// the rush out of the door, and Akira's name question. Each version reads them from
// here, so the two versions say the same words where they show the same moment.
#pragma once

#include "script/text/text.h"

namespace coord::text::opening {

// The morning at home: the elder sister wakes the avatar and leaves for the academy.
inline constexpr Text kHomeWake = "ちょっと、いつまで寝てるの！？";
inline constexpr Text kHomeLate = "えっ、もうそんな時間！？";
inline constexpr Text kHomeBreakfast = "朝ごはん、テーブルに置いてあるからね";
inline constexpr Text kHomeWork = "お姉ちゃんは先に学園に行くけど";
inline constexpr Text kHomeBirthday = "……お誕生日おめでとう！楽しんでね";
inline constexpr Text kHomeThanks = "ありがとう、お姉ちゃん！\nいってらっしゃい！";
inline constexpr Text kHomeDoor = "――バタン";

// Alone: the avatar gets ready and finds the present.
inline constexpr Text kHomeRemembered = "お姉ちゃん、覚えててくれたんだ……";
inline constexpr Text kHomeFestival = "誕生日の今日は、街の\nコーデフェスに行くんだ！";
inline constexpr Text kHomeGetReady = "さてと、支度しなきゃ！";
inline constexpr Text kHomeBox = "あれ？机の上に\n見たことない箱がある……";
inline constexpr Text kHomeRibbon = "リボンがかかってる……";
inline constexpr Text kHomePresent = "もしかして、プレゼント！？";
inline constexpr Text kHomeOpen = "開けてみよう！";

// Hurrying out: the puzzle piece from the present falls and is picked up again.
inline constexpr Text kRushLate = "フェス、始まっちゃう……！";
inline constexpr Text kRushClink = "――チャリン";
inline constexpr Text kRushDropped = "あっ、かけらが！\n落としちゃった……";
inline constexpr Text kRushOff = "よかった、割れてない。\nいってきまーす！";
inline constexpr Text kRushRun = "――タッタッタッ……";

// Akira's question before name entry: the last row of the first street scene after the
// contest, and the whole line of the name-entry scene.
inline constexpr Text kNameQuestion = "それで、キミの名前はなんだ？";

}  // namespace coord::text::opening
