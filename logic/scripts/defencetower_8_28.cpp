/*
 * Runs defence towers that a player builds and levels up by touching the buttons around them.
 * AddDefTower places a tower and its actor, init gives it the buttons and enters it in the
 * module's live set, and update shows or hides buttons by distance and carries a paid level
 * through. Touches come in through the module, which finds the tower in the live set, checks gold
 * and state, then calls build or sets m_bCharging for the next update. The flags m_bShowButton,
 * m_bShowElement and m_bChargeButtonOpened tie the two sides together.
 */
#include "logic/scripts/defencetower_8_28.h"


#include "host/host.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::scripts {

namespace {

using Self = defencetower_8_28;

// Distance within which a tower offers its buttons.
constexpr double kReach = 7;
constexpr std::string_view kThunderbolt = "scene/effects/characters/spell_thunderbolt.fxp";
constexpr std::string_view kThunderSound = "audio/hit_fireball_explode.ogg";

}  // namespace

// The rows point at the shared level tables instead of holding copies, and build hands those
// pointers on to the tower. Fire has to stay first, because element() falls back to row 0 and a
// new tower starts with m_element set to "fire".
const std::array<Self::Element, 3> Self::kElements{{
    {"fire", &at_fire, &data_fire_atkIntv, res_f_tran, dec_fire_lvup, &res_f, &ui_fire_icon, &energy_fire,
     &Self::price.fire, ui::uisound.bt_active_fire, 2.015488},
    {"ice", &at_ice, &Self::data_ice_atkIntv, res_i_tran, dec_ice_lvup, &res_i, &ui_ice_icon, &energy_ice,
     &Self::price.ice, ui::uisound.bt_active_ice, 0},
    {"lightning", &at_thunder, &data_thunder_atkIntv, res_t_tran, dec_thunder_lvup, &res_t, &ui_thunder_icon,
     &energy_thunder, &Self::price.lightning, ui::uisound.bt_active_lightning, 0.154548},
}};

const Self::Element* Self::FindElement(std::string_view name) {
    for (const auto& el : kElements)
        if (el.name == name) return &el;
    return nullptr;
}

// ---- DefTower --------------------------------------------------------------------------

Self::DefTower::~DefTower() { game_->module<defencetower_8_28>().dropButtons(*this); }

const Self::Element& Self::DefTower::element() const {
    const Element* el = FindElement(m_element);
    return el ? *el : kElements[0];
}

void Self::DefTower::init() {
    if (!m_actor) return;
    auto& dt = game_->module<defencetower_8_28>();
    // A second init would make six more buttons and lose the pointers to the first six, so a tower
    // already in the live set is left as it is.
    if (dt.isLive(this)) {
        game_->Print("DefTower:init: this tower has its buttons already");
        return;
    }
    m_actor->SetMaxHP(500);
    m_actor->SetCurHP(0);
    m_maxLv = game_->global().g_dtUnlockLv;
    Host& host = game_->host();
    // Each button carries the tower as its owner value. The touch functions get that value back as
    // their second argument, and owner() turns it into a tower again.
    auto make = [&](const TouchFunction& fn, std::string_view look, const Vector3& offset) {
        InteractiveEntity& b = host.classes().NewInteractiveEntity(fn.name, Value(static_cast<LogicTable*>(this)));
        b.LoadEffect(look);
        b.SetPos(m_position.Add(offset));
        b.Show(false);  // out of sight until the rules show it
        return &b;
    };
    m_mainButton = make(touch::OnMainClicked, kMainClosedLook, posOffset0);
    m_iceButton = make(touch::OnIceClicked, "scene/effects/ui/ui_active_ice.fxp", posOffset1);
    m_thunderButton = make(touch::OnThunderClicked, "scene/effects/ui/ui_active_lightning.fxp", posOffset2);
    m_fireButton = make(touch::OnFireClicked, "scene/effects/ui/ui_active_fire.fxp", posOffset3);
    m_offButton = make(touch::OnOffClicked, kChargeLook, posOffset4);
    m_chargeButton = make(touch::OnChargeClicked, kChargeLook, posOffset4);
    // The switch-off button is never shown, so it takes no part in the scene.
    for (InteractiveEntity* b : {m_mainButton, m_iceButton, m_thunderButton, m_fireButton, m_chargeButton})
        host.entities().AddEntityRef(b, group::kClickable);
    // Adoption comes last, when all six buttons exist, because the touch functions use the button
    // pointers without testing them. The destructor takes the tower out of the set again.
    dt.adoptButtons(*this);
}

