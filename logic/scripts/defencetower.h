// Defence towers: the fixed sites of a battle level, built, upgraded and switched
// between fire, ice and lightning for gold through a one-second charge. The host's
// DefenseTower does the targeting and fighting; this module decides what a tower is
// (element, level, attribute id, attack interval, looks), when it may fight, and what
// building costs and counts. One manager per level holds the clickable buttons that
// serve whichever tower the player stands at.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/core/routes.h"

namespace ck {
class DefenseTower;
class EntityManager;
class Host;
class InteractiveEntity;
class Player;
}  // namespace ck

namespace ck::scripts {

// Tables indexed by tower level 1 to 3 (element [level - 1]).
using DtLevelNames = std::array<std::string_view, 3>;
using DtLevelNumbers = std::array<double, 3>;

// ---- Per-element tables ---------------------------------------------------------------
// Attribute ids: the host loads a tower's fighting values under them.
inline constexpr DtLevelNames at_fire = {"dt_fire", "dt_fire_lv2", "dt_fire_lv3"};
inline constexpr DtLevelNames at_ice = {"dt_ice", "dt_ice_lv2", "dt_ice_lv3"};
inline constexpr DtLevelNames at_thunder = {"dt_thunder", "dt_thunder_lv2", "dt_thunder_lv3"};
// Seconds between attacks.
inline constexpr DtLevelNumbers data_fire_atkIntv = {1.5, 1.5, 3};
inline constexpr DtLevelNumbers data_ice_atkIntv = {2.5, 1.5, 1.5};
inline constexpr DtLevelNumbers data_thunder_atkIntv = {2.2, 3, 3.5};
// Transition looks.
inline constexpr std::string_view res_f_tran = "scene/effects/dt/dec_dt_tran_fire.fxp";
inline constexpr std::string_view res_i_tran = "scene/effects/dt/dec_dt_tran_ice.fxp";
inline constexpr std::string_view res_t_tran = "scene/effects/dt/dec_dt_tran_thunder.fxp";
// Level-up effects.
inline constexpr std::string_view dec_fire_lvup = "scene/effects/dt/dec_fire_lvup.fxp";
inline constexpr std::string_view dec_ice_lvup = "scene/effects/scene/dec_ice_lvup.fxp";
inline constexpr std::string_view dec_thunder_lvup = "scene/effects/scene/dec_thunder_lvup.fxp";
// Active looks, and the look of an unbuilt tower.
inline constexpr DtLevelNames res_f = {"scene/effects/dt/dec_dt_fire1.fxp", "scene/effects/dt/dec_dt_fire2.fxp",
                                       "scene/effects/dt/dec_dt_fire3.fxp"};
inline constexpr DtLevelNames res_i = {"scene/effects/dt/dec_dt_ice1.fxp", "scene/effects/dt/dec_dt_ice2.fxp",
                                       "scene/effects/dt/dec_dt_ice3.fxp"};
inline constexpr DtLevelNames res_t = {"scene/effects/dt/dec_dt_thunder1.fxp",
                                       "scene/effects/dt/dec_dt_thunder2.fxp",
                                       "scene/effects/dt/dec_dt_thunder3.fxp"};
inline constexpr std::string_view res_un = "scene/effects/dt/dec_dt_unactive.fxp";

// Element button icons: level icons (the offer at a level) and next-level icons (the
// last one is the "max" icon).
inline constexpr DtLevelNames ui_fire_icon = {"scene/effects/ui/dec_fire_lv1.fxp", "scene/effects/ui/dec_fire_lv2.fxp",
                                              "scene/effects/ui/dec_fire_lv3.fxp"};
inline constexpr DtLevelNames ui_ice_icon = {"scene/effects/ui/dec_ice_lv1.fxp", "scene/effects/ui/dec_ice_lv2.fxp",
                                             "scene/effects/ui/dec_ice_lv3.fxp"};
inline constexpr DtLevelNames ui_thunder_icon = {"scene/effects/ui/dec_thunder_lv1.fxp",
                                                 "scene/effects/ui/dec_thunder_lv2.fxp",
                                                 "scene/effects/ui/dec_thunder_lv3.fxp"};
inline constexpr DtLevelNames ui_fire_icon_up = {"scene/effects/ui/dec_fire_lv1_up.fxp",
                                                 "scene/effects/ui/dec_fire_lv2_up.fxp",
                                                 "scene/effects/ui/dec_fire_max.fxp"};
inline constexpr DtLevelNames ui_ice_icon_up = {"scene/effects/ui/dec_ice_lv1_up.fxp",
                                                "scene/effects/ui/dec_ice_lv2_up.fxp",
                                                "scene/effects/ui/dec_ice_max.fxp"};
inline constexpr DtLevelNames ui_thunder_icon_up = {"scene/effects/ui/dec_thunder_lv1_up.fxp",
                                                    "scene/effects/ui/dec_thunder_lv2_up.fxp",
                                                    "scene/effects/ui/dec_thunder_max.fxp"};

// Gold by tier 0 to 2.
struct DtPrices {
    DtLevelNumbers fire, ice, lightning;
};
inline constexpr DtPrices price = {{100, 500, 1000}, {100, 500, 1000}, {100, 500, 1000}};

// Charge capacities of the older tower module; these towers charge on a fixed bar.
inline constexpr DtLevelNumbers energy_fire = {100, 200, 300};
inline constexpr DtLevelNumbers energy_ice = {100, 200, 300};
inline constexpr DtLevelNumbers energy_thunder = {100, 200, 300};

// Button offsets from a tower's position: main and range circle, ice, lightning, fire,
// charge. The element buttons stand 120 degrees apart on a circle of radius 5.
inline constexpr Vector3 posOffset0{0, -2, 0};
inline constexpr Vector3 posOffset1{5, 0, 0};
inline constexpr Vector3 posOffset2{-2.5, 0, 4.32};
inline constexpr Vector3 posOffset3{-2.5, 0, -4.32};
inline constexpr Vector3 posOffset4{0, -4, 0};

// Other button looks.
inline constexpr std::string_view kMainClosedLook = "scene/effects/ui/ui_activetower.fxp";
inline constexpr std::string_view kMainOpenLook = "scene/effects/ui/ui_deactivetower.fxp";
inline constexpr std::string_view kRangeCircleLook = "scene/effects/dt/dec_dt_range.fxp";
inline constexpr std::string_view kChargeLook = "scene/effects/ui/ui_deactivetower.fxp";

// Squared distance within which a tower offers its buttons.
inline constexpr double kDtReach2 = 80;

// One element's tables together, as a tower takes them on.
struct DtElement {
    std::string_view name;  // "fire", "ice", "lightning"
    const DtLevelNames* attribute;
    const DtLevelNumbers* atkInterval;
    std::string_view tran;
    std::string_view lvup;
    const DtLevelNames* active;
    std::string_view plainIcon, lockIcon;
    const DtLevelNames* icon;
    const DtLevelNames* iconUp;
    const DtLevelNumbers* price;
};
inline constexpr std::array<DtElement, 3> kDtElements{{
    {"fire", &at_fire, &data_fire_atkIntv, res_f_tran, dec_fire_lvup, &res_f, "scene/effects/ui/ui_active_fire.fxp",
     "scene/effects/ui/dec_dt_lock_fire.fxp", &ui_fire_icon, &ui_fire_icon_up, &price.fire},
    {"ice", &at_ice, &data_ice_atkIntv, res_i_tran, dec_ice_lvup, &res_i, "scene/effects/ui/ui_active_ice.fxp",
     "scene/effects/ui/dec_dt_lock_ice.fxp", &ui_ice_icon, &ui_ice_icon_up, &price.ice},
    {"lightning", &at_thunder, &data_thunder_atkIntv, res_t_tran, dec_thunder_lvup, &res_t,
     "scene/effects/ui/ui_active_lightning.fxp", "scene/effects/ui/dec_dt_lock_lightning.fxp", &ui_thunder_icon,
     &ui_thunder_icon_up, &price.lightning},
}};
// nullptr for any other name.
const DtElement* FindDtElement(std::string_view name);

// The entry of a level table for level lv (1 to 3).
template <class Arr>
auto DtAt(const Arr& a, double lv) {
    return a[static_cast<size_t>(ClampWhole(lv, 1, 3, 1)) - 1];
}

// A site's host tower: registered with the towers, placed, unbuilt, switched off.
DefenseTower& AddSiteActor(Host& host, const Vector3& position);

// The live owner a touch names, found by its address before anything is cast;
// nullptr when the value names none of them.
template <class T>
T* FindLiveOwner(const std::set<const T*>& live, const Value& owner) {
    const LogicTable* o = owner.asLogicTable();
    for (const T* t : live)
        if (static_cast<const LogicTable*>(t) == o) return const_cast<T*>(t);
    return nullptr;
}

// The six touch functions of a tower module, each its method of the same name.
template <class T>
MethodTable TowerTouchMethods() {
    return {
        {std::string(touch::OnMainClicked.name), &T::OnMainClicked, Reach::Function},
        {std::string(touch::OnIceClicked.name), &T::OnIceClicked, Reach::Function},
        {std::string(touch::OnThunderClicked.name), &T::OnThunderClicked, Reach::Function},
        {std::string(touch::OnFireClicked.name), &T::OnFireClicked, Reach::Function},
        {std::string(touch::OnChargeClicked.name), &T::OnChargeClicked, Reach::Function},
        {std::string(touch::OnOffClicked.name), &T::OnOffClicked, Reach::Function},
    };
}

class DefTower;
class defencetower;

// The level's set of tower buttons. The buttons name the manager as their owner, so the
// touch functions get it back; it is a logic table only to cross the host that way.
class DefTowerMgr : public LogicTable {
public:
    explicit DefTowerMgr(Game& game) : game_(&game) {}
    // A copy (a level's `new` of the prototype) shares the prototype's host references
    // but owns no buttons until its own init.
    DefTowerMgr(const DefTowerMgr& other);
    DefTowerMgr& operator=(const DefTowerMgr&) = delete;
    ~DefTowerMgr() override;

