/*
 * Runs the defence towers frame by frame and answers touches on their shared buttons. When the
 * player comes near, DefTower::update claims the level's one DefTowerMgr, whose buttons then move
 * to that tower. A touch comes back through the module, which finds the manager by address and
 * passes the order to the tower it serves. An order changes the tower's own record at once, then
 * charge takes the gold and fills a bar, and only activate or levelUp hands the new fighting
 * values to the actor. Unlock levels, gold and counters live in the shared global module.
 */
#include "logic/scripts/defencetower.h"

#include <algorithm>
#include <cmath>

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::scripts {

namespace {

// The unlock level of an element (0 locked, else the highest level that may be built).
double UnlockOf(const global& g, const DtElement& el) {
    if (el.name == "fire") return g.g_dt_fire_level;
    if (el.name == "ice") return g.g_dt_ice_level;
    return g.g_dt_lightning_level;
}

// Buttons are null until the manager's init, so hiding must tolerate that.
void Hide(InteractiveEntity* b) {
    if (b) b->Show(false);
}

}  // namespace

const DtElement* FindDtElement(std::string_view name) {
    for (const auto& el : kDtElements)
        if (el.name == name) return &el;
    return nullptr;
}

// ---- DefTowerMgr -------------------------------------------------------------------------

DefTowerMgr::DefTowerMgr(const DefTowerMgr& o)
    : LogicTable(o),
      m_mainButton(o.m_mainButton),
      m_rangeCircle(o.m_rangeCircle),
      m_iceButton(o.m_iceButton),
      m_thunderButton(o.m_thunderButton),
      m_fireButton(o.m_fireButton),
      m_chargeButton(o.m_chargeButton),
      m_tower(o.m_tower),
      m_maxLv(o.m_maxLv),
      m_entMgr(o.m_entMgr),
      game_(o.game_) {}

// Removes this manager from the live set, so a late touch that still names its address is refused.
// For a copy that was never initialised the removal finds nothing.
DefTowerMgr::~DefTowerMgr() { game_->module<defencetower>().dropButtons(*this); }

void DefTowerMgr::setDtUnlockLv(const Value& element, const Value& n) {
    if (element.isNil()) return;
    auto& g = game_->global();
    // NaN is refused because it would act as unlocked: in order, both U < L and U == 0 are false
    // for it.
    if (!n.isNumber() || std::isnan(n.asNumber())) {
        game_->Print("DefTowerMgr:setDtUnlockLv needs a level number, got " + n.toString());
        return;
    }
    double lv = n.asNumber();
    if (element == Value(0)) g.g_dt_fire_level = lv;
    else if (element == Value(1)) g.g_dt_ice_level = lv;
    else if (element == Value(2)) g.g_dt_lightning_level = lv;
    else g.g_dtUnlockLv = lv;
}

DefTowerMgr& DefTowerMgr::init() {
    auto& dt = game_->module<defencetower>();
    // A second init would create another set of buttons and lose the pointers to the first.
    if (dt.isLive(this)) {
        game_->Print("DefTowerMgr:init: this manager has its buttons already");
        return *this;
    }
    auto& g = game_->global();
    if (g.g_curScene > 3) g.g_dtUnlockLv = 3;
    Host& host = game_->host();
    auto make = [&](const TouchFunction& fn, std::string_view look) {
        // The button carries this manager's address as its owner, cast to the LogicTable base that
        // FindLiveOwner compares. The manager must therefore stay at one address while its buttons
        // are in use.
        InteractiveEntity& b = host.classes().NewInteractiveEntity(fn.name, Value(static_cast<LogicTable*>(this)));
        b.LoadEffect(look);
        return &b;
    };
    auto elementLook = [&](const DtElement& el) { return UnlockOf(g, el) > 0 ? el.plainIcon : el.lockIcon; };
    m_mainButton = make(touch::OnMainClicked, kMainClosedLook);
    m_rangeCircle = make(touch::RangeCircle, kRangeCircleLook);
    // kDtElements is ordered fire, ice, lightning, hence the indices 1, 2 and 0 here.
    m_iceButton = make(touch::OnIceClicked, elementLook(kDtElements[1]));
    m_thunderButton = make(touch::OnThunderClicked, elementLook(kDtElements[2]));
    m_fireButton = make(touch::OnFireClicked, elementLook(kDtElements[0]));
    m_chargeButton = make(touch::OnChargeClicked, kChargeLook);
    m_entMgr = &host.entities();
    for (InteractiveEntity* b : {m_mainButton, m_rangeCircle, m_iceButton, m_thunderButton, m_fireButton, m_chargeButton})
        m_entMgr->AddEntityRef(b, group::kClickable);
    // They stay out of sight until a tower shows them.
    hideAllButton();
    // Touches resolve to this manager only from here on, when every button pointer is set.
    dt.adoptButtons(*this);
    return *this;
}

// Makes the tower the one that touches act on and moves the shared buttons to it. The tower is
// recorded even when no buttons exist yet.
void DefTowerMgr::setDefTower(DefTower& tower) {
    m_tower = &tower;
    if (!m_mainButton) return;
    const Vector3& p = tower.m_position;
    m_mainButton->SetPos(p.Add(posOffset0));
    m_rangeCircle->SetPos(p.Add(posOffset0));
    m_iceButton->SetPos(p.Add(posOffset1));
    m_thunderButton->SetPos(p.Add(posOffset2));
    m_fireButton->SetPos(p.Add(posOffset3));
    m_chargeButton->SetPos(p.Add(posOffset4));
    updateLevel(tower);
}

InteractiveEntity* DefTowerMgr::elementButton(const DtElement& el) const {
    if (el.name == "fire") return m_fireButton;
    if (el.name == "ice") return m_iceButton;
    return m_thunderButton;
}

// Works in two passes: each element button first gets its general look, then the button of the
// tower's own element is overwritten with its upgrade look. Take a level 1 fire tower with fire
// unlocked to 2, ice to 1 and lightning to 0: ice shows its level 1 icon, lightning its lock, and
// fire ends on the level 1 "up" icon. Call it again after the level or an unlock changes, since
// the looks are not recomputed by themselves.
void DefTowerMgr::updateLevel(DefTower& tower) {
    if (!m_mainButton) return;
    auto& g = game_->global();
    const double L = tower.m_curLv;
    for (const auto& el : kDtElements) {
        const double U = UnlockOf(g, el);
        std::string_view look;
        if (L <= 0) look = U == 0 ? el.lockIcon : el.plainIcon;
        else look = (L > U || U == 0) ? el.lockIcon : DtAt(*el.icon, L);
        elementButton(el)->LoadEffect(look);
    }
    if (L <= 0) return;
    const DtElement& own = tower.element();
    std::string_view look;
    // Level 3 is tested first; otherwise a tower at level 3 with unlock 3 would show the lock
    // instead of the "max" icon.
    if (L >= 3) look = (*own.iconUp)[2];
    else if (L >= UnlockOf(g, own)) look = own.lockIcon;
    else look = DtAt(*own.iconUp, L);
    elementButton(own)->LoadEffect(look);
}

void DefTowerMgr::showRangeCircle(bool b) {
    if (!m_rangeCircle) return;
    if (!b) {
        m_rangeCircle->Show(false);
        return;
    }
    // An unbuilt tower has no range to show, so the call leaves the circle as it was.
    if (!m_tower || m_tower->m_curLv <= 0 || !m_tower->m_actor) return;
    // The scale is a tenth of the attack range: a range of 50 gives 5.
    m_rangeCircle->SetScale(m_tower->m_actor->GetAttackRange() / 10);
    m_rangeCircle->Enable(false);
    m_rangeCircle->Show(true);
}

void DefTowerMgr::hideAllButton() {
    for (InteractiveEntity* b : {m_mainButton, m_rangeCircle, m_iceButton, m_thunderButton, m_fireButton, m_chargeButton})
        Hide(b);
}

void DefTowerMgr::playActiveSound(std::string_view element) {
    Global& global = game_->host().global();
    if (element == "fire") global.PlaySound(ui::uisound.bt_active_fire, 0);
    else if (element == "ice") global.PlaySound(ui::uisound.bt_active_ice, 0);
    else if (element == "lightning") global.PlaySound(ui::uisound.bt_active_lightning, 0);
    else game_->Print("DefTowerMgr:playActiveSound unknown element: " + std::string(element));
}

void DefTowerMgr::playOpenSound() { game_->host().global().PlaySound(ui::uisound.bt_dt_open, 0); }
void DefTowerMgr::playDeactiveSound() { game_->host().global().PlaySound(ui::uisound.bt_dt_open, 0); }

// ---- DefTower --------------------------------------------------------------------------

DefTower::~DefTower() {
    // The manager may be gone before the tower, so its address is looked up in the live set before
    // the pointer is followed. Clearing m_tower keeps later touches from reaching a destroyed
    // tower.
    if (m_tdMgr && game_->module<defencetower>().isLive(m_tdMgr) && m_tdMgr->m_tower == this)
        m_tdMgr->m_tower = nullptr;
}

const DtElement& DefTower::element() const {
    const DtElement* el = FindDtElement(m_element);
    // An unknown element name falls back to fire, so callers always get a usable set of tables.
    return el ? *el : kDtElements[0];
}

double DefTower::dt() const { return game_->host().global().ElapsedTime(); }

void DefTower::init() {
    if (!m_actor) return;
    // The actor's hit points serve as the charge bar: charge fills them from 0 to this maximum.
    m_actor->SetMaxHP(500);
    m_actor->SetCurHP(0);
}

// Switches only the tower's own tables. The actor is not told here, which lets it fight on with
// its old values during a charge.
void DefTower::takeElement(const DtElement& el) {
    m_element = std::string(el.name);
    m_attribute = el.attribute;
    m_atkInterval = el.atkInterval;
    m_dt_effect = el.active;
    m_lvupEffect = el.lvup;
}

void DefTower::SetCurLv(std::string_view elementName, double lv) {
    const DtElement* el = FindDtElement(elementName);
    // Levels are compared exactly, so 1.5 is refused here rather than clamped by DtAt.
    if (!el || !(lv == 1 || lv == 2 || lv == 3)) {
        game_->Print("DefTower:SetCurLv needs fire, ice or lightning at level 1 to 3, got " + std::string(elementName) +
                     " " + FormatNumber(lv));
        return;
    }
    // Without an actor nothing changes, not even the recorded level.
    if (!m_actor) return;
    takeElement(*el);
    m_curLv = lv;
    m_actor->SetActiveEffect(DtAt(*el->active, lv));
    m_actor->SetAttributeId(DtAt(*el->attribute, lv));
    m_actor->SetAttackInterval(DtAt(*el->atkInterval, lv));
    m_actor->ActiveTower();
    m_bOpenTower = true;
}

// Locks add up over calls: "fire" locks ice and lightning, and a following "ice" locks fire as
// well, leaving all three locked. Passing false clears every lock, whatever element is named.
void DefTower::setButtonAlone(std::string_view elements, bool b) {
    bool known = elements == "fire" || elements == "ice" || elements == "lightning";
    if (!known) game_->Print("DefTower:setButtonAlone unknown element: " + std::string(elements));
    if (!b) {
        m_bFireBtLock = m_bIceBtLock = m_bLightningBtLock = false;
        return;
    }
    if (!known) return;
    m_bFireBtLock = m_bFireBtLock || elements != "fire";
    m_bIceBtLock = m_bIceBtLock || elements != "ice";
    m_bLightningBtLock = m_bLightningBtLock || elements != "lightning";
}

bool DefTower::locked(const DtElement& el) const {
    if (el.name == "fire") return m_bFireBtLock;
    if (el.name == "ice") return m_bIceBtLock;
    return m_bLightningBtLock;
}

void DefTower::bounce(const DtElement& el) {
    if (auto* b = m_tdMgr->elementButton(el)) b->FadeIn(0.3);
}

// Decides what a touch on element X does: build, raise or switch, or refuse by bouncing the
// button. It only compares gold with the price; charge takes the payment later, priced by m_curLv,
// so the level must be set before startOrder. Callers must have checked that the tower has an
// actor and a manager, as served does.
void DefTower::order(const DtElement& X) {
    auto& g = game_->global();
    auto& ui = game_->module<ui::uiglobal>();
    const double L = m_curLv, U = UnlockOf(g, X), G = g.GetGold();
    const bool F = m_bOneTimeFree;
    // U < L also refuses a switch to an element unlocked below the tower's level: a level 2 fire
    // tower cannot turn to ice while ice is unlocked only to 1.
    if (locked(X) || U < L || U == 0) {
        bounce(X);
        return;
    }
    if (L <= 0) {
        // The one-time free order passes whatever the gold is.
        if ((*X.price)[0] <= G || F) {
            m_curLv = 1;
            m_actor->SetEffect(res_un, X.tran, (*X.active)[0]);
            startOrder("active", X);
        } else {
            bounce(X);
            ui.ShowWarmingWnd(0, "wn_nomoney");
        }
        return;
    }
    if (X.name == m_element) {
        if (L >= 3 || L + 1 > U) {
            bounce(X);
            // Fire's notice is green and silent, the others red with the error sound.
            ui.ShowWarmingWnd(X.name == "fire" ? 1 : 0, "wn_levelmax");
        } else if (G < DtAt(*X.price, L + 1) && !F) {
            bounce(X);
            ui.ShowWarmingWnd(0, "wn_nomoney");
        } else {
            // With L = 1, U = 2 and 500 gold, the level 2 price of 500 is just covered and the
            // tower becomes level 2.
            m_curLv = L + 1;
            startOrder("upgrade", X);
        }
        return;
    }
    // Switching element keeps the level and costs the price of that level again, so a level 2
    // tower pays 500.
    if (G < DtAt(*X.price, L) && !F) {
        bounce(X);
        ui.ShowWarmingWnd(0, "wn_nomoney");
        return;
    }
    startOrder("upgrade", X);
}

// The tower becomes what was ordered at once; its actor keeps fighting with its
// former values until the order completes.
void DefTower::startOrder(std::string_view msg, const DtElement& el) {
    m_msg = std::string(msg);
    m_chargingTimer = 0;
    m_bCharging = true;
    // Leaves the payment to the first charge call that follows.
    m_bChargePaid = false;
    m_actor->EnableStateBar(true);
    m_actor->SetCurHP(0);
    takeElement(el);
    m_tdMgr->hideAllButton();
    // Matches the hidden buttons and makes elementClicked refuse another order. m_bShowButton
    // stays set, so mainButtonBack can bring the main button back.
    m_bShowElement = false;
}

// The order of steps matters: charge raises the flags that activate and levelUp test, so the
// follow-up of a finished charge begins in the same frame.
void DefTower::update() {
    if (!m_actor || !m_player || !m_tdMgr) return;
    if (m_bOpenTower) {
        if (game_->module<ui::uiglobal>().IsGameLose()) {
            m_actor->DeactiveTower();
            // A lost game closes the tower for good, whereas a fallen player only pauses it: the
            // flag stays set, so the tower resumes once the player is alive again.
            m_bOpenTower = false;
        } else if (m_player->IsLifeOver()) {
            m_actor->DeactiveTower();
        } else {
            m_actor->ActiveTower();
        }
    }
    approach();
    if (m_bCharging) charge();
    if (m_bActive) activate();
    if (m_bLevelUpEffect) levelUp();
}

// Offers or withdraws the main button as the player crosses the reach. The limit is a squared
// distance, so 80 is nearly 9 units. Both comparisons are strict, and at exactly 80 nothing
// changes.
void DefTower::approach() {
    DefTowerMgr& mgr = *m_tdMgr;
    if (!mgr.m_mainButton) return;
    const double d2 = m_position.Distance2(m_player->GetPos());
    if (d2 < kDtReach2 && !m_bShowButton && !m_bCharging) {
        // Claiming comes first, so the shared buttons stand at this tower with fresh icons before
        // one is shown.
        mgr.setDefTower(*this);
        mgr.m_mainButton->LoadEffect(kMainClosedLook);
        mgr.m_mainButton->Show(true);
        mgr.m_mainButton->Enable(true);
        mgr.m_mainButton->FadeIn(0.5);
        m_bShowButton = true;
    } else if (m_bShowButton && d2 > kDtReach2) {
        mgr.m_mainButton->FadeOut(0.5);
        mgr.m_mainButton->Enable(false);
        if (m_bShowElement) {
            for (InteractiveEntity* b : {mgr.m_iceButton, mgr.m_fireButton, mgr.m_thunderButton}) {
                b->FadeOut(0.5);
                b->Enable(false);
            }
            mgr.showRangeCircle(false);
            m_bShowElement = false;
        }
        m_bShowButton = false;
        game_->module<defencetower>().g_dtMsg = "dt_main";
    }
}

void DefTower::charge() {
    auto& g = game_->global();
    auto& dtm = game_->module<defencetower>();
    // Written on every charging frame, after approach, so it replaces a "dt_main" set earlier in
    // the same update.
    dtm.g_dtMsg = "dt_charging";
    if (!m_bChargePaid) {
        m_bChargePaid = true;
        // startOrder follows any raise of m_curLv, so this is the price that order compared with
        // the gold.
        const double p = DtAt(*element().price, m_curLv);
        // The free flag is passed on before the money call and then cleared here, so it covers one
        // order only.
        if (m_bOneTimeFree) g.SetOneTimeFree(true);
        m_bOneTimeFree = false;
        game_->module<ui::uiglobal>().UpDataMoney(-p, 0);
    }
    const double step_dt = dt();
    m_chargingTimer += step_dt;
    const double max = m_actor->GetMaxHP();
    // With a maximum of 500 and a duration of 1, a frame of 0.25 s adds 125. Four frames reach
    // exactly 500, which is not above the maximum, so the fifth frame completes the charge.
    const double step = max * step_dt / m_chargingDuration;
    const double hp = m_actor->GetCurHP();
    if (!(hp + step > max)) {
        m_actor->SetCurHP(hp + step);
        return;
    }
    m_bCharging = false;
    m_chargingTimer = 0;
    // The bar is emptied as well as hidden, so the next charge starts from 0.
    m_actor->SetCurHP(0);
    m_actor->EnableStateBar(false);
    if (m_msg == "active") {
        m_bActive = true;
    } else if (m_msg == "upgrade") {
        m_bLevelUpEffect = true;
        m_lvUpTimer = 0;
        m_bLvUpStarted = false;
    }
    const double L = m_curLv;
    // Sums levels, not towers: building and then raising to level 2 adds 1 and 2, so 3 in all. A
    // switch of element adds the current level again.
    g.g_towerMaxNum += L;
    g.AddScore(L * RP_DT);
    // Must follow the sum above, which the achievement tiers are measured by.
    dtm.RefreshDtData();
    game_->host().global().EventNoticeEx("active_dt", m_element + "_" + FormatNumber(L));
}

void DefTower::mainButtonBack() {
    // If the player left during the charge, approach has cleared this flag and the button stays
    // away until the next visit.
    if (!m_bShowButton) return;
    InteractiveEntity* main = m_tdMgr->m_mainButton;
    main->LoadEffect(kMainClosedLook);
    main->FadeIn(0.1);
    main->Show(true);
    main->Enable(true);
}

// Finishes a first build: the tower may fight from now on, with the attribute and interval of its
// level. The look is not set here because order already gave the actor its transition and active
// looks.
void DefTower::activate() {
    m_bActive = false;
    m_actor->ActiveTower();
    m_bOpenTower = true;
    m_tdMgr->playActiveSound(m_element);
    m_actor->SetAttributeId(DtAt(*m_attribute, m_curLv));
    m_actor->SetAttackInterval(DtAt(*m_atkInterval, m_curLv));
    mainButtonBack();
    game_->global().g_curDtActivedSum += 1;
}

// Runs each frame after an upgrade or a switch of element. The first call starts the effect and
// sound; the new look and fighting values reach the actor only once more than a second has passed,
// so until then it fights with the old ones.
void DefTower::levelUp() {
    if (!m_bLvUpStarted) {
        m_bLvUpStarted = true;
        // m_position is already raised by 2.13, so the effect plays 1.87 below the site itself.
        m_entMgr->PlayEffect(m_lvupEffect, m_position.Sub({0, 4, 0}), 0);
        if (!m_lvUpSound.empty()) game_->host().global().PlaySound(m_lvUpSound, 0);
    }
    m_lvUpTimer += dt();
    if (!(m_lvUpTimer > 1)) return;
    if (m_dt_effect) m_actor->SetActiveEffect(DtAt(*m_dt_effect, m_curLv));
    m_actor->SetAttributeId(DtAt(*m_attribute, m_curLv));
    m_actor->SetAttackInterval(DtAt(*m_atkInterval, m_curLv));
    m_bLevelUpEffect = false;
    m_lvUpTimer = 0;
    mainButtonBack();
    m_tdMgr->playActiveSound(m_element);
}

// ---- The module ------------------------------------------------------------------------

defencetower::defencetower(Game& game) : Module(game), prototype_(std::make_unique<DefTowerMgr>(game)) {}

// The manager's destructor calls back into dropButtons, so the prototype is destroyed while this
// module's live set still exists.
defencetower::~defencetower() { prototype_.reset(); }

DefenseTower& AddSiteActor(Host& host, const Vector3& position) {
    DefenseTower& actor = host.classes().NewDefenseTower();
    host.entities().AddEntityRef(&actor, group::kTower);
    actor.SetPos(position);
    actor.SetEffect(res_un, res_f_tran, res_f[0]);
    actor.SetAttackInterval(1);
    actor.SetAttributeId("dt_fire");
    actor.DeactiveTower();
    actor.SetAttackInterval(2);
    return actor;
}

// The caller owns the returned record, which only points to its host actor and to the manager.
// DefTower::init is not called here, so the charge bar still has to be set up.
std::unique_ptr<DefTower> defencetower::AddDefTower(const Vector3& pos, DefTowerMgr& mgr) {
    auto t = std::make_unique<DefTower>(game());
    t->m_tdMgr = &mgr;
    t->m_position = pos.Add({0, 2.13, 0});
    t->m_actor = &AddSiteActor(host(), t->m_position);
    t->m_entMgr = &host().entities();
    t->m_player = &t->m_entMgr->GetPlayer();
    return t;
}

DefTower* defencetower::served(std::string_view fn, const Value& mgr) {
    // The touched value is matched by address against the live managers, so a stale or foreign
    // owner is never followed.
    const DefTowerMgr* known = FindLiveOwner(live_, mgr);
    if (!known) {
        Print(std::string(fn) + ": the touched button belongs to no tower manager of this level");
        return nullptr;
    }
    DefTower* t = known->m_tower;
    // Checked here once, so the touch functions can use the actor without testing it again.
    if (!t || !t->m_actor) {
        Print(std::string(fn) + ": the tower manager serves no tower");
        return nullptr;
    }
    return t;
}

void defencetower::OnMainClicked(const Value&, const Value& mgr) {
    DefTower* t = served("OnMainClicked", mgr);
    if (!t) return;
    // The main button is out of sight while an order runs or the player is away.
    if (!t->m_bShowButton || t->m_bCharging || t->m_bLevelUpEffect) {
        Print("OnMainClicked: the main button is not shown");
        return;
    }
    DefTowerMgr& m = *t->m_tdMgr;
    // Unlock levels may have changed since the player walked up, so the icons are refreshed before
    // the element buttons open.
    m.updateLevel(*t);
    if (!t->m_bShowElement) {
        m.m_mainButton->LoadEffect(kMainOpenLook);
        m.m_mainButton->FadeIn(0.3);
        for (InteractiveEntity* b : {m.m_iceButton, m.m_fireButton, m.m_thunderButton}) {
            b->Show(true);
            b->FadeIn(0.5);
            b->Enable(true);
        }
        t->m_bShowElement = true;
        m.showRangeCircle(true);
        g_dtMsg = "msg_element";
    } else {
        m.m_mainButton->LoadEffect(kMainClosedLook);
        m.m_mainButton->FadeIn(0.3);
        for (InteractiveEntity* b : {m.m_iceButton, m.m_fireButton, m.m_thunderButton}) {
            b->FadeOut(0.2);
            b->Enable(false);
        }
        t->m_bShowElement = false;
        m.showRangeCircle(false);
        g_dtMsg = "dt_main";
    }
    m.playOpenSound();
}

void defencetower::elementClicked(std::string_view fn, const Value& mgr, std::string_view element) {
    DefTower* t = served(fn, mgr);
    if (!t) return;
    // Fading buttons may still be touched; this flag, cleared by startOrder and on closing, turns
    // such touches away.
    if (!t->m_bShowElement) {
        Print(std::string(fn) + ": the element buttons are not open");
        return;
    }
    // The lookup cannot fail, because the callers pass only the three known names.
    t->order(*FindDtElement(element));
}

void defencetower::OnIceClicked(const Value&, const Value& mgr) { elementClicked("OnIceClicked", mgr, "ice"); }
void defencetower::OnThunderClicked(const Value&, const Value& mgr) {
    elementClicked("OnThunderClicked", mgr, "lightning");
}
void defencetower::OnFireClicked(const Value&, const Value& mgr) { elementClicked("OnFireClicked", mgr, "fire"); }

// No shown button reaches this; a charge it starts is paid here, once.
void defencetower::OnChargeClicked(const Value& button, const Value& mgr) {
    DefTower* t = served("OnChargeClicked", mgr);
    if (!t) return;
    if (t->m_bCharging) {
        Print("OnChargeClicked: the tower is charging already");
        return;
    }
    auto* b = button.as<InteractiveEntity>();
    if (!b) b = t->m_tdMgr->m_chargeButton;
    auto& g = game().global();
    const double L = t->m_curLv;
    if (L >= t->m_tdMgr->m_maxLv) {
        b->FadeIn(0.2);
        return;
    }
    // Indexed by the level itself, so this is the next level's price: 100 at level 0, 500 at level
    // 1.
    const double p = (*t->element().price)[static_cast<size_t>(ClampWhole(L, 0, 2))];
    if (!(p <= g.GetGold())) {
        b->FadeIn(0.2);
        return;
    }
    g.setGold(g.GetGold() - p);
    t->m_chargingTimer = 0;
    t->m_bCharging = true;
    // Tells charge that the gold is already taken, so it does not charge a second time.
    t->m_bChargePaid = true;
    b->Enable(false);
    b->FadeOut(0.2);
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
}

void defencetower::OnOffClicked(const Value& button, const Value& mgr) {
    DefTower* t = served("OnOffClicked", mgr);
    if (!t) return;
    t->m_actor->DeactiveTower();
    t->m_bShowButton = true;
    if (auto* b = button.as<InteractiveEntity>()) b->Show(false);
    else Print("OnOffClicked: the touched button is no clickable entity");
    auto& g = game().global();
    g.g_dtPoint += 1;
    host().functions().SetTowerNumber(g.g_dtPoint);
    t->m_tdMgr->playOpenSound();
}

void defencetower::RefreshDtData() {
    auto& g = game().global();
    // All three tiers are measured against the same running sum of levels; the progress fields are
    // passed by address.
    RefreshAchievementTiers(game(), g.g_towerMaxNum,
                            {{DT_LV1, &g.PROG_DT_LV1, ACHV_DT_LV1},
                             {DT_LV2, &g.PROG_DT_LV2, ACHV_DT_LV2},
                             {DT_LV3, &g.PROG_DT_LV3, ACHV_DT_LV3}});
}

Value defencetower::GetDtMsg() const { return g_dtMsg ? Value(*g_dtMsg) : Value(); }

// Nil clears the word, which GetDtMsg then returns as nil; anything else is stored as text.
void defencetower::SetDtMsg(const Value& s) {
    if (s.isNil()) g_dtMsg.reset();
    else g_dtMsg = s.toString();
}

const MethodTable& defencetower::Methods() {
    // Built on the first call and shared by every later one.
    static const MethodTable t = TowerTouchMethods<defencetower>();
    return t;
}

}  // namespace ck::scripts
