// Chapter 1's map: the ten-stage main path, a special route leaving it at stage 8, and
// on the EASY map three event branches leaving it at stage 3, all on one place.
#include "script/map/map_build.h"
#include "script/text/chapter1.h"
#include "script/text/names.h"
#include "script/text/tagged.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map;
using namespace coord::text;
using namespace coord::text::chapter1;

// Main stages take 2005 to 2014 on the EASY map.
constexpr int E_OFFSET_N = 2004;
// With the same offset as the main path, the special route follows straight on: S(11) = 2015 to
// S(13) = 2017.
constexpr int E_OFFSET_S = 2004;
// HARD main stages take 2070 to 2079, between the special route and the event branches, so no id
// is used twice in the module.
constexpr int H_OFFSET_N = 2069;
// Main stage n on the EASY map, special-route stage n (11 to 13), main stage n on HARD.
constexpr int E(int n) { return n + E_OFFSET_N; }
constexpr int S(int n) { return n + E_OFFSET_S; }
constexpr int H(int n) { return n + H_OFFSET_N; }
// The event branches lie on one place: branch k's node is branch 1's plus 5 (k - 1).
constexpr int kBranchHead = 2120;
// Both the step between branches and the number of trailing nodes and paths that repeatBranches
// copies. The branches take 2120 to 2124, 2125 to 2129 and 2130 to 2134. A longer branch needs
// this value, the nodes, the paths and the literal stage keys below changed together.
constexpr int kBranchLength = 5;
// Counts branch 1, which is written out in full; repeatBranches adds the other two.
constexpr int kBranches = 3;

constexpr Point P(double x, double y) { return makePoint(x, y); }
constexpr int kNormal = static_cast<int>(DOT_TYPE::NORMAL);
constexpr int kSpecial = static_cast<int>(DOT_TYPE::SPECIAL);
// Marks the path that joins a branch to stage 3 as well as the four inside the branch.
constexpr int kEvent = static_cast<int>(DOT_TYPE::EVENT);

// One title with an ASCII space serves both the map and its stages, where the prologue has two.
constexpr std::string_view kMapTitle = cat<worlds::kChapter1Label, " ", worlds::kChapter1Name>;
constexpr std::string_view kBattleBg = "battleBG_chap001.png";
constexpr std::string_view kEventBattleBg = "battleBG_event.png";


// Branches 2 and 3 repeat branch 1 under their own ids, joined to the same stage.
void repeatBranches(MapInfo& info) {
  // Branch 1 must be the last five entries of both lists. They are copied out before anything is
  // appended, because push_back moves the end and may reallocate the storage under an iterator.
  const std::vector<EventPoint> nodes(info.eventPoints.end() - kBranchLength, info.eventPoints.end());
  // Five paths for five nodes: the one from stage 3 to the head, then four between neighbours.
  const std::vector<WayPoint> paths(info.wayPoints.end() - kBranchLength, info.wayPoints.end());
  // Only branch ids move. With a shift of 5, 2124 becomes 2129, while stage 3's 2007 is below
  // kBranchHead and stays, which keeps every branch joined to the same stage. This needs the main
  // path and special route ids to stay below 2120.
  auto shifted = [](int id, int by) { return id >= kBranchHead ? id + by : id; };
  // Starts at 1 because branch 1 is already in the lists; the shifts are 5 and then 10.
  for (int k = 1; k < kBranches; ++k) {
    const int by = k * kBranchLength;
    // Taken by value, so each round shifts branch 1's own ids. Shifting the stored nodes in place
    // would add up, and the third branch would start at 2135 instead of 2130.
    for (EventPoint n : nodes) {
      n.id = shifted(n.id, by);
      // Node 2121's links {2120, 2122} become {2125, 2127} in branch 2, while the head's link back
      // to 2007 is left alone.
      for (int& next : n.nextIDs) next = shifted(next, by);
      // Position and eventfirst go along unchanged, so 2125 and 2130 are marked as 2120 is and
      // stand on the same spot. The list grows from 18 nodes to 28.
      info.eventPoints.push_back(n);
    }
    for (WayPoint w : paths) {
      // On the joining path this end is stage 3 and keeps its id; only the other end moves, from
      // 2120 to 2125 or 2130.
      w.eid1 = shifted(w.eid1, by);
      w.eid2 = shifted(w.eid2, by);
      info.wayPoints.push_back(w);
    }
  }
}

}  // namespace

