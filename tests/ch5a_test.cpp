// Chapter 5, stages 5-1 to 5-6: the staging the catalogue rows cannot see. Each scene is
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

#include "script/text/chapter5.h"
#include "script/text/names.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

namespace ch5 = coord::text::chapter5;

// Each scene listed here also needs a row in the end-of-scene table below, because last.at(fid)
// throws for an id it does not hold.
const std::vector<std::string> kScenes = {"5_1", "5_1b", "5_2", "5_2b", "5_3", "5_3b",
                                          "5_4", "5_4b", "5_5", "5_5b", "5_6", "5_6b"};

// The one display name each speaker carries in a scene of this share, "???" aside.
std::string_view ownName(const std::string& fid, int id) {
  switch (id) {
    case 1: return ch5::kStage6RivalName;
    case 2: return ch5::kStage3RivalName;
    case 3: return ch5::kStage4RivalName;
    case 4: return text::kName4;
    case 5: return text::kName5;
    case 33: return text::kName33;
    case 34: return text::kName34;
    case 35: return text::kName35;
    default: ADD_FAILURE() << fid << ": no display name known for " << id; return {};
  }
}

// Two kinds of result are kept apart: errors holds breaches that no scene may show, while the sets
// hold departures allowed in known places only. Set entries begin with scene and sequence, as in
// 5_1b#12, and a repeated entry is kept once.
struct Findings {
  std::vector<std::string> errors;
  std::set<std::string> withoutAfterclose, turnDepartures, withoutNamepos, withoutEmotion, unknownNames;
  std::set<std::string> incidental, narration, soundLines, thoughts, wordless, ideographicSpaces, usernames;
  // These keys also carry the character's id, because one sequence can move two people: 5_1#2
  // brings in both -999 and 5, and without the id the two cuts would merge.
  std::set<std::string> entryExtras, exitExtras, cuts, exitAnimations;
  std::map<int, int> lastStage;  // id -> pos
  // A text with no line break counts in oneRow, even when it is empty; one or more breaks put it
  // in twoRows.
  int oneRow = 0, twoRows = 0;
};

// Ellipses, full-width ! and ?, the ideographic full stop: nothing else.
bool punctuationAlone(std::string_view t) {
  static const std::string_view marks[] = {"…", "！", "？", "。"};
  // The loop below would accept an empty text without testing anything, so a line with no text has
  // to be turned away first.
  if (t.empty()) return false;
  while (!t.empty()) {
    bool hit = false;
    for (auto m : marks)
      if (t.starts_with(m)) {
        // The marks take several bytes each in UTF-8, so a whole mark is cut off at a time. The
        // inner loop goes on with the shortened text: "……！" loses one ellipsis in the first pass,
        // then the other ellipsis and the ！ in the second, and ends empty.
        t.remove_prefix(m.size());
        hit = true;
      }
    if (!hit) return false;
  }
  return true;
}

