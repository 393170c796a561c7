// Chapter 6, stages 6-1 to 6-6: the staging the catalogue rows cannot see. Each scene is
// played on a stage model (who stands where, in which variant); every record that leaves
// the chapter's usual shape is collected, and the collections must be exactly the
// scenes' known departures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/text/chapter6.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch6 = coord::text::chapter6;

// Scene ids double as lookup keys: a trailing "b" marks the after-battle half of a stage. A scene
// added here also needs a row in the tables of final casts and titles below, because those are
// read with at(), which throws on a missing key.
const std::vector<std::string> kScenes = {"6_1", "6_1b", "6_2", "6_2b", "6_3", "6_3b",
                                          "6_4", "6_4b", "6_5", "6_5b", "6_6", "6_6b"};

// The display name a character carries once it is named, stage by stage.
std::string_view displayName(const std::string& fid, int id) {
  // Cutting to three characters makes "6_1" and "6_1b" share one set of names. It relies on the
  // stage number being a single digit.
  const std::string stage = fid.substr(0, 3);
  if (stage == "6_1" && id == 2) return text::kName2;
  if (stage == "6_2" && id == 3) return ch6::kStage2RivalName;
  if (stage == "6_2" && id == 5) return text::kName5;
  if (stage == "6_3" && id == 8) return text::kName8;
  if (stage == "6_4" && id == 44) return text::kName44;
  if (stage == "6_4" && id == 45) return ch6::kName45;
  if (stage == "6_5" && id == 4) return ch6::kStage5RivalName;
  if (stage == "6_5" && id == 37) return text::kName37;
  if (stage == "6_6" && id == 2) return ch6::kStage6RivalName;
  // An empty name means no display name is agreed for this id in this stage, so a line of theirs
  // under some other name than the unknown one ends up in otherNames.
  return {};
}

// Writes the cast as "id@pos/type " per person, for example "2@2/20 " for id 2 at place 2 in
// variant 20. A missing variant prints as 0, and the space after each entry is part of the format
// that the expected strings and the splitting loops depend on.
std::string standing(const Stage& stage) {
  std::string out;
  for (const auto& [id, s] : stage.standing())
    out += std::to_string(id) + "@" + std::to_string(s.pos) + "/" + std::to_string(s.type.value_or(0)) + " ";
  return out;
}

// What one scene yields. Breaches of a fixed rule go to errors as ready messages; permitted but
// unusual records go to the sets, which the tests compare with exact lists.
struct Findings {
  std::vector<std::string> errors;
  // Entries begin with the place, such as "6_4#11", so sets from several scenes can be merged
  // without mixing them up. Identical entries collapse into one.
  std::set<std::string> turnDepartures, noAfterclose, unknownNames, otherNames, usernames, sounds, wideSpaces,
      entryEmotions, setsWithMore, laterStaging, fadesWithCast, lineAnimations, delays, crowded, centreSides;
  std::map<int, std::set<int>> emotions, balloons;  // by speaker
  // seq2Sets and lastStage use the same "id@pos/type " format, which lets the end of one scene be
  // compared with the opening of the next.
  std::string seq2Sets, lastStage, firstBg, lastBg, firstBgm, lastBgm;
  std::vector<std::string> lineTexts;  // in order, with "seq|speaker|" in front
};