// The order matters: the EASY map is completed first, the HARD map takes its paths from it, and
// only then are both moved into shared handles. The stage records follow, and the HARD ids are
// shared last because they copy handles that must already be there.
COORD_MAP_MODULE(mapdata_101) {
  auto m = std::make_shared<MapModule>();
  // clang-format off
  MapInfo easy{
      .chapterID = 1,
      .file = "mapBG_chap001.png",
      .title = kMapTitle,
      .bgm = "bgm_start",
      .eventPoints = {
          {.id = E(1), .pos = P(399, 92), .nextIDs = {E(2)}},
          {.id = E(2), .pos = P(280, 140), .nextIDs = {E(1), E(3)}},
          // Names the head of branch 1 only: the three heads stand on one place.
          {.id = E(3), .pos = P(276, 250), .nextIDs = {E(2), E(4), 2120}},
          {.id = E(4), .pos = P(192, 348), .nextIDs = {E(3), E(5)}},
          {.id = E(5), .pos = P(195, 474), .nextIDs = {E(4), E(6)}},
          {.id = E(6), .pos = P(136, 568), .nextIDs = {E(5), E(7)}},
          {.id = E(7), .pos = P(235, 637), .nextIDs = {E(6), E(8)}},
          {.id = E(8), .pos = P(367, 633), .nextIDs = {E(7), E(9), S(11)}},
          {.id = E(9), .pos = P(451, 719), .nextIDs = {E(8), E(10)}},
          {.id = E(10), .pos = P(531, 771), .nextIDs = {E(9)}},
          {.id = S(11), .pos = P(312, 711), .nextIDs = {E(8), S(12)}},
          {.id = S(12), .pos = P(218, 750), .nextIDs = {S(11), S(13)}},
          {.id = S(13), .pos = P(152, 839), .nextIDs = {S(12)}},
          {.id = 2120, .pos = P(324, 360), .nextIDs = {E(3), 2121}, .eventfirst = true},
          {.id = 2121, .pos = P(265, 436), .nextIDs = {2120, 2122}},
          {.id = 2122, .pos = P(343, 502), .nextIDs = {2121, 2123}},
          {.id = 2123, .pos = P(425, 480), .nextIDs = {2122, 2124}},
          {.id = 2124, .pos = P(471, 593), .nextIDs = {2123}},
      },
      .wayPoints = {
          {.eid1 = E(1), .eid2 = E(2), .points = {P(367, 114), P(344, 124), P(320, 134)}, .type = kNormal},
          {.eid1 = E(2), .eid2 = E(3), .points = {P(276, 174), P(276, 200), P(276, 226)}, .type = kNormal},
          {.eid1 = E(3), .eid2 = E(4), .points = {P(246, 278), P(226, 299), P(206, 320)}, .type = kNormal},
          {.eid1 = E(4), .eid2 = E(5), .points = {P(194, 382), P(197, 413), P(200, 444)}, .type = kNormal},
          {.eid1 = E(5), .eid2 = E(6), .points = {P(164, 492), P(150, 515), P(136, 538)}, .type = kNormal},
          {.eid1 = E(6), .eid2 = E(7), .points = {P(152, 591), P(176, 610), P(200, 629)}, .type = kNormal},
          {.eid1 = E(7), .eid2 = E(8), .points = {P(268, 657), P(301, 650), P(333, 643)}, .type = kNormal},
          {.eid1 = E(8), .eid2 = E(9), .points = {P(397, 653), P(419, 674), P(441, 695)}, .type = kNormal},
          {.eid1 = E(9), .eid2 = E(10), .points = {P(485, 723), P(508, 735), P(531, 747)}, .type = kNormal},
          {.eid1 = E(8), .eid2 = S(11), .points = {P(359, 665), P(345, 677), P(331, 689)}, .type = kSpecial},
          {.eid1 = S(11), .eid2 = S(12), .points = {P(280, 723), P(252, 735)}, .type = kSpecial},
          {.eid1 = S(12), .eid2 = S(13), .points = {P(182, 767), P(168, 787), P(154, 807)}, .type = kSpecial},
          {.eid1 = E(3), .eid2 = 2120, .points = {P(298, 282), P(308, 307), P(318, 332)}, .type = kEvent},
          {.eid1 = 2120, .eid2 = 2121, .points = {P(295, 378), P(281, 394), P(266, 410)}, .type = kEvent},
          {.eid1 = 2121, .eid2 = 2122, .points = {P(284, 460), P(299, 470), P(314, 480)}, .type = kEvent},
          {.eid1 = 2122, .eid2 = 2123, .points = {P(375, 494), P(395, 492)}, .type = kEvent},
          {.eid1 = 2123, .eid2 = 2124, .points = {P(450, 500), P(461, 529), P(471, 558)}, .type = kEvent},
      },
  };
  // Run once, while branch 1 still ends both lists; a second run would take branch 3 as its
  // pattern. It only appends, so the main-path entries keep the positions that the HARD loop below
  // relies on.
  repeatBranches(easy);

  // Stages 4 and 5 stand 3 pixels off their EASY places; the paths keep the EASY points.
  MapInfo hard{
      .chapterID = easy.chapterID,
      .file = easy.file,
      .title = easy.title,
      .bgm = easy.bgm,
      .eventPoints = {
          {.id = H(1), .pos = P(399, 92), .nextIDs = {H(2)}},
          {.id = H(2), .pos = P(280, 140), .nextIDs = {H(1), H(3)}},
          {.id = H(3), .pos = P(276, 250), .nextIDs = {H(2), H(4)}},
          {.id = H(4), .pos = P(195, 348), .nextIDs = {H(3), H(5)}},
          {.id = H(5), .pos = P(192, 474), .nextIDs = {H(4), H(6)}},
          {.id = H(6), .pos = P(136, 568), .nextIDs = {H(5), H(7)}},
          {.id = H(7), .pos = P(235, 637), .nextIDs = {H(6), H(8)}},
          {.id = H(8), .pos = P(367, 633), .nextIDs = {H(7), H(9)}},
          {.id = H(9), .pos = P(451, 719), .nextIDs = {H(8), H(10)}},
          {.id = H(10), .pos = P(531, 771), .nextIDs = {H(9)}},
      },
  };
  // clang-format on
  for (int n = 1; n < 10; ++n) {
    // Entry n - 1 must be the path from stage n to n + 1, so the nine main paths have to stay
    // first and in order in the EASY list. For n = 8 this is entry 7, the path on to stage 9, not
    // the special path, which is entry 9.
    WayPoint w = easy.wayPoints[static_cast<std::size_t>(n - 1)];
    // Only the ends are renumbered: 2005 to 2006 becomes 2070 to 2071. The dots and the normal
    // kind come from the copy.
    w.eid1 = H(n);
    w.eid2 = H(n + 1);
    hard.wayPoints.push_back(std::move(w));
  }
  // The move leaves `easy` without its contents to rely on, so everything that reads it, the HARD
  // fields and paths included, has to come before this line.
  m->mapinfo[static_cast<int>(MAP_DIFFCULTY::EASY)] = std::make_shared<const MapInfo>(std::move(easy));
  m->mapinfo[static_cast<int>(MAP_DIFFCULTY::HARD)] = std::make_shared<const MapInfo>(std::move(hard));

  // clang-format off
  // Main path and special route.
  m->stageinfo[E(1)] = stage({.title = kMapTitle, .subtitle = kStage1Title, .stagename = "1章 1話"}, "1_1",
      {.bgfile = kBattleBg, .rivalID = 6, .rivalType = 1, .rivalName = kName6, .hintserif = cat<kStage1ThemeRow1, kStage1ThemeRow2>}, "1_1b",
      PvpPrm{.hintserif = cat<kStage1Phrase, "で勝負">});
  // The first scene plays before the battle and the "b" scene after a win. The coloured phrase
  // goes into the battle hint and the bare phrase into the PvpPrm, so a change to the phrase
  // constant reaches both.
  m->stageinfo[E(2)] = stage({.title = kMapTitle, .subtitle = kStage2Title, .stagename = "1章 2話"}, "1_2",
      {.bgfile = kBattleBg, .rivalID = 3, .rivalType = 1, .rivalName = kName3, .hintserif = cat<tagged<kStage2Colour, kStage2Phrase>, "で、わたしと勝負だよ">}, "1_2b",
      PvpPrm{.hintserif = cat<kStage2Phrase, "で勝負">});
  m->stageinfo[E(3)] = stage({.title = kMapTitle, .subtitle = kStage3Title, .stagename = "1章 3話"}, "1_3",
      {.bgfile = kBattleBg, .rivalID = 1, .rivalType = 1, .rivalName = kName1, .hintserif = cat<tagged<kStage3Colour, kStage3Phrase>, "を見せてちょうだい">}, "1_3b",
      PvpPrm{.hintserif = cat<kStage3Phrase, "で勝負">});
  m->stageinfo[E(4)] = stage({.title = kMapTitle, .subtitle = kStage4Title, .stagename = "1章 4話"}, "1_4",
      {.bgfile = kBattleBg, .rivalID = 2, .rivalType = 1, .rivalName = kName2, .hintserif = cat<tagged<kStage4Colour, kStage4Phrase>, "で勝負だよ！">}, "1_4b",
      PvpPrm{.hintserif = cat<kStage4Phrase, "で勝負">});
  m->stageinfo[E(5)] = stage({.title = kMapTitle, .subtitle = kStage5Title, .stagename = "1章 5話"}, "1_5",
      {.bgfile = kBattleBg, .rivalID = 12, .rivalType = 1, .rivalName = kName12, .hintserif = cat<tagged<kStage5Colour, kStage5Phrase>, "でお相手するわ">}, "1_5b",
      PvpPrm{.hintserif = cat<kStage5Phrase, "で勝負">});
  m->stageinfo[E(6)] = stage({.title = kMapTitle, .subtitle = kStage6Title, .stagename = "1章 6話"}, "1_6",
      {.bgfile = kBattleBg, .rivalID = 13, .rivalType = 1, .rivalName = kName13, .hintserif = cat<tagged<kStage6Colour, kStage6Phrase>, "で来なさい">}, "1_6b",
      PvpPrm{.hintserif = cat<kStage6Phrase, "で勝負">});
  m->stageinfo[E(7)] = stage({.title = kMapTitle, .subtitle = kStage7Title, .stagename = "1章 7話"}, "1_7",
      {.bgfile = kBattleBg, .rivalID = 14, .rivalType = 1, .rivalName = kName14, .hintserif = cat<tagged<kStage7Colour, kStage7Phrase>, "で勝負してくれる？">}, "1_7b",
      PvpPrm{.hintserif = cat<kStage7Phrase, "で勝負">});
  // The after-battle scene shows the second half's name; the record keeps the first's.
  m->stageinfo[E(8)] = stage({.title = kMapTitle, .subtitle = kStage8Title, .stagename = "1章 8話"}, "1_8",
      {.bgfile = kBattleBg, .rivalID = 8, .rivalType = 1, .rivalName = kName8, .hintserif = cat<tagged<kStage8Colour, kStage8Phrase>, "を見せてみなさい">}, "1_8b",
      PvpPrm{.hintserif = cat<kStage8Phrase, "で勝負">});
  // The title as both scenes show it, with its ideographic space.
  m->stageinfo[E(9)] = stage({.title = kMapTitle, .subtitle = kStage9Title, .stagename = "1章 9話"}, "1_9",
      {.bgfile = kBattleBg, .rivalID = 4, .rivalType = 1, .rivalName = kName4, .hintserif = cat<tagged<kStage9Colour, kStage9Phrase>, "で決着をつけよう！">}, "1_9b",
      PvpPrm{.hintserif = cat<kStage9Phrase, "で勝負">});
  // The last main stage, id 2014; the next id already belongs to the special route.
  m->stageinfo[E(10)] = stage({.title = kMapTitle, .subtitle = kStage10Title, .stagename = "1章 10話"}, "1_10",
      {.bgfile = kBattleBg, .rivalID = 7, .rivalType = 1, .rivalName = kName7, .hintserif = cat<tagged<kStage10Colour, kStage10Phrase>, "で学園の代表を決めましょう">}, "1_10b",
      PvpPrm{.hintserif = cat<kStage10Phrase, "で勝負">});
  // The special route gives neither a stagename nor a PvpPrm, so both stay empty. Its scene
  // numbers start again at 1, so stage 11 plays "1_1sp", and the after-battle scene puts the "b"
  // before "sp".
  m->stageinfo[S(11)] = stage({.title = kMapTitle, .subtitle = kSp1Title}, "1_1sp",
      {.bgfile = kBattleBg, .rivalID = 2, .rivalType = 2, .rivalName = kName2, .hintserif = cat<tagged<kSp1Colour, kSp1Phrase>, "で遊ぼうよ！">}, "1_1bsp");
  m->stageinfo[S(12)] = stage({.title = kMapTitle, .subtitle = kSp2Title}, "1_2sp",
      {.bgfile = kBattleBg, .rivalID = 1, .rivalType = 2, .rivalName = kName1, .hintserif = cat<tagged<kSp2Colour, kSp2Phrase>, "で勝負しましょう">}, "1_2bsp");
  // Same rival id, type and name as stage 12; the hint, subtitle and scenes tell the two records
  // apart.
  m->stageinfo[S(13)] = stage({.title = kMapTitle, .subtitle = kSp3Title}, "1_3sp",
      {.bgfile = kBattleBg, .rivalID = 1, .rivalType = 2, .rivalName = kName1, .hintserif = cat<tagged<kSp3Colour, kSp3Phrase>, "で本気の勝負よ">}, "1_3bsp");

  // Event branches: events 1 to 3 on this map, whose scenes the package does not hold.
  m->stageinfo[2120] = stage({.title = kMapTitle, .subtitle = "E1-1 歓迎の花束"}, "e1_1",
      {.bgfile = kEventBattleBg, .rivalID = 3, .rivalType = 1, .rivalName = kName3, .hintserif = "<green>春色の歓迎コーデ</green>でお迎えしましょう"}, "e1_1b");
  // Event records are keyed by literal ids that must match the branch nodes; 2121 is the second
  // node of branch 1. Their hints carry the colour tags in the text itself, and like the special
  // route they have no stagename and no PvpPrm.
  m->stageinfo[2121] = stage({.title = kMapTitle, .subtitle = "E1-2 先輩の招待状"}, "e1_2",
      {.bgfile = kEventBattleBg, .rivalID = 11, .rivalType = 1, .rivalName = kName11, .hintserif = "<tomato>はつらつカジュアル</tomato>で勝負！"}, "e1_2b");
  m->stageinfo[2122] = stage({.title = kMapTitle, .subtitle = "E1-3 ひみつの準備"}, "e1_3",
      {.bgfile = kEventBattleBg, .rivalID = 12, .rivalType = 1, .rivalName = kName12, .hintserif = "<darkmagenta>おそろいの双子コーデ</darkmagenta>よ"}, "e1_3b");
  m->stageinfo[2123] = stage({.title = kMapTitle, .subtitle = "E1-4 パーティー前夜"}, "e1_4",
      {.bgfile = kEventBattleBg, .rivalID = 2, .rivalType = 1, .rivalName = kName2, .hintserif = "<deeppink>きらきらパーティー服</deeppink>で行こう！"}, "e1_4b");
  m->stageinfo[2124] = stage({.title = kMapTitle, .subtitle = "E1-5 歓迎会の主役"}, "e1_5",
      {.bgfile = kEventBattleBg, .rivalID = 1, .rivalType = 1, .rivalName = kName1, .hintserif = "主役らしい<royalblue>上品なドレス</royalblue>を見せて"}, "e1_5b");
  // Branch 2 begins: 2120 + 5 = 2125. Its node is a copy made by repeatBranches, but its stage
  // record is its own, so the branches share places on the map and not battles.
  m->stageinfo[2125] = stage({.title = kMapTitle, .subtitle = "E2-1 ショーの募集"}, "e2_1",
      {.bgfile = kEventBattleBg, .rivalID = 14, .rivalType = 1, .rivalName = kName14, .hintserif = "<green>ナチュラルな普段着</green>で勝負しよう"}, "e2_1b");
  m->stageinfo[2126] = stage({.title = kMapTitle, .subtitle = "E2-2 モデル選考"}, "e2_2",
      {.bgfile = kEventBattleBg, .rivalID = 13, .rivalType = 1, .rivalName = kName13, .hintserif = "<darkmagenta>大人のモード系</darkmagenta>で来なさい"}, "e2_2b");
  m->stageinfo[2127] = stage({.title = kMapTitle, .subtitle = "E2-3 衣装あわせ"}, "e2_3",
      {.bgfile = kEventBattleBg, .rivalID = 2, .rivalType = 1, .rivalName = kName2, .hintserif = "<tomato>動きやすいスポーツMIX</tomato>だよ！"}, "e2_3b");
  m->stageinfo[2128] = stage({.title = kMapTitle, .subtitle = "E2-4 リハーサル"}, "e2_4",
      {.bgfile = kEventBattleBg, .rivalID = 8, .rivalType = 1, .rivalName = kName8, .hintserif = "<royalblue>舞台映えするモノトーン</royalblue>を"}, "e2_4b");
  m->stageinfo[2129] = stage({.title = kMapTitle, .subtitle = "E2-5 ランウェイ"}, "e2_5",
      {.bgfile = kEventBattleBg, .rivalID = 7, .rivalType = 1, .rivalName = kName7, .hintserif = "<red>ランウェイの主役コーデ</red>で魅せなさい"}, "e2_5b");
  // Branch 3 begins at 2120 + 10 = 2130.
  m->stageinfo[2130] = stage({.title = kMapTitle, .subtitle = "E3-1 招待状"}, "e3_1",
      {.bgfile = kEventBattleBg, .rivalID = 1, .rivalType = 1, .rivalName = kName1, .hintserif = "<royalblue>午後のきれいめコーデ</royalblue>でどうぞ"}, "e3_1b");
  m->stageinfo[2131] = stage({.title = kMapTitle, .subtitle = "E3-2 紅茶の香り"}, "e3_2",
      {.bgfile = kEventBattleBg, .rivalID = 3, .rivalType = 1, .rivalName = kName3, .hintserif = "<green>紅茶色のクラシック</green>で勝負だよ"}, "e3_2b");
  m->stageinfo[2132] = stage({.title = kMapTitle, .subtitle = "E3-3 お菓子作り"}, "e3_3",
      {.bgfile = kEventBattleBg, .rivalID = 11, .rivalType = 1, .rivalName = kName11, .hintserif = "<deeppink>甘いスイーツ系コーデ</deeppink>で！"}, "e3_3b");
  m->stageinfo[2133] = stage({.title = kMapTitle, .subtitle = "E3-4 庭園の午後"}, "e3_4",
      {.bgfile = kEventBattleBg, .rivalID = 4, .rivalType = 1, .rivalName = kName4, .hintserif = "<tomato>ガーデンピクニック</tomato>で行こう"}, "e3_4b");
  // The last branch id, 2120 + 3 * 5 - 1 = 2134. Raising kBranches alone would add nodes from 2135
  // on for which getStageInfo returns null.
  m->stageinfo[2134] = stage({.title = kMapTitle, .subtitle = "E3-5 お茶会の夜"}, "e3_5",
      {.bgfile = kEventBattleBg, .rivalID = 6, .rivalType = 1, .rivalName = kName6, .hintserif = "<red>夜会のエレガンス</red>で締めくくりましょう"}, "e3_5b");
  // clang-format on

  shareHardIds(*m, E(1), H(1), 10);
  // Ids 2070 to 2079 now hold the same handles as 2005 to 2014, so a change made through one shows
  // through the other. The special route and the event branches have no HARD ids.
  return m;
}
