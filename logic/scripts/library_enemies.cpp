// The enemy factory: every spawn entry becomes a configured host enemy with its own
// copy of its kind's table, a tank or an evil tank, or a message to the running level.
#include <string>
#include <string_view>

#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/GameEntry.h"
#include "logic/scripts/ac_summoner.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/actor_callback_chargers.h"
#include "logic/scripts/actor_callback_darkwizard.h"
#include "logic/scripts/actor_callback_demons.h"
#include "logic/scripts/actor_callback_goblins.h"
#include "logic/scripts/actor_callback_trolls.h"
#include "logic/scripts/base.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

namespace {

// Placeholder position for the parts of a tank: makeTank and makeEvilTank create their pieces here
// and move the wagon only once a path name is known.
constexpr Vector3 kOrigin{0, 0, 0};
// Replaces the collider box of a tank's rider, whatever box its own kind gave it.
constexpr Vector3 kRiderBox{0.1, 0.3, 0.1};

// Buff immunities: 0 burning, 1 cold, 2 frozen, 3 stun.
constexpr int kNoImmunity = 0;
constexpr int kBurning = 1 << 0;
// Bits 1 and 2, value 6: cold and frozen are granted together by the ice variants.
constexpr int kColdFrozen = 1 << 1 | 1 << 2;
constexpr int kFrozenStun = 1 << 2 | 1 << 3;
constexpr int kBurningColdFrozen = kBurning | kColdFrozen;
// Bits 0 to 3, value 15. A fifth buff would need a new bit here and a higher bound on the loop in
// makeEnemy, which stops at 3.
constexpr int kAllBuffs = kBurning | kColdFrozen | 1 << 3;

// Compared by exact equality in makeEnemy. It can't be 0, because 0 is a real element.
constexpr double kNoElement = -1;  // host element: 0 fire, 1 ice
constexpr double kFire = 0;
constexpr double kIce = 1;

// Movement settings handed to five host setters at the end of makeEnemy. The rows below are
// positional, so reordering these fields would silently shift every number in them.
struct Steering {
    double mass, maxForce, followPath, avoidNeighbours, pushing;
};
constexpr Steering kWarriorSteering{1, 20, 10, 8, 0};
constexpr Steering kArcherSteering{1, 30, 10, 8, 0};
constexpr Steering kWitchSteering{1, 30, 10, 8, 0.5};
constexpr Steering kTrollSteering{5, 30, 20, 8, 0.5};
constexpr Steering kCasterSteering{1, 1000, 5, 8, 0};  // dark wizards and summoners
constexpr Steering kDemonSteering{1, 100, 20, 8, 0};
constexpr Steering kChargerSteering{1, 20, 10, 8, 0};
constexpr Steering kHeavyChargerSteering{1, 100, 20, 8, 0};  // cc_lv4
constexpr Steering kBomberSteering{1, 30, 10, 8, 0};
constexpr Steering kWagonSteering{1, 100, 100, 0, 0};
constexpr Steering kCannonSteering{1, 30, 20, 8, 0.5};
constexpr Steering kEvilCannonSteering{1, 30, 10, 8, 0.5};
constexpr Steering kAbyssSteering{1, 30, 10, 8, 0.5};

// The drop lists the factory assigns; Default keeps the prototype's own.
enum class Drops { Default, Big, MineBlue, Veteran, Archer, Crossbow, WitchDoctor, Charger, HeavyCharger, SelfDestructer };

// Overwrites the drop lists of one enemy's own table. Items and rates are parallel: entry i of the
// rates belongs to entry i of the items, so both lists must keep the same length, and the rates
// rise along each list. For Big, the first list pairs five items with five rates and the second
// and third pair six with six.
void GiveDrops(EnemyCallback& cb, Drops drops) {
    const DropItems bigNormal = Kinds({"health", "health", "pet_egg_1", "drug_curedebuff", "drug_immu"});
    const DropItems bigNightmare = Kinds({"health", "health", "pet_egg_1", "pet_egg_2", "drug_curedebuff", "drug_immu"});
    // Sets the first list alone. The second and third stay as they were cloned from the prototype.
    auto normalOnly = [&](DropItems items, DropRates rates) {
        cb.m_dropItems = std::move(items);
        cb.m_dropRates = std::move(rates);
    };
    switch (drops) {
        // Leaves all three lists as cloned, so a variant without special drops inherits whatever
        // its prototype holds.
        case Drops::Default: return;
        case Drops::Big:
            cb.m_dropItems = bigNormal;
            cb.m_dropRates = {0.15, 0.25, 0.26, 0.3, 0.4};
            cb.m_dropItems2 = bigNightmare;
            cb.m_dropRates2 = DropRates{0.15, 0.25, 0.256, 0.26, 0.3, 0.4};
            cb.m_dropItems3 = bigNightmare;
            cb.m_dropRates3 = DropRates{0.15, 0.25, 0.255, 0.26, 0.4, 0.5};
            return;
        case Drops::MineBlue:
            cb.m_dropItems = bigNormal;
            cb.m_dropRates = {0.15, 0.25, 0.26, 0.3, 0.5};
            cb.m_dropItems2 = bigNightmare;
            cb.m_dropRates2 = DropRates{0.15, 0.25, 0.265, 0.27, 0.3, 0.5};
            // The third list is the one that adds pet_egg_3, which is why it needs seven rates
            // where the second has six.
            cb.m_dropItems3 =
                Kinds({"health", "health", "pet_egg_1", "pet_egg_2", "pet_egg_3", "drug_curedebuff", "drug_immu"});
            cb.m_dropRates3 = DropRates{0.15, 0.25, 0.2625, 0.275, 0.28, 0.3, 0.5};
            return;
        case Drops::Veteran:
            return normalOnly(Kinds({"health", "drug_crycure", "drug_defup"}), {0.15, 0.175, 0.2});
        case Drops::Archer:
            // Both spellings stand in the list; the second places nothing.
            return normalOnly(Kinds({"health", "drug_curedebuff", "drug_cureDebuff"}), {0.15, 0.2, 0.25});
        case Drops::Crossbow: return normalOnly(Kinds({"health", "drug_curedebuff"}), {0.15, 0.2});
        case Drops::WitchDoctor:
            return normalOnly(Kinds({"health", "drug_curedebuff", "drug_immu", "drug_atkup", "drug_speedup", "pet_food"}),
                              {0.1, 0.125, 0.15, 0.175, 0.2, 0.3});
        case Drops::Charger: return normalOnly(Kinds({"health", "drug_speedup"}), {0.1, 0.125});
        case Drops::HeavyCharger:
            return normalOnly(Kinds({"health", "drug_speedup", "drug_cry_inv"}), {0.15, 0.175, 0.2});
        case Drops::SelfDestructer:
            return normalOnly(Kinds({"health", "drug_defup", "drug_cry_inv", "drug_atkup"}), {0.15, 0.175, 0.2, 0.225});
    }
}

// Names the prototype table to clone. It is separate from the host class because one class can
// serve several tables: the chargers use the GoblinWarrior class with the Charger table.
enum class Proto {
    GoblinWarrior, GoblinArcher, WitchDoctor, Troll, TrollMine, DarkWizard, Summoner, Demon, Charger, SelfDestructor,
    Wagon, EvilWagon, Cannon, EvilCannon, AbyssMelee, AbyssRange,
};

// Returns a fresh clone, so that the level, drops, player and seats written later belong to one
// enemy. Writing to the prototype instead would change every enemy cloned after it.
std::shared_ptr<EnemyCallback> NewTable(Game& game, Proto p) {
    const auto& cbs = game.module<actor_callback>();
    // The static cast does no check at run time: each prototype listed below must really derive
    // from EnemyCallback.
    auto copy = [](const CallbackTable& proto) { return std::static_pointer_cast<EnemyCallback>(proto.clone()); };
    switch (p) {
        case Proto::GoblinWarrior: return copy(cbs.cb_gbl_ft());
        case Proto::GoblinArcher: return copy(cbs.cb_gbl_ac());
        case Proto::WitchDoctor: return copy(cbs.cb_gbl_wd());
        case Proto::Troll: return copy(cbs.cb_trl());
        case Proto::TrollMine: return copy(cbs.cb_trl_mine());
        case Proto::DarkWizard: return copy(cbs.cb_dw());
        // The summoner's prototype lives in its own script module, unlike the others, which come
        // from actor_callback.
        case Proto::Summoner: return copy(game.module<ac_summoner>().cb_summoner());
        case Proto::Demon: return copy(cbs.cb_demon());
        case Proto::Charger: return copy(cbs.cb_cc());
        case Proto::SelfDestructor: return copy(cbs.cb_sm());
        case Proto::Wagon: return copy(cbs.cb_wagon());
        case Proto::EvilWagon: return copy(cbs.cb_evil_wagon());
        case Proto::Cannon: return copy(cbs.cb_cannon());
        case Proto::EvilCannon: return copy(cbs.cb_evil_cannon());
        case Proto::AbyssMelee: return copy(cbs.cb_abyss_demon_m());
        case Proto::AbyssRange: return copy(cbs.cb_abyss_demon_r());
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum. A new
    // Proto needs its own case, since makeEnemy uses the result without a null check.
    return nullptr;
}

// A bone effect; with a second file, one draw picks between the two (below 0.5 the first).
struct Effect {
    // Relative to the variant's effectDir. Null marks an absent effect and must be filtered out
    // before the effect joins a variant's list, because makeEnemy appends it to a string.
    const char* file = nullptr;
    const char* bone = nullptr;
    const char* orFile = nullptr;
    bool fixed = false;  // BindFixEffect
};

// What a kind does beyond the settings every kind has.
enum class Extra { None, Troll, TrollMine, DarkWizard, DarkWizardMine, Summoner, SummonerRed, SummonerBlue };

}  // namespace

// One variant, in the terms every kind shares. The settings are applied in the order
// of the fields below, but for the two kinds marked to set something before their record.
struct EnemyVariant {
    // The lookup key of FindVariant, and for abyss demons also the source of the table's suffix.
    std::string name;
    EnemyClass cls;
    Proto proto;
    // An empty path means the setter is not called, so the host class keeps its own look.
    std::string model, anim, arrow, pedestal;
    std::string attribute;       // "" when the kind has no record
    bool detectFirst = false;    // "gbl_ac" sets its detect range before its record
    double scaleFirst = 0;       // "cc_lv4": scale and animation speed before its record
    double animSpeedFirst = 0;
    double presetHp = 0;
    // Put directly in front of each effect's file name with no separator added, so it must end in
    // a slash or stay empty when the files carry full paths.
    std::string effectDir;
    std::vector<Effect> effects;
    // Negative means the range is not set. Zero would be applied as a real range.
    double detect = -1;
    int immune = kNoImmunity;
    double hostElement = kNoElement;
    const char* dropElement = nullptr;
    // Zero means the scale is left alone. Any other value is applied after the record is loaded.
    double scale = 0;
    double level = 1;
    Drops drops = Drops::Default;
    Extra extra = Extra::None;
    // A pointer to a member of library, not a size: makeEnemy reads the box through it for each
    // spawn, so the value current at that time is used. Every variant must set it, because it is
    // dereferenced without a null check.
    Vector3 library::*collider = nullptr;
    Steering steering{};
};

namespace {

using Variant = EnemyVariant;

// --- Goblin warriors -------------------------------------------------------

constexpr const char* kWarriorDir = "objects/enemy/goblinwarrior/";
constexpr const char* kPlain = "goblinwarrior.mhl";
constexpr const char* kBlue = "goblinwarrior_blue.mhl";
constexpr const char* kRed = "goblinwarrior_red.mhl";
constexpr const char* kLv2 = "goblinwarrior_lv2.mhl";
constexpr const char* kLv2Blue = "goblinwarrior_lv2_blue.mhl";
constexpr const char* kLv2Red = "goblinwarrior_lv2_red.mhl";
constexpr Effect kWoodstick{"eq_woodstick.fxp", "weapon"};
// Two files, so each enemy draws its weapon when it is made and two of the same variant may carry
// different ones.
constexpr Effect kAxeOrSword{"eq_ax.fxp", "weapon", "eq_sword.fxp"};
constexpr Effect kBone{"eq_bone.fxp", "weapon"};
constexpr Effect kShovelOrHoe{"dec_gbl_mine_shovel.fxp", "weapon", "dec_gbl_mine_hoe.fxp"};
constexpr Effect kTietoukui{"tietoukui.fxp", "armet"};
constexpr Effect kYangjiao{"yangjiao.fxp", "armet"};
constexpr Effect kCap{"dec_gbl_mine_cap.fxp", "armet"};
// Its null file tells FromWarrior to bind nothing to the head.
constexpr Effect kNoHelmet{};

// One line of the warrior table, holding only what differs between warriors. Directory, collider
// and steering are the same for all and are added by FromWarrior.
struct WarriorRow {
    const char* name;
    const char* model;
    // True replaces the host class's animation with the running one. False leaves it.
    bool runAnim;
    double presetHp;
    Effect weapon, helmet;
    double detect;
    int immune;
    double hostElement;
    const char* dropElement;
    double scale;
    double level;
    Drops drops;
};

// "gbl_ft_blue" has no drop element, and "gbl_ft_lv3_red" the level 8 where its blue
// twin has 6: both as the game's data has them.
const WarriorRow kWarriors[] = {
    {"gbl_ft", kPlain, false, 0, kWoodstick, kNoHelmet, 12, kNoImmunity, kNoElement, nullptr, 0, 1, Drops::Default},
    {"gbl_ft_blue", kBlue, false, 0, kWoodstick, kNoHelmet, 10, kColdFrozen, kIce, nullptr, 0, 2, Drops::Default},
    {"gbl_ft_blue_big", kBlue, false, 0, kWoodstick, kNoHelmet, 15, kColdFrozen, kIce, "blue", 1.1, 4, Drops::Big},
    {"gbl_ft_red", kRed, false, 0, kWoodstick, kNoHelmet, 15, kBurning, kFire, "red", 0, 2, Drops::Default},
    {"gbl_ft_red_big", kRed, false, 0, kWoodstick, kNoHelmet, 10, kBurning, kFire, "red", 1.1, 4, Drops::Big},
    {"gbl_ft_lv2", kPlain, true, 1000, kAxeOrSword, kTietoukui, 15, kNoImmunity, kNoElement, nullptr, 0, 2,
     Drops::Default},
    {"gbl_ft_lv2_blue", kBlue, true, 1000, kAxeOrSword, kTietoukui, 12, kColdFrozen, kIce, "blue", 0, 3, Drops::Default},
    {"gbl_ft_lv2_blue_big", kBlue, true, 1000, kAxeOrSword, kTietoukui, 12, kColdFrozen, kIce, "blue", 1.1, 5,
     Drops::Big},
    {"gbl_ft_lv2_red", kRed, true, 1000, kAxeOrSword, kTietoukui, 15, kBurning, kFire, "red", 0, 3, Drops::Default},
    {"gbl_ft_lv2_red_big", kRed, true, 1000, kAxeOrSword, kTietoukui, 15, kBurning, kFire, "red", 1.1, 5, Drops::Big},
    {"gbl_ft_lv3", kPlain, false, 10000, kBone, kYangjiao, 15, kNoImmunity, kNoElement, nullptr, 0, 4, Drops::Default},
    {"gbl_ft_lv3_blue", kBlue, false, 10000, kBone, kYangjiao, 10, kColdFrozen, kIce, "blue", 0, 6, Drops::Veteran},
    {"gbl_ft_lv3_blue_big", kBlue, false, 10000, kBone, kYangjiao, 10, kColdFrozen, kIce, "blue", 1.1, 8, Drops::Big},
    {"gbl_ft_lv3_red", kRed, false, 10000, kBone, kYangjiao, 20, kBurning, kFire, "red", 0, 8, Drops::Veteran},
    {"gbl_ft_lv3_red_big", kRed, false, 10000, kBone, kYangjiao, 20, kBurning, kFire, "red", 1.1, 8, Drops::Big},
    {"gbl_ft_lv4", kLv2, true, 10000, kAxeOrSword, kNoHelmet, 15, kNoImmunity, kNoElement, nullptr, 0, 5,
     Drops::Veteran},
    {"gbl_ft_lv4_blue", kLv2Blue, true, 10000, kAxeOrSword, kNoHelmet, 12, kColdFrozen, kIce, "blue", 0, 10,
     Drops::Veteran},
    {"gbl_ft_lv4_blue_big", kLv2Blue, true, 10000, kAxeOrSword, kNoHelmet, 15, kColdFrozen, kIce, "blue", 1.1, 12,
     Drops::Big},
    {"gbl_ft_lv4_red", kLv2Red, true, 10000, kAxeOrSword, kNoHelmet, 20, kBurning, kFire, "red", 0, 10,
     Drops::Veteran},
    {"gbl_ft_lv4_red_big", kLv2Red, true, 10000, kAxeOrSword, kNoHelmet, 15, kBurning, kFire, "red", 1.1, 12,
     Drops::Big},
    {"gbl_ft_mine", kPlain, false, 100000, kShovelOrHoe, kCap, 12, kNoImmunity, kNoElement, nullptr, 0, 7,
     Drops::Default},
    {"gbl_ft_mine_big", kPlain, false, 100000, kShovelOrHoe, kCap, 12, kNoImmunity, kNoElement, nullptr, 1.1, 10,
     Drops::Big},
    {"gbl_ft_mine_red", kRed, false, 100000, kShovelOrHoe, kCap, 12, kBurning, kFire, "red", 0, 12, Drops::Veteran},
    {"gbl_ft_mine_blue", kBlue, false, 100000, kShovelOrHoe, kCap, 12, kColdFrozen, kIce, "blue", 0, 12,
     Drops::MineBlue},
};

// Widens a row into a variant. "gbl_ft_lv2_blue", for instance, gets the model
// objects/enemy/goblinwarrior/goblinwarrior_blue.mhl, the run animation, its own name as record,
// an axe or sword plus the helmet, immunity to cold and frozen, and level 3.
Variant FromWarrior(const WarriorRow& r) {
    Variant s{r.name, EnemyClass::GoblinWarrior, Proto::GoblinWarrior};
    s.model = std::string(kWarriorDir) + r.model;
    if (r.runAnim) s.anim = "objects/enemy/goblinwarrior/goblinwarrior_normal_run.anx";
    // The plain warrior has no record, so its attribute stays empty and makeEnemy skips the load.
    // The others load the record that carries their name.
    if (s.name != "gbl_ft") s.attribute = r.name;
    s.presetHp = r.presetHp;
    s.effectDir = kWarriorDir;
    s.effects.push_back(r.weapon);
    // An absent helmet must not be added: makeEnemy would build a path from its null file name.
    if (r.helmet.file) s.effects.push_back(r.helmet);
    s.detect = r.detect;
    s.immune = r.immune;
    s.hostElement = r.hostElement;
    s.dropElement = r.dropElement;
    s.scale = r.scale;
    s.level = r.level;
    s.drops = r.drops;
    s.collider = &library::GblSize;
    s.steering = kWarriorSteering;
    return s;
}

// --- Goblin archers --------------------------------------------------------

struct ArcherRow {
    const char* name;
    bool crossbow;
    const char* model;  // nullptr: the class's own
    // Bound to the left hand when given. Null means no effect.
    const char* handEffect;
    int immune;
    double hostElement;
    const char* dropElement;
    double level;
    Drops drops;
};

const ArcherRow kArchers[] = {
    {"gbl_ac", false, nullptr, nullptr, kNoImmunity, kNoElement, nullptr, 2, Drops::Default},
    {"gbl_ac_fire", false, nullptr, "dec_firebow.fxp", kNoImmunity, kNoElement, nullptr, 4, Drops::Archer},
    {"gbl_ac_ice", false, nullptr, "dec_icebow.fxp", kNoImmunity, kNoElement, nullptr, 4, Drops::Archer},
    {"gbl_ac_lightning", false, nullptr, "dec_lightning.fxp", kNoImmunity, kNoElement, "lightning", 4, Drops::Default},
    {"gbl_ac_poison", false, nullptr, "dec_poisonbow.fxp", kNoImmunity, kNoElement, nullptr, 4, Drops::Archer},
    {"gbl_ac_red", false, "gbl_archer_red.mhl", nullptr, kBurning, kFire, "red", 8, Drops::Archer},
    {"gbl_ac_blue", false, "gbl_archer_blue.mhl", nullptr, kColdFrozen, kIce, "blue", 8, Drops::Archer},
    {"gbl_ac_crb", true, "gbl_archer_1.mhl", nullptr, kNoImmunity, kNoElement, nullptr, 1, Drops::Default},
    {"gbl_ac_crb_red", true, "gbl_archer_red.mhl", nullptr, kBurning, kFire, "red", 2, Drops::Crossbow},
    {"gbl_ac_crb_blue", true, "gbl_archer_blue.mhl", nullptr, kColdFrozen, kIce, "blue", 2, Drops::Crossbow},
};

// Turns a row into a variant. The crossbow archers take their files from another directory and get
// no arrow; the bow archers get an arrow and keep the class's animation.
Variant FromArcher(const ArcherRow& r) {
    Variant s{r.name, EnemyClass::GoblinArcher, Proto::GoblinArcher};
    if (r.crossbow) {
        // A crossbow row must name a model, since a null pointer can't be appended here. Only the
        // bow branch below allows null.
        s.model = std::string("objects/enemy/gbl_archer_1/") + r.model;
        s.anim = "objects/enemy/gbl_archer_1/gbl_archer_crb.anx";
    } else {
        if (r.model) s.model = std::string("objects/enemy/gbl_archer/") + r.model;
        s.arrow = "objects/enemy/gbl_archer/gongjian.mhl";
    }
    s.attribute = r.name;
    // For the plain archer the range of 18 is set before its record and not again afterwards, so a
    // range coming from the record would stand. For the other archers the 18 is set after the
    // record and has the last word.
    s.detectFirst = s.name == "gbl_ac";
    s.effectDir = "scene/effects/characters/";
    // The list stays empty without a hand effect, and effectDir is then not used.
    if (r.handEffect) s.effects.push_back({r.handEffect, "Bip01 L Hand"});
    s.detect = 18;
    s.immune = r.immune;
    s.hostElement = r.hostElement;
    s.dropElement = r.dropElement;
    s.level = r.level;
    s.drops = r.drops;
    s.collider = &library::GblSize;
    s.steering = kArcherSteering;
    return s;
}

// --- Goblin witch doctors --------------------------------------------------

struct WitchRow {
    const char* name;
    const char* model;  // nullptr: the class's own
    int immune;
    double hostElement;
    const char* dropElement;
    double scale;
    double level;
};

// "gbl_wd_blue_big" has neither element, where its red twin has both: as the game's data has it.
const WitchRow kWitchDoctors[] = {
    {"gbl_wd", nullptr, kNoImmunity, kNoElement, nullptr, 0, 3},
    {"gbl_wd_lv2", nullptr, kNoImmunity, kNoElement, nullptr, 0, 5},
    {"gbl_wd_red", "gbl_wuyi_red.mhl", kBurning, kFire, "red", 0, 10},
    {"gbl_wd_red_big", "gbl_wuyi_red.mhl", kBurning, kFire, "red", 1.1, 12},
    {"gbl_wd_blue", "gbl_wuyi_blue.mhl", kColdFrozen, kIce, "blue", 0, 10},
    {"gbl_wd_blue_big", "gbl_wuyi_blue.mhl", kColdFrozen, kNoElement, nullptr, 1.1, 12},
};

// Turns a row into a variant. "gbl_wd_red_big", for instance, gets the red model, its own name as
// record, immunity to burning, scale 1.1 and level 12.
Variant FromWitch(const WitchRow& r) {
    Variant s{r.name, EnemyClass::GoblinWitchDoctor, Proto::WitchDoctor};
    if (r.model) s.model = std::string("objects/enemy/gbl_witch_doctor/") + r.model;
    // As with the warriors, the base name has no record to load.
    if (s.name != "gbl_wd") s.attribute = r.name;
    s.immune = r.immune;
    s.hostElement = r.hostElement;
    s.dropElement = r.dropElement;
    s.scale = r.scale;
    s.level = r.level;
    s.drops = Drops::WitchDoctor;  // every witch doctor, after its own settings
    s.collider = &library::GblSize;
    s.steering = kWitchSteering;
    return s;
}

// --- The other kinds -------------------------------------------------------

constexpr const char* kChongciAnim = "objects/enemy/chongci/chongci.anx";
constexpr const char* kEvilDir = "objects/enemy/evil_connon/";
constexpr const char* kAbyssDir = "objects/enemy/abyss_demon/";

// Builds the kinds that are too different from each other for one row type. Small loops cover
// those that vary by name, element or style.
std::vector<Variant> OtherKinds() {
    std::vector<Variant> out;
    // The reference points into the vector and dies when a later add makes it grow. Each block
    // below finishes with its variant before the next add, and new blocks must do the same.
    auto add = [&](Variant s) -> Variant& { return out.emplace_back(std::move(s)); };

    for (const char* name : {"troll", "troll_mine"}) {
        bool mine = std::string_view(name) == "troll_mine";
        Variant& s = add({name, mine ? EnemyClass::TrollMine : EnemyClass::Troll, mine ? Proto::TrollMine : Proto::Troll});
        if (mine) {
            // The record is spelled differently from the spawn name. The plain troll loads none.
            s.attribute = "trl_mine";
            // The full path is given here because effectDir stays empty for this kind.
            s.effects = {{"objects/enemy/troll_mine/sword.fxp", "sword"}};
        }
        s.detect = 30;
        // The mine troll resists all four buffs, mask 15. The plain one resists frozen and stun,
        // mask 12, and can still be burned or chilled.
        s.immune = mine ? kAllBuffs : kFrozenStun;
        s.level = mine ? 15 : 10;
        s.extra = mine ? Extra::TrollMine : Extra::Troll;
        s.collider = &library::TrlSize;
        s.steering = kTrollSteering;
    }
    for (const char* name : {"dw", "dw_lv5"}) {
        // "dw_lv5" is the mine's dark wizard. Apart from its level it differs from "dw" in the
        // Extra, which gives it its own summon groups in makeEnemy.
        bool mine = std::string_view(name) == "dw_lv5";
        Variant& s = add({name, EnemyClass::DarkWizard, Proto::DarkWizard});
        s.immune = kBurningColdFrozen;
        s.level = mine ? 15 : 12;
        s.extra = mine ? Extra::DarkWizardMine : Extra::DarkWizard;
        s.collider = &library::DwSize;
        s.steering = kCasterSteering;
    }
    struct SummonerLook {
        const char* name;
        const char* body;
        const char* face;
        const char* leg;
        // The plain summoner's value is the four-letter text "null", not a null pointer, so
        // makeEnemy does write it into the table.
        const char* dropElement;
        Extra extra;
    };
    for (const auto& l : {SummonerLook{"summoner", "death.fxp", "death_face.fxp", "death_leg.fxp", "null",
                                       Extra::Summoner},
                          SummonerLook{"summoner_red", "death_fire.fxp", "death_fire_face.fxp", "death_fire_leg.fxp",
                                       "fire", Extra::SummonerRed},
                          SummonerLook{"summoner_blue", "death_ice.fxp", "death_ice_face.fxp", "death_ice_leg.fxp",
                                       "ice", Extra::SummonerBlue}}) {
        Variant& s = add({l.name, EnemyClass::Summoner, Proto::Summoner});
        s.effectDir = "objects/effect/";
        // Body and face go through BindEffect. The leg skips the alternative file and sets the
        // last field, so it goes through BindFixEffect.
        s.effects = {{l.body, "Bone41"}, {l.face, "Bip01 Head"}, {l.leg, "texiao", nullptr, true}};
        s.immune = kAllBuffs;
        s.dropElement = l.dropElement;
        s.level = 40;
        s.extra = l.extra;
        s.collider = &library::SummonerSize;
        s.steering = kCasterSteering;
    }
    {
        Variant& s = add({"demon", EnemyClass::VoidWalker, Proto::Demon});
        s.model = "objects/boss/demon/demon.mhl";
        s.anim = "objects/boss/demon/demon.anx";
        s.attribute = "demon";
        s.detect = 5;
        s.level = 8;
        // The demon shares the weak charger's drop list.
        s.drops = Drops::Charger;
        s.collider = &library::DemonSize;
        s.steering = kDemonSteering;
    }
    struct ChargerRow {
        const char* name;
        const char* model;
        double detect;
        double level;
        Drops drops;
    };
    for (const auto& c : {ChargerRow{"cc_weak", "objects/enemy/chongci/chongci.mhl", 5, 2, Drops::Charger},
                          ChargerRow{"cc", "objects/enemy/chongci/chongci_g.mhl", 15, 4, Drops::HeavyCharger},
                          ChargerRow{"cc_lv4", "objects/enemy/chongci/chongci_g.mhl", 6, 8, Drops::Default}}) {
        // Chargers run on the goblin warrior's host class, so the model and animation must be
        // replaced for them to look like chargers. Their behaviour comes from the Charger table.
        Variant& s = add({c.name, EnemyClass::GoblinWarrior, Proto::Charger});
        s.model = c.model;
        s.anim = kChongciAnim;
        s.attribute = c.name;
        s.detect = c.detect;
        s.dropElement = "lightning";
        s.level = c.level;
        s.drops = c.drops;
        s.collider = &library::ccSize;
        s.steering = kChargerSteering;
        if (s.name == "cc_lv4") {
            // The later scale field stays zero, so 1.5 is set once, before the record, and is not
            // repeated after it.
            s.scaleFirst = 1.5;
            s.animSpeedFirst = 0.5;
            // Replaces the steering assigned a few lines earlier, raising the maximum force from
            // 20 to 100 and the path force from 10 to 20.
            s.steering = kHeavyChargerSteering;
        }
    }
    for (const char* name : {"sm", "sm_lv2"}) {
        bool lv2 = std::string_view(name) == "sm_lv2";
        Variant& s = add({name, EnemyClass::SelfMurder, Proto::SelfDestructor});
        // Records are spelled out in full here, while the spawn names are short. A level entry
        // must use "sm" or "sm_lv2".
        s.attribute = lv2 ? "selfmurder_lv2" : "selfmurder";
        s.effectDir = "scene/effects/characters/";
        s.effects = {{"zibao_1.fxp", "spray1"}, {"zibao_2.fxp", "spray2"}, {"zibao_2.fxp", "spray3"}};
        s.detect = 12;
        s.immune = kBurning;
        s.dropElement = "red";
        // 1.2 is applied after the record. The zero of the first level leaves the scale alone.
        s.scale = lv2 ? 1.2 : 0;
        s.level = lv2 ? 8 : 5;
        s.drops = Drops::SelfDestructer;
        s.collider = &library::ccSize;
        s.steering = kBomberSteering;
    }
    {
        Variant& s = add({"wagon", EnemyClass::Carrier, Proto::Wagon});
        s.model = "objects/enemy/jinongpao/wagon.mhl";
        s.anim = "objects/enemy/jinongpao/wagon.anx";
        s.attribute = "wagon";
        s.detect = 5;
        s.immune = kAllBuffs;
        s.level = 8;
        s.collider = &library::WagonSize;
        // A path force of 100 with no avoidance of neighbours: the wagon is steered by its path
        // and not pushed aside by others.
        s.steering = kWagonSteering;
    }
    for (const char* element : {"fire", "ice", "poison"}) {
        Variant& s = add({std::string("evil_wagon_") + element, EnemyClass::Carrier, Proto::EvilWagon});
        // Reads the name already stored in the vector, so the spawn name and the record are the
        // same text, such as "evil_wagon_ice".
        s.attribute = s.name;
        s.model = std::string(kEvilDir) + "evil_wagon_" + element + ".mhl";
        // One animation serves all three elements. Only the model differs.
        s.anim = std::string(kEvilDir) + "evil_wagon.anx";
        s.detect = 5;
        s.immune = kAllBuffs;
        s.dropElement = element;
        s.level = 8;
        s.collider = &library::WagonSize;
        s.steering = kWagonSteering;
    }
    {
        Variant& s = add({"cannon", EnemyClass::Cannon, Proto::Cannon});
        s.model = "objects/enemy/jinongpao/cannon.mhl";
        s.anim = "objects/enemy/jinongpao/cannon.anx";
        // The cannon is the one variant that loads a pedestal.
        s.pedestal = "objects/enemy/jinongpao/cannon_1.mhl";
        s.attribute = "cannon";
        s.detect = 200;
        s.immune = kAllBuffs;
        s.level = 5;
        s.collider = &library::CannonSize;
        s.steering = kCannonSteering;
    }
    for (const char* element : {"fire", "ice", "poison"}) {
        Variant& s = add({std::string("evil_cannon_") + element, EnemyClass::Cannon, Proto::EvilCannon});
        s.attribute = s.name;
        // The model and the directory spell "connon" while the animation spells "cannon". These
        // are file names, so changing the spelling here alone would point to a different path.
        s.model = std::string(kEvilDir) + "evil_connon_" + element + ".mhl";
        s.anim = std::string(kEvilDir) + "evil_cannon.anx";
        s.detect = 200;
        s.immune = kAllBuffs;
        s.dropElement = element;
        s.level = 5;
        s.collider = &library::CannonSize;
        s.steering = kEvilCannonSteering;
    }
    struct AbyssElement {
        const char* letter;
        const char* element;
        int immune;
        double hostElement;
    };
    // Two styles times three elements give six variants, the melee ones first.
    for (bool ranged : {false, true})
        for (const auto& e : {AbyssElement{"f", "fire", kBurning, kFire}, AbyssElement{"i", "ice", kColdFrozen, kIce},
                              AbyssElement{"p", "poison", kNoImmunity, kNoElement}}) {
            const std::string style = ranged ? "r" : "m";
            Variant& s = add({"abyss_demon_" + style + "_" + e.letter, ranged ? EnemyClass::ClayRange : EnemyClass::Clay,
                           ranged ? Proto::AbyssRange : Proto::AbyssMelee});
            s.attribute = s.name;
            // Letter and style trade places between name and file: "abyss_demon_m_f" uses the
            // model abyss_demon_f_m.mhl.
            s.model = std::string(kAbyssDir) + "abyss_demon_" + e.letter + "_" + style + ".mhl";
            s.anim = std::string(kAbyssDir) + "abyss_demon_" + style + ".anx";
            s.detect = 12;
            s.immune = e.immune;
            // The poison demon keeps no host element, which knows only fire and ice here, but its
            // table still gets "poison" through dropElement.
            s.hostElement = e.hostElement;
            s.dropElement = e.element;
            s.level = 4;
            s.collider = &library::ccSize;
            s.steering = kAbyssSteering;
        }
    return out;
}

// Every variant, found by its name.
const Variant* FindVariant(std::string_view name) {
    // Built at the first lookup and not changed afterwards, so the returned pointers stay valid
    // for the rest of the run.
    static const std::vector<Variant> all = [] {
        std::vector<Variant> v;
        for (const auto& r : kWarriors) v.push_back(FromWarrior(r));
        for (const auto& r : kArchers) v.push_back(FromArcher(r));
        for (const auto& r : kWitchDoctors) v.push_back(FromWitch(r));
        for (auto& s : OtherKinds()) v.push_back(std::move(s));
        return v;
    }();
    // Matches the whole name. Were two variants to share a name, the one added first would be
    // found and the other could not be spawned.
    for (const auto& s : all)
        if (s.name == name) return &s;
    // Null is an ordinary answer: createEnemy goes on to treat the name as a mistyped enemy or a
    // level message.
    return nullptr;
}

// The families whose names share a prefix: a name of one of them that names none of
// its variants is an unknown enemy, not a level message.
constexpr std::string_view kFamilyPrefixes[] = {"gbl_ft",      "gbl_ac",        "gbl_wd",        "summoner",
                                                "evil_wagon",  "evil_cannon",   "abyss_demon_m", "abyss_demon_r"};

// Asked only after the exact lookup has failed. "gbl_ft_lv9" starts with "gbl_ft" and is reported
// as unknown, while a name such as "sm_lv9" matches no prefix and goes to the level as a message.
bool HasFamilyPrefix(std::string_view name) {
    for (auto p : kFamilyPrefixes)
        if (name.starts_with(p)) return true;
    return false;
}

// Renders a spawn entry for the log, calling itself for nested tables. A table holding "tank" and
// "rail_1" becomes {"tank", "rail_1"}; an empty one becomes {}.
std::string Describe(const Value& v) {
    if (!v.isTable()) return v.isString() ? "\"" + v.asString() + "\"" : v.toString();
    std::string out = "{";
    // The text starts as a single brace, so a length above 1 means an item is already there and a
    // comma is due.
    for (const auto& item : v.asTable()->list()) out += (out.size() > 1 ? ", " : "") + Describe(item);
    return out + "}";
}

// The dark wizard of the mine summons from seven groups of its own.
std::vector<std::vector<std::string>> MineSummons() {
    return {
        {"gbl_ft_mine", "gbl_ft_mine", "gbl_ft_mine"},
        {"gbl_ac_blue", "gbl_ac_blue", "gbl_ac_blue"},
        {"gbl_ac_fire", "gbl_ac_fire", "gbl_ac_fire"},
        {"gbl_ft_mine", "gbl_ft_mine", "gbl_wd_lv2"},
        {"sm_lv2", "sm_lv2", "sm_lv2"},
        {"cc_lv4", "cc_lv4", "cc_lv4"},
        {"troll_mine"},
    };
}

}  // namespace

// Tries the meanings of an entry in a fixed order: known variant, mistyped family name, nil, tank
// list, and last a message for the level. Only the enemy branches return something; the others
// return an empty result, so callers must check the enemy pointer.
EnemyMade library::createEnemy(const Value& name, const Vector3& pos) {
    if (name.isString()) {
        const std::string& s = name.asString();
        // An empty string is skipped without a log line, unlike nil below.
        if (s.empty()) return {};
        if (const Variant* variant = FindVariant(s)) {
            EnemyMade made = makeEnemy(*variant, pos);
            finishEnemy(made, name);
            return made;
        }
        // Must come after the lookup, since valid names carry these prefixes too.
        if (HasFamilyPrefix(s)) {
            Print("createEnemy: no enemy is named " + s);
            return {};
        }
        postLevelMessage(name);
        return {};
    }
    if (name.isNil()) {
        Print("createEnemy: an empty spawn entry");
        return {};
    }
    if (const TablePtr& list = name.asTable()) {
        // Entries count from 1: the kind is at 1, the rail at 2 and, for a plain tank, the riders
        // at 3 and 4.
        const Value first = list->get(1);
        if (first == Value("tank")) return makeTank(*list, pos);
        // Any name with this prefix is passed on, so that an unknown evil tank is reported by
        // makeEvilTank and not posted as a level message.
        if (first.startsWith("evil_tank")) return makeEvilTank(*list, pos);
    }
    // Tables that describe no tank end here, as do values that are neither string, nil nor table.
    postLevelMessage(name);
    return {};
}

// Creates the host enemy, applies the variant and attaches the finished table. The order matters:
// what follows the record can override it, and the table is filled before the host receives it.
// Hit points, name and boss mode are left to finishEnemy.
EnemyMade library::makeEnemy(const EnemyVariant& s, const Vector3& pos) {
    Enemy& e = host().classes().NewEnemy(s.cls);
    std::shared_ptr<EnemyCallback> cb = NewTable(game(), s.proto);
    e.SetPos(pos);

    if (!s.model.empty()) e.SetModel(s.model);
    if (!s.anim.empty()) e.SetAnimSys(s.anim);
    if (!s.pedestal.empty()) e.LoadPedestal(s.pedestal);
    if (!s.arrow.empty()) e.SetArrow(s.arrow);
    // Registers the enemy in the enemy group once its look is set and before its record is loaded.
    host().entities().AddEntityRef(&e, group::kEnemy);
    if (s.detectFirst) e.SetDetectRange(s.detect);
    if (s.scaleFirst) e.SetScale(s.scaleFirst);
    if (s.animSpeedFirst) e.SetAnimSpeed(s.animSpeedFirst);
    if (!s.attribute.empty()) e.LoadAttribute(s.attribute);
    if (s.presetHp) e.SetCurHP(s.presetHp);
    for (const Effect& fx : s.effects) {
        const char* file = fx.file;
        // The draw is made only when there is a second file, so effects with one file use up no
        // random number. A draw of 0.5 or more takes the second.
        if (fx.orFile && host().global().RandUniform() >= 0.5) file = fx.orFile;
        const std::string path = s.effectDir + file;
        if (fx.fixed) e.BindFixEffect(path, fx.bone, -1);
        else e.BindEffect(path, fx.bone, -1);
    }
    // Skipped when the range was set before the record, otherwise it would undo that order.
    if (s.detect >= 0 && !s.detectFirst) e.SetDetectRange(s.detect);
    // Walks the mask bit by bit. With the value 6, buffs 1 and 2 are made immune and 0 and 3 are
    // not touched.
    for (int buff = 0; buff < 4; ++buff)
        if (s.immune & (1 << buff)) e.SetBuffImmune(buff, true);
    if (s.hostElement != kNoElement) e.SetElement(s.hostElement);
    if (s.scale) e.SetScale(s.scale);

    cb->m_level = s.level;
    if (s.dropElement) cb->m_element = s.dropElement;
    // Works on the clone, so a variant's drops do not leak into its prototype.
    GiveDrops(*cb, s.drops);
    switch (s.extra) {
        case Extra::None: break;
        case Extra::TrollMine: {
            // The only settings that follow the difficulty.
            static constexpr double kWhirlwind[] = {50, 200, 400};
            static constexpr double kWave[] = {200, 800, 1600};
            // Keeps the index inside the two three-entry tables whatever the difficulty reads. A
            // difficulty of 5 becomes 2 and picks 400 and 1600; a negative one becomes 0 and picks
            // 50 and 200.
            const auto i = ClampWhole(game().module<GameEntry>().GetGameDifficulty(), 0, 2);
            e.SetWhirlwindParams(4, kWhirlwind[i], 2.5);
            e.SetWaveParams(20, kWave[i]);
            auto& troll = static_cast<cb_trl_mine&>(*cb);
            // Stretches the distance by a random factor, so trolls of one kind differ: a draw of
            // 0.5 gives 1.5 times the prototype's value. Since the clone is changed, the factors
            // do not pile up from troll to troll.
            troll.m_dist *= 1 + host().global().RandUniform();
            // The old trigger is removed before the attack AI is chosen. In boss mode finishEnemy
            // later replaces this 2 with 1.
            RemoveAITrigger(&e);
            e.SetAttackAI(2);
            break;
        }
        case Extra::Troll: {
            // The same treatment as the mine troll without the difficulty settings. It has its own
            // branch because the table is of another type.
            auto& troll = static_cast<cb_trl&>(*cb);
            troll.m_dist *= 1 + host().global().RandUniform();
            RemoveAITrigger(&e);
            e.SetAttackAI(2);
            break;
        }
        case Extra::DarkWizard:
        case Extra::DarkWizardMine: {
            auto& dw = static_cast<cb_dw&>(*cb);
            // The wizard's table needs the entity manager, which a clone of the prototype isn't
            // given elsewhere in this function.
            dw.m_entMgr = &host().entities();
            if (s.extra == Extra::DarkWizardMine) {
                // The count of the groups in MineSummons. Adding or removing a group there means
                // changing this number too. The plain dark wizard keeps the prototype's groups.
                dw.m_listSum = 7;
                dw.m_summonList = MineSummons();
            }
            RemoveAITrigger(&e);
            e.SetAttackAI(2);
            break;
        }
        case Extra::Summoner:
        case Extra::SummonerRed:
        case Extra::SummonerBlue: {
            auto& summoner = static_cast<cb_summoner&>(*cb);
            summoner.m_entMgr = &host().entities();
            // The plain summoner keeps its cloned loot and has mirroring off. The coloured ones
            // borrow loot and have it on.
            if (s.extra == Extra::Summoner) {
                summoner.m_bMirror = false;
                summoner.m_fMirrorRatio = 0.75;
            } else {
                const auto& lib = game().module<ac_summoner>();
                const scripts::cb_summoner& loot = s.extra == Extra::SummonerRed ? lib.cb_summoner_fire()
                                                                                 : lib.cb_summoner_ice();
                // Only the item lists are borrowed. The rates stay those of the cloned summoner
                // table, so the borrowed lists have to fit them in length and order.
                summoner.m_dropItems = loot.m_dropItems;
                summoner.m_dropItems2 = loot.m_dropItems2;
                summoner.m_dropItems3 = loot.m_dropItems3;
                summoner.m_bMirror = true;
            }
            break;
        }
    }
    // An abyss demon's suffix is its name without "abyss_demon_".
    if (s.proto == Proto::AbyssMelee) static_cast<cb_abyss_demon_m&>(*cb).m_suffix = s.name.substr(12);
    // The prefix is 12 characters long, so "abyss_demon_r_f" leaves "r_f". The cast holds because
    // the Proto decides which table was cloned.
    if (s.proto == Proto::AbyssRange) static_cast<cb_abyss_demon_r&>(*cb).m_suffix = s.name.substr(12);

    cb->m_player = &host().entities().GetPlayer();
    // Handed over after the settings above are in. The result carries the same pointer, through
    // which finishEnemy and the tank builders still write the name, seats and drop items.
    e.SetScriptCallback(cb);
    // Resolves the variant's member pointer on this library object, giving the size shared by the
    // whole kind.
    const Vector3& box = this->*s.collider;
    e.SetColliderBox(box.x, box.y, box.z);
    e.SetMass(s.steering.mass);
    e.SetMaxForce(s.steering.maxForce);
    e.SetFollowPathForce(s.steering.followPath);
    e.SetNeightborAvoidForce(s.steering.avoidNeighbours);
    e.SetPushingForce(s.steering.pushing);
    return {&e, std::move(cb)};
}

// Last step for an enemy, to be called only with a non-empty result, as both pointers are used
// unchecked. It may run twice: a tank's wagon is finished by createEnemy and again when the tank
// is assembled.
void library::finishEnemy(const EnemyMade& made, const Value& name) {
    Enemy& e = *made.enemy;
    // Runs after makeEnemy has loaded the record and any preset, so the enemy starts at the
    // maximum the host reports by then.
    e.SetCurHP(e.GetMaxHP());
    // A nil name leaves the table's name alone, so the wagon of a tank keeps the name from its
    // first pass.
    if (name.isString()) made.table->m_name = name.asString();
    // Boss mode overrides the AI chosen by kind. It has to come after makeEnemy, which sets attack
    // AI 2 for trolls and dark wizards.
    if (game().global().GetGameMode() == GM_BOSS) {
        e.SetAttackAI(1);
        e.SetMoveAI(0);
    }
}

// Checks the name before calling createEnemy. Without this an unknown rider would be posted to the
// level as a message, and a list could build a tank within a tank.
EnemyMade library::makeRider(const Value& name) {
    if (!name.isString() || !FindVariant(name.asString())) {
        Print("createEnemy: a tank's rider " + Describe(name) + " is no enemy");
        return {};
    }
    return createEnemy(name, kOrigin);
}

// Assembles a wagon, its cannon and up to two riders from a list such as {"tank", rail, rider,
// rider}. Only the wagon is returned; it stands for the whole tank, and the others are reached
// through its seats.
EnemyMade library::makeTank(const Table& entry, const Vector3& pos) {
    // Used without a null check, which holds as long as "cannon" and "wagon" remain among the
    // variants.
    EnemyMade cannon = createEnemy("cannon", kOrigin);
    cannon.enemy->EnableStateBar(false);
    EnemyMade wagon = createEnemy("wagon", kOrigin);
    // Valid because the "wagon" variant clones the cb_wagon prototype.
    auto& seats = static_cast<cb_wagon&>(*wagon.table);
    const Value rail = entry.get(2);
    // Position, path, shipments and seats all depend on a path name. Without one the wagon and
    // cannon stay at the origin, unconnected; a nil rail does so silently and any other value is
    // logged.
    if (rail.isString()) {
        wagon.enemy->SetPathLine(rail.asString());
        wagon.enemy->SetPos(pos);
        wagon.enemy->AddShipment(cannon.enemy, "seat1", true);
        // The seat is recorded twice, with the host by AddShipment and in the script table here.
        // Both must name the same enemy.
        seats.m_seat1 = cannon.enemy;
        struct Seat {
            int index;
            const char* name;
            // A member pointer lets one loop fill either seat field of the table.
            Entity* cb_wagon::*field;
        };
        // Entry 3 goes to seat2 and entry 4 to seat3, since seat1 belongs to the cannon.
        for (const Seat& seat : {Seat{3, "seat2", &cb_wagon::m_seat2}, Seat{4, "seat3", &cb_wagon::m_seat3}}) {
            const Value riderName = entry.get(seat.index);
            // Skips this seat only, so a tank may leave entry 3 nil and still carry the rider of
            // entry 4.
            if (riderName.isNil()) continue;
            EnemyMade rider = makeRider(riderName);
            // makeRider has logged the reason by now. The tank goes on without that rider.
            if (!rider.enemy) continue;
            // Must follow the rider's creation, because makeEnemy sets the box of its kind.
            rider.enemy->SetColliderBox(kRiderBox.x, kRiderBox.y, kRiderBox.z);
            rider.enemy->EnableStateBar(false);
            wagon.enemy->AddShipment(rider.enemy, seat.name, false);
            seats.*seat.field = rider.enemy;
        }
    } else if (!rail.isNil()) {
        Print("createEnemy: a tank's rail " + Describe(rail) + " is no path name");
    }
    // Passes nil so the wagon isn't renamed, while its hit points and boss mode AI are applied
    // again.
    finishEnemy(wagon, Value());
    return wagon;
}

// Assembles an evil wagon and its gun from a list of kind and rail. There are no riders, and the
// wagon's drops come from the pack of its element.
EnemyMade library::makeEvilTank(const Table& entry, const Vector3& pos) {
    const std::string kind = entry.get(1).asString();
    const EvilWagonPacks& packs = game().module<actor_callback>().evilWagonPacks();
    struct Tank {
        const char* name;
        const char* gun;
        const char* wagon;
        bool gunBarHidden;
        // Point into the shared packs, which are copied into the wagon's table only for the kind
        // that is chosen.
        const DropItems *items, *items2, *items3;
    };
    const Tank tanks[] = {
        {"evil_tank_fire", "evil_cannon_fire", "evil_wagon_fire", true, &packs.evil_wagon_fire_dropItems,
         &packs.evil_wagon_fire_dropItems2, &packs.evil_wagon_fire_dropItems3},
        {"evil_tank_ice", "evil_cannon_ice", "evil_wagon_ice", false, &packs.evil_wagon_ice_dropItems,
         &packs.evil_wagon_ice_dropItems2, &packs.evil_wagon_ice_dropItems3},
        {"evil_tank_poison", "evil_cannon_poison", "evil_wagon_poison", false, &packs.evil_wagon_poison_dropItems,
         &packs.evil_wagon_poison_dropItems2, &packs.evil_wagon_poison_dropItems3},
    };
    const Tank* tank = nullptr;
    for (const auto& t : tanks)
        if (kind == t.name) tank = &t;
    // Checked before anything is created, so an unknown name leaves no stray gun or wagon in the
    // world.
    if (!tank) {
        Print("createEnemy: no evil tank is named " + kind);
        return {};
    }
    EnemyMade gun = createEnemy(tank->gun, kOrigin);
    // Among the three rows, only the fire tank hides its gun's state bar.
    if (tank->gunBarHidden) gun.enemy->EnableStateBar(false);
    EnemyMade wagon = createEnemy(tank->wagon, kOrigin);
    // Replaces the items the wagon's table was cloned with. The rates are not touched, so each
    // pack has to line up with the rates of the wagon prototype.
    wagon.table->m_dropItems = *tank->items;
    wagon.table->m_dropItems2 = *tank->items2;
    wagon.table->m_dropItems3 = *tank->items3;
    // Set whether or not a rail is given, unlike in makeTank, where the seats are filled only
    // along with a path.
    static_cast<cb_evil_wagon&>(*wagon.table).m_seat1 = gun.enemy;
    const Value rail = entry.get(2);
    if (rail.isString()) {
        wagon.enemy->SetPathLine(rail.asString());
        wagon.enemy->SetPos(pos);
        wagon.enemy->AddShipment(gun.enemy, "seat1", true);
    } else if (!rail.isNil()) {
        Print("createEnemy: an evil tank's rail " + Describe(rail) + " is no path name");
    }
    finishEnemy(wagon, Value());
    return wagon;
}

// Hands an entry that describes no enemy to the level script that is now running. Which words are
// messages is not checked here, so a misspelt enemy outside the known families arrives there too.
void library::postLevelMessage(const Value& entry) {
    // The cast gives null both when there is no current level entity and when it is of another
    // type. Either way the entry is logged and dropped.
    auto* level = dynamic_cast<LevelScriptTable*>(game().global().g_curLevelEntity);
    if (!level) {
        Print("createEnemy: no running level takes the message " + Describe(entry));
        return;
    }
    // There is one slot and no queue: a second message posted before the level has read the first
    // replaces it.
    level->m_msg = entry;
}

}  // namespace ck::scripts
