// What is usual on the stage in each group of scenes: the places, fades, looks, names,
// who shows emotions and who is voiced, the turn rule and the incidental speaker's form,
// and the kinds of departure each group watches. The scenes' rows beside this file list
// where they depart. A rule changes here, once for its group.
#pragma once

#include <set>

#include "script/text/names.h"
#include "tests/scene_staging.h"
#include "tests/story_texts.h"

namespace coord::testing::staging {

namespace text = coord::text;

constexpr int kAvatar = MYAVATAR_ID;

using enum Kind;

inline std::set<Kind> with(std::set<Kind> a, const std::set<Kind>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline StagingRules changed(StagingRules r, void (*change)(StagingRules&)) {
  change(r);
  return r;
}

// Watched everywhere: the stage stays consistent, and every speaker stands where it speaks.
inline const std::set<Kind> kConsistent = {Unplaced, OddPlace,         PlaceTaken,  AvatarAway, Crowd,
                                           Moves,    LeavesUnset,      OffPlace,    OffStage,   OffSideNameplate,
                                           OddBalloon, NamedAvatar};

// The academy's first stages, before the battle of 1-3, stage 1-10 and the route's first two.
inline const StagingRules kChapter1Stages1To3And10 = {
    .watched = with(kConsistent, {NoAfterclose, TurnDeparture}),
    .openingEntries = Fade::Either,
    .laterEntries = Fade::Either,
    .exits = Fade::Either,
    .exitPlace = ExitPlace::Either,
    .anyVariant = true,
};

// Stage 1-3 after its battle to stage 1-9: every entry fades in and every exit fades out.
inline const StagingRules kChapter1Stages3To9 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, NoPos, NoNamepos, LineVariant,
                                  NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName, Incidental,
                                  LineAnimation, WordyNarration, NoAfterclose, TurnDeparture, Thought, OpenThought,
                                  OthersThought, LooseEnd, WideSpace}),
    .centre = true,
    .centreNameplate = 1,
    .exitPlace = ExitPlace::Either,
    .names = {{1, text::kName1},
              {2, text::kName2},
              {4, text::kName4},
              {8, text::kName8},
              {11, text::kName11},
              {12, text::kName12},
              {13, text::kName13},
              {14, text::kName14},
              {99, text::kCrowdName}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5}},
    // The crowd speaks from the right, off the stage; its one voiced line keeps that form.
    .usualIncidental = {"pos=2 namepos=2 name", "pos=2 namepos=2 name clip"},
};

// Special route 3: only the opening entries fade; exits name their place.
inline const StagingRules kChapter1Route3 = changed(kChapter1Stages3To9, [](StagingRules& r) {
  r.laterEntries = Fade::Cut;
  r.exits = Fade::Cut;
  r.exitPlace = ExitPlace::Named;
  r.variants = {{1, {2}}, {2, {2}}, {4, {4}}};
});

// Stages 2-1 to 2-7: entries fade in, exits cut and name nobody's place; the incidental
// speaker is heard by its id alone.
inline const StagingRules kChapter2Stages1To7 = {
    .watched = with(kConsistent, {ReSet, IncidentalSet, EntryKeys, ExitKeys, EntryFade, ExitFade, NoPos, NoNamepos,
                                  LineVariant, NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName, Incidental,
                                  LineAnimation, StrayClip, NoAfterclose, TurnDeparture, Thought, OpenThought,
                                  OthersThought, Sound, Username, TwoRows, LooseEnd, WideSpace, LongRow}),
    .exits = Fade::Cut,
    .exitPlace = ExitPlace::Omitted,
    .names = {{5, text::kName5}, {15, text::kName15}, {16, text::kName16}, {17, text::kName17}, {18, text::kName18}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5}},
    .usualIncidental = {""},
};

// Stages 2-8 to 2-10: everyone comes and goes by a cut, the centre stands alone.
inline const StagingRules kChapter2Stages8To10 = {
    .watched = with(kConsistent, {ReSet, AtCentre, EntryKeys, ExitKeys, EntryFade, ExitFade, NoPos, NoNamepos,
                                  LineVariant, NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName, Incidental,
                                  Narration, LineAnimation, NoAfterclose, TurnDeparture, Thought, OpenThought,
                                  OthersThought, Sound, Username, TwoRows, LooseEnd, WideSpace, LongRow}),
    .centre = true,
    .centreNameplate = 1,
    .openingEntries = Fade::Cut,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .names = {{1, text::kName1},
              {2, text::kName2},
              {3, text::kName3},
              {4, text::kName4},
              {5, text::kName5},
              {19, text::kName19},
              {20, text::kName20}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5}},
};

inline const StagingRules kChapter2Route = changed(kChapter2Stages8To10, [](StagingRules& r) {
  r.variants = {{1, {5}}, {4, {5}}, {2, {4}}};
});