    InteractiveEntity* m_mainButton = nullptr;
    InteractiveEntity* m_rangeCircle = nullptr;
    InteractiveEntity* m_iceButton = nullptr;
    InteractiveEntity* m_thunderButton = nullptr;
    InteractiveEntity* m_fireButton = nullptr;
    InteractiveEntity* m_chargeButton = nullptr;
    DefTower* m_tower = nullptr;  // the tower the buttons serve at present
    double m_maxLv = 3;
    EntityManager* m_entMgr = nullptr;

    // The talent code's call on the prototype: element 0, 1 or 2 sets that element's
    // unlock level, any other element the general one; a missing element does nothing.
    void setDtUnlockLv(const Value& element, const Value& n);
    DefTowerMgr& init();
    void setDefTower(DefTower& tower);
    void updateLevel(DefTower& tower);
    void showRangeCircle(bool b);
    void hideAllButton();
    void playActiveSound(std::string_view element);
    void playOpenSound();
    void playDeactiveSound();

    // The button of an element ("fire", "ice", "lightning").
    InteractiveEntity* elementButton(const DtElement& el) const;

private:
    friend class DefTower;
    Game* game_;  // shared by copies, as `new` shares module references
};

// One tower site. A level keeps its towers for its whole visit.
class DefTower {
public:
    explicit DefTower(Game& game) : game_(&game) {}
    DefTower(const DefTower&) = delete;
    DefTower& operator=(const DefTower&) = delete;
    ~DefTower();