// Works in three stages: offer or withdraw buttons, turn a paid charge into a level, then run the
// level-up. It does nothing until init has made the buttons.
void Self::DefTower::update() {
    if (!m_actor || !m_player || !m_mainButton || !(m_maxLv > 0)) return;
    const double d = m_position.Distance(m_player->GetPos());
    const double dt = game_->host().global().ElapsedTime();
    const bool on = m_actor->IsActive();
    if (!on) {
        // Both distance tests are strict, so at exactly 7 the buttons stay as they are, and
        // m_bShowButton makes each fade start once per crossing rather than in every frame.
        if (d < kReach && !m_bShowButton) {
            m_mainButton->LoadEffect(kMainClosedLook);
            m_mainButton->Show(true);
            m_mainButton->Enable(true);
            m_mainButton->FadeIn(0.5);
            m_bShowButton = true;
        } else if (m_bShowButton && d > kReach) {
            m_mainButton->FadeOut(0.5);
            m_mainButton->Enable(false);
            if (m_bShowElement) {
                for (InteractiveEntity* b : {m_iceButton, m_thunderButton, m_fireButton}) {
                    b->FadeOut(0.5);
                    b->Enable(false);
                }
                m_bShowElement = false;
            }
            m_bShowButton = false;
        }
    }
    // The charge button opens the first time by time alone, once the tower has been on for more
    // than 1.5 s, wherever the player stands. build left m_bShowButton true, so from the next
    // frame a player beyond kReach makes it fade out again.
    if (on && !m_bChargeButtonOpened && m_curLv < m_maxLv) {
        m_timer += dt;
        if (m_timer > 1.5) {
            m_chargeButton->Show(true);
            m_chargeButton->FadeIn(0.2);
            m_chargeButton->Enable(true);
            m_actor->SetColor(50, 120, 255, 180);
            m_timer = 0;
            m_bChargeButtonOpened = true;
        }
    } else if (on && m_bChargeButtonOpened && m_curLv < m_maxLv) {
        if (d < kReach && !m_bShowButton) {
            m_chargeButton->Show(true);
            m_chargeButton->Enable(true);
            m_chargeButton->FadeIn(0.5);
            m_bShowButton = true;
        } else if (m_bShowButton && d > kReach) {
            m_chargeButton->FadeOut(0.5);
            m_chargeButton->Enable(false);
            m_bShowButton = false;
        }
    }
    if (m_bCharging) {
        m_bCharging = false;
        m_curLv += 1;
        m_bLevelUpEffect = true;
        m_lvUpTimer = 0;
        m_bLvUpStarted = false;
    }
    if (m_bLevelUpEffect) levelUp(dt);
}

// The first call plays the effect and sound, later calls count time, and the call that passes 1 s
// applies the new level. m_curLv has risen already, but the actor keeps the old level's capacity,
// attribute and interval during that second.
void Self::DefTower::levelUp(double dt) {
    if (!m_bLvUpStarted) {
        m_bLvUpStarted = true;
        m_entMgr->PlayEffect(m_lvupEffect, m_position.Sub({0, 4, 0}), 0);
        if (!m_lvUpSound.empty()) game_->host().global().PlaySound(m_lvUpSound, 0);
    }
    m_lvUpTimer += dt;
    if (!(m_lvUpTimer > 1)) return;
    m_bLevelUpEffect = false;
    m_lvUpTimer = 0;
    if (m_curLv >= m_maxLv) {
        m_chargeButton->LoadEffect(DtAt(*m_uiIcon, MAXLV));
        m_bMaxLv = true;
    } else {
        m_chargeButton->LoadEffect(DtAt(*m_uiIcon, m_curLv));
    }
    if (m_dt_effect) m_actor->SetActiveEffect(DtAt(*m_dt_effect, m_curLv));
    if (m_curLv < m_maxLv) {
        m_chargeButton->Enable(true);
        m_chargeButton->FadeIn(0.2);
    }
    m_bShowButton = true;
    m_bChargeButtonOpened = true;
    m_actor->SetMaxHP(DtAt(*m_energyRequire, m_curLv));
    m_actor->SetAttributeId(DtAt(*m_attribute, m_curLv));
    m_actor->SetAttackInterval(DtAt(*m_atkInterval, m_curLv));
}

