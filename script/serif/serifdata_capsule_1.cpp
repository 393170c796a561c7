// The puzzle-box tutorial: Akira hands over to the head of the academy, who explains the
// box over its animation and has the player open one; the reward popup follows.
#include "script/serif/cast.h"
#include "script/serif/scene.h"
#include "script/text/names.h"

namespace {
using coord::STORY_COMMANDID;
using namespace coord::serif;
using namespace coord::text;

// The two animation files the scene drives.
constexpr std::string_view kTutorialKav = "kav/puzzlebox/vUI_puzzlebox_tutorial.kav";
// Loaded in step 26, only after step 25 has unloaded the tutorial file, so the scene holds one of
// the two at a time. The same constant goes to the load, attach, command and unload calls, which
// keeps the path identical in all of them; a path typed by hand in one call could drift from the
// rest.
constexpr std::string_view kOpenEffectKav = "kav/puzzlebox/vUI_puzzlebox_eff_open.kav";

// Akira is unset in step 8 before Rosetta is set in step 9, so the two never share the screen.
// From step 11 to step 25 the tutorial animation runs beside her lines: load and attach come
// first, then six gotoplay commands, each from scene_N_in_start to scene_N_loop_end, with N going
// from 1 to 6. In steps 18, 20 and 21 the command is listed after the line, so the text of step 18
// belongs to section 3 and section 4 starts behind it. Putting the command first there would pair
// the text with the wrong picture. The two-second delay comes before the unload.
constexpr auto kScene = scene(
  /* 1 */ seq(bg("bg_regular_007_01.png"),
              cmd(STORY_COMMANDID::VIEWHIDEHEADER),
              bgm("bgm_lab")),
  /* 2 */ seq(set(kAkira.on(LEFT), kFadeIn)),
  /* 3 */ seq(line({.text = "やあ、キミ！ちょうどよかった", .afterclose = false},
                   {.id = kAkira.id, .namepos = 1, .name = kAkira.name})),
  /* 4 */ seq(line({.text = "学園に、新しいしかけが\nできたんだ", .afterclose = false},
                   {.id = kAkira.id, .name = kAkira.name})),
  /* 5 */ seq(line({.text = "その名も、パズルボックス！", .afterclose = false},
                   {.id = kAkira.id, .name = kAkira.name})),
  /* 6 */ seq(line({.text = "くわしいことは、\n学園長が教えてくれるよ", .afterclose = false},
                   {.id = kAkira.id, .name = kAkira.name})),
  /* 7 */ seq(line({.text = "それじゃ、ボクはこれで！", .afterclose = true},
                   {.id = kAkira.id, .name = kAkira.name})),
  /* 8 */ seq(unset(kAkira, kFadeOut)),
  /* 9 */ seq(set(kRosetta.on(RIGHT), kFadeIn)),
  /* 10 */ seq(line({.text = "アキラから聞いたわ。さっそく案内しましょう"},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 11 */ seq(kavLoad(kTutorialKav),
               kavAttach(kTutorialKav),
               kavCommand(kTutorialKav, R"({"command": "gotoplay","start": "scene_1_in_start", "end":"scene_1_loop_end"})"),
               line({.text = "これがパズルボックスよ", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 12 */ seq(kavCommand(kTutorialKav, R"({"command": "gotoplay","start": "scene_2_in_start", "end":"scene_2_loop_end"})")),
  /* 13 */ seq(line({.text = "バトルで手に入れたかけらを\nここに集めるのよ", .afterclose = false},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 14 */ seq(line({.text = "かけらをはめるたびに、箱の模様が変わるの。\n不思議でしょう？", .afterclose = false},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 15 */ seq(line({.text = "箱はいくつもあって、\n中身はそれぞれちがうの", .afterclose = false},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 16 */ seq(line({.text = "中には、すてきなごほうびが\n眠っているわ", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 17 */ seq(kavCommand(kTutorialKav, R"({"command": "gotoplay","start": "scene_3_in_start", "end":"scene_3_loop_end"})")),
  /* 18 */ seq(line({.text = "どの箱に何が入っているかは、\n開けてみるまでのお楽しみ", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name}),
               kavCommand(kTutorialKav, R"({"command": "gotoplay","start": "scene_4_in_start", "end":"scene_4_loop_end"})")),
  /* 19 */ seq(line({.text = "かけらが足りないときは、\nまたバトルで集めなさい", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 20 */ seq(line({.text = "集めたかけらは、\nこの画面でいつでも確かめられるわ", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name}),
               kavCommand(kTutorialKav, R"({"command": "gotoplay","start": "scene_5_in_start", "end":"scene_5_loop_end"})")),
  /* 21 */ seq(line({.text = "準備ができたら、\n箱の前に立ってちょうだい", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name}),
               kavCommand(kTutorialKav, R"({"command": "gotoplay","start": "scene_6_in_start", "end":"scene_6_loop_end"})")),
  /* 22 */ seq(line({.text = "さあ、試しに開けてみましょう", .afterclose = false},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 23 */ seq(line({.text = "二番目の箱に、そっと手をかけなさい", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 24 */ seq(delay(2.0)),
  /* 25 */ seq(kavUnload(kTutorialKav)),
  /* 26 */ seq(kavLoad(kOpenEffectKav),
               kavAttach(kOpenEffectKav),
               kavCommand(kOpenEffectKav, R"({"command": "unvisible", "target" : "eff_box_3"})"),
               kavCommand(kOpenEffectKav, R"({"command": "unvisible", "target" : "eff_box_1"})")),
  /* 27 */ seq(kavCommand(kOpenEffectKav, R"({"command": "gotoplay","target": "eff_box_2","start": 0})")),
  /* 28 */ seq(popup({.id1 = 4, .text1 = "PuzBoxRewardKey"})),
  /* 29 */ seq(kavUnload(kOpenEffectKav)),
  /* 30 */ seq(delay(1.0)),
  /* 31 */ seq(line({.text = "おめでとう。ごほうびを\n手に入れたわね", .afterclose = false},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 32 */ seq(line({.text = "次の箱の模様も、\n楽しみにしていてね", .afterclose = false},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 33 */ seq(line({.text = "あなたが全部の箱を開ける日を\n楽しみにしているわ", .afterclose = true},
                    {.id = kRosetta.id, .namepos = 2, .name = kRosetta.name})),
  /* 34 */ seq(fadeOut()));
}  // namespace

// The unnamed namespace gives kScene internal linkage, so the other scene files can use the same
// name without a clash. Whoever edits the scene must keep the opened box the same in three places:
// step 23 asks for the second box, step 26 hides eff_box_3 and eff_box_1, and step 27 plays
// eff_box_2 from 0. To open the first box instead, the text, one of the hidden targets and the
// played target all have to change. The reward popup of step 28 stands between the effect and its
// unload, so the effect file is still loaded when the popup is called.
COORD_SCENE_MODULE(serifdata_capsule_1, kScene)