// Stages 3-1 to 3-6: the opening's entries fade in, later ones cut.
inline const StagingRules kChapter3Stages1To6 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, NoPos, NoNamepos, LineVariant,
                                  NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName, Incidental,
                                  LineAnimation, WordyNarration, Crowded, NoAfterclose, TurnDeparture, Thought,
                                  OpenThought, OthersThought, Sound, BreakOff, Username}),
    .centre = true,
    .centreNameplate = 1,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .variants = {{1, {6}}, {4, {6}}, {2, {5}}},
    .names = {{1, ch3::kStage4RivalName},
              {2, ch3::kStage1RivalName},
              {4, ch3::kStage2RivalName},
              {5, text::kName5},
              {21, ch3::kStage3RivalName},
              {22, ch3::kStage5RivalName},
              {23, ch3::kStage5AssistantName},
              {25, ch3::kStage6RivalName}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5, 6}},
    .usualIncidental = {"", "clip"},
};

// Stages 3-7 to 3-10: entries and exits cut; backgrounds change on an empty stage.
inline const StagingRules kChapter3Stages7To10 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, ViewFade, SceneChange, NoPos,
                                  NoNamepos, LineVariant, NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName,
                                  Incidental, Narration, LineAnimation, StrayClip, Unvoiced, WordlessClip,
                                  NoAfterclose, TurnDeparture, Thought, OpenThought, OthersThought, Sound, Username}),
    .openingEntries = Fade::Cut,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .variants = {{3, {3}}},
    .names = {{1, text::kName1},
              {2, text::kName2},
              {3, text::kName3},
              {4, text::kName4},
              {5, text::kName5},
              {6, text::kName6},
              {26, ch3::kStage7RivalName},
              {27, ch3::kStage8RivalName},
              {28, ch3::kStage9RivalName}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5, 6}},
    .usualIncidental = {""},
};

// The route voices everyone but the avatar.
inline const StagingRules kChapter3Route = changed(kChapter3Stages7To10, [](StagingRules& r) {
  r.variants = {{1, {7}}, {4, {7}}, {2, {6}}, {3, {3}}};
  r.voiced = {{kAvatar}, true};
});

// Stages 4-1 to 4-3 and 4-10: cuts unless listed; nothing shows while the view is dark.
inline const StagingRules kChapter4Stages1To3And10 = {
    .watched = with(kConsistent, {ReSet, IncidentalSet, EntryKeys, ExitKeys, EntryFade, ExitFade, OddViewFade,
                                  SceneChange, DarkLine, NoPos, NoNamepos, LineVariant, NoEmotion, ExtraEmotion,
                                  Nameless, UnknownName, OtherName, Incidental, Narration, LineAnimation, LinePopup,
                                  StrayClip, Unvoiced, NoAfterclose, TurnDeparture, Thought, OpenThought, Sound,
                                  Username}),
    .openingEntries = Fade::Cut,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .variants = {{3, {5}}, {7, {2}}},
    .names = {{1, text::kName1},
              {2, text::kName2},
              {3, text::kName3},
              {4, text::kName4},
              {5, text::kName5},
              {7, text::kName7},
              {29, text::kName29}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5, 6}},
};

// The route's cast (1 to 3) is voiced.
inline const StagingRules kChapter4Route = changed(kChapter4Stages1To3And10, [](StagingRules& r) {
  r.variants = {{1, {9}}, {2, {8}}, {3, {5}}, {7, {2}}};
  r.voiced = {{1, 2, 3}};
});

// Stages 4-4 to 4-9: cuts unless listed; an entry's emotion is the one of its next line.
inline const StagingRules kChapter4Stages4To9 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, EntryEmotion, NoPos, NoNamepos,
                                  LineVariant, Nameless, UnknownName, OtherName, Incidental, LineAnimation, StrayClip,
                                  NoAfterclose, TurnDeparture, OpenTurn, Sound, Username, UsernameFirst, LooseEnd}),
    .openingEntries = Fade::Cut,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .variants = {{4, {8}}, {32, {1, 2}}, {3, {4}}, {2, {7}}},
    .names = {{5, text::kName5},
              {4, ch4::kStage4RivalName},
              {30, text::kName30},
              {31, text::kName31},
              {32, text::kName32},
              {3, ch4::kStage8RivalName},
              {2, ch4::kStage9RivalName}},
    .usualIncidental = {""},
};

// Stages 5-1 to 5-6: entries fade in, exits cut, no whole-view fade with someone on stage.
inline const StagingRules kChapter5Stages1To6 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, FadeWithCast, NoPos, NoNamepos,
                                  LineVariant, NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName, Incidental,
                                  Narration, LineAnimation, StrayClip, NoAfterclose, TurnDeparture, Thought,
                                  OpenThought, OthersThought, Sound, Username, WideSpace, Wordless}),
    .exits = Fade::Cut,
    .anyVariant = true,
    .names = {{1, ch5::kStage6RivalName},
              {2, ch5::kStage3RivalName},
              {3, ch5::kStage4RivalName},
              {4, text::kName4},
              {5, text::kName5},
              {33, text::kName33},
              {34, text::kName34},
              {35, text::kName35}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5}},
};

