// The prologue's map: four stages on one path. Its HARD map is its EASY map.
#include "script/map/map_build.h"
#include "script/text/names.h"
#include "script/text/tagged.h"
#include "script/text/prologue.h"
#include "script/text/worlds.h"

namespace {
using namespace coord;
using namespace coord::map;
using namespace coord::text;
using namespace coord::text::prologue;

// Stage ids run from N(1) = 2001 to N(4) = 2004; chapter 1 starts at 2005, so a fifth stage here
// would take an id already in use there.
constexpr int E_OFFSET_N = 2000;
// Stage n of the path.
constexpr int N(int n) { return n + E_OFFSET_N; }
constexpr Point P(double x, double y) { return makePoint(x, y); }
// The records hold path kinds as int, and a scoped enum does not convert by itself.
constexpr int kNormal = static_cast<int>(DOT_TYPE::NORMAL);

// The map title puts an ideographic space between label and name, the stages an ASCII one.
constexpr std::string_view kMapTitle = cat<worlds::kPrologueLabel, "　", worlds::kPrologueName>;
constexpr std::string_view kStageTitle = cat<worlds::kPrologueLabel, " ", worlds::kPrologueName>;
constexpr std::string_view kBattleBg = "battleBG_tutorial.png";

}  // namespace

// The macro declares the function in coord::modules and then opens its definition, so this block
// is the function's body.
COORD_MAP_MODULE(mapdata_100) {
  auto m = std::make_shared<MapModule>();
  // Links are written from both ends: N(2) names N(1) and N(3), and each of them names N(2) back.
  // A path is written once, lower id first, and its ends must be ids from the event points. A new
  // stage therefore needs a node, a link on each side, a path and a stage record.
  auto info = std::make_shared<const MapInfo>(MapInfo{
      .chapterID = 100,
      .file = "mapBG_tutorial.png",
      .title = kMapTitle,
      .bgm = "bgm_ch_tutorial",
      .eventPoints = {
          {.id = N(1), .pos = P(374, 173), .nextIDs = {N(2)}},
          {.id = N(2), .pos = P(280, 476), .nextIDs = {N(1), N(3)}},
          {.id = N(3), .pos = P(320, 730), .nextIDs = {N(2), N(4)}},
          {.id = N(4), .pos = P(474, 680), .nextIDs = {N(3)}},
      },
      .wayPoints = {
          {.eid1 = N(1), .eid2 = N(2), .points = {P(410, 264), P(417, 300), P(402, 334), P(354, 356), P(314, 378), P(282, 400), P(268, 432)}, .type = kNormal},
          {.eid1 = N(2), .eid2 = N(3), .points = {P(310, 504), P(320, 530), P(322, 562), P(320, 598)}, .type = kNormal},
          {.eid1 = N(3), .eid2 = N(4), .points = {P(422, 684), P(422, 668), P(440, 666)}, .type = kNormal},
      },
  });
  // One record under both difficulties.
  m->mapinfo[static_cast<int>(MAP_DIFFCULTY::EASY)] = info;
  // The HARD map uses the EASY ids themselves, so there are no HARD ids to share and shareHardIds
  // is not called.
  m->mapinfo[static_cast<int>(MAP_DIFFCULTY::HARD)] = info;

  // clang-format off
  m->stageinfo[N(1)] = stage({.title = kStageTitle, .subtitle = kStage1Title}, "0_7",
      {.bgfile = kBattleBg, .rivalID = 9, .rivalType = 1, .rivalName = kName9,
       .hintserif = cat<tagged<kStage1Colour, kStage1Phrase>, "で、あたしと勝負してみなさい！">}, "0_7b");
  // "0_8" plays before the battle and "0_8b" after a win. The last argument repeats the phrase
  // without its colour tags; stage 1 leaves that argument out, so its pvpprm stays empty.
  m->stageinfo[N(2)] = stage({.title = kStageTitle, .subtitle = kStage2Title}, "0_8",
      {.bgfile = kBattleBg, .rivalID = 10, .rivalType = 1, .rivalName = kName10,
       .hintserif = cat<"次は", tagged<kStage2Colour, kStage2Phrase>, "で勝負してもらうわ、新人さん。">}, "0_8b",
      PvpPrm{.hintserif = cat<kStage2Phrase, "対決">});
  // The rival id is the same as in stage 4, but the type and the name differ, so the id alone does
  // not tell which name to show.
  m->stageinfo[N(3)] = stage({.title = kStageTitle, .subtitle = kStage3Title}, "0_9",
      {.bgfile = kBattleBg, .rivalID = 4, .rivalType = 2, .rivalName = kStage3Rival,
       .hintserif = cat<"次の課題、", tagged<kStage3Colour, kStage3Phrase>, "でわたしを納得させて。">}, "0_9b",
      PvpPrm{.hintserif = cat<kStage3Phrase, "でかわいく勝負">});
  m->stageinfo[N(4)] = stage({.title = kStageTitle, .subtitle = kStage4Title}, "0_10",
      {.bgfile = kBattleBg, .rivalID = 4, .rivalType = 1, .rivalName = kName4,
       .hintserif = cat<"いくよ…", tagged<kStage4Colour, kStage4Phrase>, "で勝負だ！">}, "0_10b",
      PvpPrm{.hintserif = cat<kStage4Phrase, "で挑もう！">});
  // clang-format on
  return m;
}