// Walks the commands once, in order. Entries and exits update the stage model, and each spoken
// line is compared with where the model puts its speaker, so one wrong entry can cause follow-up
// errors on later lines. Breaches go through fail and the walk continues, which lets one run
// report the whole scene.
Findings analyse(const std::string& fid) {
  Findings f;
  auto view = playScene(fid);
  const auto& cmds = view->commands;
  Stage stage;
  auto fail = [&](int seq, const std::string& what) { f.errors.push_back(at(fid, seq) + ": " + what); };

  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    const auto& p = c.params;
    const std::string here = at(fid, c.seq);
    if (c.id == STORY_COMMANDID::CHARACTER_SET || c.id == STORY_COMMANDID::CHARACTER_UNSET) {
      const bool entry = c.id == STORY_COMMANDID::CHARACTER_SET;
      if (!p.character || !p.character->id) {
        fail(c.seq, "a stage change names nobody");
        continue;
      }
      const auto& ch = *p.character;
      const int id = *ch.id;
      // Collects what a stage change carries beyond id, pos and variant, in a fixed order:
      // emotion, namepos, name, nopos, more. The expected strings in the tests must follow that
      // order. A missing pos is noted too, so the exit of 33 at 5_2#28 reads "33 nopos".
      std::string extras;
      if (ch.emotion) extras += " emotion=" + std::to_string(*ch.emotion);
      if (ch.namepos) extras += " namepos=" + std::to_string(*ch.namepos);
      if (ch.name) extras += " name=" + std::string(*ch.name);
      if (!ch.pos) extras += " nopos";
      if (ch.balloon || ch.itemparts || p.data) extras += " more";
      if (!extras.empty()) (entry ? f.entryExtras : f.exitExtras).insert(here + " " + std::to_string(id) + extras);
      if (entry) {
        // An entry without the type 2 fade is listed as a cut. If it has some other animation it
        // is an error besides, so the cuts of an error-free scene have no animation at all.
        if (!isFade(p.animation, 2)) {
          if (p.animation) fail(c.seq, "an entry with an odd animation");
          f.cuts.insert(here + " " + std::to_string(id));
        }
        if (stage.has(id)) fail(c.seq, "enters while on stage: " + std::to_string(id));
        // Side 1 is the left and side 2 the right. The continue keeps a missing or unknown side
        // away from the dereferences below; a newcomer dropped this way is reported again when it
        // speaks or leaves.
        if (!ch.pos || (*ch.pos != 1 && *ch.pos != 2)) {
          fail(c.seq, "an entry off both sides");
          continue;
        }
        if (stage.taken(id, *ch.pos)) fail(c.seq, "side taken for " + std::to_string(id));
        if (id == -999 && *ch.pos != 1) fail(c.seq, "the avatar off the left");
        if (ch.namepos && *ch.namepos != *ch.pos) fail(c.seq, "entry plate on the other side");
        // The variant is stored with the side, since later lines and the exit must show the same
        // one. A character who enters without a variant must also speak and leave without one.
        stage.set(id, {*ch.pos, ch.type});
      } else {
        if (p.animation)
          f.exitAnimations.insert(here + " " + std::to_string(id) + " type" +
                                  std::to_string(p.animation->type.value_or(0)) + " time" +
                                  std::to_string(static_cast<int>(p.animation->time.value_or(0))));
        const auto was = stage.unset(id);
        if (!was) {
          fail(c.seq, "leaves while off stage: " + std::to_string(id));
          continue;
        }
        // An exit may leave out its pos, and only a given one has to match. The variant has no
        // such allowance.
        if (ch.pos && *ch.pos != was->pos) fail(c.seq, "leaves from another side: " + std::to_string(id));
        if (ch.type != was->type) fail(c.seq, "exit variant differs from the entry's");
      }
      continue;
    }
    // A fade in mid-scene needs an empty stage. The opening and the final command are exempt, as
    // scenes end with characters still set. In 5_4 the avatar leaves at 5_4#23, the view fades at
    // 5_4#24 and 5_4#25, and the cast enters again at 5_4#26.
    if (c.id == STORY_COMMANDID::VIEWANIMATION && c.seq > 1 && i + 1 < cmds.size() && !stage.empty())
      fail(c.seq, "the view fades with someone on stage");
    if (c.id != STORY_COMMANDID::PLAYSERIF) continue;

    const std::string_view txt = p.data && p.data->text ? *p.data->text : std::string_view{};
    if (!p.data || !p.data->afterclose) {
      f.withoutAfterclose.insert(here);
    } else {
      // The usual afterclose is the opposite of turnStaysOpen, true where the turn closes and
      // false where it stays open, so equal values mark a departure.
      if (*p.data->afterclose == turnStaysOpen(cmds, i)) f.turnDepartures.insert(here);
    }
    if (p.data && p.data->file) fail(c.seq, "a clip in an unvoiced scene");
    if (p.animation) fail(c.seq, "a line with an animation");
    (txt.find('\n') == std::string_view::npos ? f.oneRow : f.twoRows) += 1;
    if (txt.find("\u3000") != std::string_view::npos) f.ideographicSpaces.insert(here);
    if (txt.find("${username}") != std::string_view::npos) f.usernames.insert(here);
    if (txt.starts_with("――")) f.soundLines.insert(here);
    if (punctuationAlone(txt)) f.wordless.insert(here);
    // A thought is a text wrapped in full-width brackets, and only the avatar, id -999, may have
    // one. The closing bracket must be the last character.
    if (txt.starts_with("（")) {
      f.thoughts.insert(here);
      if (!txt.ends_with("）")) fail(c.seq, "a thought left open");
      if (speakerOf(p) != -999) fail(c.seq, "a thought of another speaker");
    }
    // Narration has nobody to compare with the stage, but the tests above have already run for it.
    // That is why 5_4#20 appears among the narration, the sound lines and the lines without
    // afterclose.
    if (!p.character) {
      f.narration.insert(here);
      continue;
    }
    const auto& ch = *p.character;
    const int id = ch.id.value_or(0);
    // Recorded before the branch for id 99, so the incidental speaker's lines count too: 5_1#11 is
    // in this list and in the incidental one.
    if (ch.name && *ch.name == text::kUnknownName) f.unknownNames.insert(here);
    // Id 99 speaks without entering, so there is no stand to compare with. Its pos, namepos and
    // name go into the key instead: 5_1#10 has none of them, while 5_4#8 has a pos and a name.
    if (id == 99) {
      if (stage.has(99)) fail(c.seq, "id 99 on stage");
      std::string shape;
      if (ch.pos) shape += " pos=" + std::to_string(*ch.pos);
      if (ch.namepos) shape += " namepos=" + std::to_string(*ch.namepos);
      if (ch.name) shape += " name=" + std::string(*ch.name);
      if (ch.emotion || ch.balloon || ch.type || ch.itemparts) shape += " more";
      f.incidental.insert(here + shape);
      continue;
    }
    const Stand* s = stage.find(id);
    if (!s) {
      fail(c.seq, "speaks off stage: " + std::to_string(id));
      continue;
    }
    // An empty pos differs from any side, so a line on stage must state it, whereas a missing
    // namepos is only collected.
    if (ch.pos != s->pos) fail(c.seq, "pos is not where the speaker stands");
    if (!ch.namepos) f.withoutNamepos.insert(here);
    else if (*ch.namepos != s->pos) fail(c.seq, "name plate on the wrong side");
    if (ch.type != s->type) fail(c.seq, "line variant differs from the entry's");
    // The avatar and ids 1 to 5 are expected to show an emotion, and a line without one is
    // collected. For other speakers, carrying an emotion is an error.
    const bool feels = id == -999 || (id >= 1 && id <= 5);
    if (!feels && ch.emotion) fail(c.seq, "an emotion on " + std::to_string(id));
    if (feels && !ch.emotion) f.withoutEmotion.insert(here);
    if (id == -999) {
      if (ch.name) fail(c.seq, "the avatar with a display name");
    } else if (!ch.name) {
      fail(c.seq, "a line without a display name");
    } else if (*ch.name != text::kUnknownName && *ch.name != ownName(fid, id)) {
      fail(c.seq, "display name of " + std::to_string(id));
    }
  }
  f.lastStage = stage.places();
  return f;
}