// Stages 5-7 to 5-10: cuts unless listed; a sequence that changes the cast does nothing else.
inline const StagingRules kChapter5Stages7To10 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, CastChangeShares, NoPos,
                                  NoNamepos, LineVariant, NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName,
                                  Incidental, WordyNarration, LineAnimation, StrayClip, Unvoiced, WordlessClip,
                                  NoAfterclose, TurnDeparture, Thought, OpenThought, OthersThought, Sound, Username,
                                  WideSpace, Wordless}),
    .openingEntries = Fade::Cut,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .variants = {{8, {2}}, {37, {999}}},
    .names = {{1, text::kName1},
              {2, text::kName2},
              {5, text::kName5},
              {8, ch5::kStage8RivalName},
              {36, text::kName36},
              {37, text::kName37}},
    .feel = {{kAvatar, 1, 2, 3, 4, 5, 37}},
};

// The route voices everyone but the avatar, and dresses 1 and 2 alike.
inline const StagingRules kChapter5Route = changed(kChapter5Stages7To10, [](StagingRules& r) {
  r.variants = {{1, {11}}, {2, {11}}, {8, kNoVariant}, {37, kNoVariant}};
  r.voiced = {{kAvatar}, true};
});

// Stages 6-1 to 6-6: the opening's entries fade in; a turn stays open for the next
// sequence's line; the centre stands alone and shows its name on either side.
inline const StagingRules kChapter6Stages1To6 = {
    .watched = with(kConsistent, {ReSet, AtCentre, EntryKeys, ExitKeys, EntryFade, ExitFade, FadeWithCast, Pause,
                                  OtherCommand, Crowded, NoPos, NoNamepos, LineVariant, NoEmotion, ExtraEmotion,
                                  Nameless, UnknownName, OtherName, Incidental, IncidentalTakenSide, Narration,
                                  LineAnimation, StrayClip, NoAfterclose, TurnDeparture, Sound, Username, WideSpace,
                                  WideSpaceAstray}),
    .centre = true,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .anyVariant = true,
    .feel = {{44, 45, 46}, true},
    .turns = Turns::NextSequence,
};

// Stages 6-7 to 6-10: the same, with the turn rule on the very next command.
inline const StagingRules kChapter6Stages7To10 = {
    .watched = with(kConsistent, {ReSet, EntryKeys, ExitKeys, EntryFade, ExitFade, NoPos, NoNamepos, LineVariant,
                                  NoEmotion, ExtraEmotion, Nameless, UnknownName, OtherName, Incidental, Narration,
                                  LineAnimation, StrayClip, Unvoiced, WordlessClip, NoAfterclose, TurnDeparture,
                                  Sound, Username, WideSpace, WideSpaceAstray}),
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .anyVariant = true,
    .names = {{1, ch6::kStage7RivalName},
              {5, text::kName5},
              {6, text::kName6},
              {7, text::kName7},
              {8, text::kName8},
              {42, text::kName42},
              {43, text::kName43}},
    .feel = {{7, 42}, true},
    .turns = Turns::NextSequenceAlone,
};

// The route's cast keeps its academy names and is voiced.
inline const StagingRules kChapter6Route = changed(kChapter6Stages7To10, [](StagingRules& r) {
  r.names = {{1, text::kName1}, {2, text::kName2}, {3, text::kName3}, {4, text::kName4}};
  r.voiced = {{1, 2, 3, 4}};
});

// The June bride event: only the opening's entries may fade; everyone shows emotions; a
// turn stays open between two sequences that are one line each.
inline const StagingRules kJuneBrideEvent = {
    .watched = with(kConsistent, {ReSet, ExitKeys, EntryFade, ExitFade, NoPos, NoNamepos, LineVariant, NoEmotion,
                                  Nameless, UnknownName, OtherName, Incidental, Narration, LineAnimation, LinePopup,
                                  StrayClip, NoAfterclose, TurnDeparture}),
    .openingSequence = 1,
    .openingEntries = Fade::Either,
    .laterEntries = Fade::Cut,
    .exits = Fade::Cut,
    .anyVariant = true,
    .names = {{1, text::kName1}, {2, text::kName2}, {3, text::kName3}, {4, text::kName4}},
    .feel = {{}, true},
    .turns = Turns::LoneSequences,
};

// The puzzle-box tutorial: the event's turn rule, and nothing of the stage.
inline const StagingRules kPuzzleBoxTutorial = {
    .watched = {NoAfterclose, TurnDeparture},
    .turns = Turns::LoneSequences,
};

// The prologue's stage scenes: after the opening every entry fades in and every exit out.
inline const StagingRules kPrologueStages = {
    .watched = with(kConsistent, {ReSet, EntryFade, ExitFade, NoPos, NoNamepos, LineVariant, Nameless, UnknownName,
                                  OtherName, Incidental, NoAfterclose, TurnDeparture}),
    .openingSequence = 1,
    .openingEntries = Fade::Either,
    .exitPlace = ExitPlace::Either,
    .anyVariant = true,
};

}  // namespace coord::testing::staging
