// The map modules of chapters 2 to 6 and of the six events, checked against the fixed
// values of their maps and stages: map info per difficulty, nodes, paths, stage records
// and the ties between a stage's record and the texts its scenes share.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/module_loader.h"
#include "script/map/map_module.h"
#include "script/module_names.h"
#include "script/runtime.h"
#include "script/text/chapter2.h"
#include "script/text/chapter3.h"
#include "script/text/chapter4.h"
#include "script/text/chapter5.h"
#include "script/text/chapter6.h"
#include "script/text/events.h"
#include "script/text/names.h"
#include "script/text/worlds.h"
#include "tests/text_measure.h"

namespace {

using coord::map::MapModule;

// One EASY node of a chapter map. next holds the neighbours' ids in ascending order, as
// expectClosed demands, so a fork such as 2025 lists {2024, 2026, 2028}: the way back, the way on
// and the branch.
struct NodeRow {
  int id;
  double x, y;
  std::vector<int> next;
};
// One EASY path. count is the full number of points, but only the first and last are written out,
// so expectPath does not see a wrong middle point. eid1 is the smaller id. type is 1 along the
// main route and 2 along the branch.
struct PathRow {
  int eid1, eid2, type, count;
  coord::Point first, last;
};
// One record seen from both difficulties: id and hardId must lead to the same stage. before and
// after are the story ids of the first and third steps; the rival fields and colour belong to the
// battle between them.
struct StageRow {
  int id, hardId;
  std::string_view label, before, after;
  int rivalID, rivalType;
  std::string_view colour;
};
// Positions are kept per difficulty because a few nodes move: stage 1 of 30005 stands at y 870 on
// EASY and 882 on HARD. Tests pair rows by their order within a world, so keep each world's rows
// in stage order.
struct EventNodeRow {
  int world, stage, easyId, hardId;
  double ex, ey, hx, hy;
};
// Here the whole point list is given, unlike PathRow, so each dot is compared. Rows are paired
// with nodes by order: the k-th path of a world starts at its k-th node.
struct EventPathRow {
  int world, fromStage;
  std::vector<coord::Point> points;
};
// Texts are pinned by length rather than by content. The three len fields count the code points
// before, inside and after the hint's colour tags, leaving out the tags themselves; nameLength
// counts the subtitle after the label and its space.
struct EventStageRow {
  int id, hardId;
  std::string_view label;
  int nameLength;
  std::string_view before, after;
  int rivalID, rivalType, rivalNameLength;
  std::string_view colour;
  int lenBefore, lenPhrase, lenAfter;
};

// Chapter maps: the EASY nodes and paths, as the map tables give them.
const std::vector<NodeRow> kChapter2Nodes = {
    {2018, 198, 94, {2019}},        {2019, 256, 222, {2018, 2020}},       {2020, 192, 352, {2019, 2021}},
    {2021, 294, 458, {2020, 2022}}, {2022, 443, 528, {2021, 2023}},       {2023, 504, 655, {2022, 2024}},
    {2024, 439, 745, {2023, 2025}}, {2025, 303, 715, {2024, 2026, 2028}}, {2026, 365, 803, {2025, 2027}},
    {2027, 232, 837, {2026}},       {2028, 244, 663, {2025, 2029}},       {2029, 110, 577, {2028, 2030}},
    {2030, 164, 482, {2029}},
};
// The first nine rows join the ten main nodes and the last three form the branch. ChapterMaps
// reads rows 0 to 8 again for HARD, so a branch row moved up among them would break that check.
const std::vector<PathRow> kChapter2Paths = {
    {2018, 2019, 1, 3, {198, 144}, {228, 192}}, {2019, 2020, 1, 3, {238, 266}, {198, 320}},
    {2020, 2021, 1, 3, {212, 394}, {270, 430}}, {2021, 2022, 1, 3, {333, 480}, {405, 518}},
    {2022, 2023, 1, 3, {471, 564}, {495, 623}}, {2023, 2024, 1, 3, {485, 683}, {447, 719}},
    {2024, 2025, 1, 3, {405, 739}, {345, 731}}, {2025, 2026, 1, 3, {302, 745}, {329, 788}},
    {2026, 2027, 1, 3, {314, 815}, {264, 827}}, {2025, 2028, 2, 2, {292, 691}, {270, 683}},
    {2028, 2029, 2, 3, {216, 641}, {170, 605}}, {2029, 2030, 2, 3, {100, 544}, {128, 502}},
};
// Rows 0 to 9 are the main route and rows 10 to 12 the branch, in the order the module lists them.
// In this chapter the branch leaves early, at 2036, while the main route runs on to 2040.
const std::vector<NodeRow> kChapter3Nodes = {
    {2031, 210, 64, {2032}},        {2032, 420, 142, {2031, 2033}}, {2033, 557, 300, {2032, 2034}},
    {2034, 453, 394, {2033, 2035}}, {2035, 274, 450, {2034, 2036}}, {2036, 152, 575, {2035, 2037, 2041}},
    {2037, 252, 668, {2036, 2038}}, {2038, 351, 729, {2037, 2039}}, {2039, 286, 821, {2038, 2040}},
    {2040, 170, 847, {2039}},       {2041, 252, 560, {2036, 2042}}, {2042, 377, 500, {2041, 2043}},
    {2043, 465, 562, {2042}},
};
// Counts vary in this chapter: the first two paths have four points and 2039 to 2040 has two,
// where first and last are the whole list.
const std::vector<PathRow> kChapter3Paths = {
    {2031, 2032, 1, 4, {262, 74}, {379, 118}},  {2032, 2033, 1, 4, {461, 164}, {545, 272}},
    {2033, 2034, 1, 3, {541, 326}, {487, 372}}, {2034, 2035, 1, 3, {407, 420}, {323, 441}},
    {2035, 2036, 1, 3, {234, 488}, {174, 542}}, {2036, 2037, 1, 3, {174, 607}, {226, 639}},
    {2037, 2038, 1, 3, {284, 675}, {339, 703}}, {2038, 2039, 1, 3, {331, 757}, {302, 793}},
    {2039, 2040, 1, 2, {252, 837}, {220, 837}}, {2036, 2041, 2, 2, {194, 569}, {220, 566}},
    {2041, 2042, 2, 3, {294, 532}, {343, 508}}, {2042, 2043, 2, 3, {403, 518}, {443, 544}},
};
// The fork is 2051 with neighbours {2050, 2052, 2054}. On HARD the branch neighbour 2054 falls
// away and the rest move up by 56, which gives {2106, 2108}.
const std::vector<NodeRow> kChapter4Nodes = {
    {2044, 290, 60, {2045}},        {2045, 353, 174, {2044, 2046}},       {2046, 280, 292, {2045, 2047}},
    {2047, 355, 406, {2046, 2048}}, {2048, 513, 458, {2047, 2049}},       {2049, 475, 575, {2048, 2050}},
    {2050, 314, 593, {2049, 2051}}, {2051, 228, 700, {2050, 2052, 2054}}, {2052, 218, 818, {2051, 2053}},
    {2053, 363, 857, {2052}},       {2054, 335, 743, {2051, 2055}},       {2055, 407, 677, {2054, 2056}},
    {2056, 540, 649, {2055}},
};
const std::vector<PathRow> kChapter4Paths = {
    {2044, 2045, 1, 3, {312, 94}, {343, 144}},  {2045, 2046, 1, 3, {319, 204}, {280, 260}},
    {2046, 2047, 1, 3, {294, 330}, {331, 382}}, {2047, 2048, 1, 3, {401, 412}, {483, 434}},
    {2048, 2049, 1, 3, {509, 498}, {493, 548}}, {2049, 2050, 1, 3, {439, 583}, {355, 591}},
    {2050, 2051, 1, 3, {272, 619}, {232, 675}}, {2051, 2052, 1, 3, {218, 745}, {220, 789}},
    {2052, 2053, 1, 3, {262, 825}, {331, 841}}, {2051, 2054, 2, 2, {272, 717}, {298, 729}},
    {2054, 2055, 2, 3, {337, 715}, {369, 683}}, {2055, 2056, 2, 3, {443, 661}, {500, 649}},
};
const std::vector<NodeRow> kChapter5Nodes = {
    {2057, 471, 72, {2058}},        {2058, 493, 186, {2057, 2059}},       {2059, 414, 252, {2058, 2060}},
    {2060, 308, 306, {2059, 2061}}, {2061, 216, 416, {2060, 2062}},       {2062, 148, 516, {2061, 2063}},
    {2063, 90, 591, {2062, 2064}},  {2064, 190, 661, {2063, 2065, 2067}}, {2065, 329, 781, {2064, 2066}},
    {2066, 393, 873, {2065}},       {2067, 355, 601, {2064, 2068}},       {2068, 455, 560, {2067, 2069}},
    {2069, 521, 619, {2068}},
};
// The tenth row starts at 2064, not at 2066 where the ninth ends, because the branch leaves the
// main route there. Rows follow the module's path order, not a walk through the map.
const std::vector<PathRow> kChapter5Paths = {
    {2057, 2058, 1, 3, {473, 111}, {488, 157}}, {2058, 2059, 1, 2, {467, 214}, {441, 230}},
    {2059, 2060, 1, 3, {383, 268}, {331, 286}}, {2060, 2061, 1, 3, {274, 340}, {234, 392}},
    {2061, 2062, 1, 3, {196, 442}, {164, 488}}, {2062, 2063, 1, 3, {126, 536}, {94, 566}},
    {2063, 2064, 1, 3, {116, 619}, {158, 647}}, {2064, 2065, 1, 3, {226, 667}, {319, 743}},
    {2065, 2066, 1, 3, {343, 811}, {375, 847}}, {2064, 2067, 2, 2, {214, 637}, {314, 609}},
    {2067, 2068, 2, 3, {381, 585}, {429, 575}}, {2068, 2069, 2, 3, {489, 568}, {517, 597}},
};
// The ids do not follow on from chapter 5, which ends at 2069, since this block starts at 2165.
// That is why ChapterCase stores its offsets per chapter and no test derives them from the chapter
// number.
const std::vector<NodeRow> kChapter6Nodes = {
    {2165, 495, 68, {2166}},        {2166, 483, 196, {2165, 2167}},       {2167, 314, 208, {2166, 2168}},
    {2168, 385, 316, {2167, 2169}}, {2169, 274, 382, {2168, 2170}},       {2170, 264, 508, {2169, 2171}},
    {2171, 158, 595, {2170, 2172}}, {2172, 286, 621, {2171, 2173, 2175}}, {2173, 369, 673, {2172, 2174}},
    {2174, 304, 757, {2173}},       {2175, 435, 599, {2172, 2176}},       {2176, 511, 659, {2175, 2177}},
    {2177, 535, 761, {2176}},
};
// Here the first branch path, 2172 to 2175, has three points, while in chapters 2 to 5 the path
// that leaves the fork has two.
const std::vector<PathRow> kChapter6Paths = {
    {2165, 2166, 1, 3, {511, 104}, {503, 168}}, {2166, 2167, 1, 3, {435, 198}, {367, 206}},
    {2167, 2168, 1, 3, {341, 234}, {377, 278}}, {2168, 2169, 1, 3, {355, 332}, {308, 358}},
    {2169, 2170, 1, 3, {288, 418}, {276, 484}}, {2170, 2171, 1, 3, {244, 538}, {190, 577}},
    {2171, 2172, 1, 3, {186, 613}, {246, 625}}, {2172, 2173, 1, 3, {331, 625}, {371, 651}},
    {2173, 2174, 1, 3, {357, 709}, {327, 739}}, {2172, 2175, 2, 3, {321, 607}, {391, 595}},
    {2175, 2176, 2, 3, {475, 597}, {517, 631}}, {2176, 2177, 2, 3, {505, 689}, {519, 729}},
};
// Chapter stages: id, HARD id (0: none), label, scenes, rival, variant, colour.
const std::vector<StageRow> kChapterStages = {
    {2018, 2080, "2-1", "2_1", "2_1b", 3, 2, "deeppink"},
    {2019, 2081, "2-2", "2_2", "2_2b", 15, 1, "tomato"},
    {2020, 2082, "2-3", "2_3", "2_3b", 16, 1, "green"},
    {2021, 2083, "2-4", "2_4", "2_4b", 17, 1, "red"},
    {2022, 2084, "2-5", "2_5", "2_5b", 2, 3, "royalblue"},
    {2023, 2085, "2-6", "2_6", "2_6b", 1, 3, "deeppink"},
    {2024, 2086, "2-7", "2_7", "2_7b", 18, 1, "darkmagenta"},
    {2025, 2087, "2-8", "2_8", "2_8b", 19, 1, "green"},
    {2026, 2088, "2-9", "2_9", "2_9b", 20, 1, "red"},
    {2027, 2089, "2-10", "2_10", "2_10b", 1, 1, "deeppink"},
    {2028, 0, "2-SP1", "2_1sp", "2_1bsp", 4, 5, "tomato"},
    {2029, 0, "2-SP2", "2_2sp", "2_2bsp", 2, 4, "tomato"},
    {2030, 0, "2-SP3", "2_3sp", "2_3bsp", 1, 5, "red"},
    {2031, 2090, "3-1", "3_1", "3_1b", 2, 5, "darkmagenta"},
    {2032, 2091, "3-2", "3_2", "3_2b", 4, 6, "royalblue"},
    {2033, 2092, "3-3", "3_3", "3_3b", 21, 1, "deeppink"},
    {2034, 2093, "3-4", "3_4", "3_4b", 1, 6, "green"},
    {2035, 2094, "3-5", "3_5", "3_5b", 22, 1, "royalblue"},
    {2036, 2095, "3-6", "3_6", "3_6b", 25, 1, "deeppink"},
    {2037, 2096, "3-7", "3_7", "3_7b", 26, 1, "darkmagenta"},
    {2038, 2097, "3-8", "3_8", "3_8b", 27, 1, "deeppink"},
    {2039, 2098, "3-9", "3_9", "3_9b", 28, 1, "royalblue"},
    {2040, 2099, "3-10", "3_10", "3_10b", 3, 3, "deeppink"},
    {2041, 0, "3-SP1", "3_1sp", "3_1bsp", 4, 7, "red"},
    {2042, 0, "3-SP2", "3_2sp", "3_2bsp", 1, 7, "tomato"},
    {2043, 0, "3-SP3", "3_3sp", "3_3bsp", 2, 6, "royalblue"},
    {2044, 2100, "4-1", "4_1", "4_1b", 7, 2, "royalblue"},
    {2045, 2101, "4-2", "4_2", "4_2b", 29, 1, "darkmagenta"},
    {2046, 2102, "4-3", "4_3", "4_3b", 1, 8, "red"},
    {2047, 2103, "4-4", "4_4", "4_4b", 4, 8, "royalblue"},
    {2048, 2104, "4-5", "4_5", "4_5b", 30, 1, "tomato"},
    {2049, 2105, "4-6", "4_6", "4_6b", 31, 1, "green"},
    {2050, 2106, "4-7", "4_7", "4_7b", 32, 1, "royalblue"},
    {2051, 2107, "4-8", "4_8", "4_8b", 3, 4, "deeppink"},
    {2052, 2108, "4-9", "4_9", "4_9b", 2, 7, "green"},
    {2053, 2109, "4-10", "4_10", "4_10b", 4, 9, "deeppink"},
    {2054, 0, "4-SP1", "4_1sp", "4_1bsp", 1, 9, "darkmagenta"},
    {2055, 0, "4-SP2", "4_2sp", "4_2bsp", 2, 8, "green"},
    {2056, 0, "4-SP3", "4_3sp", "4_3bsp", 3, 5, "deeppink"},
    {2057, 2110, "5-1", "5_1", "5_1b", 4, 10, "royalblue"},
    {2058, 2111, "5-2", "5_2", "5_2b", 33, 1, "red"},
    {2059, 2112, "5-3", "5_3", "5_3b", 2, 9, "tomato"},
    {2060, 2113, "5-4", "5_4", "5_4b", 3, 6, "deeppink"},
    {2061, 2114, "5-5", "5_5", "5_5b", 34, 1, "royalblue"},
    {2062, 2115, "5-6", "5_6", "5_6b", 1, 10, "green"},
    {2063, 2116, "5-7", "5_7", "5_7b", 36, 1, "darkmagenta"},
    {2064, 2117, "5-8", "5_8", "5_8b", 8, 2, "deeppink"},
    {2065, 2118, "5-9", "5_9", "5_9b", 37, 999, "red"},
    {2066, 2119, "5-10", "5_10", "5_10b", 2, 10, "royalblue"},
    {2067, 0, "5-SP1", "5_1sp", "5_1bsp", 1, 11, "tomato"},
    {2068, 0, "5-SP2", "5_2sp", "5_2bsp", 2, 11, "red"},
    {2069, 0, "5-SP3", "5_3sp", "5_3bsp", 1, 11, "darkmagenta"},
    {2165, 2178, "6-1", "6_1", "6_1b", 2, 20, "green"},
    {2166, 2179, "6-2", "6_2", "6_2b", 3, 15, "deeppink"},
    {2167, 2180, "6-3", "6_3", "6_3b", 8, 4, "darkmagenta"},
    {2168, 2181, "6-4", "6_4", "6_4b", 44, 1, "tomato"},
    {2169, 2182, "6-5", "6_5", "6_5b", 4, 18, "royalblue"},
    {2170, 2183, "6-6", "6_6", "6_6b", 2, 21, "darkmagenta"},
    {2171, 2184, "6-7", "6_7", "6_7b", 1, 20, "tomato"},
    {2172, 2185, "6-8", "6_8", "6_8b", 42, 1, "royalblue"},
    {2173, 2186, "6-9", "6_9", "6_9b", 37, 999, "green"},  // the battle names 37, whose look and name 43 shares
    {2174, 2187, "6-10", "6_10", "6_10b", 6, 3, "tomato"},
    {2175, 0, "6-SP1", "6_1sp", "6_1bsp", 4, 19, "red"},
    {2176, 0, "6-SP2", "6_2sp", "6_2bsp", 1, 21, "royalblue"},
    {2177, 0, "6-SP3", "6_3sp", "6_3bsp", 2, 22, "green"},
};
// Event maps: nodes (EASY and HARD positions), paths by stage, stage rows with hint lengths.
const std::vector<EventNodeRow> kEventNodes = {
    {30001, 1, 2135, 2140, 531, 536, 531, 536}, {30001, 2, 2136, 2141, 433, 556, 433, 556},
    {30001, 3, 2137, 2142, 333, 589, 333, 589}, {30001, 4, 2138, 2143, 353, 713, 353, 713},
    {30001, 5, 2139, 2144, 425, 817, 425, 817}, {30002, 1, 2145, 2150, 555, 774, 555, 771},
    {30002, 2, 2146, 2151, 440, 761, 438, 761}, {30002, 3, 2147, 2152, 334, 789, 334, 792},
    {30002, 4, 2148, 2153, 222, 765, 221, 765}, {30002, 5, 2149, 2154, 104, 788, 104, 786},
    {30003, 1, 2155, 2160, 377, 306, 377, 306}, {30003, 2, 2156, 2161, 263, 361, 263, 361},
    {30003, 3, 2157, 2162, 288, 513, 288, 513}, {30003, 4, 2158, 2163, 386, 626, 386, 626},
    {30003, 5, 2159, 2164, 371, 781, 371, 781}, {30004, 1, 2188, 2193, 460, 882, 460, 882},
    {30004, 2, 2189, 2194, 440, 786, 440, 786}, {30004, 3, 2190, 2195, 420, 690, 420, 690},
    {30004, 4, 2191, 2196, 400, 594, 400, 594}, {30004, 5, 2192, 2197, 380, 498, 380, 498},
    {30005, 1, 2198, 2202, 449, 870, 449, 882}, {30005, 2, 2199, 2203, 449, 765, 449, 765},
    {30005, 3, 2200, 2204, 449, 660, 449, 660}, {30005, 4, 2201, 2205, 449, 555, 449, 555},
    {30006, 1, 2206, 2210, 118, 165, 118, 165}, {30006, 2, 2207, 2211, 209, 297, 209, 297},
    {30006, 3, 2208, 2212, 144, 442, 144, 442}, {30006, 4, 2209, 2213, 248, 520, 248, 520},
};
// Worlds 30004 and 30005 have no rows because their maps draw no paths; their EventCase entries
// say so with paths set to false. The other worlds need one row fewer than they have nodes.
const std::vector<EventPathRow> kEventPaths = {
    {30001, 1, {{493, 536}, {477, 540}}},
    {30001, 2, {{399, 562}, {381, 566}, {365, 571}}},
    {30001, 3, {{333, 627}, {337, 659}, {343, 683}}},
    {30001, 4, {{371, 743}, {387, 769}, {401, 791}}},
    {30002, 1, {{515, 762}, {482, 758}}},
    {30002, 2, {{401, 766}, {372, 777}}},
    {30002, 3, {{296, 780}, {264, 770}}},
    {30002, 4, {{182, 772}, {148, 780}}},
    {30003, 1, {{328, 314}, {300, 328}}},
    {30003, 2, {{246, 423}, {261, 469}}},
    {30003, 3, {{332, 556}, {361, 589}}},
    {30003, 4, {{425, 662}, {439, 717}, {413, 754}}},
    {30006, 1, {{175, 233}, {194, 256}}},
    {30006, 2, {{156, 377}, {142, 397}}},
    {30006, 3, {{202, 474}, {219, 492}}},
};
// A lenBefore of 0 means that the hint opens with its tag, and 0 at both ends, as in E6-4 and
// E9-4, means that the tags enclose the whole line.
const std::vector<EventStageRow> kEventStages = {
    {2135, 2140, "E4-1", 3, "e4_1", "e4_1b", 1, 18, 2, "green", 0, 4, 12},
    {2136, 2141, "E4-2", 5, "e4_2", "e4_2b", 3, 13, 3, "royalblue", 0, 7, 11},
    {2137, 2142, "E4-3", 6, "e4_3", "e4_3b", 41, 3, 3, "tomato", 4, 5, 6},
    {2138, 2143, "E4-4", 6, "e4_4", "e4_4b", 2, 17, 3, "green", 5, 6, 6},
    {2139, 2144, "E4-5", 5, "e4_5", "e4_5b", 40, 1, 2, "red", 0, 8, 4},
    {2145, 2150, "E5-1", 7, "e5_1", "e5_1b", 3, 14, 4, "royalblue", 0, 8, 20},
    {2146, 2151, "E5-2", 13, "e5_2", "e5_2b", 4, 17, 3, "green", 0, 8, 6},
    {2147, 2152, "E5-3", 7, "e5_3", "e5_3b", 2, 18, 4, "deeppink", 5, 11, 3},
    {2148, 2153, "E5-4", 6, "e5_4", "e5_4b", 8, 3, 3, "darkmagenta", 0, 11, 4},
    {2149, 2154, "E5-5", 7, "e5_5", "e5_5b", 1, 19, 5, "red", 6, 6, 10},
    {2155, 2160, "E6-1", 3, "e6_1", "e6_1b", 3, 5, 4, "deeppink", 9, 11, 5},
    {2156, 2161, "E6-2", 5, "e6_2", "e6_2b", 11, 1, 5, "green", 0, 7, 7},
    {2157, 2162, "E6-3", 5, "e6_3", "e6_3b", 4, 3, 3, "tomato", 3, 6, 9},
    {2158, 2163, "E6-4", 3, "e6_4", "e6_4b", 1, 11, 5, "red", 0, 13, 0},
    {2159, 2164, "E6-5", 7, "e6_5", "e6_5b", 2, 8, 4, "royalblue", 0, 13, 6},
    {2188, 2193, "E7-1", 6, "e7_1", "e7_1b", 38, 2, 2, "green", 2, 12, 15},
    {2189, 2194, "E7-2", 5, "e7_2", "e7_2b", 1, 14, 5, "darkmagenta", 0, 15, 5},
    {2190, 2195, "E7-3", 4, "e7_3", "e7_3b", 2, 13, 4, "royalblue", 5, 8, 15},
    {2191, 2196, "E7-4", 5, "e7_4", "e7_4b", 3, 10, 4, "deeppink", 9, 12, 6},
    {2192, 2197, "E7-5", 3, "e7_5", "e7_5b", 4, 12, 3, "red", 5, 10, 11},
    {2198, 2202, "E8-1", 8, "e8_1", "e8_1b", 3, 16, 2, "royalblue", 14, 6, 7},
    {2199, 2203, "E8-2", 3, "e8_2", "e8_2b", 2, 10, 2, "tomato", 9, 9, 8},
    {2200, 2204, "E8-3", 5, "e8_3", "e8_3b", 4, 19, 2, "red", 0, 6, 5},
    {2201, 2205, "E8-4", 6, "e8_4", "e8_4b", 1, 12, 3, "deeppink", 10, 8, 5},
    {2206, 2210, "E9-1", 7, "e9_1", "e9_1b", 4, 6, 3, "royalblue", 4, 8, 0},
    {2207, 2211, "E9-2", 5, "e9_2", "e9_2b", 3, 3, 4, "tomato", 0, 8, 6},
    {2208, 2212, "E9-3", 6, "e9_3", "e9_3b", 2, 24, 4, "green", 0, 8, 4},
    {2209, 2213, "E9-4", 4, "e9_4", "e9_4b", 1, 23, 5, "deeppink", 0, 8, 0},
};

using coord::testing::codePointCount;

// Goes through the runtime's own loader, so each test also relies on the module being found by
// name and being of the map kind.
std::shared_ptr<MapModule> load(std::string_view name) {
  return coord::runtime().loader.load<MapModule>(name, "map module");
}

// Holds copies rather than views, so a result may outlive the line it was cut from.
struct Tagged {
  std::string colour, before, phrase, after;
};
// Splits a hint line at its one pair of colour tags; nothing if it holds another number.
std::optional<Tagged> splitTags(std::string_view s) {
  // Worked example: "ab<red>cd</red>e" has its '<' at 2 and '>' at 6, so the colour is "red". The
  // closing tag is found at 9, the phrase is the two characters from 7, and the rest starts at 15.
  // The result is red, "ab", "cd", "e".
  const auto open = s.find('<');
  if (open == std::string_view::npos) return std::nullopt;
  // Without a '>' this is npos. The colour then runs to the end of the line, and the search for
  // the closing tag, starting at npos, finds nothing, so the function still returns nullopt.
  const auto openEnd = s.find('>', open);
  const std::string colour(s.substr(open + 1, openEnd - open - 1));
  // The closing tag is built from the opening one, so "<red>x</green>" does not count as a pair.
  const std::string closeTag = "</" + colour + ">";
  const auto close = s.find(closeTag, openEnd);
  if (close == std::string_view::npos) return std::nullopt;
  const auto rest = s.substr(close + closeTag.size());
  // A '<' after the closing tag would mean a second tag, and a '>' ahead of the opening one a
  // stray end. Either makes the line unusable for the length and phrase checks, so it is refused
  // as a whole.
  if (rest.find('<') != std::string_view::npos || s.substr(0, open).find('>') != std::string_view::npos)
    return std::nullopt;
  return Tagged{colour, std::string(s.substr(0, open)), std::string(s.substr(openEnd + 1, close - openEnd - 1)),
                std::string(rest)};
}

// The offsets are one below the first id of each difficulty: chapter 2 has 2017 and 2079 for ids
// from 2018 and 2080. Their difference, 62, turns an EASY id into its HARD one. nodes and paths
// point at the tables above and own nothing.
struct ChapterCase {
  std::string_view module;
  int chapterID;
  std::string_view file, title, bgm, bgfile;
  int eOffset, hOffset;
  const std::vector<NodeRow>* nodes;
  const std::vector<PathRow>* paths;
};

// Titles carry a full-width digit, unlike the stage names that ChapterStages builds from the
// labels, which have an ASCII one. The two must not be derived from each other.
const ChapterCase kChapters[] = {
    {"map.mapdata_102", 2, "mapBG_chap002.png", "２章 ひみつの扉", "bgm_ch_2", "battleBG_chap002.png", 2017, 2079,
     &kChapter2Nodes, &kChapter2Paths},
    {"map.mapdata_103", 3, "mapBG_chap003.png", "３章 試練の扉", "bgm_ch_3", "battleBG_chap003.png", 2030, 2089,
     &kChapter3Nodes, &kChapter3Paths},
    {"map.mapdata_104", 4, "mapBG_chap004.png", "４章 決意の扉", "bgm_ch_4", "battleBG_chap004.png", 2043, 2099,
     &kChapter4Nodes, &kChapter4Paths},
    {"map.mapdata_105", 5, "mapBG_chap005.png", "５章 栄光の扉", "bgm_ch_5", "battleBG_chap005.png", 2056, 2109,
     &kChapter5Nodes, &kChapter5Paths},
    {"map.mapdata_106", 6, "mapBG_chap006.png", "６章 はばたきの扉", "bgm_ch_6", "battleBG_chap006.png", 2164, 2177,
     &kChapter6Nodes, &kChapter6Paths},
};

// The full palette for hint tags. expectSteps checks a colour against its row and against this set
// as well, so the same misspelling in both a row and a record is still caught.
const std::set<std::string_view> kColours = {"red", "deeppink", "royalblue", "green", "tomato", "darkmagenta"};

// The three steps every stage has, named by its row.
void expectSteps(const coord::StageInfo& s, std::string_view before, std::string_view after, std::string_view bgfile,
                 int rivalID, int rivalType, std::string_view colour) {
  // A failed ASSERT leaves only this helper, not the test that called it. It protects the indexing
  // below, but a caller must not take a return from here as proof that the steps are in order.
  ASSERT_EQ(s.seqs.size(), 3u);
  EXPECT_EQ(s.seqs[0].id, 1);
  EXPECT_EQ(s.seqs[0].seqtype, 1);
  ASSERT_TRUE(s.seqs[0].storyInfo);
  EXPECT_EQ(s.seqs[0].storyInfo->fid, before);
  // Each step carries just the payload of its kind: a story step has no battle and the battle step
  // no story. The opening step also has no condition, as it comes first.
  EXPECT_FALSE(s.seqs[0].battleInfo || s.seqs[0].condition);
  EXPECT_EQ(s.seqs[1].id, 2);
  EXPECT_EQ(s.seqs[1].seqtype, 2);
  EXPECT_FALSE(s.seqs[1].storyInfo || s.seqs[1].condition);
  ASSERT_TRUE(s.seqs[1].battleInfo);
  const auto& b = *s.seqs[1].battleInfo;
  EXPECT_EQ(b.bgfile, bgfile);
  EXPECT_EQ(b.rivalID, rivalID);
  EXPECT_EQ(b.rivalType, rivalType);
  // Only that a name exists is checked here. Its wording or length depends on the stage, and the
  // tests for opening stages, event stages and event 30006 pin it.
  EXPECT_GT(codePointCount(b.rivalName), 0);
  // The hint is streamed into the failure message because nullopt alone would not tell whether the
  // tags were absent, unmatched or doubled.
  const auto tags = splitTags(b.hintserif);
  ASSERT_TRUE(tags) << b.hintserif;
  EXPECT_EQ(tags->colour, colour);
  EXPECT_TRUE(kColours.count(tags->colour));
  EXPECT_GT(codePointCount(tags->phrase), 0);
  // Theme texts may be split into rows for the scenes, but the battle's hint has to be a single
  // line, so a break left over from joining rows fails here.
  EXPECT_EQ(b.hintserif.find('\n'), std::string_view::npos);
  EXPECT_EQ(s.seqs[2].id, 3);
  EXPECT_EQ(s.seqs[2].seqtype, 1);
  ASSERT_TRUE(s.seqs[2].storyInfo);
  EXPECT_EQ(s.seqs[2].storyInfo->fid, after);
  EXPECT_FALSE(s.seqs[2].battleInfo);
  // The closing story is the one step with a condition, and it must hold exactly one entry. Both
  // ASSERTs are needed: the first before the dereference, the second before element 0 is read.
  ASSERT_TRUE(s.seqs[2].condition);
  ASSERT_EQ(s.seqs[2].condition->size(), 1u);
  EXPECT_EQ((*s.seqs[2].condition)[0].type, 1);
  EXPECT_EQ((*s.seqs[2].condition)[0].prm, 1);
  // Where a stage has a HARD id, the same record answers for it too, so the record must not name a
  // difficulty of its own.
  EXPECT_FALSE(s.difficulty);
}

// The offset is subtracted from the row's ids, so EASY passes 0 and HARD passes the negative
// shift. For chapter 2 that is 2018 - (-62) = 2080.
void expectPath(const coord::WayPoint& w, const PathRow& p, int offset) {
  EXPECT_EQ(w.eid1, p.eid1 - offset);
  EXPECT_EQ(w.eid2, p.eid2 - offset);
  EXPECT_EQ(w.type, p.type);
  // Fatal on purpose: front and back of an empty list are undefined. Rows have a count of at least
  // 2, so a matching size also means that both ends exist.
  ASSERT_EQ(static_cast<int>(w.points.size()), p.count);
  EXPECT_EQ(w.points.front(), p.first);
  EXPECT_EQ(w.points.back(), p.last);
}

// Every listed neighbour and path end is a node of the same map; lists ascend.
void expectClosed(const coord::MapInfo& m) {
  // All ids are gathered before any list is checked, because a node names its successor as well as
  // its predecessor, and the successor comes later in the list.
  std::set<int> ids;
  for (const auto& e : m.eventPoints) ids.insert(e.id);
  for (const auto& e : m.eventPoints) {
    // No node may stand alone, and three neighbours is the most a fork needs: back, on and branch.
    // The ascending order matters because the tests compare these lists element by element with
    // expected ones built in that order.
    EXPECT_FALSE(e.nextIDs.empty());
    EXPECT_LE(e.nextIDs.size(), 3u);
    EXPECT_TRUE(std::is_sorted(e.nextIDs.begin(), e.nextIDs.end()));
    for (int n : e.nextIDs) EXPECT_TRUE(ids.count(n)) << e.id << " names " << n;
    // The flag is either absent or true. A stored false would be a third state, and it would pass
    // for a set flag in EventMaps, which only asks whether a value is present.
    EXPECT_TRUE(!e.eventfirst || *e.eventfirst);
  }
  for (const auto& w : m.wayPoints) {
    EXPECT_TRUE(ids.count(w.eid1) && ids.count(w.eid2));
    // Paths are written from the lower id to the higher. The expected rows use the same direction,
    // so a reversed path would have its ids and its end points swapped.
    EXPECT_LT(w.eid1, w.eid2);
    EXPECT_GE(w.points.size(), 2u);
    EXPECT_LE(w.points.size(), 7u);
  }
}

// Checks each chapter's EASY map against the tables and then derives the HARD map from the same
// rows, so there is no second set of tables to keep in step.
TEST(MapModules, ChapterMaps) {
  for (const auto& c : kChapters) {
    SCOPED_TRACE(std::string(c.module));
    const auto m = load(c.module);
    const auto easy = m->getMapInfo(10);
    const auto hard = m->getMapInfo(20);
    ASSERT_TRUE(easy && hard);
    // The two difficulties must be separate objects, unlike stages, where both ids share one
    // record. The loop below then shows that values other than 10 and 20 get no map, not the
    // nearest one.
    EXPECT_NE(easy, hard);
    for (long long d : {0LL, 15LL, 30LL}) EXPECT_FALSE(m->getMapInfo(d));
    // Raw pointers are enough here, since easy and hard keep the maps alive for the whole loop
    // body.
    for (const auto* info : {easy.get(), hard.get()}) {
      EXPECT_EQ(info->chapterID, c.chapterID);
      EXPECT_EQ(info->file, c.file);
      EXPECT_EQ(info->title, c.title);
      EXPECT_EQ(info->bgm, c.bgm);
      EXPECT_FALSE(info->open_serifs || info->fixedTopNpc);
      expectClosed(*info);
    }
    // Thirteen nodes are ten main and three branch; twelve paths are nine and three. The sizes are
    // fatal because the loops below index both the map and the table by position.
    ASSERT_EQ(easy->eventPoints.size(), 13u);
    ASSERT_EQ(easy->wayPoints.size(), 12u);
    for (std::size_t k = 0; k < 13; ++k) {
      const auto& row = (*c.nodes)[k];
      const auto& e = easy->eventPoints[k];
      EXPECT_EQ(e.id, row.id);
      EXPECT_EQ(e.pos, coord::makePoint(row.x, row.y));
      EXPECT_EQ(e.nextIDs, row.next);
      EXPECT_FALSE(e.eventfirst);
    }
    for (std::size_t k = 0; k < 12; ++k) expectPath(easy->wayPoints[k], (*c.paths)[k], 0);
    // HARD: the main path alone at the EASY places, under its own ids, with the EASY dots.
    const int shift = c.hOffset - c.eOffset;
    ASSERT_EQ(hard->eventPoints.size(), 10u);
    ASSERT_EQ(hard->wayPoints.size(), 9u);
    for (std::size_t k = 0; k < 10; ++k) {
      const auto& row = (*c.nodes)[k];
      const auto& e = hard->eventPoints[k];
      EXPECT_EQ(e.id, row.id + shift);
      EXPECT_EQ(e.pos, coord::makePoint(row.x, row.y));
      std::vector<int> next;
      // Drops the branch from the fork's list. For node 2025 the limit is 2017 + 10 = 2027, so of
      // {2024, 2026, 2028} only the first two remain, and the shift of 62 makes them {2086, 2088}.
      for (int n : row.next)
        if (n <= c.eOffset + 10) next.push_back(n + shift);
      EXPECT_EQ(e.nextIDs, next);
      EXPECT_FALSE(e.eventfirst);
    }
    for (std::size_t k = 0; k < 9; ++k) {
      expectPath(hard->wayPoints[k], (*c.paths)[k], -shift);
      // expectPath sees only the number of dots and the two ends. Comparing the full lists of both
      // maps also covers the middle dots, at least for being equal on EASY and HARD.
      EXPECT_EQ(hard->wayPoints[k].points, easy->wayPoints[k].points);
    }
  }
}

TEST(MapModules, ChapterStages) {
  std::map<int, const ChapterCase*> byId;
  // Stage rows do not name their module, so the chapter is looked up through the node tables. A
  // stage row without a node makes at() throw below, which fails the test. The pointers refer to
  // the static kChapters array.
  for (const auto& c : kChapters)
    for (const auto& n : *c.nodes) byId[n.id] = &c;
  // Five chapters of thirteen stages. Without this count a row lost from the table would go
  // unnoticed, as the loop checks only the rows it finds.
  ASSERT_EQ(kChapterStages.size(), 65u);
  for (const auto& row : kChapterStages) {
    SCOPED_TRACE(row.id);
    const auto& c = *byId.at(row.id);
    const auto m = load(c.module);
    const auto s = m->getStageInfo(row.id);
    ASSERT_TRUE(s);
    // Asking for an EASY id with difficulty 20 still gives the same record, so the id decides and
    // the difficulty does not filter it out.
    EXPECT_EQ(m->getStageInfo(row.id, 20), s);
    if (row.hardId) {
      EXPECT_EQ(m->getStageInfo(row.hardId), s);  // the very record
    }
    EXPECT_EQ(s->displayprm.title, c.title);
    const auto sub = s->displayprm.subtitle;
    // The label, one separator and a stage name; 3-5 alone uses U+3000, as its scenes do.
    const std::string sep = row.label == "3-5" ? "\u3000" : " ";
    // Sizes are in bytes, and U+3000 takes three in UTF-8, so the separator's own size has to be
    // used. The check is fatal because the next substr throws if the subtitle is shorter than the
    // prefix.
    ASSERT_EQ(sub.substr(0, row.label.size() + sep.size()), std::string(row.label) + sep);
    const auto name = sub.substr(row.label.size() + sep.size());
    EXPECT_GE(codePointCount(name), 2);
    // A stage name holds no ASCII space, so the space after the label is the only one.
    // ChapterOpeningStages cuts the subtitle at its first space and depends on that.
    EXPECT_EQ(name.find(' '), std::string_view::npos);
    const bool special = row.label.find("SP") != std::string_view::npos;
    // Special stages have neither a stage name nor a pvp theme. For the others the name is made
    // from the label: "2-10" is cut at its dash into "2" and "10" and becomes "2章 10話".
    if (special) {
      EXPECT_FALSE(s->displayprm.stagename);
      EXPECT_FALSE(s->pvpprm);
    } else {
      const auto dash = row.label.find('-');
      ASSERT_TRUE(s->displayprm.stagename);
      EXPECT_EQ(*s->displayprm.stagename,
                std::string(row.label.substr(0, dash)) + "章 " + std::string(row.label.substr(dash + 1)) + "話");
    }
    // A main stage may or may not have a pvp theme, but if it has one the text is plain: no colour
    // tag, in contrast to the battle's hint, which must have exactly one pair.
    if (s->pvpprm) {
      EXPECT_GT(codePointCount(s->pvpprm->hintserif), 0);
      EXPECT_EQ(s->pvpprm->hintserif.find('<'), std::string_view::npos);
    }
    expectSteps(*s, row.before, row.after, c.bgfile, row.rivalID, row.rivalType, row.colour);
  }
  // The special-route ids have no HARD twin, and no module answers for another's ids.
  EXPECT_FALSE(load("map.mapdata_102")->getStageInfo(2031));
  // 2164 and 2188 lie directly below and above this module's block of 2165 to 2187, and each
  // belongs to an event module. They show that both ends of the block are closed.
  EXPECT_FALSE(load("map.mapdata_106")->getStageInfo(2164));
  EXPECT_FALSE(load("map.mapdata_106")->getStageInfo(2188));
  // 2177 is the last special stage. It is still found when HARD is asked for, although the HARD
  // map has no node for it.
  EXPECT_TRUE(load("map.mapdata_106")->getStageInfo(2177, 20));
}

// What the first two stages of each chapter fix beyond the common form: stage-name
// length, whether a pvp theme stands, where the hint's tag sits and how the hint
// follows from the theme line that the before-battle scene will show.
TEST(MapModules, ChapterOpeningStages) {
  namespace t = coord::text;
  // hintFromTheme owns its text because most values are joined from two rows; a view of such a
  // temporary would dangle once the table is built. The other texts view constants or literals.
  struct Case {
    std::string_view module;
    int id, nameLength;
    bool pvp, tagOpens;
    std::string hintFromTheme;  // the theme line's words the hint keeps
    std::string_view rivalName;
  };
  const std::string c2 =
      std::string(t::chapter2::kStage1ThemeRow1.view()) + std::string(t::chapter2::kStage1ThemeRow2.view());
  // Most hints are the theme's rows joined with nothing between them. Two differ: 2-2 keeps only
  // its second row, and 6-1 drops the lead-in from its first row by cutting off the lead's length
  // in bytes.
  const Case cases[] = {
      {"map.mapdata_102", 2018, 6, false, true, c2, t::chapter2::kStage1RivalName},
      {"map.mapdata_102", 2019, 6, false, true, std::string(t::chapter2::kStage2ThemeRow2.view()), t::kName15},
      {"map.mapdata_103", 2031, 5, true, true, std::string(t::chapter3::kStage1Theme.view()),
       t::chapter3::kStage1RivalName},
      {"map.mapdata_103", 2032, 7, true, false,
       std::string(t::chapter3::kStage2ThemeRow1.view()) + std::string(t::chapter3::kStage2ThemeRow2.view()),
       t::chapter3::kStage2RivalName},
      {"map.mapdata_104", 2044, 2, true, false,
       std::string(t::chapter4::kStage1ThemeRow1.view()) + std::string(t::chapter4::kStage1ThemeRow2.view()),
       t::chapter4::kStage1RivalName},
      {"map.mapdata_104", 2045, 4, false, true,
       std::string(t::chapter4::kStage2ThemeRow1.view()) + std::string(t::chapter4::kStage2ThemeRow2.view()),
       t::kName29},
      {"map.mapdata_105", 2057, 4, false, false,
       std::string(t::chapter5::kStage1ThemeRow1.view()) + std::string(t::chapter5::kStage1ThemeRow2.view()),
       t::kName4},
      {"map.mapdata_105", 2058, 3, true, true,
       std::string(t::chapter5::kStage2ThemeRow1.view()) + std::string(t::chapter5::kStage2ThemeRow2.view()),
       t::kName33},
      {"map.mapdata_106", 2165, 6, true, true,
       std::string(t::chapter6::kStage1ThemeRow1.view()).substr(t::chapter6::kStage1ThemeLead.view().size()) +
           std::string(t::chapter6::kStage1ThemeRow2.view()),
       t::kName2},
      {"map.mapdata_106", 2166, 7, true, false,
       std::string(t::chapter6::kStage2ThemeRow1.view()) + std::string(t::chapter6::kStage2ThemeRow2.view()),
       t::chapter6::kStage2RivalName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto s = load(c.module)->getStageInfo(c.id);
    ASSERT_TRUE(s);
    const auto sub = s->displayprm.subtitle;
    // Counts what follows the first ASCII space. None of these ten stages is 3-5, whose separator
    // is U+3000; there find would return npos, npos + 1 would wrap to 0 and the label would be
    // counted as well.
    EXPECT_EQ(codePointCount(sub.substr(sub.find(' ') + 1)), c.nameLength);
    EXPECT_EQ(s->pvpprm.has_value(), c.pvp);
    const auto& b = *s->seqs[1].battleInfo;
    EXPECT_EQ(b.hintserif.front() == '<', c.tagOpens);
    // The theme rows contain the colour tags, so the comparison covers the markup and its place as
    // well as the words.
    EXPECT_EQ(b.hintserif, c.hintFromTheme);
    EXPECT_EQ(b.rivalName, c.rivalName);
  }
  // 2-1's battle writes the role name of its scenes with other characters.
  EXPECT_NE(t::chapter2::kStage1RivalName.view(), t::chapter2::kStage1RoleName.view());
  // 6-1's theme line opens with a three-character lead-in; 6-2's pvp theme is its phrase.
  EXPECT_EQ(codePointCount(t::chapter6::kStage1ThemeLead.view()), 3);
  // Both stages are listed with pvp true in the cases above, which is what allows the optional to
  // be dereferenced. The two lines show that the pvp text follows the phrase in 6-2 but not in
  // 6-1.
  EXPECT_EQ(load("map.mapdata_106")->getStageInfo(2166)->pvpprm->hintserif, t::chapter6::kStage2Phrase.view());
  EXPECT_NE(load("map.mapdata_106")->getStageInfo(2165)->pvpprm->hintserif, t::chapter6::kStage1Phrase.view());
}

// In chapters 4 and 5 every hint line is its theme line without the break; the theme
// rows are shared with the scenes, so check the rows' form here.
TEST(MapModules, ChapterFourAndFiveHintsAreThemeLines) {
  namespace t4 = coord::text::chapter4;
  namespace t5 = coord::text::chapter5;
  // rows holds one entry where the scene shows the theme on a single line and two where it breaks
  // it. The views point at text constants, so nothing has to be copied.
  struct Case {
    std::string_view module;
    int id;
    std::vector<std::string_view> rows;
  };
  // All 26 stages of the two chapters are listed, special ones included. Five have a single row:
  // 2048, 2056, 2061, 2062 and 2069.
  const Case cases[] = {
      {"map.mapdata_104", 2044, {t4::kStage1ThemeRow1, t4::kStage1ThemeRow2}},
      {"map.mapdata_104", 2045, {t4::kStage2ThemeRow1, t4::kStage2ThemeRow2}},
      {"map.mapdata_104", 2046, {t4::kStage3ThemeRow1, t4::kStage3ThemeRow2}},
      {"map.mapdata_104", 2047, {t4::kStage4ThemeRow1, t4::kStage4ThemeRow2}},
      {"map.mapdata_104", 2048, {t4::kStage5Theme}},
      {"map.mapdata_104", 2049, {t4::kStage6ThemeRow1, t4::kStage6ThemeRow2}},
      {"map.mapdata_104", 2050, {t4::kStage7ThemeRow1, t4::kStage7ThemeRow2}},
      {"map.mapdata_104", 2051, {t4::kStage8ThemeRow1, t4::kStage8ThemeRow2}},
      {"map.mapdata_104", 2052, {t4::kStage9ThemeRow1, t4::kStage9ThemeRow2}},
      {"map.mapdata_104", 2053, {t4::kStage10ThemeRow1, t4::kStage10ThemeRow2}},
      {"map.mapdata_104", 2054, {t4::kSp1ThemeRow1, t4::kSp1ThemeRow2}},
      {"map.mapdata_104", 2055, {t4::kSp2ThemeRow1, t4::kSp2ThemeRow2}},
      {"map.mapdata_104", 2056, {t4::kSp3Theme}},
      {"map.mapdata_105", 2057, {t5::kStage1ThemeRow1, t5::kStage1ThemeRow2}},
      {"map.mapdata_105", 2058, {t5::kStage2ThemeRow1, t5::kStage2ThemeRow2}},
      {"map.mapdata_105", 2059, {t5::kStage3ThemeRow1, t5::kStage3ThemeRow2}},
      {"map.mapdata_105", 2060, {t5::kStage4ThemeRow1, t5::kStage4ThemeRow2}},
      {"map.mapdata_105", 2061, {t5::kStage5Theme}},
      {"map.mapdata_105", 2062, {t5::kStage6Theme}},
      {"map.mapdata_105", 2063, {t5::kStage7ThemeRow1, t5::kStage7ThemeRow2}},
      {"map.mapdata_105", 2064, {t5::kStage8ThemeRow1, t5::kStage8ThemeRow2}},
      {"map.mapdata_105", 2065, {t5::kStage9ThemeRow1, t5::kStage9ThemeRow2}},
      {"map.mapdata_105", 2066, {t5::kStage10ThemeRow1, t5::kStage10ThemeRow2}},
      {"map.mapdata_105", 2067, {t5::kSp1ThemeRow1, t5::kSp1ThemeRow2}},
      {"map.mapdata_105", 2068, {t5::kSp2ThemeRow1, t5::kSp2ThemeRow2}},
      {"map.mapdata_105", 2069, {t5::kSp3Theme}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::string joined;
    // Two strings come out of each row: joined keeps the tags, to be compared with the hint, while
    // plain is measured without them. A row that has no tags makes splitTags return nothing and is
    // counted as it stands.
    for (auto r : c.rows) {
      joined += r;
      // Rows are counted without the tags; these chapters keep them to 20.
      std::string plain(r);
      if (auto tags = splitTags(r)) plain = tags->before + tags->phrase + tags->after;
      EXPECT_LE(codePointCount(plain), 20) << r;
      EXPECT_EQ(r.find('\n'), std::string_view::npos);
    }
    EXPECT_EQ(load(c.module)->getStageInfo(c.id)->seqs[1].battleInfo->hintserif, joined);
  }
}

// The optionals distinguish a missing list from an empty one: {} expects no value, while V{}
// expects a list that is present and holds nothing. The top lists are given per difficulty since
// 30004 has "2_13" on EASY and "1_14" on HARD.
struct EventCase {
  int world;
  std::string_view module, title, bgmEasy, bgmHard;
  int titleLength, stages;
  std::optional<std::vector<std::string_view>> openSerifs, topEasy, topHard;
  bool paths, eventfirst;
};

TEST(MapModules, EventMaps) {
  using V = std::vector<std::string_view>;
  // 30001 has neither serif lists nor the eventfirst flag, while 30006 has all three lists present
  // but empty. Swapping {} and V{} in a row therefore changes what is expected, although both look
  // empty.
  const EventCase cases[] = {
      {30001,
       "map.mapdata_30001",
       coord::text::worlds::kEvent30001Name,
       "bgm_e4",
       "bgm_e4",
       8,
       5,
       {},
       {},
       {},
       true,
       false},
      {30002,
       "map.mapdata_30002",
       coord::text::worlds::kEvent30002MapTitle,
       "bgm_e5_top",
       "bgm_e5",
       12,
       5,
       V{"1_32_other", "1_40_other", "2_6_other", "2_9_other"},
       {},
       {},
       true,
       true},
      {30003,
       "map.mapdata_30003",
       coord::text::worlds::kEvent30003Name,
       "bgm_e6_top",
       "bgm_e6_top",
       15,
       5,
       V{"1_37_other", "1_29_other", "2_5_other", "2_26_other"},
       {},
       {},
       true,
       true},
      {30004, "map.mapdata_30004", coord::text::worlds::kEvent30004Name, "bgm_e7_top", "bgm_e7_top", 11, 5, V{},
       V{"2_13"}, V{"1_14"}, false, true},
      {30005, "map.mapdata_30005", coord::text::worlds::kEvent30005Name, "bgm_e8", "bgm_e8", 12, 4, V{}, V{"1_12"},
       V{"2_10"}, false, true},
      {30006, "map.mapdata_30006", coord::text::worlds::kEvent30006Name, "bgm_e9", "bgm_e9", 8, 4, V{}, V{}, V{}, true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    const auto m = load(c.module);
    const auto easy = m->getMapInfo(10);
    const auto hard = m->getMapInfo(20);
    ASSERT_TRUE(easy && hard);
    EXPECT_NE(easy, hard);
    EXPECT_FALSE(m->getMapInfo(15));
    EXPECT_EQ(codePointCount(c.title), c.titleLength);
    // Only pointers into the static tables are collected. The order of the rows is kept, and the
    // loops below rely on it when they match position k to the k-th stage.
    std::vector<const EventNodeRow*> nodes;
    for (const auto& n : kEventNodes)
      if (n.world == c.world) nodes.push_back(&n);
    std::vector<const EventPathRow*> paths;
    for (const auto& p : kEventPaths)
      if (p.world == c.world) paths.push_back(&p);
    ASSERT_EQ(static_cast<int>(nodes.size()), c.stages);
    // The fatal check above has already shown that there are nodes, so the unsigned subtraction
    // cannot wrap. A world with five stages needs four paths, or none where the map draws none.
    ASSERT_EQ(paths.size(), c.paths ? nodes.size() - 1 : 0u);
    for (bool isHard : {false, true}) {
      SCOPED_TRACE(isHard ? "HARD" : "EASY");
      const auto& info = isHard ? *hard : *easy;
      EXPECT_EQ(info.chapterID, c.world);
      EXPECT_EQ(info.file, "mapBG_event" + std::to_string(c.world) + ".png");
      EXPECT_EQ(info.title, c.title);
      EXPECT_EQ(info.bgm, isHard ? c.bgmHard : c.bgmEasy);
      EXPECT_EQ(info.open_serifs, c.openSerifs);
      EXPECT_EQ(info.fixedTopNpc, isHard ? c.topHard : c.topEasy);
      expectClosed(info);
      ASSERT_EQ(info.eventPoints.size(), nodes.size());
      for (std::size_t k = 0; k < nodes.size(); ++k) {
        const auto& e = info.eventPoints[k];
        const int id = isHard ? nodes[k]->hardId : nodes[k]->easyId;
        EXPECT_EQ(e.id, id);
        EXPECT_EQ(e.pos,
                  isHard ? coord::makePoint(nodes[k]->hx, nodes[k]->hy) : coord::makePoint(nodes[k]->ex, nodes[k]->ey));
        std::vector<int> next;
        // An event map is a plain chain with consecutive ids, so neighbours follow from the
        // position. In 30001 on EASY the first node 2135 expects {2136}, the next {2135, 2137} and
        // the last, 2139, {2138}.
        if (k > 0) next.push_back(id - 1);
        if (k + 1 < nodes.size()) next.push_back(id + 1);
        EXPECT_EQ(e.nextIDs, next);
        // The flag belongs to a single node: the first one of the EASY map. The HARD map never has
        // it, and in 30001 even the EASY map goes without.
        EXPECT_EQ(e.eventfirst.has_value(), !isHard && k == 0 && c.eventfirst);
      }
      ASSERT_EQ(info.wayPoints.size(), paths.size());
      for (std::size_t k = 0; k < paths.size(); ++k) {
        const auto& w = info.wayPoints[k];
        const int from = isHard ? nodes[k]->hardId : nodes[k]->easyId;
        EXPECT_EQ(w.eid1, from);
        EXPECT_EQ(w.eid2, from + 1);
        // Event paths have a type of their own, while chapter paths use 1 and 2.
        EXPECT_EQ(w.type, 3);
        // Both difficulties are compared with the same row, so the dots stay put even in 30002,
        // where some HARD nodes stand up to three units away from the EASY ones.
        EXPECT_EQ(w.points, paths[k]->points);
      }
    }
  }
}

TEST(MapModules, EventStages) {
  // Keyed by EASY id alone, since the loop looks up row.id and not row.hardId. A stage row without
  // a node row throws at at().
  std::map<int, int> worldOf;
  for (const auto& n : kEventNodes) worldOf[n.easyId] = n.world;
  // Four worlds with five stages and two with four make 28.
  ASSERT_EQ(kEventStages.size(), 28u);
  for (const auto& row : kEventStages) {
    SCOPED_TRACE(row.id);
    const int world = worldOf.at(row.id);
    // The name is built from kind and world instead of being written out, so the naming rule used
    // by the package is tested along with the module.
    const auto m = load(coord::moduleName(coord::ModuleKind::Map, world));
    const auto s = m->getStageInfo(row.id, 10);
    ASSERT_TRUE(s);
    EXPECT_EQ(m->getStageInfo(row.hardId, 20), s);  // the very record
    const auto mapTitle = m->getMapInfo(10)->title;
    // In 30005 the records carry a shorter title than the map: the last 7 of its 12 code points.
    // Elsewhere the two are equal, so a change to a map title has to reach the records too.
    if (world == 30005) {
      EXPECT_EQ(codePointCount(s->displayprm.title), 7);
      EXPECT_TRUE(mapTitle.ends_with(s->displayprm.title));
    } else {
      EXPECT_EQ(s->displayprm.title, mapTitle);
    }
    ASSERT_TRUE(s->displayprm.stagename);
    EXPECT_EQ(*s->displayprm.stagename, row.label);
    const auto sub = s->displayprm.subtitle;
    ASSERT_EQ(sub.substr(0, row.label.size() + 1), std::string(row.label) + " ");
    EXPECT_EQ(codePointCount(sub.substr(row.label.size() + 1)), row.nameLength);
    EXPECT_FALSE(s->pvpprm);
    expectSteps(*s, row.before, row.after, "battleBG_event.png", row.rivalID, row.rivalType, row.colour);
    const auto& b = *s->seqs[1].battleInfo;
    EXPECT_EQ(codePointCount(b.rivalName), row.rivalNameLength);
    const auto tags = splitTags(b.hintserif);
    // expectSteps has looked at the tags already, but a fatal failure there returns only from the
    // helper. The result is tested again before it is dereferenced.
    ASSERT_TRUE(tags);
    EXPECT_EQ(codePointCount(tags->before), row.lenBefore);
    EXPECT_EQ(codePointCount(tags->phrase), row.lenPhrase);
    EXPECT_EQ(codePointCount(tags->after), row.lenAfter);
  }
  // Neither id belongs to the module asked. 2206 is the nearer miss: 30005 ends at 2205 and the
  // next id is the first stage of 30006.
  EXPECT_FALSE(load("map.mapdata_30001")->getStageInfo(2001));
  EXPECT_FALSE(load("map.mapdata_30005")->getStageInfo(2206));
}

// Event 30006's scenes show what its records hold: the same stage titles, rival names and
// theme phrases; three of its theme lines are their hint lines word for word.
TEST(MapModules, Event30006SharesItsScenesTexts) {
  namespace e = coord::text::events;
  namespace t = coord::text;
  const auto m = load("map.mapdata_30006");
  // theme is empty for 2208, where the hint is not compared with a whole theme line. The check
  // after the loop covers that scene's first row instead.
  struct Case {
    int id;
    std::string_view title, rivalName, colour, phrase;
    std::optional<std::string_view> theme;
  };
  const Case cases[] = {
      {2206, e::kE9_1Title, t::kName4, e::kE9_1Colour, e::kE9_1Phrase, e::kE9_1Theme.view()},
      {2207, e::kE9_2Title, t::kName3, e::kE9_2Colour, e::kE9_2Phrase, e::kE9_2Theme.view()},
      {2208, e::kE9_3Title, t::kName2, e::kE9_3Colour, e::kE9_3Phrase, std::nullopt},
      {2209, e::kE9_4Title, t::kName1, e::kE9_4Colour, e::kE9_4Phrase, e::kE9_4Theme.view()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto s = m->getStageInfo(c.id);
    EXPECT_EQ(s->displayprm.subtitle, c.title);
    const auto& b = *s->seqs[1].battleInfo;
    EXPECT_EQ(b.rivalName, c.rivalName);
    // Comparing the colour and the phrase apart from the full line also ties 2208 to its scene,
    // for which no theme line is given.
    const auto tags = splitTags(b.hintserif);
    EXPECT_EQ(tags->colour, c.colour);
    EXPECT_EQ(tags->phrase, c.phrase);
    if (c.theme) {
      EXPECT_EQ(b.hintserif, *c.theme);
    }
  }
  // The first row of this theme is just the tagged phrase, so the same phrase constant stands
  // behind both the record's hint and the scene.
  EXPECT_EQ(e::kE9_3ThemeRow1.view(), "<green>" + std::string(e::kE9_3Phrase.view()) + "</green>");
}

// Stage ids of these modules are disjoint and, with the prologue's and chapter 1's, fill
// the blocks the modules own.
TEST(MapModules, StageIdsBelongToOneModule) {
  // Blocks include both ends. Chapters 2 to 5 have two because their HARD ids lie apart from the
  // EASY ones; in chapter 6 and the events HARD follows directly, as with 2177 and 2178, so one
  // block is enough.
  const std::pair<std::string_view, std::vector<std::pair<int, int>>> owned[] = {
      {"map.mapdata_102", {{2018, 2030}, {2080, 2089}}},
      {"map.mapdata_103", {{2031, 2043}, {2090, 2099}}},
      {"map.mapdata_104", {{2044, 2056}, {2100, 2109}}},
      {"map.mapdata_105", {{2057, 2069}, {2110, 2119}}},
      {"map.mapdata_106", {{2165, 2187}}},
      {"map.mapdata_30001", {{2135, 2144}}},
      {"map.mapdata_30002", {{2145, 2154}}},
      {"map.mapdata_30003", {{2155, 2164}}},
      {"map.mapdata_30004", {{2188, 2197}}},
      {"map.mapdata_30005", {{2198, 2205}}},
      {"map.mapdata_30006", {{2206, 2213}}},
  };
  for (const auto& [name, blocks] : owned) {
    SCOPED_TRACE(std::string(name));
    const auto m = load(name);
    std::set<long long> expected;
    for (auto [a, b] : blocks)
      for (int id = a; id <= b; ++id) expected.insert(id);
    std::set<long long> held;
    // Reads the module's own table, not getStageInfo, so ids that no other test asks for are seen
    // as well. An id that leads to an empty record fails too.
    for (const auto& [id, record] : m->stageinfo) {
      held.insert(id);
      EXPECT_TRUE(record);
    }
    // Comparing whole sets catches a missing id as well as an extra one. As the blocks above do
    // not overlap, equality for each module also proves that no two of them share an id.
    EXPECT_EQ(held, expected);
  }
}

// The loader looks built-in modules up by binary search; a table out of name order
// (map modules listed after scene scripts) hides some of them.
TEST(MapModules, EveryBuiltInModuleIsFoundByName) {
  const auto builtins = coord::platform::builtinModules();
  // Checking the order separately names the cause: if the table is unsorted, the lookups below may
  // fail for modules that are in fact present.
  EXPECT_TRUE(
      std::is_sorted(builtins.begin(), builtins.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
  for (const auto& e : builtins) EXPECT_TRUE(coord::runtime().loader.exists(e.name)) << e.name;
}

// The compiled-in table (cmake/Modules.cmake) and the names the package asks for
// (script/module_names.h) agree: every built-in module is a kind's prefix and an id,
// and every kind has modules.
TEST(ModuleNames, EveryBuiltInModuleIsAKindsPrefixAndAnId) {
  std::size_t held = 0;
  for (const auto kind : coord::kModuleKinds) {
    const auto ids = coord::heldModuleIds(kind);
    EXPECT_FALSE(ids.empty()) << coord::modulePrefix(kind);
    // An empty id would mean a module named by the bare prefix, which nothing could ask for by id.
    for (const auto& id : ids) EXPECT_FALSE(id.empty()) << coord::modulePrefix(kind);
    held += ids.size();
  }
  // Compares the sum over all kinds with the size of the table. A module whose name fits no prefix
  // leaves the sum too small, and one claimed by two kinds makes it too large.
  EXPECT_EQ(held, coord::platform::builtinModules().size()) << "a module named by no kind";
}

}  // namespace