const std::map<std::string, Findings>& findings() { return analyseOnce<Findings>(kScenes, analyse); }

TEST(Chapter5Early, StageStaysConsistentAndEndsAsTold) {
  // Each row maps the ids still on stage to their sides: 5_1 ends with the avatar on the left and
  // 4 on the right. In 5_5b the avatar is gone and 35 has the left.
  const std::map<std::string, std::map<int, int>> last = {
      {"5_1", {{-999, 1}, {4, 2}}},  {"5_1b", {{-999, 1}}},          {"5_2", {{-999, 1}, {33, 2}}},
      {"5_2b", {{-999, 1}, {5, 2}}}, {"5_3", {{-999, 1}, {2, 2}}},   {"5_3b", {{-999, 1}, {2, 2}}},
      {"5_4", {{-999, 1}, {3, 2}}},  {"5_4b", {{-999, 1}}},          {"5_5", {{-999, 1}, {34, 2}}},
      {"5_5b", {{35, 1}, {34, 2}}},  {"5_6", {{-999, 1}, {1, 2}}},   {"5_6b", {{-999, 1}, {1, 2}}},
  };
  for (const auto& [fid, f] : findings()) {
    for (const auto& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.lastStage, last.at(fid)) << fid << ": who is still set at the end";
  }
}

