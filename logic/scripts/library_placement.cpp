// The crystal and player placement part of the script library.
#include <algorithm>
#include <initializer_list>

#include "host/ui/panels.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/ui/uiglobal.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

namespace {

constexpr const char* kCrystalHurt = "scene/effects/characters/dec_crystal_hurt.fxp";
// A hit raises the map warning when the player stands farther from the crystal than this; at
// exactly 20 it does not.
constexpr double kWarningDistance = 20;

UiMiniMap& SmallMap(Host& host) { return host.layout().GetFrame("map").Child<UiMiniMap>("smallmap"); }

}  // namespace

// Each progress value becomes total / threshold, held at 1; at most one tier is granted
// per call: the first one reached whose flag is not set. Returns whether one was.
bool RefreshAchievementTiers(Game& game, double total, std::initializer_list<AchievementTier> tiers) {
    // Progress is written for all tiers before any grant, because the second loop returns early
    // and would leave later tiers stale. A total of 50 against a threshold of 200 gives 0.25; 300
    // against 200 is held at 1.
    for (const auto& t : tiers) *t.progress = std::min(total / t.threshold, 1.0);
    auto& g = game.global();
    // When a total passes two thresholds at once, the tier listed first is granted now and the
    // second has to wait for another call, so the order of the list matters.
    for (const auto& t : tiers)
        if (total >= t.threshold && !g.achieved(t.id)) {
            game.module<ui::uiglobal>().ShowPopWnd(t.id);
            // Setting the flag here is what keeps the next call from showing the same pop-up
            // again.
            g.g_achvInfo[t.id] = true;
            return true;
        }
    return false;
}

// ---- cb_crystal ----------------------------------------------------------------

cb_crystal::cb_crystal(Game& game) : CallbackTableOf(game) {
    // The right-hand names are the keys used in Methods(), so renaming a handler means changing
    // both tables.
    Triggers = {
        {"MeleeHurt", "OnMeleeHurt"},
        {"FlyHit", "OnFlyHit"},
        {"msg_recover", "OnRecover"},
        {"msg_nextwave", "OnNextWave"},
    };
    Update = "OnUpdate";
}

const MethodTable& cb_crystal::Methods() {
    static const MethodTable t{
        {"OnMeleeHurt", &cb_crystal::OnMeleeHurt}, {"OnFlyHit", &cb_crystal::OnFlyHit},
        {"OnRecover", &cb_crystal::OnRecover},     {"OnNextWave", &cb_crystal::OnNextWave},
        {"OnUpdate", &cb_crystal::OnUpdate},
    };
    return t;
}

void cb_crystal::OnMeleeHurt(Entity* crystal, Entity*) { Hit(crystal); }
void cb_crystal::OnFlyHit(Entity* crystal) { Hit(crystal); }

// Shared by melee and flying hits: it plays the feedback, records the lowest health rate and may
// raise the map warning. It does not change the crystal's HP.
void cb_crystal::Hit(Entity* crystal) {
    if (!crystal) return;
    EntityManager& em = global().GetEntityManager();
    Vector3 pos = crystal->GetPos();
    em.PlayEffect(kCrystalHurt, pos.Add({0, 5, 0}), 0);
    crystal->PlaySound("audio/crystal_hurt.ogg");
    auto& g = game().global();
    double rate = crystal->GetCurHP() / crystal->GetMaxHP();
    // The stored rate can only fall here, so later healing does not hide how low the crystal got.
    // With 30 of 120 HP the rate is 0.25, which replaces a stored 0.4 but not a stored 0.1.
    if (rate < g.g_lowestHPRate) g.g_lowestHPRate = rate;
    // This just raises the flag; OnUpdate runs the warning and clears it. A hit during a running
    // warning neither restarts nor extends it, since m_timer and m_step are left alone.
    if (em.GetPlayer().GetPos().Distance(pos) > kWarningDistance) m_bShowWarning = true;
}

// Takes a snapshot of the HP and sets the amount to restore, a share of the maximum; the healing
// itself happens in OnUpdate. A second message during a recovery starts afresh from the current HP
// and drops what was still to be added.
void cb_crystal::OnRecover(Entity* crystal) {
    if (!crystal) return;
    m_maxHP = crystal->GetMaxHP();
    m_curHP = crystal->GetCurHP();
    m_hpToAdd = m_maxHP * m_recoverRate;
    m_hpAdded = 0;
    m_bRecover = true;
}

void cb_crystal::OnUpdate(Entity* crystal) {
    if (!crystal) return;
    const double dt = ElapsedTime();
    if (m_bRecover) {
        // The last frame's share counts in full, so the total may pass the amount by one share.
        m_hpAdded += m_hpToAdd * dt / m_recoverDur;
        // The value written is the snapshot plus the total so far, not the live HP plus one share.
        // Once that sum reaches the maximum, or the crystal is already full, HP is set to exactly
        // the maximum and the recovery ends.
        if (m_curHP + m_hpAdded < m_maxHP && crystal->GetCurHP() < m_maxHP) {
            crystal->SetCurHP(m_curHP + m_hpAdded);
        } else {
            crystal->SetCurHP(m_maxHP);
            m_bRecover = false;
        }
        // This ends a recovery whose amount is used up before the crystal is full.
        if (m_hpAdded > m_hpToAdd) m_bRecover = false;
    }
    // The warning has two steps on one timer. The map animation starts once more than one second
    // has passed, and the warning ends once the timer is past two. The timer is not reset between
    // the steps, so the second lasts about one second, not two.
    if (m_bShowWarning) {
        m_timer += dt;
        if (m_step == 1 && m_timer > 1) {
            m_step = 2;
            SmallMap(host()).PlayAnimation("crystalattack", 3, crystal->GetPos());
        } else if (m_step == 2 && m_timer > 2) {
            // Step and timer go back to their starting values so that the next distant hit runs
            // the whole sequence again.
            m_step = 1;
            m_timer = 0;
            m_bShowWarning = false;
        }
    }
}

