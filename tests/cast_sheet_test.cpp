// The cast sheet, the story bible and the notation table (script/text/) held over every
// line of the story, the characters' lines, the outing results and the maps' hint lines:
// each speaker's voice, the one form of address per speaker and target, the shape of theme
// lines, the story's terms, one way to write each word, the stock-phrase budget, no line
// said twice, and the punctuation. A failure names the line and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "coordscript/outdoor_data.h"
#include "platform/module_loader.h"
#include "script/map/map_module.h"
#include "script/npc/character.h"
#include "script/runtime.h"
#include "tests/held_modules.h"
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
    for (const auto& fid : heldScenes()) {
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
// them.
const std::vector<SpokenLine>& characterLines() {
  static const std::vector<SpokenLine> lines = [] {
    LogCapture quiet;
    std::vector<SpokenLine> out;
    for (const auto& held : heldModuleIds(ModuleKind::Character)) {
      const int id = std::stoi(held);
      const auto module =
          std::dynamic_pointer_cast<npc::CharacterModule>(runtime().loader.load(moduleName(ModuleKind::Character, held)));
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

// The maps' hint lines, as each stage's rival says them, colour tags left out, and the
// stage titles. Their punctuation is the stage record's own form (a hint line may end on
// 。 or …), so only the word rules hold them.
const std::vector<SpokenLine>& mapLines() {
  static const std::vector<SpokenLine> lines = [] {
    static const std::regex tag("</?[a-z]+>");
    std::vector<SpokenLine> out;
    for (const auto& world : heldModuleIds(ModuleKind::Map)) {
      const auto module =
          std::dynamic_pointer_cast<map::MapModule>(runtime().loader.load(moduleName(ModuleKind::Map, world)));
      if (!module) continue;
      for (const auto& [eid, stage] : module->stageinfo) {
        const std::string at = "mapdata_" + world + " stage " + std::to_string(eid);
        for (const auto& q : stage->seqs)
          if (q.battleInfo)
            out.push_back({at, q.battleInfo->rivalID, std::string(q.battleInfo->rivalName),
                           std::regex_replace(std::string(q.battleInfo->hintserif), tag, "")});
        if (stage->pvpprm) out.push_back({at + " pvp", 0, "", std::string(stage->pvpprm->hintserif)});
        out.push_back({at + " title", 0, "", std::string(stage->displayprm.subtitle)});
      }
    }
    return out;
  }();
  return lines;
}

bool isMapLine(const SpokenLine& l) { return l.at.starts_with("mapdata_"); }

// Every line the sheet holds: the story's, then the characters' and the outings'.
const std::vector<SpokenLine>& everyLine() {
  static const std::vector<SpokenLine> lines = [] {
    auto out = story();
    const auto& more = characterLines();
    out.insert(out.end(), more.begin(), more.end());
    const auto& hints = mapLines();
    out.insert(out.end(), hints.begin(), hints.end());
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

// ---- the notation table (script/text/notation.md): one way to write each word ----

struct Notation {
  const char* never;  // ECMAScript pattern of the minority forms
  const char* write;  // the house form
};

const Notation kNotation[] = {
    {"一緒", "いっしょ"},
    {"素敵", "すてき"},
    {"ほんとう", "本当"},
    {"だいじょうぶ", "大丈夫"},
    {"誰", "だれ"},
    {"ふしぎ", "不思議"},
    {"うわさ", "噂"},
    {"分か[らりるれろっ]", "わかる"},
    {"頑張", "がんばる"},
    {"(^|[^相])違[うっいわえ]", "ちがう, まちがう"},
    {"(こういう|その|あの|この|わかる|いる|ある|た)時(?!間|計|刻)", "とき"},
    {"怖(?!気)", "こわい (怖気づく keeps the kanji)"},
    {"きらい", "嫌い"},
    {"だめ", "ダメ"},
    {"くやし", "悔しい"},
    {"片づけ", "片付け"},
    {"着がえ", "着替え"},
    {"全然", "ぜんぜん"},
    {"ぜんぶ", "全部"},
    {"[一二三四五]つ", "ひとつ, ふたつ, みっつ, よっつ, いつつ"},
    {"さみし|寂し", "さびしい"},
    {"かく[すしさせれ]", "隠す"},
    {"しずか", "静か"},
    {"ふるえ", "震える"},
    {"かっこう", "格好"},
    {"むり", "無理"},
    {"じつは", "実は"},
    {"あたたか", "温かい"},
    {"なつかし", "懐かしい"},
    {"夜更け", "夜ふけ"},
    {"おまたせ", "お待たせ"},
    {"けんか", "ケンカ"},
    {"(部屋|世界|国|今日|街|町)じゅう", "〜中 (throughout)"},
    {"(この|その|あの)あたり", "辺り"},
    {"(^|[^たさござしりちなまきえだ])いま(?![すせし])", "今 (ただいま stays)"},
    {"さわやか", "爽やか"},
    {"ないしょ", "内緒"},
    {"秘密", "ひみつ (the chapter's name ひみつの扉 writes it so, and every other use follows)"},
    {"よろこ", "喜ぶ"},
    {"(^|[^じ])こめ[るたてよら]", "込める (閉じこめる is a compound)"},
    {"[^をにも]込[まみむめん]", "〜こむ in kana after a verb: 見こむ, 閉じこめる (込める alone keeps the kanji)"},
    {"聴こえ", "聞こえる"},
    {"敵わ", "かなわない"},
    {"(^|[^場台])所", "ところ"},
    {"(^|[^お])かげ", "陰 (おかげ stays)"},
    {"引っこし", "引っ越し"},
    {"二人", "ふたり"},
    {"はじめて", "初めて"},
    {"とど[くけいか]", "届く"},
    {"転校生", "転入生"},
    {"一番", "いちばん, for \"most\" and first place alike (いちばん乗り too)"},
    {"(^|[^なん])なに[かをがもの]|はなに？", "何 (なに only as the exclamation)"},
    {"なんの", "何の"},
    {"どきどき", "ドキドキ"},
    {"私", "わたし"},
    {"(^|[^ごお])まかせ", "任せる (おまかせ and ごまかす stay in kana)"},
    {"かならず", "必ず"},
    {"全て", "すべて"},
    {"要らな", "いらない"},
    {"べつに", "別に"},
    {"まっ(白|か|赤|青|黒)", "真っ白, 真っ赤"},
    {"(^|[、。！？ たを])後(で|のお)", "あと (later)"},
    {"後ろ", "うしろ"},
    {"かんたん", "簡単"},
    {"つ目", "ひとつめ, よっつめ"},
    {"ガイド", "案内役"},
    {"珍し", "めずらしい"},
    {"何(です|でしょ|だろ)", "なんです, なんでしょう, なんだろう"},
    {"邪魔", "じゃま"},
    {"暇", "ひま"},
    {"おなじ", "同じ"},
    {"夢みる", "夢見る"},
    {"はじけ", "弾ける"},
    {"確か(?!め)", "たしか (確かめる keeps the kanji)"},
    {"たしかめ", "確かめる"},
    {"映(す|し|っ|さ)", "うつす (映える keeps the kanji)"},
    {"(^|[^わ])たく(す|し)", "託す"},
    {"入り口", "入口"},
    {"(^|[^模同仕若])様(?!子|々)", "さま, the one honorific: ひかりさま, お客さま, お嬢さま (the rival 若様 keeps his two-letter name)"},
    {"お疲れ", "おつかれ"},
    {"かざ[りるらっれ]", "飾り, 飾る"},
    {"ひら[くかけいき]", "開く"},
    {"さわ[ぎぐが]", "騒ぐ, 騒ぎ"},
    {"懸け", "かける (名に, すべてを)"},
    {"(^|[^つ])の間(も|に|は|だけ|、)", "あいだ (いつの間に keeps the kanji)"},
    {"パッと", "ぱっと"},
    {"ふーん", "ふうん"},
    {"(^|[^ぐうぅ])うぅ", "うう (a sound keeps its own letters)"},
    {"(って|と)言う(名前|もの|んだよ)", "っていう, という (what a thing is called)"},
    {"となり", "隣"},
    {"の好き(で|を|が)", "『好き』 as a noun"},
    {"なぁ", "なあ"},
    {"はぁ", "はあ"},
    {"かぁ", "かあ"},
    {"「|」", "『』 for a quotation inside a line"},
    {"思いっきり", "思いきり"},
    {"始まり", "はじまり, the noun (the verb 始まる keeps the kanji)"},
    {"(^|[^片])付([いくけ]|き(?!添))", "つく, つける (付き添い, 片付け keep the kanji)"},
    {"同士", "どうし"},
    {"(その|の)かわり", "代わり"},
    {"(枚|人|日)ぶん", "分 (a share: 一枚分, わたしの分)"},
    {"？！", "！？"},
    {"キーン(?!コーンカーンコーン)", "――キーンコーンカーンコーン"},
};

// The word rules match code points, not bytes: a class such as [一二三] is three
// characters only over a wide string.
std::wstring wide(std::string_view utf8) {
  std::wstring out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7Fu >> n);
    for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    out.push_back(static_cast<wchar_t>(c));
    i += n;
  }
  return out;
}

TEST(CastSheet, EveryWordIsWrittenTheHouseWay) {
  static_assert(sizeof(wchar_t) == 4, "the word rules need a wide character per code point");
  for (const auto& n : kNotation) {
    const std::wregex never(wide(n.never));
    for (const auto& l : everyLine()) {
      const auto text = wide(l.text);
      std::wsmatch m;
      if (!std::regex_search(text, m, never)) continue;
      ADD_FAILURE() << l.at << ": \"" << l.text << "\" breaks the rule \"" << n.never << "\" -- the house form is "
                    << n.write;
    }
  }
}

// ---- the stock-phrase budget (story_bible.md §5): uses in the whole story ----

// Scenes that replay another scene's lines by design: the alternative opening replays the
// birthday morning and the welcome, and 0_3s asks the name question that ends 0_3 again.
// A replayed line counts once.
struct Replay {
  const char* scene;
  const char* of;
};
const Replay kReplays[] = {{"n0_1", "0_1"}, {"n0_2", "0_1"}, {"n0_5", "0_4"}, {"0_3s", "0_3"}};

std::string sceneOf(const SpokenLine& l) { return l.at.substr(0, l.at.find('#')); }

// The part a scene belongs to, in the order a player meets the parts.
int partOf(const std::string& fid) {
  static const char* const kOpening[] = {"0_1", "0_2", "0_3", "0_3s", "0_4", "0_5", "0_5b", "0_6"};
  for (const char* f : kOpening)
    if (fid == f) return 0;
  if (fid.starts_with("n0_")) return 1;
  static const char* const kParts[] = {"0_", "1_", "2_", "e9_", "3_", "4_", "5_", "6_", "capsule_"};
  for (int k = 0; k < 9; ++k)
    if (fid.starts_with(kParts[k])) return 2 + k;
  return 11;
}

// The story's lines in the order the parts are met, with every replayed line left out.
const std::vector<SpokenLine>& storyOnce() {
  static const std::vector<SpokenLine> lines = [] {
    std::map<std::string, std::vector<std::string>> texts;  // scene -> its texts
    for (const auto& l : story()) texts[sceneOf(l)].push_back(l.text);
    std::vector<SpokenLine> out;
    for (const auto& l : story()) {
      bool replayed = false;
      for (const auto& r : kReplays)
        if (sceneOf(l) == r.scene)
          for (const auto& t : texts[r.of]) replayed = replayed || t == l.text;
      if (!replayed) out.push_back(l);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const SpokenLine& a, const SpokenLine& b) { return partOf(sceneOf(a)) < partOf(sceneOf(b)); });
    return out;
  }();
  return lines;
}

struct Budget {
  const char* pattern;  // ECMAScript pattern over the text, line breaks removed
  int uses;             // how often the whole story may say it
  const char* what;
};

const Budget kBudgets[] = {
    {"噂の(新人|一年|転入生|子)|あなたが噂|噂になって|勝ったっていう", 4, "the rumoured-newcomer beat (0_9's exchange is two lines)"},
    {"行っちゃった", 2, "行っちゃった as the reaction to an exit"},
    {"受けて立", 3, "受けて立つ"},
    {"ただでは|ただでという|タダでは", 1, "ただでは渡せない"},
    {"約束どおり", 1, "約束どおり"},
    {"約束のかけら", 0, "約束のかけら"},
    {"どうしてここに|どうしてこの世界に", 3, "どうしてここに"},
    {"ずっと見ていた", 1, "ずっと見ていた"},
    {"<[a-z]+>情熱の", 1, "a theme phrase on 情熱の"},
    {"<[a-z]+>[^<]*(ときめき|ときめく)", 2, "a theme phrase on ときめき"},
    {"<[a-z]+>[^<]*エレガンス", 1, "a theme phrase on エレガンス"},
    {"<[a-z]+>[^<]*ビタミン", 1, "a theme phrase on ビタミン"},
    {"<[a-z]+>[^<]*(仮面|マスカレード)", 1, "a theme phrase on a mask"},
    {"<[a-z]+>[^<]*スクール", 1, "a theme phrase on スクール"},
    {"<[a-z]+>気高き", 2, "a theme phrase on 気高き"},
    {"その赤で", 1, "the pickup その赤で"},
    {"その青で", 1, "the pickup その青で"},
    {"その色で", 1, "the pickup その色で"},
    {"この一着で", 2, "the pickup この一着で"},
    {"(その|この)装いで", 3, "the pickup その装いで"},
    {"^えっ、わたし？$", 2, "えっ、わたし？"},
    {"いい返事", 1, "いい返事"},
    {"その意気", 2, "その意気"},
    {"わくわくしてきた", 1, "わくわくしてきた"},
    {"背中を押", 2, "背中を押す"},
    {"来た来た", 1, "来た来た"},
    {"認めてあげる", 1, "認めてあげる"},
    {"わたしの負け", 3, "the defeat line わたしの負け"},
    {"負けちゃった(?!ら)", 3, "the defeat line 負けちゃった"},
    {"まいった|参った", 3, "the defeat line まいった"},
    {"完敗", 3, "the defeat line 完敗"},
    {"……負けたわ", 2, "the concession ……負けたわ"},
    {"が負けるなんて", 2, "the defeat line 〜が負けるなんて"},
    {"やるじゃない", 2, "やるじゃない"},
    {"ふぁ(……|ぁ)", 2, "the sleepy yawn"},
    {"おーっほ", 1, "the masked laugh"},
    {"変わってる(ね|わね)", 1, "変わってるね"},
    {"見ない顔|見かけない顔", 1, "見ない顔"},
    {"そうだったんですね", 1, "そうだったんですね"},
    {"聞こえて(る|いる)わよ", 2, "the overheard gag"},
    {"ちょっと待った", 1, "ちょっと待った"},
    {"せいぜい", 1, "せいぜい励みなさい"},
    {"様子を見てくる", 1, "ミルル goes scouting"},
    {"なんとか間に合った", 1, "なんとか間に合った"},
    {"もうそんな時間", 1, "えっ、もうそんな時間！？"},
    {"見とれちゃいました", 1, "見とれちゃいました"},
    {"では、お静かに", 1, "〜では、お静かに"},
    {"風が教えてくれた", 1, "風が教えてくれた"},
    {"なんだか新鮮", 1, "なんだか新鮮"},
    {"譲れない", 1, "譲れない"},
    {"ふたりだけのひみつ", 1, "ふたりだけのひみつ"},
    {"ここでの(わたし|ボク)は", 1, "ここでの〜は『…』"},
    {"^ありがとうございます！$", 1, "a bare ありがとうございます！"},
    {"手加減はしな", 1, "手加減はしない"},
    {"準備はいい", 4, "準備はいい？ before a battle"},
    {"嫌いじゃない", 1, "〜は嫌いじゃない"},
    {"悪くない(わ|ね|の)|悪くなかった", 2, "悪くない as praise"},
    {"えへへ、ありがと", 2, "えへへ、ありがと"},
    {"(決まり|掟|しきたり|約束)は(、)?(決まり|掟|しきたり|約束)", 1, "決まりは決まり"},
    {"こんな夜ふけに", 2, "こんな夜ふけに (ノワール and the guard who sounds like him)"},
    {"また会(いましょう|おう)", 3, "また会いましょう at a parting"},
    {"(守る|つかさどる|受け持つ|見守る)者(よ|さ|です)", 0, "a keeper's 〜を守る者よ"},
    // The ritual beats of a stage: each keeps its first uses, every later stage its own words.
    {"お題を(告げ|発表|出)", 2, "the theme lead-in お題を告げる/発表する/出すわ"},
    {"気をつけて", 3, "気をつけて"},
    {"次の試練へ", 1, "the closer 次の試練へ"},
    {"(あなた|キミ|きみ)の[^、。]{0,3}(決意|覚悟)、", 2, "the after-battle あなたの決意/覚悟、たしかに…"},
    {"者だけ", 2, "the gate 〜者だけが"},
    {"前に進みたい", 1, "the resolve 前に進みたい"},
    {"逃げ(ない|たくない)", 2, "the resolve 逃げない/逃げたくない"},
    {"……ううん、", 2, "the resolve ……ううん、"},
    {"わたしに、?できるかな", 1, "わたしに、できるかな"},
    {"悔しい", 2, "the loser's 悔しい"},
    {"次は負けない", 1, "the loser's 次は負けない"},
    {"また勝負して", 1, "the loser's また勝負して"},
    {"^(えっ、|わ、)?わたし(と|が|に|で|って)?、?(ですか|でいいの|なの)?(！？|？)$", 2,
     "the avatar's answer わたし？ / わたしが、ですか？"},
    {"べ、別に", 2, "ひかり's べ、別に"},
};

std::string oneRow(std::string text) {
  std::erase(text, '\n');
  return text;
}

TEST(CastSheet, StockPhrasesKeepTheirBudget) {
  for (const auto& b : kBudgets) {
    const std::wregex pattern(wide(b.pattern));
    std::vector<std::string> places;
    for (const auto& l : storyOnce())
      if (std::regex_search(wide(oneRow(l.text)), pattern)) places.push_back(l.at + " \"" + l.text + "\"");
    if (static_cast<int>(places.size()) <= b.uses) continue;
    std::string all;
    for (const auto& p : places) all += "\n  " + p;
    ADD_FAILURE() << b.what << " (\"" << b.pattern << "\") is said " << places.size() << " times; the story bible allows "
                  << b.uses << " -- give the others new words:" << all;
  }
}

// No spoken line of more than six characters is said twice in the story; a sound, a
// wordless line and a replayed scene's lines are not counted.
TEST(CastSheet, NoLineIsSaidTwice) {
  std::map<std::string, std::string> first;  // text -> where it was first said
  for (const auto& l : storyOnce()) {
    const auto row = oneRow(l.text);
    if (wide(row).size() <= 6 || row.starts_with("――")) continue;
    const auto [it, fresh] = first.emplace(row, l.at);
    EXPECT_TRUE(fresh) << l.at << ": \"" << l.text << "\" was already said at " << it->second;
  }
}

// Ellipsis dots come in pairs ("……", or "…………" for a long silence).
TEST(CastSheet, EllipsisDotsComeInPairs) {
  const std::string dot = "…";
  for (const auto& l : everyLine()) {
    if (isMapLine(l)) continue;
    for (auto at = l.text.find(dot); at != std::string::npos;) {
      std::size_t run = 0;
      while (l.text.compare(at + run * dot.size(), dot.size(), dot) == 0) ++run;
      EXPECT_EQ(run % 2, 0u) << l.at << ": \"" << l.text << "\" -- an ellipsis is always ……";
      at = l.text.find(dot, at + run * dot.size());
    }
  }
}

// A wordless line of dots alone ends on its stop ("……。").
TEST(CastSheet, WordlessLinesEndOnTheirStop) {
  static const std::regex dotsAlone("^(…)+$");
  for (const auto& l : everyLine())
    EXPECT_FALSE(std::regex_match(l.text, dotsAlone)) << l.at << ": \"" << l.text << "\" -- a wordless line is ……。";
}

// Speech that breaks off trails on "……"; "――" only opens a sound. The one break-off on
// dashes is the line the staging catalogue lists as one (3_6#19).
TEST(CastSheet, BrokenOffSpeechTrailsOnDots) {
  static const std::wregex dashesAfterWords(wide("[^\n―]――"));
  for (const auto& l : everyLine())
    if (l.at != "3_6#19" && std::regex_search(wide(l.text), dashesAfterWords))
      ADD_FAILURE() << l.at << ": \"" << l.text << "\" -- broken-off speech trails on ……";
}

// A sentence that ends at a row break ends on a mark: 。 where it would carry none, as in
// "……確かめましょう。\n". A row that ends the line (a trailing break) takes no stop, a
// thought keeps its parentheses' form and a sound line its dashes.
TEST(CastSheet, SentencesEndingAtARowBreakTakeTheirStop) {
  static const std::wregex tag(L"</?[a-z]+>");
  static const std::wregex sentenceEnd(wide("(よ|ね|わ|ぞ|ぜ|なさい|ましょう|ます|です|ました|でした|だった)$"));
  for (const auto& l : everyLine()) {
    if (isMapLine(l) || l.text.starts_with("（") || l.text.starts_with("――")) continue;
    const auto text = std::regex_replace(wide(l.text), tag, L"");
    for (std::size_t from = 0, cut = text.find(L'\n'); cut != std::wstring::npos && cut + 1 < text.size();
         from = cut + 1, cut = text.find(L'\n', from))
      EXPECT_FALSE(std::regex_search(text.substr(from, cut - from), sentenceEnd))
          << l.at << ": \"" << l.text << "\" -- a sentence that ends at a row break takes 。";
  }
}

// A wordless line ("……。") keeps its stop; every other line ends without one.
TEST(CastSheet, LinesEndWithoutAFullStop) {
  static const std::regex wordless("^(…|。|！|？|!|\\?)*$");
  for (const auto& l : everyLine()) {
    if (isMapLine(l) || !l.text.ends_with("。") || std::regex_match(l.text, wordless)) continue;
    ADD_FAILURE() << l.at << ": \"" << l.text << "\" -- a line ends without 。";
  }
}

}  // namespace
}  // namespace coord::testing