// Walks the scene's commands once in order, updating the stage model on entries and exits and
// checking each line against the model as it stands at that moment. A broken record is noted and
// the walk goes on, so one run reports as much as it can.
Findings analyse(const std::string& fid) {
  Findings f;
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;
  std::map<int, int> perSeq, linesPerSeq;
  std::map<int, int> speakerOfSeq;  // the speaker of each sequence that holds a line
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };
  // The sequence of the final command, which bounds the count at the end and sets the closing fade
  // apart from fades inside the scene. With no commands it is 0 and the final loop does nothing.
  const int last = cmds.empty() ? 0 : cmds.back().seq;

  // Speakers are gathered before the main walk because the turn rule has to look one sequence
  // ahead. A line whose speaker has no id is stored as 0.
  for (const auto& c : cmds)
    if (c.id == STORY_COMMANDID::PLAYSERIF && c.params.character)
      speakerOfSeq[c.seq] = c.params.character->id.value_or(0);

  for (const auto& c : cmds) {
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    // Counts commands of any kind; the comparison with linesPerSeq at the end shows which
    // sequences mix a line with something else.
    ++perSeq[c.seq];
    // Here continue moves on to the next command, while break leads to the code below the switch,
    // which handles stage changes and lines.
    switch (c.id) {
      case STORY_COMMANDID::VIEWSETBG:
        if (f.firstBg.empty()) f.firstBg = *p.data->file;
        f.lastBg = *p.data->file;
        // Sequence 1 is the opening block, checked separately for its order; a later change of
        // picture, music or view is collected for comparison with the known scene changes.
        if (c.seq > 1) f.laterStaging.insert(here + " " + describe(p));
        continue;
      case STORY_COMMANDID::SOUND_BGM:
        if (f.firstBgm.empty()) f.firstBgm = *p.data->file;
        f.lastBgm = *p.data->file;
        if (c.seq > 1) f.laterStaging.insert(here + " " + describe(p));
        continue;
      case STORY_COMMANDID::VIEWANIMATION:
        if (c.seq > 1) f.laterStaging.insert(here + " " + describe(p));
        // The closing fade is left out since the cast may still stand there. A fade in mid-scene
        // is expected on an empty stage, so one with people present is recorded along with who
        // they are.
        if (c.seq > 1 && c.seq < last && !stage.empty()) f.fadesWithCast.insert(here + " " + standing(stage));
        continue;
      case STORY_COMMANDID::DELAY:
        // The cast is appended to the wait, so an expected entry that ends in a bare space states
        // that nobody was on stage.
        f.delays.insert(here + " " + describe(p) + " " + standing(stage));
        continue;
      case STORY_COMMANDID::CHARACTER_SET:
      case STORY_COMMANDID::CHARACTER_UNSET:
        break;
      case STORY_COMMANDID::PLAYSERIF:
        break;
      default:
        // Commands not named above, such as the two title commands, belong to sequence 1.
        if (c.seq > 1) fail(c.seq, "an unexpected command");
        continue;
    }

    if (c.id != STORY_COMMANDID::PLAYSERIF) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      // The id and place are dereferenced below, so a record lacking either is reported and leaves
      // the model unchanged.
      if (!p.character || !p.character->id || !p.character->pos) {
        fail(c.seq, "a stage change without id or place");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      if (p.data) fail(c.seq, "a stage change with data");
      if (ch.name || ch.balloon || ch.itemparts) fail(c.seq, "a stage change with line keys");
      if (ch.namepos) f.setsWithMore.insert(here + " namepos " + std::to_string(*ch.namepos));
      if (entry) {
        // Entries in sequence 2 form the opening cast and must carry the fade. Later entries
        // normally have no animation, so one that does is collected with its full record.
        if (c.seq == 2) {
          if (!isFade(p.animation, 2)) fail(c.seq, "an opening entry without its fade");
          f.seq2Sets += std::to_string(id) + "@" + std::to_string(*ch.pos) + "/" + std::to_string(ch.type.value_or(0)) +
                        " ";
        } else if (p.animation) {
          f.setsWithMore.insert(here + " " + describe(p));
        }
        if (ch.emotion) f.entryEmotions.insert(here + " " + std::to_string(id) + " e" + std::to_string(*ch.emotion));
        // Both checks must run before stage.set, since afterwards the character would count as
        // standing. The entry is applied even if a check fails, so that later lines are judged
        // against the scene's latest placement.
        if (stage.has(id)) fail(c.seq, "set while standing: " + std::to_string(id));
        if (stage.taken(id, *ch.pos)) fail(c.seq, "place taken for " + std::to_string(id));
        // Id -999 is the avatar: it stands at place 1 and has no variant at all, not even an
        // explicit 0.
        if (id == -999 && (*ch.pos != 1 || ch.type)) fail(c.seq, "the avatar off the left or in a variant");
        stage.set(id, {*ch.pos, ch.type});
      } else {
        if (p.animation) fail(c.seq, "an exit with an animation");
        if (ch.emotion) fail(c.seq, "an exit with an emotion");
        // Removing the character hands back where and how it stood, so the exit record can be
        // compared with the entry. Nothing comes back if it was not on stage.
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        if (*ch.pos != was->pos || ch.type != was->type) fail(c.seq, "leaves from another place or look");
      }
      continue;
    }

    // Counted ahead of the guard below so that a malformed line still counts as a line and does
    // not make its sequence look crowded.
    ++linesPerSeq[c.seq];
    if (!p.data || !p.data->text || !p.character || !p.character->id) {
      fail(c.seq, "a line without text or speaker");
      continue;
    }
    const std::string txt(*p.data->text);
    const auto& ch = *p.character;
    const int id = *ch.id;
    if (p.data->file) fail(c.seq, "a main-path line with a clip");
    // Only the animation is passed on, which keeps the line's text and speaker out of the
    // collected entry.
    if (p.animation) f.lineAnimations.insert(here + " " + describe({.animation = p.animation}));
    f.lineTexts.push_back(std::to_string(c.seq) + "|" + std::to_string(id) + "|" + txt);

    // The turn stays open exactly when the next sequence is another line of the same speaker.
    if (!p.data->afterclose) {
      f.noAfterclose.insert(here);
    } else {
      // If sequences 10 and 11 are both lines of id 2, open is true for 10 and afterclose must be
      // false. If 11 is a stage change or the scene ends, the lookup finds nothing and afterclose
      // must be true, even if id 2 speaks again at 12.
      auto next = speakerOfSeq.find(c.seq + 1);
      const bool open = next != speakerOfSeq.end() && next->second == id;
      if (*p.data->afterclose != !open) f.turnDepartures.insert(here);
    }
    if (txt.find("${username}") != std::string::npos) f.usernames.insert(here);
    if (txt.starts_with("――")) f.sounds.insert(here);
    if (txt.find("\u3000") != std::string::npos) {
      // A wide space has to follow a full-width exclamation or question mark. The test looks at
      // the first one in the line; the line is collected either way.
      const auto w = txt.find("\u3000");
      if (!(txt.substr(0, w).ends_with("！") || txt.substr(0, w).ends_with("？"))) fail(c.seq, "a wide space astray");
      f.wideSpaces.insert(here);
    }
    if (ch.emotion) f.emotions[id].insert(*ch.emotion);
    if (ch.balloon) f.balloons[id].insert(*ch.balloon);
    // Ids 44, 45, 46 and 99, and the line at 6_3b#13, must have no emotion, and other lines must
    // have one. Comparing presence with feels catches both a missing and a surplus value.
    const bool feels = id != 44 && id != 45 && id != 46 && id != 99 && !(fid == "6_3b" && c.seq == 13);
    if (ch.emotion.has_value() != feels) fail(c.seq, "emotion presence");

    // Id 99 never stands on stage, so it is handled before the stage lookup. With a name it is a
    // voice from place 2 under the unknown name; without one it is a sound line that has no place
    // and starts with the dash.
    if (id == 99) {
      if (ch.emotion || ch.balloon || ch.type || stage.has(99)) fail(c.seq, "id 99 beyond its voice");
      if (ch.name) {
        // A voice off stage, heard from the empty right side.
        if (ch.pos != 2 || ch.namepos != 2 || *ch.name != text::kUnknownName) fail(c.seq, "the voice");
        // Place 2 must be free, or the voice would seem to come from whoever stands there.
        if (stage.taken(99, 2)) fail(c.seq, "the voice from an occupied side");
        f.unknownNames.insert(here);
      } else if (ch.pos || ch.namepos != 2 || !txt.starts_with("――")) {
        fail(c.seq, "a sound line's record");
      }
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // The place on the line is optional, and an absent one is unequal to any number, so leaving it
    // out fails too.
    if (ch.pos != s->pos) fail(c.seq, "speaks away from its place");
    // Here an absent variant and an explicit 0 differ, although standing() prints both as 0.
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    // At places 1 and 2 the name plate's side equals the place. Place 5, the centre, has no side
    // of its own, so the side chosen there is collected instead of checked.
    if (s->pos == 5) {
      f.centreSides.insert(here + " " + std::to_string(ch.namepos.value_or(0)));
    } else if (ch.namepos != s->pos) {
      fail(c.seq, "name plate on the wrong side");
    }
    // The avatar's lines carry no name. Others need one: the unknown name is tested first, then
    // the agreed display name, and whatever is left is recorded with its text.
    if (id == -999) {
      if (ch.name || ch.type) fail(c.seq, "the avatar with a name or variant");
    } else if (!ch.name) {
      fail(c.seq, "a cast line without a display name");
    } else if (*ch.name == text::kUnknownName) {
      f.unknownNames.insert(here);
    } else if (*ch.name != displayName(fid, id)) {
      f.otherNames.insert(here + " " + std::string(*ch.name));
    }
  }
  // A sequence is crowded when it holds at least one line and its total differs from its line
  // count: one line plus one exit gives 2 against 1. Sequences without lines are skipped.
  for (int s = 1; s <= last; ++s)
    if (linesPerSeq[s] && perSeq[s] != linesPerSeq[s]) f.crowded.insert(at(fid, s));
  f.lastStage = standing(stage);
  return f;
}