    DefTowerMgr* m_tdMgr = nullptr;
    DefenseTower* m_actor = nullptr;
    EntityManager* m_entMgr = nullptr;
    Player* m_player = nullptr;
    Vector3 m_position{0, 0, 0};  // the site raised by 2.13
    double m_curLv = 0;           // 0 not built
    double m_maxLv = 3;
    std::string m_element = "fire";
    // The tables of the element the tower is (or is becoming).
    const DtLevelNames* m_attribute = &at_fire;
    const DtLevelNumbers* m_atkInterval = &data_fire_atkIntv;
    const DtLevelNames* m_dt_effect = nullptr;
    std::string_view m_lvupEffect = dec_fire_lvup;
    bool m_bOpenTower = false;    // built and allowed to fight
    bool m_bShowButton = false;   // holds the manager's buttons
    bool m_bShowElement = false;  // its element buttons are open
    bool m_bCharging = false;
    double m_chargingTimer = 0;
    double m_chargingDuration = 1;
    std::string m_msg;  // what the running charge completes: "active" or "upgrade"
    bool m_bActive = false;
    bool m_bLevelUpEffect = false;
    double m_lvUpTimer = 0;
    std::string m_lvUpSound;  // empty: none is heard
    bool m_bFireBtLock = false, m_bIceBtLock = false, m_bLightningBtLock = false;
    bool m_bOneTimeFree = false;

