/*
 * Makes enemies through the library's factory in a headless game and compares them with expected
 * values written out here. A fixture installs a bare level table as the current level, so entries
 * that are no enemy have a message field to land in, and lets a test script the random draws. The
 * headless enemy keeps its state and a text record of the calls made on it; the tests read the
 * first for values and the second for order. One test walks a table with a row per enemy name, and
 * the others cover tanks, difficulty, boss mode, messages and unknown names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "headless/sim/attributes.h"
#include "logic/GameEntry.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/ac_summoner.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/actor_callback_darkwizard.h"
#include "logic/scripts/actor_callback_demons.h"
#include "logic/scripts/actor_callback_trolls.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::DropItems;
using scripts::DropRates;
using scripts::EnemyMade;

// A battle level running, with the host's draws under the test's control.
struct Factory {
    // The body runs after the members are built, so the level already exists when its address is
    // stored. Without a current level the tests could not tell a posted message from an untouched
    // field.
    Factory() { g.logic().global().g_curLevelEntity = &level; }
    // Runs before the members are destroyed: the game is still alive to be written to, and its
    // global never keeps a pointer to a level that is gone.
    ~Factory() { g.logic().global().g_curLevelEntity = nullptr; }

    scripts::library& lib() { return g.logic().module<scripts::library>(); }
    // The default position is the one the row test expects back, both in the enemy's state and in
    // its first recorded call; change them together.
    EnemyMade make(const Value& entry, Vector3 pos = {7, 0, 9}) { return lib().createEnemy(entry, pos); }
    // Clears what is left of an earlier script first. A make that takes fewer draws than were
    // scripted would otherwise hand the rest to the next make and shift its choices.
    void draws(std::initializer_list<double> d) {
        g.host().core().random.clearScript();
        g.host().core().random.script(d);
    }
    // The logic's GameEntry and the host's world each take the difficulty, so both are set here;
    // setting one alone would let the scripts and the host work from different values. Call it
    // before the make whose result depends on it.
    void difficulty(double d) {
        g.logic().module<GameEntry>().SetGameDifficulty(d);
        g.host().world().setDifficulty(d);
    }
    // Enemies stay in the group from one make to the next within a fixture, so the tests compare
    // this with a count taken just before and not with a fixed number.
    size_t enemies() { return g.host().world().group(group::kEnemy).size(); }
    std::vector<std::string> prints() { return g.journal().of("print"); }

    // Must stay declared before the level, which is built from this game's logic. Members are
    // destroyed in reverse order, so the level also goes first.
    testing::HeadlessGame g;
    scripts::LevelScriptTable level{g.logic(), "scripts/levels/test_level"};
};

// The cast is unchecked: it relies on the headless host's enemies being HEnemy objects. The
// pointer must not be null, which is why tests that read several properties assert on it first.
headless::HEnemy& H(Enemy* e) { return static_cast<headless::HEnemy&>(*e); }

// The index of the first recorded call that starts with the text, or -1.
long CallAt(const headless::HEnemy& h, std::string_view start, size_t from = 0) {
    // The match is on the beginning of the text. "SetDetectRange" finds the call whatever its
    // argument, "SetAttackAI 2" asks for the argument too, and a number also matches longer ones
    // that begin with it, as "SetCurHP 1000" matches "SetCurHP 10000".
    for (size_t i = from; i < h.calls.size(); ++i)
        if (h.calls[i].starts_with(start)) return static_cast<long>(i);
    return -1;
}
long LastCallAt(const headless::HEnemy& h, std::string_view start) {
    // The condition compares before it lowers the index, so the body sees size - 1 down to 0 and
    // never a wrapped unsigned value. With no calls recorded the body does not run and the result
    // is -1.
    for (size_t i = h.calls.size(); i-- > 0;)
        if (h.calls[i].starts_with(start)) return static_cast<long>(i);
    return -1;
}
// Keeps the order in which the calls were recorded, not the order of the given texts, so a
// comparison with the result also checks the sequence. A call that matched two of the texts would
// be listed twice; "BindEffect" and "BindFixEffect" do not overlap.
std::vector<std::string> CallsOf(const headless::HEnemy& h, std::initializer_list<std::string_view> starts) {
    std::vector<std::string> out;
    for (const auto& c : h.calls)
        for (auto s : starts)
            if (c.starts_with(s)) out.push_back(c);
    return out;
}

// --- The expected values, as the variant tables give them ------------------

// Collider and steering by kind.
struct Steer {
    // The constants below are filled by position, so the order of these fields matters: box, then
    // mass, maximum force, path following, avoidance and pushing. For example {kTrl, 5, 30, 20, 8,
    // 0.5} expects mass 5, a maximum force of 30 and a pushing force of 0.5.
    Vector3 box;
    double mass, maxForce, followPath, avoid, pushing;
};
// A box can serve several steering sets: kCc is also the box of kSmS and kAbyssS, and kCannon that
// of both cannon sets. Changing one changes the expectation for each row that uses it.
const Vector3 kGbl{1.3, 3, 1.3}, kCc{1.5, 3, 1.5}, kDw{1.5, 2, 1.5}, kTrl{1.8, 4, 1.8}, kWagon{3, 2, 3},
    kCannon{0.2, 0.2, 0.2}, kSummoner{2, 4, 2}, kDemon{1.4, 3, 1.4};
// Sets that look alike differ in one or two numbers. kCcLv4S has kCcS's box but a maximum force of
// 100 against 20 and a path force of 20 against 10; the two cannon sets differ in the path force
// alone, 20 against 10. kTrollS is the one set with a mass other than 1, and kWagonS the one with
// no avoidance.
const Steer kWarriorS{kGbl, 1, 20, 10, 8, 0}, kArcherS{kGbl, 1, 30, 10, 8, 0}, kWitchS{kGbl, 1, 30, 10, 8, 0.5},
    kTrollS{kTrl, 5, 30, 20, 8, 0.5}, kDwS{kDw, 1, 1000, 5, 8, 0}, kSummonerS{kSummoner, 1, 1000, 5, 8, 0},
    kDemonS{kDemon, 1, 100, 20, 8, 0}, kCcS{kCc, 1, 20, 10, 8, 0}, kCcLv4S{kCc, 1, 100, 20, 8, 0},
    kSmS{kCc, 1, 30, 10, 8, 0}, kWagonS{kWagon, 1, 100, 100, 0, 0}, kCannonS{kCannon, 1, 30, 20, 8, 0.5},
    kEvilCannonS{kCannon, 1, 30, 10, 8, 0.5}, kAbyssS{kCc, 1, 30, 10, 8, 0.5};

// Items and rates belong together by index, so each rate list must be as long as its item list.
// The second and third pairs are optional: where they are unset, the enemy's table must have them
// unset as well, which is not the same as holding an empty list.
struct Drops {
    std::vector<std::string> items;
    DropRates rates;
    std::optional<std::vector<std::string>> items2, items3;
    std::optional<DropRates> rates2, rates3;
};
const std::vector<std::string> kBigNormal{"health", "health", "pet_egg_1", "drug_curedebuff", "drug_immu"};
// The normal list with "pet_egg_2" added after "pet_egg_1", six kinds against five, so it needs
// rate lists of six. "big" uses it for both its second and its third list.
const std::vector<std::string> kBigNightmare{"health",    "health",          "pet_egg_1",
                                             "pet_egg_2", "drug_curedebuff", "drug_immu"};
// Keyed by the label in a row's drops column. "default" and "mirror" are no keys here, since they
// are dealt with before the lookup. In "big" the second and third lists name the same kinds and
// differ in rates: the third entry, "pet_egg_1", has 0.256 in one and 0.255 in the other.
const std::map<std::string, Drops> kDrops{
    {"big",
     {kBigNormal, {0.15, 0.25, 0.26, 0.3, 0.4}, kBigNightmare, kBigNightmare, DropRates{0.15, 0.25, 0.256, 0.26, 0.3, 0.4},
      DropRates{0.15, 0.25, 0.255, 0.26, 0.4, 0.5}}},
    {"mine-blue",
     {kBigNormal,
      {0.15, 0.25, 0.26, 0.3, 0.5},
      kBigNightmare,
      std::vector<std::string>{"health", "health", "pet_egg_1", "pet_egg_2", "pet_egg_3", "drug_curedebuff", "drug_immu"},
      DropRates{0.15, 0.25, 0.265, 0.27, 0.3, 0.5},
      DropRates{0.15, 0.25, 0.2625, 0.275, 0.28, 0.3, 0.5}}},
    {"veteran", {{"health", "drug_crycure", "drug_defup"}, {0.15, 0.175, 0.2}}},
    {"archer", {{"health", "drug_curedebuff", "drug_cureDebuff"}, {0.15, 0.2, 0.25}}},
    {"crossbow", {{"health", "drug_curedebuff"}, {0.15, 0.2}}},
    {"witch doctor",
     {{"health", "drug_curedebuff", "drug_immu", "drug_atkup", "drug_speedup", "pet_food"},
      {0.1, 0.125, 0.15, 0.175, 0.2, 0.3}}},
    {"charger", {{"health", "drug_speedup"}, {0.1, 0.125}}},
    {"heavy charger", {{"health", "drug_speedup", "drug_cry_inv"}, {0.15, 0.175, 0.2}}},
    {"self-destructer", {{"health", "drug_defup", "drug_cry_inv", "drug_atkup"}, {0.15, 0.175, 0.2, 0.225}}},
};

// Reduces the items to their kinds so that they can be compared with the plain strings above.
// Order and repeats are kept: "health" twice at the head of a list stays two entries, each with
// its own rate.
std::vector<std::string> KindsOf(const DropItems& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.kind);
    return out;
}

// One expected enemy. The mark for "none" differs by field because it must not be a value the
// field can really take: a host element of 0 is a real one, so -1 marks its absence, while a scale
// or preset HP of 0 never occurs and can serve as the mark.
struct Row {
    const char* name;
    const char* cls;
    // What the last SetModel, SetAnimSys and SetArrow must have been given. An empty text matches
    // an enemy on which the call was not recorded, as for the warriors, which have no arrow.
    std::string model, anim, arrow;
    const char* attribute;  // "" none
    double presetHp;        // 0 none
    // Whole recorded calls in the order they were made. The comparison is with the complete list,
    // so a missing, extra or swapped effect fails the row.
    std::vector<std::string> effects;
    double detect;  // -1 none
    // The exact set of buff numbers switched on; one more or one fewer fails the row.
    std::set<int> immune;
    double hostElement;       // -1 none
    const char* dropElement;  // nullptr: none written
    double scale;             // 0 none
    // The m_level the callback table must carry. It is not the "lv" in the name: gbl_ft_lv2 has 2,
    // but gbl_ft_lv3 has 4 and gbl_ft_lv4 has 5.
    double level;
    const char* drops;  // "default" keeps the prototype's lists
    Steer steer;
};

std::string Warrior(const char* file) { return std::string("objects/enemy/goblinwarrior/") + file; }
// Spells a bind call just as the headless enemy records it, with the trailing -1, so the result
// can be compared as plain text.
std::string Bind(const std::string& path, const char* bone) { return "BindEffect " + path + " " + bone + " -1"; }
// WarriorFx("eq_ax.fxp", "weapon") gives "BindEffect objects/enemy/goblinwarrior/eq_ax.fxp weapon
// -1".
std::string WarriorFx(const char* file, const char* bone) { return Bind(Warrior(file), bone); }
// Expected for the gbl_ft_lv2 and gbl_ft_lv4 rows; the other gbl_ft rows expect no animation call.
const std::string kRun = "objects/enemy/goblinwarrior/goblinwarrior_normal_run.anx";
// With the draw below 0.5 the first of each weapon pair.
const std::string kWood = WarriorFx("eq_woodstick.fxp", "weapon"), kAxe = WarriorFx("eq_ax.fxp", "weapon"),
                  kBone = WarriorFx("eq_bone.fxp", "weapon"), kShovel = WarriorFx("dec_gbl_mine_shovel.fxp", "weapon"),
                  kTie = WarriorFx("tietoukui.fxp", "armet"), kYang = WarriorFx("yangjiao.fxp", "armet"),
                  kCap = WarriorFx("dec_gbl_mine_cap.fxp", "armet");
// The lv2 model files belong to the gbl_ft_lv4 rows. The gbl_ft_lv2 rows use the same three models
// as gbl_ft and are told apart by the run animation, the axe and the armet effect.
const std::string kPlain = Warrior("goblinwarrior.mhl"), kBlue = Warrior("goblinwarrior_blue.mhl"),
                  kRed = Warrior("goblinwarrior_red.mhl"), kLv2 = Warrior("goblinwarrior_lv2.mhl"),
                  kLv2Blue = Warrior("goblinwarrior_lv2_blue.mhl"), kLv2Red = Warrior("goblinwarrior_lv2_red.mhl");
const std::string kArrow = "objects/enemy/gbl_archer/gongjian.mhl";
const std::string kCrbAnim = "objects/enemy/gbl_archer_1/gbl_archer_crb.anx";
std::string Hand(const char* file) { return Bind(std::string("scene/effects/characters/") + file, "Bip01 L Hand"); }
const std::string kWd = "objects/enemy/gbl_witch_doctor/";
// The folder and the gun models are spelled "connon" while the entry names and the animation say
// "cannon". The paths are compared letter by letter, so both spellings have to stay as they are.
const std::string kEvil = "objects/enemy/evil_connon/", kAbyss = "objects/enemy/abyss_demon/";
const std::string kChongci = "objects/enemy/chongci/";
// Two files for three bones: zibao_2.fxp is bound twice, to spray2 and to spray3.
const std::string kZibao1 = Bind("scene/effects/characters/zibao_1.fxp", "spray1"),
                  kZibao2 = Bind("scene/effects/characters/zibao_2.fxp", "spray2"),
                  kZibao3 = Bind("scene/effects/characters/zibao_2.fxp", "spray3");
// The third effect goes through BindFixEffect instead of BindEffect, which is why the row test
// collects both kinds of call. The order body, face, leg is part of the expectation.
std::vector<std::string> SummonerFx(const char* body, const char* face, const char* leg) {
    return {Bind(std::string("objects/effect/") + body, "Bone41"),
            Bind(std::string("objects/effect/") + face, "Bip01 Head"),
            "BindFixEffect objects/effect/" + std::string(leg) + " texiao -1"};
}
// Immunity and host element are separate columns and do not follow from each other: sm is immune
// to {0} and gbl_wd_blue_big to {1, 2}, yet both expect no host element, while gbl_wd_blue has the
// same {1, 2} with element 1.
const std::set<int> kNone{}, kFire{0}, kIce{1, 2}, kAll{0, 1, 2, 3};

const std::vector<Row>& Rows() {
    // Built on the first call, when the string constants above already exist, and shared by later
    // calls. Members of a family are not copies of one another, so check each column when adding
    // one: gbl_ft_blue has host element 1 and writes no drop element, while gbl_ft_lv2_blue has
    // the same host element and writes "blue".
    static const std::vector<Row> rows{
        // Goblin warriors
        {"gbl_ft", "GoblinWarrior", kPlain, "", "", "", 0, {kWood}, 12, kNone, -1, nullptr, 0, 1, "default", kWarriorS},
        {"gbl_ft_blue", "GoblinWarrior", kBlue, "", "", "gbl_ft_blue", 0, {kWood}, 10, kIce, 1, nullptr, 0, 2, "default", kWarriorS},
        {"gbl_ft_blue_big", "GoblinWarrior", kBlue, "", "", "gbl_ft_blue_big", 0, {kWood}, 15, kIce, 1, "blue", 1.1, 4, "big", kWarriorS},
        {"gbl_ft_red", "GoblinWarrior", kRed, "", "", "gbl_ft_red", 0, {kWood}, 15, kFire, 0, "red", 0, 2, "default", kWarriorS},
        {"gbl_ft_red_big", "GoblinWarrior", kRed, "", "", "gbl_ft_red_big", 0, {kWood}, 10, kFire, 0, "red", 1.1, 4, "big", kWarriorS},
        {"gbl_ft_lv2", "GoblinWarrior", kPlain, kRun, "", "gbl_ft_lv2", 1000, {kAxe, kTie}, 15, kNone, -1, nullptr, 0, 2, "default", kWarriorS},
        {"gbl_ft_lv2_blue", "GoblinWarrior", kBlue, kRun, "", "gbl_ft_lv2_blue", 1000, {kAxe, kTie}, 12, kIce, 1, "blue", 0, 3, "default", kWarriorS},
        {"gbl_ft_lv2_blue_big", "GoblinWarrior", kBlue, kRun, "", "gbl_ft_lv2_blue_big", 1000, {kAxe, kTie}, 12, kIce, 1, "blue", 1.1, 5, "big", kWarriorS},
        {"gbl_ft_lv2_red", "GoblinWarrior", kRed, kRun, "", "gbl_ft_lv2_red", 1000, {kAxe, kTie}, 15, kFire, 0, "red", 0, 3, "default", kWarriorS},
        {"gbl_ft_lv2_red_big", "GoblinWarrior", kRed, kRun, "", "gbl_ft_lv2_red_big", 1000, {kAxe, kTie}, 15, kFire, 0, "red", 1.1, 5, "big", kWarriorS},
        {"gbl_ft_lv3", "GoblinWarrior", kPlain, "", "", "gbl_ft_lv3", 10000, {kBone, kYang}, 15, kNone, -1, nullptr, 0, 4, "default", kWarriorS},
        {"gbl_ft_lv3_blue", "GoblinWarrior", kBlue, "", "", "gbl_ft_lv3_blue", 10000, {kBone, kYang}, 10, kIce, 1, "blue", 0, 6, "veteran", kWarriorS},
        {"gbl_ft_lv3_blue_big", "GoblinWarrior", kBlue, "", "", "gbl_ft_lv3_blue_big", 10000, {kBone, kYang}, 10, kIce, 1, "blue", 1.1, 8, "big", kWarriorS},
        {"gbl_ft_lv3_red", "GoblinWarrior", kRed, "", "", "gbl_ft_lv3_red", 10000, {kBone, kYang}, 20, kFire, 0, "red", 0, 8, "veteran", kWarriorS},
        {"gbl_ft_lv3_red_big", "GoblinWarrior", kRed, "", "", "gbl_ft_lv3_red_big", 10000, {kBone, kYang}, 20, kFire, 0, "red", 1.1, 8, "big", kWarriorS},
        {"gbl_ft_lv4", "GoblinWarrior", kLv2, kRun, "", "gbl_ft_lv4", 10000, {kAxe}, 15, kNone, -1, nullptr, 0, 5, "veteran", kWarriorS},
        {"gbl_ft_lv4_blue", "GoblinWarrior", kLv2Blue, kRun, "", "gbl_ft_lv4_blue", 10000, {kAxe}, 12, kIce, 1, "blue", 0, 10, "veteran", kWarriorS},
        {"gbl_ft_lv4_blue_big", "GoblinWarrior", kLv2Blue, kRun, "", "gbl_ft_lv4_blue_big", 10000, {kAxe}, 15, kIce, 1, "blue", 1.1, 12, "big", kWarriorS},
        {"gbl_ft_lv4_red", "GoblinWarrior", kLv2Red, kRun, "", "gbl_ft_lv4_red", 10000, {kAxe}, 20, kFire, 0, "red", 0, 10, "veteran", kWarriorS},
        {"gbl_ft_lv4_red_big", "GoblinWarrior", kLv2Red, kRun, "", "gbl_ft_lv4_red_big", 10000, {kAxe}, 15, kFire, 0, "red", 1.1, 12, "big", kWarriorS},
        {"gbl_ft_mine", "GoblinWarrior", kPlain, "", "", "gbl_ft_mine", 100000, {kShovel, kCap}, 12, kNone, -1, nullptr, 0, 7, "default", kWarriorS},
        {"gbl_ft_mine_big", "GoblinWarrior", kPlain, "", "", "gbl_ft_mine_big", 100000, {kShovel, kCap}, 12, kNone, -1, nullptr, 1.1, 10, "big", kWarriorS},
        {"gbl_ft_mine_red", "GoblinWarrior", kRed, "", "", "gbl_ft_mine_red", 100000, {kShovel, kCap}, 12, kFire, 0, "red", 0, 12, "veteran", kWarriorS},
        {"gbl_ft_mine_blue", "GoblinWarrior", kBlue, "", "", "gbl_ft_mine_blue", 100000, {kShovel, kCap}, 12, kIce, 1, "blue", 0, 12, "mine-blue", kWarriorS},
        // Goblin archers
        {"gbl_ac", "GoblinArcher", "", "", kArrow, "gbl_ac", 0, {}, 18, kNone, -1, nullptr, 0, 2, "default", kArcherS},
        {"gbl_ac_fire", "GoblinArcher", "", "", kArrow, "gbl_ac_fire", 0, {Hand("dec_firebow.fxp")}, 18, kNone, -1, nullptr, 0, 4, "archer", kArcherS},
        {"gbl_ac_ice", "GoblinArcher", "", "", kArrow, "gbl_ac_ice", 0, {Hand("dec_icebow.fxp")}, 18, kNone, -1, nullptr, 0, 4, "archer", kArcherS},
        {"gbl_ac_lightning", "GoblinArcher", "", "", kArrow, "gbl_ac_lightning", 0, {Hand("dec_lightning.fxp")}, 18, kNone, -1, "lightning", 0, 4, "default", kArcherS},
        {"gbl_ac_poison", "GoblinArcher", "", "", kArrow, "gbl_ac_poison", 0, {Hand("dec_poisonbow.fxp")}, 18, kNone, -1, nullptr, 0, 4, "archer", kArcherS},
        {"gbl_ac_red", "GoblinArcher", "objects/enemy/gbl_archer/gbl_archer_red.mhl", "", kArrow, "gbl_ac_red", 0, {}, 18, kFire, 0, "red", 0, 8, "archer", kArcherS},
        {"gbl_ac_blue", "GoblinArcher", "objects/enemy/gbl_archer/gbl_archer_blue.mhl", "", kArrow, "gbl_ac_blue", 0, {}, 18, kIce, 1, "blue", 0, 8, "archer", kArcherS},
        {"gbl_ac_crb", "GoblinArcher", "objects/enemy/gbl_archer_1/gbl_archer_1.mhl", kCrbAnim, "", "gbl_ac_crb", 0, {}, 18, kNone, -1, nullptr, 0, 1, "default", kArcherS},
        {"gbl_ac_crb_red", "GoblinArcher", "objects/enemy/gbl_archer_1/gbl_archer_red.mhl", kCrbAnim, "", "gbl_ac_crb_red", 0, {}, 18, kFire, 0, "red", 0, 2, "crossbow", kArcherS},
        {"gbl_ac_crb_blue", "GoblinArcher", "objects/enemy/gbl_archer_1/gbl_archer_blue.mhl", kCrbAnim, "", "gbl_ac_crb_blue", 0, {}, 18, kIce, 1, "blue", 0, 2, "crossbow", kArcherS},
        // Goblin witch doctors
        {"gbl_wd", "GoblinWitchDoctor", "", "", "", "", 0, {}, -1, kNone, -1, nullptr, 0, 3, "witch doctor", kWitchS},
        {"gbl_wd_lv2", "GoblinWitchDoctor", "", "", "", "gbl_wd_lv2", 0, {}, -1, kNone, -1, nullptr, 0, 5, "witch doctor", kWitchS},
        {"gbl_wd_red", "GoblinWitchDoctor", kWd + "gbl_wuyi_red.mhl", "", "", "gbl_wd_red", 0, {}, -1, kFire, 0, "red", 0, 10, "witch doctor", kWitchS},
        {"gbl_wd_red_big", "GoblinWitchDoctor", kWd + "gbl_wuyi_red.mhl", "", "", "gbl_wd_red_big", 0, {}, -1, kFire, 0, "red", 1.1, 12, "witch doctor", kWitchS},
        {"gbl_wd_blue", "GoblinWitchDoctor", kWd + "gbl_wuyi_blue.mhl", "", "", "gbl_wd_blue", 0, {}, -1, kIce, 1, "blue", 0, 10, "witch doctor", kWitchS},
        {"gbl_wd_blue_big", "GoblinWitchDoctor", kWd + "gbl_wuyi_blue.mhl", "", "", "gbl_wd_blue_big", 0, {}, -1, kIce, -1, nullptr, 1.1, 12, "witch doctor", kWitchS},
        // The other kinds
        {"troll", "Troll", "", "", "", "", 0, {}, 30, {2, 3}, -1, nullptr, 0, 10, "default", kTrollS},
        {"troll_mine", "TrollMine", "", "", "", "trl_mine", 0, {Bind("objects/enemy/troll_mine/sword.fxp", "sword")}, 30, kAll, -1, nullptr, 0, 15, "default", kTrollS},
        {"dw", "DarkWizard", "", "", "", "", 0, {}, -1, {0, 1, 2}, -1, nullptr, 0, 12, "default", kDwS},
        {"dw_lv5", "DarkWizard", "", "", "", "", 0, {}, -1, {0, 1, 2}, -1, nullptr, 0, 15, "default", kDwS},
        {"summoner", "Summoner", "", "", "", "", 0, SummonerFx("death.fxp", "death_face.fxp", "death_leg.fxp"), -1, kAll, -1, "null", 0, 40, "default", kSummonerS},
        {"summoner_red", "Summoner", "", "", "", "", 0, SummonerFx("death_fire.fxp", "death_fire_face.fxp", "death_fire_leg.fxp"), -1, kAll, -1, "fire", 0, 40, "mirror", kSummonerS},
        {"summoner_blue", "Summoner", "", "", "", "", 0, SummonerFx("death_ice.fxp", "death_ice_face.fxp", "death_ice_leg.fxp"), -1, kAll, -1, "ice", 0, 40, "mirror", kSummonerS},
        {"demon", "VoidWalker", "objects/boss/demon/demon.mhl", "objects/boss/demon/demon.anx", "", "demon", 0, {}, 5, kNone, -1, nullptr, 0, 8, "charger", kDemonS},
        {"cc_weak", "GoblinWarrior", kChongci + "chongci.mhl", kChongci + "chongci.anx", "", "cc_weak", 0, {}, 5, kNone, -1, "lightning", 0, 2, "charger", kCcS},
        {"cc", "GoblinWarrior", kChongci + "chongci_g.mhl", kChongci + "chongci.anx", "", "cc", 0, {}, 15, kNone, -1, "lightning", 0, 4, "heavy charger", kCcS},
        {"cc_lv4", "GoblinWarrior", kChongci + "chongci_g.mhl", kChongci + "chongci.anx", "", "cc_lv4", 0, {}, 6, kNone, -1, "lightning", 1.5, 8, "default", kCcLv4S},
        {"sm", "SelfMurder", "", "", "", "selfmurder", 0, {kZibao1, kZibao2, kZibao3}, 12, kFire, -1, "red", 0, 5, "self-destructer", kSmS},
        {"sm_lv2", "SelfMurder", "", "", "", "selfmurder_lv2", 0, {kZibao1, kZibao2, kZibao3}, 12, kFire, -1, "red", 1.2, 8, "self-destructer", kSmS},
        {"wagon", "Carrier", "objects/enemy/jinongpao/wagon.mhl", "objects/enemy/jinongpao/wagon.anx", "", "wagon", 0, {}, 5, kAll, -1, nullptr, 0, 8, "default", kWagonS},
        {"evil_wagon_fire", "Carrier", kEvil + "evil_wagon_fire.mhl", kEvil + "evil_wagon.anx", "", "evil_wagon_fire", 0, {}, 5, kAll, -1, "fire", 0, 8, "default", kWagonS},
        {"evil_wagon_ice", "Carrier", kEvil + "evil_wagon_ice.mhl", kEvil + "evil_wagon.anx", "", "evil_wagon_ice", 0, {}, 5, kAll, -1, "ice", 0, 8, "default", kWagonS},
        {"evil_wagon_poison", "Carrier", kEvil + "evil_wagon_poison.mhl", kEvil + "evil_wagon.anx", "", "evil_wagon_poison", 0, {}, 5, kAll, -1, "poison", 0, 8, "default", kWagonS},
        {"cannon", "Cannon", "objects/enemy/jinongpao/cannon.mhl", "objects/enemy/jinongpao/cannon.anx", "", "cannon", 0, {}, 200, kAll, -1, nullptr, 0, 5, "default", kCannonS},
        {"evil_cannon_fire", "Cannon", kEvil + "evil_connon_fire.mhl", kEvil + "evil_cannon.anx", "", "evil_cannon_fire", 0, {}, 200, kAll, -1, "fire", 0, 5, "default", kEvilCannonS},
        {"evil_cannon_ice", "Cannon", kEvil + "evil_connon_ice.mhl", kEvil + "evil_cannon.anx", "", "evil_cannon_ice", 0, {}, 200, kAll, -1, "ice", 0, 5, "default", kEvilCannonS},
        {"evil_cannon_poison", "Cannon", kEvil + "evil_connon_poison.mhl", kEvil + "evil_cannon.anx", "", "evil_cannon_poison", 0, {}, 200, kAll, -1, "poison", 0, 5, "default", kEvilCannonS},
        {"abyss_demon_m_f", "Clay", kAbyss + "abyss_demon_f_m.mhl", kAbyss + "abyss_demon_m.anx", "", "abyss_demon_m_f", 0, {}, 12, kFire, 0, "fire", 0, 4, "default", kAbyssS},
        {"abyss_demon_m_i", "Clay", kAbyss + "abyss_demon_i_m.mhl", kAbyss + "abyss_demon_m.anx", "", "abyss_demon_m_i", 0, {}, 12, kIce, 1, "ice", 0, 4, "default", kAbyssS},
        {"abyss_demon_m_p", "Clay", kAbyss + "abyss_demon_p_m.mhl", kAbyss + "abyss_demon_m.anx", "", "abyss_demon_m_p", 0, {}, 12, kNone, -1, "poison", 0, 4, "default", kAbyssS},
        {"abyss_demon_r_f", "ClayRange", kAbyss + "abyss_demon_f_r.mhl", kAbyss + "abyss_demon_r.anx", "", "abyss_demon_r_f", 0, {}, 12, kFire, 0, "fire", 0, 4, "default", kAbyssS},
        {"abyss_demon_r_i", "ClayRange", kAbyss + "abyss_demon_i_r.mhl", kAbyss + "abyss_demon_r.anx", "", "abyss_demon_r_i", 0, {}, 12, kIce, 1, "ice", 0, 4, "default", kAbyssS},
        {"abyss_demon_r_p", "ClayRange", kAbyss + "abyss_demon_p_r.mhl", kAbyss + "abyss_demon_r.anx", "", "abyss_demon_r_p", 0, {}, 12, kNone, -1, "poison", 0, 4, "default", kAbyssS},
    };
    return rows;
}

// The value a recorded one-argument call was made with ("SetScale 1.1" → "1.1"), or "".
std::string ArgOf(const headless::HEnemy& h, std::string_view call) {
    // The added space keeps a name from matching a longer one that starts alike. For "SetScale
    // 1.1" the cut is at 8 + 1 = 9, which leaves "1.1"; a call with several arguments gives them
    // all, as "4 50 2.5".
    long i = LastCallAt(h, std::string(call) + " ");
    return i < 0 ? "" : h.calls[i].substr(call.size() + 1);
}

void ExpectDrops(const scripts::EnemyCallback& cb, const scripts::EnemyCallback& proto, const std::string& drops) {
    // Here the items themselves are compared, not just their kinds: a row without lists of its own
    // must still have those its copy of the prototype came with.
    if (drops == "default") {
        EXPECT_EQ(cb.m_dropItems, proto.m_dropItems);
        EXPECT_EQ(cb.m_dropRates, proto.m_dropRates);
        EXPECT_EQ(cb.m_dropItems2, proto.m_dropItems2);
        EXPECT_EQ(cb.m_dropItems3, proto.m_dropItems3);
        return;
    }
    // A label that is not in the map throws, so a mistyped one in a row fails the test instead of
    // skipping the check.
    const Drops& d = kDrops.at(drops);
    EXPECT_EQ(KindsOf(cb.m_dropItems), d.items);
    EXPECT_EQ(cb.m_dropRates, d.rates);
    // Whether a list is set is compared on its own, because the contents are read only when both
    // sides have one. Without this line a list missing on one side would pass unseen. The rates
    // need no such step: two unset optionals compare equal, and a set one never equals an unset
    // one.
    EXPECT_EQ(cb.m_dropItems2.has_value(), d.items2.has_value());
    if (cb.m_dropItems2 && d.items2) {
        EXPECT_EQ(KindsOf(*cb.m_dropItems2), *d.items2);
    }
    EXPECT_EQ(cb.m_dropRates2, d.rates2);
    if (cb.m_dropItems3 && d.items3) {
        EXPECT_EQ(KindsOf(*cb.m_dropItems3), *d.items3);
    }
    EXPECT_EQ(cb.m_dropRates3, d.rates3);
}

// The cast to a reference throws when the named table is not an enemy callback, so a wrong
// prototype name cannot pass for a match.
const scripts::EnemyCallback& PrototypeOf(Game& game, const std::string& name) {
    return dynamic_cast<const scripts::EnemyCallback&>(*game.table(name));
}

// Names are tried before classes because a class does not always settle the prototype:
// "GoblinWarrior" covers both the gbl_ft and the cc rows, and "Carrier" and "Cannon" each have a
// plain and an evil one.
std::string ProtoName(const Row& r) {
    // Holds the classes that have a single prototype. A new row whose class is not here and whose
    // name matches no prefix below makes the lookup throw.
    static const std::map<std::string, std::string> byClassName{
        {"GoblinArcher", "cb_gbl_ac"}, {"GoblinWitchDoctor", "cb_gbl_wd"}, {"Troll", "cb_trl"},
        {"TrollMine", "cb_trl_mine"},  {"DarkWizard", "cb_dw"},           {"Summoner", "cb_summoner"},
        {"VoidWalker", "cb_demon"},    {"SelfMurder", "cb_sm"},           {"Clay", "cb_abyss_demon_m"},
        {"ClayRange", "cb_abyss_demon_r"},
    };
    std::string n = r.name;
    if (n.starts_with("cc")) return "cb_cc";
    if (n.starts_with("gbl_ft")) return "cb_gbl_ft";
    if (n == "wagon") return "cb_wagon";
    if (n.starts_with("evil_wagon")) return "cb_evil_wagon";
    if (n == "cannon") return "cb_cannon";
    if (n.starts_with("evil_cannon")) return "cb_evil_cannon";
    return byClassName.at(r.cls);
}

TEST(EnemyFactory, EveryEnemyNameIsMadeAsItsVariantTableGivesIt) {
    Factory f;
    // Guards the table itself: a row dropped by accident would otherwise just leave its enemy
    // untested. Adjust the number when adding a row.
    EXPECT_EQ(Rows().size(), 67u);
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.name);
        // 0.25 is below 0.5, so a warrior with a weapon pair gets the first weapon, the one its
        // row lists.
        f.draws({0.25});
        size_t before = f.enemies();
        EnemyMade made = f.make(r.name);
        // Fatal, unlike most checks below, because the lines that follow dereference both results.
        ASSERT_NE(made.enemy, nullptr);
        ASSERT_NE(made.table, nullptr);
        headless::HEnemy& h = H(made.enemy);
        const auto& cb = *made.table;

        EXPECT_EQ(EnemyClassName(h.cls), std::string(r.cls));
        EXPECT_EQ(f.enemies(), before + 1);
        EXPECT_TRUE(f.g.host().world().inGroup(made.enemy, group::kEnemy));
        EXPECT_EQ(h.st.pos, Vector3(7, 0, 9));
        // The position must be the very first call on a new enemy, ahead of the model and the
        // attribute record.
        EXPECT_EQ(h.calls.front(), "SetPos (7,0,9)");
        EXPECT_EQ(ArgOf(h, "SetModel"), r.model);
        EXPECT_EQ(ArgOf(h, "SetAnimSys"), r.anim);
        EXPECT_EQ(ArgOf(h, "SetArrow"), r.arrow);
        EXPECT_EQ(ArgOf(h, "LoadAttribute"), r.attribute);
        EXPECT_EQ(CallsOf(h, {"BindEffect", "BindFixEffect"}), r.effects);
        // The record holds text, so the number is formatted the same way before comparing: 12
        // becomes "12". An enemy with no range must have no such call at all.
        EXPECT_EQ(ArgOf(h, "SetDetectRange"), r.detect < 0 ? "" : FormatNumber(r.detect));
        std::set<int> immune;
        // The host keeps a flag per buff, so an immunity that was switched off again is still
        // listed; the ones that are on make up the set.
        for (const auto& [buff, on] : h.immune)
            if (on) immune.insert(buff);
        EXPECT_EQ(immune, r.immune);
        // Tested with "< 0" and not for being nonzero, since 0 is the element of the red rows.
        EXPECT_EQ(h.element, r.hostElement < 0 ? std::nullopt : std::optional<double>(r.hostElement));
        EXPECT_EQ(ArgOf(h, "SetScale"), r.scale ? FormatNumber(r.scale) : "");
        EXPECT_EQ(cb.m_level, r.level);
        const auto& proto = PrototypeOf(f.g.logic(), ProtoName(r));
        // Without an element in the row the copy must keep its prototype's, which may itself be
        // unset.
        EXPECT_EQ(cb.m_element, r.dropElement ? std::optional<std::string>(r.dropElement) : proto.m_element);
        // The mirrors take their loot from other tables of the summoner module; the next test
        // compares them with those.
        if (std::string(r.drops) != "mirror") ExpectDrops(cb, proto, r.drops);

        // The shared settings: its own copy of its kind's table, the player, the box and the steering.
        EXPECT_NE(&cb, &proto);
        // The dynamic types must match: a copy made through the base class would lose the fields
        // and behaviour of its kind.
        EXPECT_EQ(typeid(cb), typeid(proto));
        // The table handed back is the one the host calls, not a second copy, so a change made
        // through the result reaches the enemy.
        EXPECT_EQ(made.enemy->GetScriptCallback().get(), made.table.get());
        EXPECT_EQ(cb.m_player, &f.g.host().world().GetPlayer());
        EXPECT_EQ(h.st.collider, r.steer.box);
        EXPECT_EQ(h.st.mass, r.steer.mass);
        EXPECT_EQ(h.st.maxForce, r.steer.maxForce);
        EXPECT_EQ(h.st.followPathForce, r.steer.followPath);
        EXPECT_EQ(h.st.avoidForce, r.steer.avoid);
        EXPECT_EQ(h.st.pushingForce, r.steer.pushing);
        EXPECT_EQ(cb.m_name, r.name);

        // Full HP from the record (or the class) last, after any preset.
        const headless::Attribute* record = headless::FindAttribute(r.attribute, 0);
        // The fixture leaves the difficulty as it started, and the records are looked up at 0. A
        // row without a record falls back to its class's values, and the looked-up pointer is then
        // not read.
        const double maxHp = *r.attribute ? record->maxHp : headless::ClassAttribute(h.cls, 0).maxHp;
        EXPECT_EQ(h.st.maxHp, maxHp);
        EXPECT_EQ(h.st.hp, maxHp);
        EXPECT_EQ(h.calls.back(), "SetCurHP " + FormatNumber(maxHp));
        EXPECT_GT(LastCallAt(h, "SetCurHP"), LastCallAt(h, "SetPushingForce"));
        if (r.presetHp) {
            // For gbl_ft_lv2 the order must be LoadAttribute, then SetCurHP 1000, then the full
            // value at the end. The preset therefore never decides the HP the enemy starts with.
            long preset = CallAt(h, "SetCurHP " + FormatNumber(r.presetHp));
            EXPECT_GT(preset, CallAt(h, "LoadAttribute"));
            EXPECT_LT(preset, LastCallAt(h, "SetCurHP"));
        } else {
            // First and last being the same call means the HP was set exactly once.
            EXPECT_EQ(CallAt(h, "SetCurHP"), LastCallAt(h, "SetCurHP"));
        }
        // The record before the detect range and the scale, but where the row says otherwise.
        if (*r.attribute && r.detect >= 0) {
            // gbl_ac sets its range ahead of the record, the reverse of the other rows with both.
            // A call that was never made would give -1 and pass the less-than, but the comparison
            // of the arguments above has already caught that.
            if (std::string(r.name) == "gbl_ac") {
                EXPECT_LT(CallAt(h, "SetDetectRange"), CallAt(h, "LoadAttribute"));
            } else {
                EXPECT_GT(CallAt(h, "SetDetectRange"), CallAt(h, "LoadAttribute"));
            }
        }
        if (*r.attribute && r.scale) {
            // cc_lv4 is the exception for the scale, which it gets before its record.
            if (std::string(r.name) == "cc_lv4") {
                EXPECT_LT(CallAt(h, "SetScale"), CallAt(h, "LoadAttribute"));
            } else {
                EXPECT_GT(CallAt(h, "SetScale"), CallAt(h, "LoadAttribute"));
            }
        }
        EXPECT_TRUE(h.st.stateBar);
        // These three classes attack in mode 2 and the rest keep 0. This holds outside boss mode,
        // which overrides the mode for any kind tested there.
        EXPECT_EQ(h.st.attackAI, std::string(r.cls) == "Troll" || std::string(r.cls) == "TrollMine" ||
                                          std::string(r.cls) == "DarkWizard"
                                      ? 2
                                      : 0);
    }
}

TEST(EnemyFactory, KindSettingsBeyondTheSharedColumns) {
    Factory f;
    // Trolls and dark wizards pass the route triggers and attack in mode 2; a troll's
    // turning distance is spread by one draw.
    for (const char* name : {"troll", "troll_mine", "dw", "dw_lv5"}) {
        SCOPED_TRACE(name);
        f.draws({0.25});
        auto& h = H(f.make(name).enemy);
        std::vector<std::string> triggers;
        // Builds the texts for levels 1 to 20. The comparison is with the full list, so a gap, a
        // repeat or another order fails.
        for (int i = 1; i <= 20; ++i) triggers.push_back("SetTriggerLevel " + std::to_string(i));
        EXPECT_EQ(CallsOf(h, {"SetTriggerLevel"}), triggers);
        EXPECT_GT(CallAt(h, "SetAttackAI 2"), CallAt(h, "SetTriggerLevel 20"));
    }
    // Both expected distances fit 10 + 10 * draw: 0.25 gives 12.5, and 0.999 gives 19.99, compared
    // with a tolerance because that sum is not exact in binary.
    f.draws({0.25});
    EXPECT_EQ(std::static_pointer_cast<scripts::cb_trl>(f.make("troll").table)->m_dist, 12.5);
    f.draws({0.999});
    EXPECT_NEAR(std::static_pointer_cast<scripts::cb_trl_mine>(f.make("troll_mine").table)->m_dist, 19.99, 1e-12);

    auto dw = std::static_pointer_cast<scripts::cb_dw>(f.make("dw").table);
    EXPECT_EQ(dw->m_entMgr, static_cast<EntityManager*>(&f.g.host().world()));
    // The stored count has to agree with the number of groups in the list: 8 here, and 7 for
    // dw_lv5, whose groups are written out in full below.
    EXPECT_EQ(dw->m_listSum, 8);
    EXPECT_EQ(dw->m_summonList.back(), std::vector<std::string>{"troll"});
    auto dw5 = std::static_pointer_cast<scripts::cb_dw>(f.make("dw_lv5").table);
    EXPECT_EQ(dw5->m_listSum, 7);
    using G = std::vector<std::string>;
    EXPECT_EQ(dw5->m_summonList, (std::vector<G>{{"gbl_ft_mine", "gbl_ft_mine", "gbl_ft_mine"},
                                                 {"gbl_ac_blue", "gbl_ac_blue", "gbl_ac_blue"},
                                                 {"gbl_ac_fire", "gbl_ac_fire", "gbl_ac_fire"},
                                                 {"gbl_ft_mine", "gbl_ft_mine", "gbl_wd_lv2"},
                                                 {"sm_lv2", "sm_lv2", "sm_lv2"},
                                                 {"cc_lv4", "cc_lv4", "cc_lv4"},
                                                 {"troll_mine"}}));

    // Summoners: the plain one keeps its packs; the mirrors take their element's.
    const auto& lib = f.g.logic().module<scripts::ac_summoner>();
    auto plain = std::static_pointer_cast<scripts::cb_summoner>(f.make("summoner").table);
    EXPECT_FALSE(plain->m_bMirror);
    EXPECT_EQ(plain->m_fMirrorRatio, 0.75);
    EXPECT_FALSE(plain->m_bAutoDrop);
    EXPECT_EQ(plain->m_entMgr, static_cast<EntityManager*>(&f.g.host().world()));
    EXPECT_EQ(plain->m_dropItems, lib.cb_summoner().m_dropItems);
    // Each mirror is paired with the table its loot must equal. The enemy is still a cb_summoner;
    // what changes is the mirror flag and the drop lists.
    for (const auto& [name, loot] : {std::pair{"summoner_red", &lib.cb_summoner_fire()},
                                     std::pair{"summoner_blue", &lib.cb_summoner_ice()}}) {
        SCOPED_TRACE(name);
        auto mirror = std::static_pointer_cast<scripts::cb_summoner>(f.make(name).table);
        EXPECT_TRUE(mirror->m_bMirror);
        EXPECT_FALSE(mirror->m_bAutoDrop);
        EXPECT_EQ(mirror->m_dropItems, loot->m_dropItems);
        EXPECT_EQ(mirror->m_dropItems2, loot->m_dropItems2);
        EXPECT_EQ(mirror->m_dropItems3, loot->m_dropItems3);
    }

    // The cannon's base, the heavy charger's slower animation before its record, the demons' suffixes.
    auto& cannon = H(f.make("cannon").enemy);
    EXPECT_EQ(cannon.pedestal, "objects/enemy/jinongpao/cannon_1.mhl");
    auto& cc4 = H(f.make("cc_lv4").enemy);
    EXPECT_EQ(ArgOf(cc4, "SetAnimSpeed"), "0.5");
    EXPECT_LT(CallAt(cc4, "SetAnimSpeed"), CallAt(cc4, "LoadAttribute"));
    // The suffix is what follows "abyss_demon_" in the entry name, so it carries both the m or r
    // and the element letter.
    EXPECT_EQ(std::static_pointer_cast<scripts::cb_abyss_demon_m>(f.make("abyss_demon_m_i").table)->m_suffix, "m_i");
    EXPECT_EQ(std::static_pointer_cast<scripts::cb_abyss_demon_r>(f.make("abyss_demon_r_p").table)->m_suffix, "r_p");
    // Each call builds its own lists: changing one enemy's leaves the next one's alone.
    auto first = f.make("gbl_ft_lv3_red").table;
    // A list shared with the prototype or between calls would make the next enemy read 1 here and
    // not the 0.15 of the "veteran" rates.
    first->m_dropRates[0] = 1;
    EXPECT_EQ(f.make("gbl_ft_lv3_red").table->m_dropRates[0], 0.15);
}

TEST(EnemyFactory, WeaponPairsFollowTheDraw) {
    struct Case {
        const char* name;
        double draw;
        const char* weapon;
    } cases[] = {
        {"gbl_ft_lv2", 0.49, "eq_ax.fxp"},
        {"gbl_ft_lv2", 0.5, "eq_sword.fxp"},
        {"gbl_ft_mine", 0.49, "dec_gbl_mine_shovel.fxp"},
        {"gbl_ft_mine", 0.5, "dec_gbl_mine_hoe.fxp"},
    };
    Factory f;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.draw);
        // The 0.9 is a marker behind the draw under test. If the make took one draw, the next one
        // taken returns 0.9; with none taken it would return the case's own value.
        f.draws({c.draw, 0.9});
        auto& h = H(f.make(c.name).enemy);
        // The weapon is bound before anything worn on the head, so it is the first effect.
        EXPECT_EQ(CallsOf(h, {"BindEffect"}).front(), WarriorFx(c.weapon, "weapon"));
        EXPECT_EQ(f.g.host().global().RandUniform(), 0.9);  // one draw, no more
    }
}

TEST(EnemyFactory, MineTrollAttacksByDifficulty) {
    struct Case {
        double difficulty;
        const char* whirlwind;
        // Both sets of numbers grow in the same steps. The middle whirlwind value goes 50, 200,
        // 400 and the second wave value is four times that: 200, 800, 1600. The other parameters
        // do not change with the difficulty.
        const char* wave;
    } cases[] = {{0, "4 50 2.5", "20 200"}, {1, "4 200 2.5", "20 800"}, {2, "4 400 2.5", "20 1600"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // A new game for each case, so neither the difficulty nor an enemy of the last case
        // carries over. The difficulty has to be set before the make, which reads it while
        // choosing the parameters and the record.
        Factory f;
        f.difficulty(c.difficulty);
        auto& h = H(f.make("troll_mine").enemy);
        EXPECT_EQ(ArgOf(h, "SetWhirlwindParams"), c.whirlwind);
        EXPECT_EQ(ArgOf(h, "SetWaveParams"), c.wave);
        EXPECT_EQ(h.st.hp, headless::FindAttribute("trl_mine", c.difficulty)->maxHp);
    }
}

TEST(EnemyFactory, BossModeOverridesEveryEnemysModes) {
    Factory f;
    f.g.logic().global().g_gameMode = GM_BOSS;
    // One kind of each sort: outside boss mode the demon attacks in mode 0 and the troll in mode
    // 2, and both must end in mode 1.
    for (const char* name : {"demon", "troll"}) {
        SCOPED_TRACE(name);
        auto& h = H(f.make(name).enemy);
        EXPECT_EQ(h.st.attackAI, 1);
        EXPECT_EQ(h.st.moveAI, 0);
        // In boss mode the HP is no longer the last call: the two mode calls follow it, and so
        // replace whatever the kind chose for itself earlier.
        EXPECT_EQ(h.calls.back(), "SetMoveAI 0");
        EXPECT_GT(CallAt(h, "SetAttackAI 1"), LastCallAt(h, "SetCurHP"));
    }
    size_t before = f.enemies();
    // With no enemy made there is nothing to set the modes on, so an empty entry must come through
    // boss mode without effect and leave a waiting message in the field.
    f.level.m_msg = "msg_boss";
    EnemyMade none = f.make("");
    EXPECT_EQ(none.enemy, nullptr);
    EXPECT_EQ(f.enemies(), before);
    EXPECT_EQ(f.level.m_msg, Value("msg_boss"));
}

TEST(EnemyFactory, Tanks) {
    Factory f;
    const size_t before = f.enemies();
    // The list is the word "tank", the rail and the riders of seats 2 and 3. With both riders it
    // makes four enemies: cannon, wagon and two archers. The wagon is the one handed back, and the
    // others are reached through its table.
    EnemyMade tank = f.make(Value::List({"tank", "RailTrack1", "gbl_ac_blue", "gbl_ac_fire"}), {5, 1, 5});
    ASSERT_NE(tank.enemy, nullptr);
    auto& wagon = H(tank.enemy);
    auto& seats = static_cast<scripts::cb_wagon&>(*tank.table);
    EXPECT_EQ(f.enemies(), before + 4);
    EXPECT_EQ(EnemyClassName(wagon.cls), std::string("Carrier"));
    EXPECT_EQ(wagon.rail, "RailTrack1");
    EXPECT_EQ(wagon.st.pos, Vector3(5, 1, 5));
    ASSERT_NE(seats.m_seat1, nullptr);
    ASSERT_NE(seats.m_seat2, nullptr);
    ASSERT_NE(seats.m_seat3, nullptr);
    // The seats are known in two places, the host's wagon and the script's table, and both must
    // name the same entities.
    EXPECT_EQ(wagon.seats.at("seat1"), seats.m_seat1);
    EXPECT_EQ(wagon.seats.at("seat2"), seats.m_seat2);
    EXPECT_EQ(wagon.seats.at("seat3"), seats.m_seat3);
    // The flag marks the seat that holds the gun, which is seat 1; the riders' seats must have it
    // off.
    EXPECT_EQ(wagon.seatGun, (std::map<std::string, bool>{{"seat1", true}, {"seat2", false}, {"seat3", false}}));
    auto& gun = H(static_cast<Enemy*>(seats.m_seat1));
    auto& rider2 = H(static_cast<Enemy*>(seats.m_seat2));
    auto& rider3 = H(static_cast<Enemy*>(seats.m_seat3));
    EXPECT_EQ(gun.st.attribute, "cannon");
    EXPECT_EQ(rider2.st.attribute, "gbl_ac_blue");
    EXPECT_EQ(rider3.st.attribute, "gbl_ac_fire");
    for (auto* part : {&gun, &wagon, &rider2, &rider3}) {
        SCOPED_TRACE(part->st.attribute);
        EXPECT_EQ(part->st.hp, part->st.maxHp);
        EXPECT_TRUE(f.g.host().world().inGroup(part, group::kEnemy));
    }
    // Parts that ride show no bar of their own, although each of them had one when made alone in
    // the row test.
    EXPECT_FALSE(gun.st.stateBar);
    EXPECT_FALSE(rider2.st.stateBar);
    EXPECT_FALSE(rider3.st.stateBar);
    EXPECT_TRUE(wagon.st.stateBar);
    // A rider's box is cut down from the (1.3, 3, 1.3) an archer has on foot, while the cannon
    // keeps the box it always has.
    EXPECT_EQ(rider2.st.collider, Vector3(0.1, 0.3, 0.1));
    EXPECT_EQ(gun.st.collider, Vector3(0.2, 0.2, 0.2));
    // The wagon's final steps run in its own call and again as the tank's result.
    EXPECT_EQ(CallsOf(wagon, {"SetCurHP"}).size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<scripts::EnemyCallback>(tank.table)->m_name, "wagon");

    // Without riders, and without a rail: nothing mounted, the wagon stays where it was made.
    size_t n = f.enemies();
    EnemyMade two = f.make(Value::List({"tank", "RailTrack2"}));
    EXPECT_EQ(f.enemies(), n + 2);
    auto& twoSeats = static_cast<scripts::cb_wagon&>(*two.table);
    EXPECT_NE(twoSeats.m_seat1, nullptr);
    EXPECT_EQ(twoSeats.m_seat2, nullptr);
    EXPECT_EQ(twoSeats.m_seat3, nullptr);
    // Counted again, since the tank just made added two enemies of its own.
    n = f.enemies();
    EnemyMade bare = f.make(Value::List({"tank"}), {5, 1, 5});
    // The cannon is made even when it ends up in no seat, so the count still rises by two.
    EXPECT_EQ(f.enemies(), n + 2);
    EXPECT_TRUE(H(bare.enemy).seats.empty());
    // Without a rail the (5, 1, 5) asked for does not reach the wagon, which stands at the origin.
    EXPECT_EQ(H(bare.enemy).st.pos, Vector3(0, 0, 0));
    EXPECT_EQ(static_cast<scripts::cb_wagon&>(*bare.table).m_seat1, nullptr);
}

TEST(EnemyFactory, EvilTanks) {
    struct Case {
        const char* entry;
        const char* gun;
        bool gunBar;
        const char* wagon;
    } cases[] = {
        {"evil_tank_fire", "evil_cannon_fire", false, "evil_wagon_fire"},
        {"evil_tank_ice", "evil_cannon_ice", true, "evil_wagon_ice"},
        {"evil_tank_poison", "evil_cannon_poison", true, "evil_wagon_poison"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Factory f;
        // A reference into this case's game, valid for as long as the fixture lives. The map of
        // expected lists below points into it and is therefore built anew for each case.
        const auto& packs = f.g.logic().module<scripts::actor_callback>().evilWagonPacks();
        size_t before = f.enemies();
        EnemyMade tank = f.make(Value::List({c.entry, "RailTrack1", "gbl_ac_blue", "gbl_ac_blue"}), {3, 0, 3});
        EXPECT_EQ(f.enemies(), before + 2);  // no riders, whatever the entry lists
        auto& wagon = H(tank.enemy);
        auto& table = static_cast<scripts::cb_evil_wagon&>(*tank.table);
        EXPECT_EQ(wagon.st.attribute, c.wagon);
        EXPECT_EQ(wagon.rail, "RailTrack1");
        EXPECT_EQ(wagon.st.pos, Vector3(3, 0, 3));
        ASSERT_NE(table.m_seat1, nullptr);
        auto& gun = H(static_cast<Enemy*>(table.m_seat1));
        EXPECT_EQ(gun.st.attribute, c.gun);
        EXPECT_EQ(gun.st.stateBar, c.gunBar);
        // Comparing the whole map shows that no second or third seat was filled.
        EXPECT_EQ(wagon.seats, (std::map<std::string, Entity*>{{"seat1", table.m_seat1}}));
        const std::map<std::string, std::vector<const DropItems*>> byEntry{
            {"evil_tank_fire",
             {&packs.evil_wagon_fire_dropItems, &packs.evil_wagon_fire_dropItems2, &packs.evil_wagon_fire_dropItems3}},
            {"evil_tank_ice",
             {&packs.evil_wagon_ice_dropItems, &packs.evil_wagon_ice_dropItems2, &packs.evil_wagon_ice_dropItems3}},
            {"evil_tank_poison",
             {&packs.evil_wagon_poison_dropItems, &packs.evil_wagon_poison_dropItems2,
              &packs.evil_wagon_poison_dropItems3}},
        };
        const auto& expected = byEntry.at(c.entry);
        EXPECT_EQ(table.m_dropItems, *expected[0]);
        EXPECT_EQ(table.m_dropItems2, *expected[1]);
        EXPECT_EQ(table.m_dropItems3, *expected[2]);
        EXPECT_EQ(table.m_dropNum, 4);
    }
}

TEST(EnemyFactory, EntriesThatAreNoEnemy) {
    Factory f;
    const size_t before = f.enemies();
    // A marker value: if an entry touched the field, it would no longer read "msg_before".
    f.level.m_msg = "msg_before";
    EnemyMade none = f.make("");
    EXPECT_EQ(none.enemy, nullptr);
    EXPECT_EQ(none.table, nullptr);
    EXPECT_EQ(f.level.m_msg, Value("msg_before"));

    // A string the factory does not take for an enemy is posted to the level as it stands.
    // "evil_tank_fire" names a tank only at the head of a list, and "gbl_mine_red" belongs to no
    // enemy family despite its beginning.
    for (const char* message : {"_", "msg_troll", "gbl_mine_red", "evil_tank_fire"}) {
        SCOPED_TRACE(message);
        EnemyMade m = f.make(message);
        EXPECT_EQ(m.enemy, nullptr);
        EXPECT_EQ(m.table, nullptr);
        EXPECT_EQ(f.level.m_msg, Value(message));
    }
    Value trend = Value::List({"trend", 1, 2, 3});
    f.make(trend);
    EXPECT_EQ(f.level.m_msg, trend);  // the list itself
    EXPECT_EQ(f.enemies(), before);
}

TEST(EnemyFactory, UnknownEnemyNamesMakeNothingAndSaySo) {
    Factory f;
    const size_t before = f.enemies();
    f.level.m_msg = "msg_before";
    for (const Value& entry :
         {Value("gbl_wd_lv2_red"), Value("gbl_ft_mine_lv2"), Value("gbl_ac_green"), Value("summoner_green"),
          Value("evil_wagon_wind"), Value("evil_cannon"), Value("abyss_demon_m_x"), Value("abyss_demon_r"),
          Value::List({"evil_tank_wind", "RailTrack1"})}) {
        // The last entry is a list and cannot be read as a string, so its first word is given by
        // hand for the trace.
        SCOPED_TRACE(entry.isString() ? entry.asString() : "evil_tank_wind");
        size_t lines = f.prints().size();
        EnemyMade m = f.make(entry);
        EXPECT_EQ(m.enemy, nullptr);
        EXPECT_EQ(m.table, nullptr);
        // Fatal, so that the next line reads the text printed by this make and not an older one.
        ASSERT_EQ(f.prints().size(), lines + 1);
        EXPECT_NE(f.prints().back().find(entry.isString() ? entry.asString() : "evil_tank_wind"), std::string::npos);
    }
    EXPECT_EQ(f.enemies(), before);
    EXPECT_EQ(f.level.m_msg, Value("msg_before"));

    // A tank's riders must be enemies: anything else rides nowhere and posts no message.
    size_t lines = f.prints().size();
    // Neither 5 nor "msg_troll" can ride. The cannon and the wagon are still made, which gives two
    // enemies, and each refused rider prints one line. "msg_troll" would be posted as an entry of
    // its own but must not be from a seat.
    EnemyMade tank = f.make(Value::List({"tank", "RailTrack1", 5, "msg_troll"}));
    ASSERT_NE(tank.enemy, nullptr);
    EXPECT_EQ(f.enemies(), before + 2);
    EXPECT_EQ(static_cast<scripts::cb_wagon&>(*tank.table).m_seat2, nullptr);
    EXPECT_EQ(static_cast<scripts::cb_wagon&>(*tank.table).m_seat3, nullptr);
    EXPECT_EQ(f.prints().size(), lines + 2);
    EXPECT_EQ(f.level.m_msg, Value("msg_before"));
}

}  // namespace
}  // namespace ck