// ---- library: placement ----------------------------------------------------------

void library::initPlacement() {
    // addCrystal clones this prototype, so this must run before the first crystal is placed.
    cb_crystal_ = std::make_unique<scripts::cb_crystal>(game());
    game().registerCallbackTable("cb_crystal", *cb_crystal_);
}

Player* library::setPlayer(const Vector3& pos) {
    Player& player = host().global().GetEntityManager().GetPlayer();
    player.SetPos(pos);
    player.SetColliderBox(PlayerSize.x, PlayerSize.y, PlayerSize.z);
    // The callback's state is reset along with the position, so nothing it held before the
    // placement carries over.
    game().module<scripts::actor_callback>().PlayerCallback()->reset();
    return &player;
}

CrystalTower* library::addCrystal(const Vector3& pos) {
    CrystalTower& crystal = host().classes().NewCrystalTower();
    crystal.SetPos(pos);
    crystal.LoadAttribute("crystal");
    crystal.EnableStateBar(true);
    crystal.SetEffect(crystalEffect, -1);
    host().entities().AddEntityRef(&crystal, group::kCrystal);
    crystal.SetColliderBox(CrystalSize.x, CrystalSize.y, CrystalSize.z);
    // A clone per crystal keeps the recovery and warning state separate; with a shared object, one
    // crystal's timer and HP snapshot would overwrite another's.
    crystal.SetScriptCallback(cb_crystal_->clone());  // `new` of the prototype
    SmallMap(host()).PlayAnimation("mapcrystal", -1, pos);
    return &crystal;
}

InteractiveEntity* library::add3dButton(const Vector3& pos, std::string_view effect, const TouchFunction& func,
                                        const Value& level) {
    InteractiveEntity& button = host().classes().NewInteractiveEntity(func.name, level);
    button.LoadEffect(effect);
    button.SetPos(pos);
    host().entities().AddEntityRef(&button, group::kClickable);
    button.Show(true);
    button.Enable(false);  // visible, but its owner decides when it reacts
    return &button;
}

// The window and g_bBlackScreen are changed together here and in fadeIn; code that shows or hides
// the shield by itself would leave the flag out of step.
void library::fadeOut() {
    host().layout().ShowWindow("blackshield", true);
    game().global().g_bBlackScreen = true;
}

void library::fadeIn() {
    host().layout().ShowWindow("blackshield", false);
    game().global().g_bBlackScreen = false;
}

void library::MovieScreen(bool b) { host().ui().EnableMovieScreen(b); }

// Builds the icon paths for the current language: "chs" gives
// "scene/effects/ui/ui_startmission_chs.fxp" for startIcon. Any language other than the three
// returns early and leaves the paths as they were.
void library::loadData() {
    std::string suffix;
    if (g_language == "chs") suffix = "_chs";
    else if (g_language == "cht") suffix = "_cht";
    else if (g_language == "en") suffix = "_en";
    else return;
    startIcon = "scene/effects/ui/ui_startmission" + suffix + ".fxp";
    challengeIcon = "scene/effects/ui/ui_challenge" + suffix + ".fxp";
    storeIcon = "scene/effects/ui/ui_store" + suffix + ".fxp";
}

void library::cb_RefreshComboData(double maxcombo) {
    auto& g = game().global();
    // Score is added for every reported combo, including those below the record.
    g.AddScore(RP_COMBO * maxcombo);
    // A combo equal to the record goes on, which lets a tier still waiting from an earlier call be
    // granted.
    if (maxcombo < g.g_topCombo) return;
    g.g_topCombo = maxcombo;
    bool granted = RefreshAchievementTiers(game(), g.g_topCombo,
                                {{COMBO_LV1, &g.PROG_COMBO_LV1, ACHV_COMBO_LV1},
                                 {COMBO_LV2, &g.PROG_COMBO_LV2, ACHV_COMBO_LV2},
                                 {COMBO_LV3, &g.PROG_COMBO_LV3, ACHV_COMBO_LV3}});
    // Saving is tied to a grant; a new record that grants nothing is not saved at this point.
    if (granted) game().module<SaveData>().Save();
}

// Rates the running gold total against its three tiers. The result is dropped, so unlike the combo
// version a grant does not trigger a save here.
void library::RefreshGoldData() {
    auto& g = game().global();
    RefreshAchievementTiers(game(), g.g_goldTotal,
                 {{GOLD_LV1, &g.PROG_GOLD_LV1, ACHV_GOLD_LV1},
                  {GOLD_LV2, &g.PROG_GOLD_LV2, ACHV_GOLD_LV2},
                  {GOLD_LV3, &g.PROG_GOLD_LV3, ACHV_GOLD_LV3}});
}

void library::RefreshCrystalData() {
    auto& g = game().global();
    RefreshAchievementTiers(game(), g.g_diamondTotal,
                 {{CRYSTAL_LV1, &g.PROG_CRYSTAL_LV1, ACHV_CRYSTAL_LV1},
                  {CRYSTAL_LV2, &g.PROG_CRYSTAL_LV2, ACHV_CRYSTAL_LV2},
                  {CRYSTAL_LV3, &g.PROG_CRYSTAL_LV3, ACHV_CRYSTAL_LV3}});
}

}  // namespace ck::scripts