// Maps each scene id to its Findings; the tests read from here rather than analysing scenes
// themselves.
const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter6Early, StageStaysConsistentAndEndsAsCast) {
  const std::map<std::string, std::string> last = {
      {"6_1", "-999@1/0 2@2/20 "},  {"6_1b", "-999@1/0 2@2/20 "}, {"6_2", "-999@1/0 3@2/15 "},
      {"6_2b", "-999@1/0 "},        {"6_3", "-999@1/0 8@2/4 "},   {"6_3b", "-999@1/0 8@2/4 "},
      {"6_4", "-999@1/0 44@2/0 "},  {"6_4b", "-999@1/0 44@2/0 "}, {"6_5", "-999@1/0 4@2/18 "},
      {"6_5b", "-999@1/0 4@2/18 "}, {"6_6", "-999@1/0 2@2/21 "},  {"6_6b", "-999@1/0 2@2/21 "},
  };
  for (const auto& [fid, f] : findings()) {
    // ADD_FAILURE does not stop the test, so the collected errors of every scene are reported
    // together.
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

// An after-battle scene opens where its before-battle scene ended: same picture, same
// music, the same people in the same places, except where the cast comes back in turns.
TEST(Chapter6Early, AfterBattleScenesContinueTheirStage) {
  // The two scenes whose opening cast differs from the previous ending. In 6_5b, for instance, the
  // avatar opens alone and id 4 enters at sequence 3.
  const std::map<std::string, std::string> departures = {{"6_4b", "44@2/0 45@1/0 "}, {"6_5b", "-999@1/0 "}};
  for (const auto& stage : {"6_1", "6_2", "6_3", "6_4", "6_5", "6_6"}) {
    const auto& before = findings().at(stage);
    const auto& after = findings().at(std::string(stage) + "b");
    EXPECT_EQ(after.firstBg, before.lastBg) << stage;
    EXPECT_EQ(after.firstBgm, before.lastBgm) << stage;
    const std::string fid = std::string(stage) + "b";
    auto it = departures.find(fid);
    std::string expected = it != departures.end() ? it->second : before.lastStage;
    // Multisets ignore the order in which people enter but still notice someone listed twice.
    std::multiset<std::string> got, want;
    // Cuts "-999@1/0 2@2/20 " into "-999@1/0" and "2@2/20". Each pass removes one token with its
    // space, so the loop ends only if the last token has its space too.
    for (std::string s = after.seq2Sets; !s.empty();) {
      got.insert(s.substr(0, s.find(' ')));
      s.erase(0, s.find(' ') + 1);
    }
    for (std::string s = expected; !s.empty();) {
      want.insert(s.substr(0, s.find(' ')));
      s.erase(0, s.find(' ') + 1);
    }
    EXPECT_EQ(got, want) << fid << ": sequence 2";
  }
}

TEST(Chapter6Early, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  struct Case {
    const char* what;
    // A pointer to member lets one table and one loop cover the different sets of Findings.
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"turns against the rule", &Findings::turnDepartures, {"6_4#11", "6_5#24", "6_6#25", "6_6#33"}},
      {"lines without afterclose", &Findings::noAfterclose, {"6_6#9"}},
      {"lines under \"???\"",
       &Findings::unknownNames,
       {"6_3#11", "6_3#13", "6_3#20", "6_3#22", "6_3#24", "6_3#27", "6_3#28", "6_3#31", "6_3#32", "6_3#34",
        "6_3#38", "6_3#39", "6_3b#4", "6_4#6", "6_4#11", "6_4#12", "6_5#6", "6_6#6", "6_6#13", "6_6#24",
        "6_6#28", "6_6#30", "6_6#32", "6_6#34", "6_6#36"}},
      {"lines under a stage's other name",
       &Findings::otherNames,
       {"6_5b#14 " + std::string(ch6::kStage5WakingName.view())}},
      {"lines with the player's name",
       &Findings::usernames,
       {"6_1#13", "6_2#3", "6_2#30", "6_2b#12", "6_2b#18", "6_3#23", "6_5b#10", "6_5b#11"}},
      {"sound lines", &Findings::sounds, {"6_6#18", "6_6#21"}},
      {"lines with an ideographic space", &Findings::wideSpaces, {"6_1#33", "6_6#44"}},
      {"entries with an emotion",
       &Findings::entryEmotions,
       {"6_1#11 -999 e1", "6_2#17 -999 e1", "6_2b#2 3 e7", "6_3#2 -999 e3", "6_5#2 -999 e3", "6_6b#2 -999 e3",
        "6_6b#2 2 e16"}},
      {"stage changes beyond id, place, variant and emotion",
       &Findings::setsWithMore,
       {"6_2#17 character{id=-999;pos=1;emotion=1;}animation{type=2;}",
        "6_2#17 character{id=3;pos=2;type=15;}animation{type=2;}",
        "6_4#19 namepos 1", "6_5b#3 character{id=4;pos=2;type=18;}animation{type=2;}"}},
      {"speakers at the centre, with their name plate side",
       &Findings::centreSides,
       {"6_4#11 1", "6_4#12 2", "6_5#38 2", "6_5#39 2", "6_5#40 2", "6_5#41 2", "6_6#13 2"}},
      {"lines with an animation", &Findings::lineAnimations, {"6_5#41 animation{time=1;}"}},
      {"waits", &Findings::delays, {"6_4#47 animation{type=2;time=1;} "}},
      {"whole-view fades with someone on stage", &Findings::fadesWithCast, {"6_4#51 -999@1/0 ", "6_4#52 -999@1/0 "}},
      {"sequences with a line and more", &Findings::crowded, {"6_4#22"}},
  };
  // Equality works both ways: a new departure fails, and so does a listed one that has disappeared
  // from the script. A deliberate change of staging therefore means updating the list.
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

// Openings, closings and the changes of picture in between.
TEST(Chapter6Early, OpeningsAndSceneChangesKeepTheirShape) {
  const std::map<std::string, std::string_view> titles = {
      {"6_1", ch6::kStage1Title}, {"6_1b", ch6::kStage1Title}, {"6_2", ch6::kStage2Title},
      {"6_2b", ch6::kStage2Title}, {"6_3", ch6::kStage3Title}, {"6_3b", ch6::kStage3Title},
      {"6_4", ch6::kStage4Title}, {"6_4b", ch6::kStage4Title}, {"6_5", ch6::kStage5Title},
      {"6_5b", ch6::kStage5Title}, {"6_6", ch6::kStage6Title}, {"6_6b", ch6::kStage6Title},
  };
  // The order of the five commands in sequence 1: picture, fade, music, chapter title, stage
  // title.
  const STORY_COMMANDID order[] = {STORY_COMMANDID::VIEWSETBG, STORY_COMMANDID::VIEWANIMATION,
                                   STORY_COMMANDID::SOUND_BGM, STORY_COMMANDID::VIEWSETMAINTITLE,
                                   STORY_COMMANDID::VIEWSETTITLE};
  const std::string fadeOut = " animation{type=3;}", fadeIn = " animation{type=2;}";
  // A change of picture sits between a fade out and a fade in, as at 6_1#8 to #10; 6_2 and 6_4
  // fade without a new picture. No music is listed, so a later music command would fail the
  // comparison.
  const std::map<std::string, std::set<std::string>> changes = {
      {"6_1", {"6_1#8" + fadeOut, "6_1#9 data{file=bg_regular_006_01.png;}", "6_1#10" + fadeIn}},
      {"6_2", {"6_2#15" + fadeOut, "6_2#16" + fadeIn}},
      {"6_3", {"6_3#16" + fadeOut, "6_3#17 data{file=bg_chp006_002_01.png;}", "6_3#18" + fadeIn}},
      {"6_4", {"6_4#51" + fadeOut, "6_4#52" + fadeIn}},
      {"6_5",
       {"6_5#34" + fadeOut, "6_5#35 data{file=bg_chp005_001_02.png;}", "6_5#36" + fadeIn, "6_5#43" + fadeOut,
        "6_5#44 data{file=bg_chp006_002_01.png;}", "6_5#45" + fadeIn}},
  };
  for (const auto& fid : kScenes) {
    auto view = playScene(fid);
    std::vector<RecordedCommand> first;
    for (const auto& c : view->commands)
      if (c.seq == 1) first.push_back(c);
    // Has to be an ASSERT because the checks below index first[0] to first[4].
    ASSERT_EQ(first.size(), 5u) << fid;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(first[k].id, order[k]) << fid << " opening command " << k;
    // The picture command also carries a character record with type 0 but neither id nor place;
    // type must really be present as 0.
    EXPECT_TRUE(first[0].params.character && !first[0].params.character->id && first[0].params.character->type == 0 &&
                !first[0].params.character->pos)
        << fid << ": the filler";
    EXPECT_TRUE(isFade(first[1].params.animation, 2)) << fid;
    EXPECT_EQ(first[3].params.data->text, std::string_view(ch6::kTitle)) << fid;
    EXPECT_EQ(first[4].params.data->text, titles.at(fid)) << fid;

    std::set<std::string> expected;
    if (auto it = changes.find(fid); it != changes.end()) expected = it->second;
    // Each scene must end on a fade out. Its sequence is taken from the last command, so scenes
    // may grow without touching the table.
    expected.insert(at(fid, view->commands.back().seq) + fadeOut);
    EXPECT_EQ(findings().at(fid).laterStaging, expected) << fid;
  }
}

// The values each speaker's lines show over stages 6-1 to 6-3 and over 6-4 to 6-6:
// all of them and no other.
TEST(Chapter6Early, EmotionsAndBalloonsStayInEachSpeakersRange) {
  struct Range {
    std::vector<std::string> scenes;
    int id;
    std::set<int> emotions, balloons;
  };
  // The halves are kept apart because the same id can show different values: id 2 uses emotions 1,
  // 4 and 6 in the first and 5, 15, 16 and 18 in the second.
  const std::vector<std::string> first = {"6_1", "6_1b", "6_2", "6_2b", "6_3", "6_3b"};
  const std::vector<std::string> second = {"6_4", "6_4b", "6_5", "6_5b", "6_6", "6_6b"};
  // Empty sets are requirements as well: id 99, for example, may show neither an emotion nor a
  // balloon. A new speaker needs a row of its own to be covered.
  const std::vector<Range> ranges = {
      {first, -999, {1, 2, 3, 6, 8, 10}, {3, 6, 8, 10}},
      {first, 2, {1, 4, 6}, {3}},
      {first, 5, {1, 4, 6, 7, 10, 11, 15, 17}, {6, 8, 10}},
      {first, 3, {1, 4, 6, 7, 8, 10, 11, 18}, {3, 5, 6, 8}},
      {first, 8, {1, 4, 6, 9, 10}, {3, 6, 10, 12}},
      {first, 99, {}, {}},
      {second, -999, {1, 2, 3, 4, 6, 8, 10}, {3, 6, 8, 10, 11}},
      {second, 2, {5, 15, 16, 18}, {3, 4}},
      {second, 4, {1, 4, 5, 10}, {9}},
      {second, 37, {3, 6, 8}, {10}},
      {second, 44, {}, {3}},
      {second, 45, {}, {}},
      {second, 46, {}, {}},
      {second, 99, {}, {}},
  };
  for (const auto& r : ranges) {
    // Values are united over the half's scenes before comparing, so a listed value may come from
    // any one of them, and a scene where the speaker is silent adds nothing.
    std::set<int> e, b;
    for (const auto& fid : r.scenes) {
      const auto& f = findings().at(fid);
      if (auto it = f.emotions.find(r.id); it != f.emotions.end()) e.insert(it->second.begin(), it->second.end());
      if (auto it = f.balloons.find(r.id); it != f.balloons.end()) b.insert(it->second.begin(), it->second.end());
    }
    EXPECT_EQ(e, r.emotions) << r.scenes.front() << ".. emotions of " << r.id;
    EXPECT_EQ(b, r.balloons) << r.scenes.front() << ".. balloons of " << r.id;
  }
}

// Where each theme line stands and how its rows are cut.
TEST(Chapter6Early, ThemeLinesHaveTheirShape) {
  // Finds the entry starting with "34|" and returns what follows the second bar, so bars inside
  // the text itself survive. Matching the bar too keeps 3 from finding 34. An absent line gives an
  // empty string, which the shape checks then reject.
  auto themeOf = [](const std::string& fid, int seq) {
    for (const auto& t : findings().at(fid).lineTexts)
      if (t.starts_with(std::to_string(seq) + "|")) return t.substr(t.find('|', t.find('|') + 1) + 1);
    return std::string();
  };
  auto tag = [](std::string_view colour, std::string_view phrase) {
    return "<" + std::string(colour) + ">" + std::string(phrase) + "</" + std::string(colour) + ">";
  };
  struct Case {
    std::string fid;
    int seq;
    int linesAfter;  // lines that follow the theme line in its scene
  };
  for (const auto& c : std::vector<Case>{{"6_1", 34, 0}, {"6_2", 42, 0}, {"6_3", 39, 0},
                                         {"6_4", 68, 1}, {"6_5", 53, 0}, {"6_6", 52, 1}}) {
    const auto& texts = findings().at(c.fid).lineTexts;
    // Reads the sequence number in front of each stored line and counts those beyond the theme
    // line; 6_4 and 6_6 have one more line after it.
    int after = 0;
    for (const auto& t : texts)
      if (std::stoi(t.substr(0, t.find('|'))) > c.seq) ++after;
    EXPECT_EQ(after, c.linesAfter) << c.fid;
  }

  const std::string t1 = themeOf("6_1", 34), t2 = themeOf("6_2", 42), t3 = themeOf("6_3", 39),
                    t4 = themeOf("6_4", 68), t5 = themeOf("6_5", 53), t6 = themeOf("6_6", 52);
  const std::string p3 = tag(ch6::kStage3Colour, ch6::kStage3Phrase), p4 = tag(ch6::kStage4Colour, ch6::kStage4Phrase),
                    p5 = tag(ch6::kStage5Colour, ch6::kStage5Phrase), p6 = tag(ch6::kStage6Colour, ch6::kStage6Phrase);
  // 6-1 and 6-2 repeat their stage's hint line around one break.
  EXPECT_EQ(t1, std::string(ch6::kStage1ThemeRow1.view()) + "\n" + std::string(ch6::kStage1ThemeRow2.view()));
  EXPECT_EQ(t2, std::string(ch6::kStage2ThemeRow1.view()) + "\n" + std::string(ch6::kStage2ThemeRow2.view()));
  // In 6-3 and 6-5 the coloured phrase fills the whole first row and more text follows the break,
  // whereas in 6-4 the phrase is the entire line.
  EXPECT_TRUE(t3.starts_with(p3 + "\n")) << t3;
  EXPECT_EQ(t4, p4);
  EXPECT_TRUE(t5.starts_with(p5 + "\n")) << t5;
  // 6-6: a five-character lead-in, then the phrase, whose closing tag ends the row.
  const auto cut = t6.find(p6 + "\n");
  // Stops here if the phrase is not found, since cut is used as an offset into the string right
  // after.
  ASSERT_NE(cut, std::string::npos) << t6;
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top bits are 10.
  // Five characters of three bytes each put cut at 15 yet still count as 5.
  EXPECT_EQ(std::count_if(t6.begin(), t6.begin() + static_cast<long>(cut), [](char ch) { return (ch & 0xC0) != 0x80; }),
            5)
      << t6;
  // The phrase of 6-6 begins with the stage's name.
  const std::string title6(ch6::kStage6Title.view());
  // The title holds a prefix, a space and then the name; taking the text after the first space
  // leaves the name.
  EXPECT_TRUE(std::string(ch6::kStage6Phrase.view()).starts_with(title6.substr(title6.find(' ') + 1)));
}

// Character 4 goes by three names in the chapter; they must read as three.
TEST(Chapter6Early, TheTravellersNamesStayApart) {
  // A set keeps equal texts once, so its size is 3 only when no two names match.
  const std::set<std::string_view> names = {ch6::kStage5RivalName, ch6::kStage5WakingName, text::kName4};
  EXPECT_EQ(names.size(), 3u);
}

}  // namespace
}  // namespace coord::testing