// Turns the site into a level 1 tower. The caller must have checked the gold, since the price is
// taken here without a test. Entry 0 of each table belongs to level 1.
void Self::DefTower::build(const Element& X) {
    auto& g = game_->global();
    Host& host = game_->host();
    m_curLv = 1;
    for (InteractiveEntity* b : {m_mainButton, m_iceButton, m_thunderButton, m_fireButton}) b->Show(false);
    m_bShowButton = true;
    m_bShowElement = false;
    m_actor->SetEffect(res_un, X.tran, (*X.active)[0]);
    m_actor->SetAttributeId((*X.attribute)[0]);
    m_actor->SetAttackInterval((*X.atkInterval)[0]);
    m_actor->SetMaxHP((*X.energyRequire)[0]);
    m_actor->SetCurHP(X.buildHealth);
    m_actor->ActiveTower();
    host.global().PlaySound(X.activeSound, 0);
    m_lvUpSound = std::string(X.activeSound);
    g.setGold(g.GetGold() - (*X.price)[0]);
    m_element = std::string(X.name);
    m_attribute = X.attribute;
    m_atkInterval = X.atkInterval;
    m_dt_effect = X.active;
    m_lvupEffect = X.lvup;
    m_uiIcon = X.uiIcon;
    m_energyRequire = X.energyRequire;
    // With an unlock level of 1, 1 >= 1 holds at once: the charge button gets the top icon and
    // update never offers it.
    if (m_curLv >= m_maxLv) {
        m_chargeButton->LoadEffect(DtAt(*m_uiIcon, MAXLV));
        m_bMaxLv = true;
    } else {
        m_chargeButton->LoadEffect((*m_uiIcon)[0]);
    }
    game_->module<ui::uiglobal>().UpDataMoney(0, 0);
    g.g_curDtActivedSum += 1;
    if (X.name == "lightning") {
        m_entMgr->PlayEffect(kThunderbolt, m_position, 0);
        host.global().PlaySound(kThunderSound, 0);
    }
}

// ---- The module ------------------------------------------------------------------------

Self::defencetower_8_28(Game& game) : Module(game) { game.registerTable(std::string(kModulePath), *this); }

Self::~defencetower_8_28() { game().unregisterTable(kModulePath, this); }

Self& Self::Load(Game& game) { return game.adoptModule(std::make_unique<defencetower_8_28>(game)); }

// The caller owns the tower and must call init before the buttons exist. m_position is the site
// raised by 2.13, and the button offsets and the reach are both measured from that raised point.
std::unique_ptr<Self::DefTower> Self::AddDefTower(const Vector3& pos) {
    auto t = std::make_unique<DefTower>(game());
    t->m_position = pos.Add({0, 2.13, 0});
    t->m_actor = &AddSiteActor(host(), t->m_position);
    t->m_entMgr = &host().entities();
    t->m_player = &t->m_entMgr->GetPlayer();
    return t;
}

// The destructor drops a tower from the live set but leaves its buttons, so the value is matched
// against that set before use. Null means the caller has to stop.
Self::DefTower* Self::owner(std::string_view fn, const Value& entity) {
    if (DefTower* t = FindLiveOwner(live_, entity)) return t;
    Print(std::string(fn) + ": the touched button belongs to no tower of this level");
    return nullptr;
}

