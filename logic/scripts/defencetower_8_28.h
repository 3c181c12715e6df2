// The older form of the defence towers, kept as it was: each tower owns its buttons,
// a build costs 100 gold and switches the tower on at once, and a charge button offered
// 1.5 s later pays for each next level of the same element. No script loads it; it
// answers the same touch names as scripts/defencetower, so it lives in a library of its
// own that the game does not link, and adopting it into a game replaces those names.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/defencetower.h"

namespace ck {
class DefenseTower;
class EntityManager;
class InteractiveEntity;
class Player;
}  // namespace ck

namespace ck::scripts {

class defencetower_8_28 : public Module {
public:
    // Where it differs from the current towers: ice opens slower, the top tier costs more.
    static constexpr DtLevelNumbers data_ice_atkIntv = {3, 1.5, 1.5};
    static constexpr DtPrices price = {{100, 500, 1500}, {100, 500, 1500}, {100, 500, 1500}};

    // One element as this form takes it on.
    struct Element {
        std::string_view name;
        const DtLevelNames* attribute;
        const DtLevelNumbers* atkInterval;
        std::string_view tran, lvup;
        const DtLevelNames* active;
        const DtLevelNames* uiIcon;           // shown on the charge button
        const DtLevelNumbers* energyRequire;  // the charge bar's capacity by level
        const DtLevelNumbers* price;
        std::string_view activeSound;
        double buildHealth;  // the bar's value right after the build
    };
    static const std::array<Element, 3> kElements;
    static const Element* FindElement(std::string_view name);

    class DefTower : public LogicTable {
    public:
        explicit DefTower(Game& game) : game_(&game) {}
        DefTower(const DefTower&) = delete;
        DefTower& operator=(const DefTower&) = delete;
        ~DefTower() override;

        DefenseTower* m_actor = nullptr;
        EntityManager* m_entMgr = nullptr;
        Player* m_player = nullptr;
        Vector3 m_position{0, 0, 0};
        double m_curLv = 0;
        double m_maxLv = 3;  // init takes the general unlock level
        bool m_bMaxLv = false;
        double MAXLV = 3;
        std::string m_element = "fire";
        const DtLevelNames* m_attribute = &at_fire;
        const DtLevelNumbers* m_atkInterval = &data_fire_atkIntv;
        const DtLevelNames* m_dt_effect = nullptr;
        std::string_view m_lvupEffect = dec_fire_lvup;
        const DtLevelNames* m_uiIcon = &ui_fire_icon;
        const DtLevelNumbers* m_energyRequire = &energy_fire;
        InteractiveEntity* m_mainButton = nullptr;
        InteractiveEntity* m_iceButton = nullptr;
        InteractiveEntity* m_thunderButton = nullptr;
        InteractiveEntity* m_fireButton = nullptr;
        InteractiveEntity* m_offButton = nullptr;
        InteractiveEntity* m_chargeButton = nullptr;
        bool m_bShowButton = false;
        bool m_bShowElement = false;
        bool m_bChargeButtonOpened = false;
        double m_timer = 0;
        bool m_bCharging = false;  // a paid level is to be granted
        bool m_bLevelUpEffect = false;
        double m_lvUpTimer = 0;
        std::string m_lvUpSound;

        void init();
        void update();

        const Element& element() const;
        void build(const Element& el);

    private:
        void levelUp(double dt);
        Game* game_;
        bool m_bLvUpStarted = false;
    };

    explicit defencetower_8_28(Game& game);
    ~defencetower_8_28() override;
    // The one deliberate way in: the game's module list never makes it.
    static defencetower_8_28& Load(Game& game);

    std::unique_ptr<DefTower> AddDefTower(const Vector3& pos);

    // Touch functions: the touched button and its owner, the tower.
    void OnMainClicked(const Value& button, const Value& entity);
    void OnIceClicked(const Value& button, const Value& entity);
    void OnThunderClicked(const Value& button, const Value& entity);
    void OnFireClicked(const Value& button, const Value& entity);
    void OnChargeClicked(const Value& button, const Value& entity);
    void OnOffClicked(const Value& button, const Value& entity);

    void adoptButtons(DefTower& t) { live_.insert(&t); }
    void dropButtons(const DefTower& t) { live_.erase(&t); }
    bool isLive(const DefTower* t) const { return live_.count(t) > 0; }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    static constexpr std::string_view kModulePath = "scripts/defencetower_8.28";

private:
    DefTower* owner(std::string_view fn, const Value& entity);
    void elementClicked(std::string_view fn, const Value& entity, std::string_view element);
    std::set<const DefTower*> live_;
};

}  // namespace ck::scripts
