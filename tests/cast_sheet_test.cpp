// The cast sheet (script/text/cast_sheet.md) held over every line of the story, the
// characters' lines and the outing results: each
// speaker's voice, the one form of address per speaker and target, the shape of theme
// lines, the story's terms and its punctuation. A failure names the line and the rule.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "coordscript/outdoor_data.h"
#include "platform/module_loader.h"
#include "script/npc/character.h"
#include "tests/npc_test_support.h"
#include "tests/scene_staging.h"

namespace coord::testing {
namespace {

constexpr int kAvatar = MYAVATAR_ID;

struct SpokenLine {
  std::string at;    // "fid#seq"
  int speaker = 0;   // 0: narration
  std::string name;  // display name, empty where the record carries none
  std::string text;
};

const std::vector<SpokenLine>& story() {
  static const std::vector<SpokenLine> lines = [] {
    std::vector<SpokenLine> out;
    for (const auto& m : platform::builtinModules()) {
      if (!m.name.starts_with("serif.serifdata_")) continue;
      const auto fid = m.name.substr(16);
      for (const auto& c : playScene(fid)->commands) {
        if (c.id != STORY_COMMANDID::PLAYSERIF || !c.params.data || !c.params.data->text) continue;
        const auto& ch = c.params.character;
        out.push_back({at(fid, c.seq), speakerOf(c.params),
                       ch && ch->name ? std::string(*ch->name) : std::string(), std::string(*c.params.data->text)});
      }
    }
    return out;
  }();
  return lines;
}

// The characters' lines of every group, and every outing result, as their speakers say
// them. The character modules are built here, apart from the character-line loader, so
// that loader's first-use behaviour stays untouched for the tests that check it.
const std::vector<SpokenLine>& characterLines() {
  static const std::vector<SpokenLine> lines = [] {
    LogCapture quiet;
    std::vector<SpokenLine> out;
    for (const auto& m : platform::builtinModules()) {
      if (!m.name.starts_with("npc.npcdata_")) continue;
      const int id = std::stoi(std::string(m.name.substr(12)));
      const auto module = std::dynamic_pointer_cast<npc::CharacterModule>(m.make());
      if (!module) continue;
      for (const auto& l : module->getSerifTable())
        out.push_back({"character " + std::to_string(id) + " " + std::string(textOf(l.id)), id, "", std::string(l.serif)});
    }
    for (long long type : {1, 2, 3})
      for (long long i = 1;; ++i) {
        const auto r = OutdoorData_testGetResultUiData(type, i);
        if (!r || !r->serif) break;
        out.push_back({"outing " + std::to_string(type) + " #" + std::to_string(i), r->npcid.value_or(0), "",
                       std::string(*r->serif)});
      }
    return out;
  }();
  return lines;
}

// Every line the sheet holds: the story's, then the characters' and the outings'.
const std::vector<SpokenLine>& everyLine() {
  static const std::vector<SpokenLine> lines = [] {
    auto out = story();
    const auto& more = characterLines();
    out.insert(out.end(), more.begin(), more.end());
    return out;
  }();
  return lines;
}

// Lines spoken in a part whose voice is the part's, not the speaker's own: アキラ's
// examiner, ミオ's shop lady, and the look-alike of 3-1 who only wears レナ's face.
bool inPart(const SpokenLine& l) { return l.name == "ゼロ" || l.name == "ミオリーナ" || l.name == "黒衣の審査員"; }

// ---- voices: words a speaker never says ----

struct Voice {
  int speaker;
  const char* who;
  const char* never;  // ECMAScript pattern over the text
  const char* rule;
};

const Voice kVoices[] = {
    {4, "アキラ", "オレ(?!ン)|俺", "アキラ says ボク"},
    {4, "アキラ", "ぜ(！|？|$|。|\n)", "アキラ speaks loosely but never ends on ぜ"},
    {5, "ミルル", "ミルル(?!！)", "ミルル says わたし and never names herself"},
    {2, "レナ", "あたし|あんた", "レナ says わたし and あなた"},
    {2, "レナ", "わよ|かしら", "レナ is bubbly, not an お嬢さま"},
    {1, "ひかり", "あたし|あんた|ボク", "ひかり says わたし and あなた"},
    {1, "ひかり", "勝負しよう", "ひかり's challenge is 勝負よ"},
    {3, "ミオ", "あたし|あんた|わたくし", "ミオ says わたし"},
    {3, "ミオ", "勝負してください|勝負です", "ミオ is casual with her friend"},
    {8, "ノワール", "おまえ|お前", "ノワール calls the avatar きみ"},
    {6, "姉", "オレ(?!ン)|あんた", "the sister says わたし or お姉ちゃん"},
    {kAvatar, "the avatar", "オレ(?!ン)|俺|あたし|あんた", "the avatar says わたし"},
};

TEST(CastSheet, EverySpeakerKeepsTheirVoice) {
  ASSERT_GT(characterLines().size(), 100u) << "the characters' lines and the outing results were not all read";
  for (const auto& v : kVoices) {
    const std::regex never(v.never);
    for (const auto& l : everyLine()) {
      if (l.speaker != v.speaker || inPart(l)) continue;
      EXPECT_FALSE(std::regex_search(l.text, never)) << l.at << " " << v.who << ": \"" << l.text << "\" -- " << v.rule;
    }
  }
}

// ---- forms of address: one form per speaker and target ----

struct Address {
  int speaker;
  const char* target;  // the name as it stands in the text
  const char* form;    // the honorific that must follow it ("" for the bare name)
};

// Names that contain a target's name but are someone else's, or a full name.
bool partOfAnotherName(const std::string& text, std::size_t at, std::size_t len) {
  static const char* const kBefore[] = {"天音", "月島", "水瀬"};
  for (const char* b : kBefore) {
    const std::string_view p(b);
    if (at >= p.size() && text.compare(at - p.size(), p.size(), p) == 0) return true;
  }
  return text.compare(at + len, std::string_view("リーナ").size(), "リーナ") == 0;
}

std::string honorificAfter(const std::string& text, std::size_t from) {
  static const char* const kHonorifics[] = {"先輩", "さん", "くん", "ちゃん", "様", "さま", "先生"};
  for (const char* h : kHonorifics)
    if (text.compare(from, std::string_view(h).size(), h) == 0) return h;
  return "";
}

const Address kAddresses[] = {
    {kAvatar, "ひかり", "先輩"}, {kAvatar, "レナ", "ちゃん"}, {kAvatar, "ミオ", "ちゃん"},
    {kAvatar, "アキラ", "くん"}, {kAvatar, "ミルル", ""},     {kAvatar, "ノワール", "さん"},
    {1, "レナ", ""},             {1, "ミオ", ""},             {1, "アキラ", ""},
    {1, "ミルル", ""},           {2, "ひかり", ""},           {2, "ミオ", ""},
    {2, "アキラ", ""},           {2, "ミルル", ""},           {3, "ひかり", "先輩"},
    {3, "レナ", "ちゃん"},       {3, "アキラ", "くん"},       {3, "ミルル", "ちゃん"},
    {4, "ひかり", ""},           {4, "レナ", ""},             {4, "ミオ", ""},
    {4, "ミルル", ""},           {5, "ひかり", "先輩"},       {5, "レナ", "ちゃん"},
    {5, "ミオ", "ちゃん"},       {5, "アキラ", "くん"},
};

TEST(CastSheet, EachSpeakerAddressesEachFriendOneWay) {
  for (const auto& a : kAddresses) {
    const std::string target(a.target);
    for (const auto& l : everyLine()) {
      if (l.speaker != a.speaker || inPart(l)) continue;
      for (auto at = l.text.find(target); at != std::string::npos; at = l.text.find(target, at + 1)) {
        if (partOfAnotherName(l.text, at, target.size())) continue;
        const auto form = honorificAfter(l.text, at + target.size());
        EXPECT_EQ(form, a.form) << l.at << " (speaker " << a.speaker << ") calls " << target << form << " in \""
                                << l.text << "\"; the sheet's form is " << target << a.form;
      }
    }
  }
}

// ---- theme lines: the second row never opens on a bare particle ----

TEST(CastSheet, ThemeLinesKeepTheirParticleWithTheNoun) {
  static const std::regex tag("<[a-z]+>");
  static const std::regex bare("^(で|へ|に|を|が|と|の|も|は|や)");
  for (const auto& l : story()) {
    const auto cut = l.text.find('\n');
    if (cut == std::string::npos || !std::regex_search(l.text, tag)) continue;
    EXPECT_FALSE(std::regex_search(l.text.substr(cut + 1), bare))
        << l.at << ": \"" << l.text << "\" -- the second row opens on a particle cut from its noun";
  }
}

// ---- terms and house style ----

struct Style {
  const char* pattern;
  const char* rule;
};

const Style kStyles[] = {
    {"ピース", "the puzzle's pieces are かけら"},
    {"テーマ", "the battle's subject is お題"},
};

TEST(CastSheet, TermsAndPunctuationAreTheHouseStyle) {
  for (const auto& s : kStyles) {
    const std::regex pattern(s.pattern);
    for (const auto& l : everyLine())
      EXPECT_FALSE(std::regex_search(l.text, pattern)) << l.at << ": \"" << l.text << "\" -- " << s.rule;
  }
}

// Ellipsis dots come in pairs ("……", or "…………" for a long silence).
TEST(CastSheet, EllipsisDotsComeInPairs) {
  const std::string dot = "…";
  for (const auto& l : everyLine()) {
    for (auto at = l.text.find(dot); at != std::string::npos;) {
      std::size_t run = 0;
      while (l.text.compare(at + run * dot.size(), dot.size(), dot) == 0) ++run;
      EXPECT_EQ(run % 2, 0u) << l.at << ": \"" << l.text << "\" -- an ellipsis is always ……";
      at = l.text.find(dot, at + run * dot.size());
    }
  }
}

// A wordless line ("……。") keeps its stop; every other line ends without one.
TEST(CastSheet, LinesEndWithoutAFullStop) {
  static const std::regex wordless("^(…|。|！|？|!|\\?)*$");
  for (const auto& l : everyLine()) {
    if (!l.text.ends_with("。") || std::regex_match(l.text, wordless)) continue;
    ADD_FAILURE() << l.at << ": \"" << l.text << "\" -- a line ends without 。";
  }
}

}  // namespace
}  // namespace coord::testing