    void setDtOneTimeFree(bool b) { m_bOneTimeFree = b; }
    void init();
    // Presets the tower as built, free and uncounted.
    void SetCurLv(std::string_view element, double lv);
    void setButtonAlone(std::string_view elements, bool b);
    void update();

    const DtElement& element() const;
    bool locked(const DtElement& el) const;
    // The order of an element button (the touch functions' one rule).
    void order(const DtElement& el);

private:
    friend class defencetower;
    void takeElement(const DtElement& el);
    void startOrder(std::string_view msg, const DtElement& el);
    void approach();
    void charge();
    void activate();
    void levelUp();
    void mainButtonBack();
    void bounce(const DtElement& el);
    double dt() const;

    Game* game_;
    // One payment per order, also when the charge's first frame has no time.
    bool m_bChargePaid = false;
    bool m_bLvUpStarted = false;
};

class defencetower : public Module {
public:
    explicit defencetower(Game& game);
    ~defencetower() override;

    // The manager prototype that levels copy; the talent code calls setDtUnlockLv on it.
    DefTowerMgr& prototype() { return *prototype_; }
    std::unique_ptr<DefTower> AddDefTower(const Vector3& pos, DefTowerMgr& mgr);

    // Touch functions: the touched button and its owner, the manager.
    void OnMainClicked(const Value& button, const Value& mgr);
    void OnIceClicked(const Value& button, const Value& mgr);
    void OnThunderClicked(const Value& button, const Value& mgr);
    void OnFireClicked(const Value& button, const Value& mgr);
    void OnChargeClicked(const Value& button, const Value& mgr);
    void OnOffClicked(const Value& button, const Value& mgr);

    void RefreshDtData();
    Value GetDtMsg() const;
    void SetDtMsg(const Value& s);

    // The tower-UI state word: none, "msg_element", "dt_main" or "dt_charging".
    std::optional<std::string> g_dtMsg;

    // Managers whose buttons are in the scene; a touch names one of them or is refused.
    void adoptButtons(DefTowerMgr& mgr) { live_.insert(&mgr); }
    void dropButtons(const DefTowerMgr& mgr) { live_.erase(&mgr); }
    bool isLive(const DefTowerMgr* mgr) const { return live_.count(mgr) > 0; }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    // The manager a touch names and the tower it serves; nullptr (with a debug line) if none.
    DefTower* served(std::string_view fn, const Value& mgr);
    void elementClicked(std::string_view fn, const Value& mgr, std::string_view element);

    std::set<const DefTowerMgr*> live_;
    std::unique_ptr<DefTowerMgr> prototype_;
};

}  // namespace ck::scripts
