// The outing result entry points and their three tables. Each table lists its entries
// in runs by speaker (Hikari, Rena, Akira, Mio), the voiced ones first in each run.
// Log lines are the host contract's, word for word, "1" to "5" too: tests and hosts
// match them.
#include "coordscript/outdoor_data.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "coordscript/serif_enum.h"
#include "script/log_line.h"
#include "script/runtime.h"
#include "script/text/npc_lines.h"

namespace coord {

// Names and numbers both come from the one COORD_OUTDOOR_RESULT_UITYPE list: #name makes the
// enumerator's spelling the key, and the cast gives the long long that Enum keeps for numbers.
#define COORD_ENUM_ENTRY(name, value) {#name, static_cast<long long>(value)},
// Built by Enum::fromMap on the first call and never deleted, so the reference stays valid while
// other statics are destroyed at exit. If the build throws, the next call tries again.
template <>
const Enum& vocabulary<OUTDOOR_RESULT_UITYPE>() {
  static const Enum& e = *new Enum(Enum::fromMap({COORD_OUTDOOR_RESULT_UITYPE(COORD_ENUM_ENTRY)}));
  return e;
}
#undef COORD_ENUM_ENTRY

namespace {
using namespace coord::text;
using namespace coord::text::npc;
using enum STORY_EMOTION;

// constexpr, so that it can run inside the tables' constant initializers.
constexpr int emotion(STORY_EMOTION e) { return static_cast<int>(e); }

constexpr ResultUiInfo normalUiInfo[] = {
  /* 1 */ {.serif = cat<k1_2a, k1_2b>, .soundfile = "1_2_other", .npcid = 1, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_003_01"},
  /* 2 */ {.serif = "今日は楽しかったわ", .soundfile = "1_32_other", .npcid = 1, .npctype = 2, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_02"},
  /* 3 */ {.serif = "また来たいわ", .soundfile = "1_40_other", .npcid = 1, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_02"},
  /* 4 */ {.serif = "すてきな店ね。\n覚えておくわ", .npcid = 1, .npctype = 9, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_02"},
  /* 5 */ {.serif = "たくさん歩いたけど、\n悪くないわ", .npcid = 1, .npctype = 7, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 6 */ {.serif = "次のおでかけは、\nどこがいいかしら", .npcid = 1, .npctype = 12, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_002_01"},
  /* 7 */ {.serif = "たまにはこんな日も\nすっごくいいね！", .soundfile = "2_7_other", .npcid = 2, .npctype = 4, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 8 */ {.serif = "最高の一日！\nまた遊びに行こっ！", .soundfile = "2_15_other", .npcid = 2, .npctype = 11, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_02"},
  /* 9 */ {.serif = cat<k2_23a, "。\n", k2_23b>, .soundfile = "2_23_other", .npcid = 2, .npctype = 6, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_02"},
  /* 10 */ {.serif = "あなたと過ごす休日は、\nやっぱりすっごく楽しい", .soundfile = "2_9_other", .npcid = 2, .npctype = 2, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 11 */ {.serif = cat<k2_20a, "、", k2_20b>, .soundfile = "2_20_other", .npcid = 2, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_01"},
  /* 12 */ {.serif = "甘いものを食べると\n元気が出る！", .npcid = 2, .npctype = 1, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
  /* 13 */ {.serif = "あなたが選んでくれた服、\n着てみる！", .npcid = 2, .npctype = 2, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
  /* 14 */ {.serif = "ねえ、\nまた遊びに行こうよ！", .soundfile = "4_7_other", .npcid = 4, .npctype = 7, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_01"},
  /* 15 */ {.serif = "えっ、もう夕方！？\nあっという間だね！", .soundfile = "4_15_other", .npcid = 4, .npctype = 1, .npcemotion = emotion(SURPRISE), .bgfile = "bg_regular_006_02"},
  /* 16 */ {.serif = "はしゃぎすぎた\nでも楽しかった！", .soundfile = "4_35_other", .npcid = 4, .npctype = 1, .npcemotion = emotion(SMILE), .bgfile = "bg_regular_003_01"},
  /* 17 */ {.serif = cat<k4_20a, "、\n", k4_20b>, .soundfile = "4_20_other", .npcid = 4, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_01"},
  /* 18 */ {.serif = "ボクの行きつけの店、\n気に入ってくれた？", .npcid = 4, .npctype = 1, .npcemotion = emotion(SMILE), .bgfile = "bg_regular_003_01"},
  /* 19 */ {.serif = "今度の休みは、\n遠くまで行ってみよう", .npcid = 4, .npctype = 1, .npcemotion = emotion(SMILE), .bgfile = "bg_regular_002_01"},
  /* 20 */ {.serif = "おそろいのキャップ\n似合ってるよ！", .npcid = 4, .npctype = 4, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
  /* 21 */ {.serif = "のんびりできたよ、\nありがとう", .soundfile = "3_32_other", .npcid = 3, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 22 */ {.serif = "いい風だった。\nまた、ここに来ようね", .soundfile = "3_34_other", .npcid = 3, .npctype = 5, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 23 */ {.serif = "すてきなお店を見つけたね", .soundfile = "3_36_other", .npcid = 3, .npctype = 5, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 24 */ {.serif = "あなたといると、なんだか\nほっとしちゃうんだ", .soundfile = "3_6_other", .npcid = 3, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_01"},
  /* 25 */ {.serif = "選んでもらったこの服、\nずっと大切にするね", .npcid = 3, .npctype = 1, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
  /* 26 */ {.serif = "紅茶の香りって、\n心が落ち着くよね", .npcid = 3, .npctype = 5, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 27 */ {.serif = "少しだけ歩き疲れたけど、\nとっても楽しかったね！", .npcid = 3, .npctype = 1, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_01"},
};

// The length is taken from the array, so a tenth row would widen the draw from 1-9 to 1-10 and
// raise the test entry point's limit with it.
constexpr ResultUiInfo srareUiInfo[] = {
  /* 1 */ {.serif = "あはは、こんなに笑ったの\n久しぶりよ", .soundfile = "1_9_other", .npcid = 1, .npctype = 5, .npcemotion = emotion(LAUGH), .bgfile = "bg_regular_003_01"},
  /* 2 */ {.serif = "ねえ、今日は\n素晴らしい一日ね", .soundfile = "1_31_other", .npcid = 1, .npctype = 7, .npcemotion = emotion(NORMAL1), .bgfile = "bg_chp004_003_01"},
  /* 3 */ {.serif = "おそろいのリボン、\nうれしいわ", .npcid = 1, .npctype = 7, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
  /* 4 */ {.serif = "この服ね、本当はあなたに\n見せたかったんだ……", .npcid = 2, .npctype = 11, .npcemotion = emotion(SHY2), .bgfile = "bg_regular_002_03"},
  /* 5 */ {.serif = "キミといると、いつもより\n時間が早く感じるんだ！", .soundfile = "4_6_other", .npcid = 4, .npctype = 5, .npcemotion = emotion(SMILE), .bgfile = "bg_regular_006_01"},
  /* 6 */ {.serif = "あのさ……今日のお礼に、\nこれ、受け取ってよ！", .soundfile = "4_36_other", .npcid = 4, .npctype = 9, .npcemotion = emotion(SHY1), .bgfile = "bg_chp004_003_01"},
  /* 7 */ {.serif = "このお店のことは\nふたりのひみつ！", .soundfile = "3_5_other", .npcid = 3, .npctype = 5, .npcemotion = emotion(WINK), .bgfile = "bg_regular_006_01"},
  /* 8 */ {.serif = cat<k3_21a, "……", k3_21b, "\n", k3_21c, "……">, .soundfile = "3_21_other", .npcid = 3, .npctype = 1, .npcemotion = emotion(SURPRISE), .bgfile = "bg_chp004_003_01"},
  /* 9 */ {.serif = "夕焼けがとってもきれいで\n見とれちゃったよ", .npcid = 3, .npctype = 5, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
};

// A further table would need both a case in tableOf and a place in entryAt's list; with the case
// alone, the lookup in entryAt throws.
constexpr ResultUiInfo limitUiInfo[] = {
  /* 1 */ {.serif = cat<k1_26a, "\n", k1_26b>, .soundfile = "1_26_other", .npcid = 1, .npctype = 1, .npcemotion = emotion(NORMAL1), .bgfile = "bg_regular_006_01"},
  /* 2 */ {.serif = "今日は特別な日よ。\n感謝するわ", .npcid = 1, .npctype = 11, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_02"},
  /* 3 */ {.serif = "ここだけの景色だわ。\n来てよかった", .npcid = 1, .npctype = 11, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_01"},
  /* 4 */ {.serif = cat<k2_1a, "\n", k2_1b>, .soundfile = "2_1_other", .npcid = 2, .npctype = 10, .npcemotion = emotion(SMILE), .bgfile = "bg_regular_002_01"},
  /* 5 */ {.serif = cat<k2_21a, "\n", k2_21b>, .soundfile = "2_21_other", .npcid = 2, .npctype = 8, .npcemotion = emotion(SURPRISE), .bgfile = "bg_chp004_003_01"},
  /* 6 */ {.serif = "手をつなぐなんて……\nちょっと照れちゃうな", .npcid = 2, .npctype = 8, .npcemotion = emotion(SHY2), .bgfile = "bg_chp004_003_02"},
  /* 7 */ {.serif = "限定クレープ、ゲット！\nキミにも半分こしてあげる", .soundfile = "4_5_other", .npcid = 4, .npctype = 4, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_01"},
  /* 8 */ {.serif = "こういう日、\nボク大好きだ！", .soundfile = "4_30_other", .npcid = 4, .npctype = 5, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_01"},
  /* 9 */ {.serif = "ふふっ、いい写真が\nいっぱい撮れちゃったね", .soundfile = "3_7_other", .npcid = 3, .npctype = 5, .npcemotion = emotion(WINK), .bgfile = "bg_regular_003_01"},
  /* 10 */ {.serif = "また誘ってくれるよね？", .soundfile = "3_35_other", .npcid = 3, .npctype = 3, .npcemotion = emotion(WINK), .bgfile = "bg_regular_006_01"},
  /* 11 */ {.serif = "限定の紅茶、\nとってもおいしいね", .soundfile = "3_29_other", .npcid = 3, .npctype = 3, .npcemotion = emotion(SMILE), .bgfile = "bg_chp004_003_01"},
};

// The cases cast the enumerators to long long, not uiType to the enum, so a host number outside
// the enum is compared whole and falls to the default.
std::span<const ResultUiInfo> tableOf(long long uiType) {
  switch (uiType) {
    case static_cast<long long>(OUTDOOR_RESULT_UITYPE::NORMAL):
      return normalUiInfo;
    case static_cast<long long>(OUTDOOR_RESULT_UITYPE::SRARE):
      return srareUiInfo;
    case static_cast<long long>(OUTDOOR_RESULT_UITYPE::LIMIT):
      return limitUiInfo;
    default:
      // An empty span means an unknown kind. The three real tables all have rows, so both entry
      // points can test for it with empty().
      return {};
  }
}

// The table's own record, under an owner of its own that deletes nothing (the tables
// are static) and lives for the process: a host may keep a record by weak_ptr or in an
// owner-ordered set, as any other record of the package.
std::shared_ptr<const ResultUiInfo> entryAt(std::span<const ResultUiInfo> table, long long position) {
  using Owned = std::vector<std::shared_ptr<const ResultUiInfo>>;
  // Runs once, on the first call, for all three tables together. Later calls only look up and copy
  // a shared_ptr, so one row is answered through the same owner each time.
  static const auto& owned = *[] {
    auto* all = new std::map<const ResultUiInfo*, Owned>;
    for (auto t : {std::span<const ResultUiInfo>(normalUiInfo), std::span<const ResultUiInfo>(srareUiInfo),
                   std::span<const ResultUiInfo>(limitUiInfo)}) {
      // Keyed by the address of the first row: tableOf makes its spans from the same arrays, so
      // data() matches in the lookup below.
      Owned& records = (*all)[t.data()];
      for (const auto& r : t) records.emplace_back(&r, [](const ResultUiInfo*) {});
    }
    return all;
  }();
  // The position must lie between 1 and the table's size, which both callers ensure, because the
  // vector's operator[] checks no bounds. Position 27 of the normal table reads index 26.
  return owned.at(table.data())[static_cast<std::size_t>(position - 1)];
}

// Made anew for each call with its fields at their defaults, so a blank answer shares no owner
// with another, unlike two answers for one row.
std::shared_ptr<const ResultUiInfo> emptyRecord() { return std::make_shared<const ResultUiInfo>(); }

}  // namespace

// Answers a row of the table itself, not a copy. An unknown kind gives a blank record, so the
// result is not null.
std::shared_ptr<const ResultUiInfo> OutdoorData_getResultUiData(long long uiType) {
  const auto table = tableOf(uiType);
  // Leaves before the shared generator is seeded or a line is logged, and spares draw a range of 1
  // to 0.
  if (table.empty()) return emptyRecord();
  const auto n = static_cast<long long>(table.size());
  // Seeded anew on every call: the draw depends on the current second alone.
  Runtime& rt = runtime();
  // This is the runtime's shared generator, so whatever draws from it next continues from this
  // seed. Two calls for one kind within the same second answer the same row.
  rt.random.seed(rt.clock.seconds());
  const long long position = rt.random.draw(1, n);
  logLine("OutdoorData_getResultUiData num:%d index:%d", n, position);
  return entryAt(table, position);
}

// The logged digits trace the path. NORMAL with index 28 logs "1", "2", "4" and gives a blank
// record; with index 0 it logs "1", "2", "5" and gives null. An unknown kind logs "1", "3" and
// gives a blank record.
std::shared_ptr<const ResultUiInfo> OutdoorData_testGetResultUiData(long long uiType, long long index) {
  logLine("1");
  const auto table = tableOf(uiType);
  if (uiType == static_cast<long long>(OUTDOOR_RESULT_UITYPE::NORMAL)) logLine("2");
  if (table.empty()) {
    logLine("3");
    return emptyRecord();
  }
  // Signed, so the comparison with index is too: against an unsigned size, index -1 would become a
  // huge number and give a blank record in place of null.
  const auto n = static_cast<long long>(table.size());
  if (index > n) {
    logLine("4");
    return emptyRecord();
  }
  logLine("5");
  // Tested after "5" is logged, so index 0 leaves the same log as a valid index. It also keeps
  // entryAt from turning position 0 into a huge unsigned index.
  if (index < 1) return nullptr;  // no entry at that position
  return entryAt(table, index);
}

}  // namespace coord