void Self::OnMainClicked(const Value&, const Value& entity) {
    DefTower* t = owner("OnMainClicked", entity);
    if (!t) return;
    auto& g = game().global();
    // Fire's price stands for all three, as each first level costs 100. Gold is asked about only
    // on opening: with 99 gold a closed tower just fades its main button in again, while open
    // element buttons still close.
    if (g.GetGold() >= price.fire[0] && !t->m_bShowElement) {
        t->m_mainButton->LoadEffect(kMainOpenLook);
        t->m_mainButton->FadeIn(0.3);
        for (InteractiveEntity* b : {t->m_iceButton, t->m_thunderButton, t->m_fireButton}) {
            b->Show(true);
            b->FadeIn(0.5);
            b->Enable(true);
        }
        t->m_bShowElement = true;
    } else if (t->m_bShowElement) {
        t->m_mainButton->LoadEffect(kMainClosedLook);
        t->m_mainButton->FadeIn(0.3);
        for (InteractiveEntity* b : {t->m_iceButton, t->m_thunderButton, t->m_fireButton}) {
            b->FadeOut(0.2);
            b->Enable(false);
        }
        t->m_bShowElement = false;
    } else {
        t->m_mainButton->FadeIn(0.3);
    }
    host().global().PlaySound(ui::uisound.bt_dt_open, 0);
}

void Self::elementClicked(std::string_view fn, const Value& entity, std::string_view element) {
    DefTower* t = owner(fn, entity);
    if (!t) return;
    // build clears m_bShowElement, so a second element touch after a build stops here and is not
    // charged.
    if (!t->m_bShowElement) {
        Print(std::string(fn) + ": the element buttons are not open");
        return;
    }
    const Element& el = *FindElement(element);
    // The buttons opened on enough gold; gold spent since must not go below nothing.
    if (game().global().GetGold() < (*el.price)[0]) {
        Print(std::string(fn) + ": the gold no longer covers a build");
        t->m_mainButton->FadeIn(0.3);
        return;
    }
    t->build(el);
}

void Self::OnIceClicked(const Value&, const Value& entity) { elementClicked("OnIceClicked", entity, "ice"); }
void Self::OnThunderClicked(const Value&, const Value& entity) {
    elementClicked("OnThunderClicked", entity, "lightning");
}
void Self::OnFireClicked(const Value&, const Value& entity) { elementClicked("OnFireClicked", entity, "fire"); }

void Self::OnChargeClicked(const Value& button, const Value& entity) {
    DefTower* t = owner("OnChargeClicked", entity);
    if (!t) return;
    // update can enable the button again while a level-up runs, if the player walks off and
    // returns, so the state is checked here and not left to the button. This keeps one payment to
    // one level.
    if (t->m_curLv < 1 || t->m_bCharging || t->m_bLevelUpEffect) {
        Print("OnChargeClicked: the charge button is not offered");
        return;
    }
    auto* b = button.as<InteractiveEntity>();
    if (!b) b = t->m_chargeButton;
    if (t->m_curLv >= t->m_maxLv) {
        b->FadeIn(0.2);
        return;
    }
    auto& g = game().global();
    const double p = DtAt(*t->element().price, t->m_curLv + 1);
    if (!(p <= g.GetGold())) {
        b->FadeIn(0.2);
        return;
    }
    g.setGold(g.GetGold() - p);
    t->m_bCharging = true;
    b->Enable(false);
    b->FadeOut(0.2);
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
}

void Self::OnOffClicked(const Value& button, const Value& entity) {
    DefTower* t = owner("OnOffClicked", entity);
    if (!t) return;
    t->m_actor->DeactiveTower();
    // With the flag true the main button is not offered at once: the player has to go beyond
    // kReach, which clears it, and come back.
    t->m_bShowButton = true;
    if (auto* b = button.as<InteractiveEntity>()) b->Show(false);
    else Print("OnOffClicked: the touched button is no clickable entity");
    host().global().PlaySound(ui::uisound.bt_deactive, 0);
    auto& g = game().global();
    g.g_dtPoint += 1;
    host().functions().SetTowerNumber(g.g_dtPoint);
}

const MethodTable& Self::Methods() {
    static const MethodTable t = TowerTouchMethods<defencetower_8_28>();
    return t;
}

}  // namespace ck::scripts