TEST(Chapter5Early, RecordsLeaveTheUsualShapeOnlyWhereKnown) {
  const std::string n5(text::kName5), n35(text::kName35), n34(text::kName34);
  struct Case {
    const char* what;
    // A pointer to member, so that each row can name the set it tests and one loop can serve them
    // all.
    std::set<std::string> Findings::*field;
    std::set<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"lines without afterclose", &Findings::withoutAfterclose, {"5_1b#12", "5_1b#13", "5_2#6", "5_3#33", "5_4#20"}},
      // New turns of the same speaker, and turns kept open for someone else.
      {"turns against the rule",
       &Findings::turnDepartures,
       {"5_1#10", "5_1b#6", "5_2#34", "5_3#35", "5_3#36", "5_4#30", "5_4#35", "5_5#3"}},
      {"lines on stage without namepos", &Findings::withoutNamepos, {"5_2#30", "5_3#36"}},
      {"lines of the avatar or 1 to 5 without emotion", &Findings::withoutEmotion, {"5_2#23"}},
      {"lines under \"???\"", &Findings::unknownNames, {"5_1#11", "5_1#20", "5_1#22", "5_3#13", "5_4#8", "5_4#10"}},
      {"the incidental speaker's lines",
       &Findings::incidental,
       {"5_1#10", "5_1#11 pos=2 namepos=2 name=???", "5_1#13", "5_1b#7", "5_2#6", "5_4#8 pos=1 name=???",
        "5_4#10 pos=1 name=???"}},
      {"narration", &Findings::narration, {"5_4#20"}},
      {"sound lines", &Findings::soundLines, {"5_1#10", "5_2#6", "5_4#20"}},
      {"thoughts",
       &Findings::thoughts,
       {"5_1#21", "5_1b#8", "5_1b#13", "5_2#23", "5_2#36", "5_3#21", "5_3#36", "5_4#5", "5_4#6", "5_4#16",
        "5_4#22", "5_4#31", "5_4#36", "5_4#38", "5_4#39", "5_4b#8", "5_5#15", "5_5#16", "5_5#32", "5_6#3",
        "5_6#4", "5_6#15", "5_6#24", "5_6#30", "5_6b#10"}},
      {"wordless lines",
       &Findings::wordless,
       {"5_1#8", "5_2#25", "5_2#30", "5_3#14", "5_3#33", "5_3#37", "5_5#18", "5_6#11", "5_6#27", "5_6b#4"}},
      {"ideographic spaces", &Findings::ideographicSpaces, {"5_3#23", "5_4#13", "5_4#32", "5_6b#9", "5_6b#10"}},
      {"${username}", &Findings::usernames, {"5_1#3", "5_1#27", "5_2b#10", "5_4#13", "5_4#18"}},
      {"entries with more than id, pos and variant",
       &Findings::entryExtras,
       {"5_1b#2 4 emotion=10", "5_2#2 -999 emotion=3", "5_2#12 33 namepos=2", "5_2b#9 5 namepos=2 name=" + n5,
        "5_3#2 -999 emotion=10", "5_3#12 5 emotion=1", "5_3#12 2 emotion=9", "5_3b#2 -999 emotion=3",
        "5_4#2 -999 emotion=6", "5_4#2 5 emotion=12", "5_4#26 -999 emotion=1", "5_4b#2 3 emotion=8",
        "5_5#8 34 namepos=2", "5_5#8 35 namepos=1", "5_5#14 -999 namepos=1", "5_5#21 35 namepos=1 name=" + n35,
        "5_5#24 -999 namepos=1", "5_5#28 35 namepos=1 name=" + n35, "5_5#31 -999 namepos=1",
        "5_5#37 35 namepos=1 name=" + n35, "5_5#40 -999 namepos=1", "5_5b#2 35 namepos=1 name=" + n35,
        "5_5b#2 34 namepos=2 name=" + n34, "5_6#2 -999 emotion=3", "5_6b#2 -999 emotion=3"}},
      {"exits with more than id, pos and variant",
       &Findings::exitExtras,
       {"5_2#11 5 namepos=2 name=" + n5, "5_2#28 33 nopos", "5_5#7 -999 namepos=1", "5_5#7 5 namepos=2",
        "5_5#13 35 namepos=1 name=" + n35, "5_5#20 -999 namepos=1", "5_5#23 35 namepos=1 name=" + n35,
        "5_5#27 -999 namepos=1", "5_5#30 35 namepos=1 name=" + n35, "5_5#36 -999 namepos=1",
        "5_5#39 35 namepos=1 name=" + n35}},
      {"entries without a fade",
       &Findings::cuts,
       {"5_1#2 -999", "5_1#2 5", "5_1#17 -999", "5_1#19 4", "5_1#29 5", "5_1#32 4", "5_2#16 5", "5_2#19 33",
        "5_2#29 5", "5_2#32 33", "5_2#37 33", "5_2b#9 5", "5_3#19 -999", "5_3#29 5", "5_3#32 2", "5_4#12 5",
        "5_4#26 -999", "5_4#26 3", "5_5#2 -999", "5_5#2 5", "5_5#14 -999", "5_5#21 35", "5_5#24 -999",
        "5_5#28 35", "5_5#31 -999", "5_5#37 35", "5_5#40 -999", "5_6#2 -999", "5_6#2 5"}},
      {"exits with an animation", &Findings::exitAnimations, {"5_4#23 -999 type0 time1"}},
  };
  // Equality works both ways: a departure at a new place fails, and so does a listed one that has
  // disappeared.
  for (const auto& c : cases) EXPECT_EQ(gather(findings(), c.field), c.expected) << c.what;
}

// Where a stage fixes how many of its texts have one row and how many two.
TEST(Chapter5Early, RowCountsWhereTheStagesFixThem) {
  // Each pair gives one-row texts, then two-row texts. Narration and id 99 are included, since
  // analyse counts before it branches: 5_4 has 15 + 20 = 35 lines in all.
  const std::map<std::string, std::pair<int, int>> rows = {
      {"5_3", {16, 14}}, {"5_3b", {1, 6}}, {"5_4", {15, 20}}, {"5_4b", {2, 3}}};
  for (const auto& [fid, r] : rows) {
    const auto& f = findings().at(fid);
    EXPECT_EQ(std::make_pair(f.oneRow, f.twoRows), r) << fid << ": one-row and two-row texts";
  }
}

// Openings, waits and mid-scene fades, which the rows only count.
TEST(Chapter5Early, OpeningsWaitsAndFadesKeepTheirShape) {
  using Id = STORY_COMMANDID;
  // The two orders differ only in whether the music comes after or before the first view fade.
  const std::vector<Id> fadeFirst = {Id::VIEWSETBG, Id::VIEWANIMATION, Id::SOUND_BGM, Id::VIEWSETMAINTITLE,
                                     Id::VIEWSETTITLE};
  const std::vector<Id> musicFirst = {Id::VIEWSETBG, Id::SOUND_BGM, Id::VIEWANIMATION, Id::VIEWSETMAINTITLE,
                                      Id::VIEWSETTITLE};
  struct Case {
    std::string fid;
    std::string_view title;
    const std::vector<Id>* opening;
    std::vector<std::string> waits;      // DELAYs of one second
    std::vector<std::string> viewFades;  // VIEWANIMATIONs after the opening, closing one aside
  };
  const Case cases[] = {
      {"5_1", ch5::kStage1Title, &fadeFirst, {"5_1#16"}, {}},
      {"5_1b", ch5::kStage1Title, &fadeFirst, {"5_1b#11"}, {}},
      {"5_2", ch5::kStage2Title, &fadeFirst, {}, {}},
      {"5_2b", ch5::kStage2Title, &fadeFirst, {}, {}},
      {"5_3", ch5::kStage3Title, &fadeFirst, {}, {}},
      {"5_3b", ch5::kStage3Title, &fadeFirst, {}, {}},
      {"5_4", ch5::kStage4Title, &fadeFirst, {}, {"5_4#24 out", "5_4#25 in"}},
      {"5_4b", ch5::kStage4Title, &fadeFirst, {}, {}},
      {"5_5", ch5::kStage5Title, &fadeFirst, {}, {}},
      {"5_5b", ch5::kStage5Title, &musicFirst, {}, {}},
      {"5_6", ch5::kStage6Title, &fadeFirst, {}, {"5_6#20 out", "5_6#21 in over 1s"}},
      {"5_6b", ch5::kStage6Title, &musicFirst, {}, {}},
  };
  for (const auto& c : cases) {
    // playScene fills n, which the loop compares with each seq to keep the closing fade out of the
    // mid-scene ones.
    int n = 0;
    auto view = playScene(c.fid, &n);
    std::vector<RecordedCommand> first;
    std::vector<std::string> waits, fades;
    std::map<int, int> perSeq;
    for (const auto& cmd : view->commands) {
      ++perSeq[cmd.seq];
      if (cmd.seq == 1) {
        first.push_back(cmd);
        continue;
      }
      const auto& a = cmd.params.animation;
      if (cmd.id == Id::DELAY) {
        EXPECT_TRUE(a && a->time == 1.0 && !a->type && !cmd.params.data && !cmd.params.character) << c.fid;
        waits.push_back(at(c.fid, cmd.seq));
      } else if (cmd.id == Id::VIEWANIMATION && cmd.seq != n) {
        // The type is dereferenced next, so this must be an ASSERT. It ends the whole test,
        // leaving later scenes unchecked.
        ASSERT_TRUE(a && a->type) << c.fid;
        std::string what = at(c.fid, cmd.seq) + (*a->type == 2 ? " in" : " out");
        if (a->time) what += " over " + std::to_string(static_cast<int>(*a->time)) + "s";
        EXPECT_FALSE(cmd.params.data || cmd.params.character) << what;
        fades.push_back(what);
      }
    }
    // The sequence number is read back from the label: "5_6#21 in over 1s" is cut after the # and
    // stoi stops at the space, giving 21.
    for (const auto& w : waits) EXPECT_EQ(perSeq[std::stoi(w.substr(w.find('#') + 1))], 1) << w << " stands alone";
    for (const auto& w : fades) EXPECT_EQ(perSeq[std::stoi(w.substr(w.find('#') + 1))], 1) << w << " stands alone";
    EXPECT_EQ(waits, c.waits) << c.fid;
    EXPECT_EQ(fades, c.viewFades) << c.fid;

    ASSERT_EQ(first.size(), 5u) << c.fid;
    std::vector<Id> order;
    for (const auto& cmd : first) order.push_back(cmd.id);
    EXPECT_EQ(order, *c.opening) << c.fid << ": opening order";
    // The opening background carries the filler holding type 0 alone.
    const auto& bg = first[0].params;
    ASSERT_TRUE(bg.character) << c.fid;
    EXPECT_EQ(describe({.character = bg.character}), "character{type=0;}") << c.fid;
    EXPECT_FALSE(bg.animation) << c.fid;
    for (const auto& cmd : first) {
      if (cmd.id == Id::VIEWANIMATION) { EXPECT_TRUE(isFade(cmd.params.animation, 2)) << c.fid; }
      if (cmd.id == Id::VIEWSETMAINTITLE) { EXPECT_EQ(cmd.params.data->text, std::string_view(ch5::kTitle)) << c.fid; }
      if (cmd.id == Id::VIEWSETTITLE) { EXPECT_EQ(cmd.params.data->text, c.title) << c.fid; }
    }
    // The closing fade names no background and takes no time.
    const auto& last = view->commands.back();
    EXPECT_EQ(describe(last.params), "animation{type=3;}") << c.fid;
  }
}

}  // namespace
}  // namespace coord::testing
