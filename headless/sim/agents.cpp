#include "headless/sim/agents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "headless/headless_host.h"
#include "headless/sim/towers.h"
#include "headless/sim/pickups.h"
#include "headless/sim/records.h"
#include "headless/sim/tutor_market.h"
#include "headless/sim/tutor_town.h"
#include "headless/ui/controls_tables.h"

namespace ck::headless {

namespace {

// Compared by size first: the agents look for portals among the clickables every frame.
constexpr std::string_view kPortalTouch = "OnPortalClick";

// The crystal when it stands on the map; nullptr when it stands off it (an escape level, the arena).
const EntityCore* MapCrystal(World& world) {
    const EntityCore* crystal = nullptr;
    world.eachIn(group::kCrystal, [&](const EntityCore& c) {
        if (!crystal && !world.offMap(c.st.pos)) crystal = &c;
    });
    return crystal;
}

// The crystal when it stands on the map, else the escape goal, else where the player is.
Vector3 Post(World& world, const EntityCore* mapCrystal) {
    if (mapCrystal) return mapCrystal->st.pos;
    if (const HGameTrigger* goal = world.goal()) return goal->st.pos;
    return world.player().st.pos;
}
Vector3 Post(World& world) { return Post(world, MapCrystal(world)); }

EntityCore* NearestEnemy(World& world, const Vector3& from, double range) {
    EntityCore* best = nullptr;
    double bestD2 = range * range;
    world.eachIn(group::kEnemy, [&](EntityCore& c) {
        const auto& st = c.st;
        if (st.dead || st.dying()) return;
        double d2 = from.Distance2(st.pos);
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = &c;
        }
    });
    return best;
}

class Idle : public Agent {
    void play(HeadlessHost&) override {}
};

// A clickable button of the towers by its touch function, when a touch would reach it.
bool Offered(const HInteractive& b, std::string_view func) { return b.func == func && b.shown && b.enabled; }

// An element button whose look offers a build (the plain icon) or the next level of the
// tower's own element; a locked look, a switch at the same level or the top refuse.
bool BuildsOrRaises(const HInteractive& b) {
    if (b.func != "OnFireClicked" && b.func != "OnIceClicked" && b.func != "OnThunderClicked") return false;
    if (!b.shown || !b.enabled) return false;
    return b.effect.find("ui_active_") != std::string::npos || b.effect.ends_with("_up.fxp");
}

class Defender : public Agent {
public:
    // The defender itself goes to sites up to this far from its post; the seeker and the tutor,
    // who have a portal to wait for or lessons to answer, keep to the near ones.
    static constexpr double kFarSites = 2 * kGuardRadius;
    Defender() = default;
    explicit Defender(double farSites) : farSites_(farSites) {}

private:
    // Seconds before a site is tried again after an order or a refusal (no gold, nothing to raise).
    static constexpr double kRetry = 20;
    // Towers are built only where the buttons come up: within this of the site.
    static constexpr double kSiteReach = 4;
    // An enemy this near the post is fought before any tower is tended.
    static constexpr double kPressing = 10;

    // The gold a build, a raise to the second and a raise to the third level cost: the
    // "no money" notice teaches a player these soon enough.
    static constexpr double kOrderPrice[] = {100, 500, 1000};

    struct Tried {
        double at = 0;   // the clock at its last try
        int orders = 0;  // the builds and raises it ordered there
        int idle = 0;    // visits in a row it had nothing to order there
    };
    std::map<double, Tried> tried_;  // tower id → what it made of the site; one lookup a site

    // Worth leaving a fight for: a site it has not found at its top twice in a row, whose next
    // order the gold shown covers; the label is read once a visit, at the first site that asks.
    bool worthAFight(HeadlessHost& host, const Tried* tried, std::optional<double>& gold) {
        const int made = tried ? tried->orders : 0;
        if (made >= 3 || (tried ? tried->idle : 0) >= 2) return false;
        if (!gold) {
            // NaN while none is shown: it covers nothing.
            HNode* label = goldLabel_.get(host.windows());
            gold = !label || label->st.text.empty() ? std::numeric_limits<double>::quiet_NaN()
                                                    : std::atof(label->st.text.c_str());
        }
        return *gold >= kOrderPrice[made];
    }

protected:

    // Builds or raises a tower within `radius` of its post as a player would: walks up to a
    // site, opens its element buttons and touches one that builds it or raises it a level.
    // In a fight only the sites worth leaving it for.
    bool tendTowers(HeadlessHost& host, const Vector3& post, double radius = kGuardRadius, bool inFight = false) {
        World& world = host.world();
        HPlayer& me = world.player();
        const double now = static_cast<double>(host.core().frame) * host.core().options.frameTime;
        HDefenseTower* site = nullptr;
        double bestD2 = radius * radius;
        std::optional<double> gold;
        world.eachIn(group::kTower, [&](EntityCore& c) {
            if (c.type != Kind::Tower) return;
            auto* t = static_cast<HDefenseTower*>(c.self);
            if (t->st.pos.Distance(post) > radius) return;
            const auto it = tried_.find(t->st.id);
            if (it != tried_.end() && now - it->second.at < kRetry) return;
            if (inFight && !worthAFight(host, it == tried_.end() ? nullptr : &it->second, gold)) return;
            double d2 = me.st.pos.Distance2(t->st.pos);
            if (d2 < bestD2) bestD2 = d2, site = t;
        });
        if (!site) return false;
        if (site->st.id != siteId_) siteId_ = site->st.id, waited_ = 0, opened_ = false;
        const Vector3 by{site->st.pos.x, me.st.pos.y, site->st.pos.z};
        if (me.st.pos.Distance(by) > kSiteReach) {
            if (!me.st.hasGoal) world.walkTo(by);
            return true;
        }
        HInteractive *main = nullptr, *element = nullptr;
        world.eachIn(group::kClickable, [&](EntityCore& c) {
            if (c.type != Kind::Interactive) return;
            auto* b = static_cast<HInteractive*>(c.self);
            if (Offered(*b, "OnMainClicked")) main = b;
            if (!element && BuildsOrRaises(*b)) element = b;
        });
        if (element) {
            world.touch(element);
            Tried& tried = tried_[site->st.id];
            tried.at = now;
            ++tried.orders;
            tried.idle = 0;
            opened_ = false;
            return true;
        }
        if (main && !opened_) {
            world.touch(main);
            opened_ = true;
            waited_ = 0;
            return true;
        }
        // The buttons come up within a frame of arriving, the element buttons within a
        // frame of opening: past that the site has nothing to order now (or is charging).
        if (++waited_ > 2) {
            Tried& tried = tried_[site->st.id];
            tried.at = now, opened_ = false, ++tried.idle;
        }
        return true;
    }
    // The crystal's potion, taken from its button beside the crystal's bar once the crystal is
    // down to this share of its health, while the button counts one held ("x3").
    static constexpr double kHealBelow = 0.5;
    bool healCrystal(HeadlessHost& host, const EntityCore* crystal) {
        // The crystal first: the buttons are looked up only when it needs the potion.
        if (!crystal || crystal->st.dead || !(crystal->st.hp < kHealBelow * crystal->st.maxHp)) return false;
        WindowSystem& ws = host.windows();
        HNode* count = crystalCount_.get(ws);
        HNode* button = crystalAdd_.get(ws);
        if (!count || !button || !button->onScreen() || !button->usableNow()) return false;
        const std::string& text = count->st.text;
        if (text.size() < 2 || text[0] != 'x' || std::atof(text.c_str() + 1) < 1) return false;
        return ws.click("crystaladd", "AddHp");
    }

    // A potion from the potion drawer, while its row counts one held ("x3").
    bool UsePotion(HeadlessHost& host, std::string_view name) {
        WindowSystem& ws = host.windows();
        HNode* list = potionList_.get(ws);
        if (!potionList_.window().visible(ws) || !list || list->kind() != UiKind::Table) return false;
        const auto& rows = static_cast<HTable*>(list)->rows;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].name != name || !rows[i].enabled || !rows[i].item) continue;
            for (const ChildSlot& kid : *rows[i].item->children()) {
                const std::string& text = kid.node->st.text;
                if (kid.name == "DrugNum" && text.size() > 1 && text[0] == 'x' && std::atof(text.c_str() + 1) >= 1)
                    return ws.tapRow("itemlist", "Item", static_cast<double>(i));
            }
        }
        return false;
    }
    // The health potion once the player is down to this share of his health; the sand glass,
    // which slows the enemies, once he or the crystal is, no potion answers and an enemy is
    // within its radius.
    static constexpr double kPotionBelow = 0.3;
    double glassUntil_ = 0;  // the clock until which the last sand glass still runs
    bool usePotions(HeadlessHost& host, const EntityCore* crystal, bool enemyNear) {
        const HPlayer& me = host.world().player();
        const bool hurt = me.st.hp < kPotionBelow * me.st.maxHp;
        const bool falling = crystal && !crystal->st.dead && crystal->st.hp < kPotionBelow * crystal->st.maxHp;
        if (hurt && UsePotion(host, "drug1")) return true;
        const double now = static_cast<double>(host.core().frame) * host.core().options.frameTime;
        if (!enemyNear || !(hurt || falling) || now < glassUntil_ || !UsePotion(host, "bullet1")) return false;
        glassUntil_ = now + kGlassRetry;
        return true;
    }
    // Seconds before a second sand glass: one runs a few seconds.
    static constexpr double kGlassRetry = 10;

    // Below this share of his health it turns on the dark wizards first.
    static constexpr double kHurt = 0.5;
    // While the crystal keeps this share of its health it goes to a far site during a fight.
    static constexpr double kWhole = 0.75;

    // How far from a crystal it goes to a site while the crystal is whole.
    double farSites_ = kGuardRadius;
    ControlHandle goldLabel_{"figure", "GoldSt"};
    ControlHandle crystalCount_{"crystaladd", "Count"}, crystalAdd_{"crystaladd", "AddHp"};
    ControlHandle potionList_{"itemlist", "Item"};
    double siteId_ = 0;    // the site it is tending
    long waited_ = 0;      // frames at that site without an order to give
    bool opened_ = false;  // it opened that site's element buttons

    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead || me.st.frozen || !me.st.inScene()) return;
        // Looked up once: nothing moves it before the one thing it does this frame.
        const EntityCore* crystal = MapCrystal(world);
        Vector3 post = Post(world, crystal);
        // The nearest it can fight: one by a portal circle is left to the others.
        EntityCore* enemy = nullptr;
        double nearest = kGuardRadius;
        world.eachIn(group::kEnemy, [&](EntityCore& c) {
            if (c.st.dead || c.st.dying()) return;
            if (double d = c.st.pos.Distance(post); d <= nearest && !nearPortal(host, c.st.pos)) nearest = d, enemy = &c;
        });
        if (healCrystal(host, crystal) || usePotions(host, crystal, enemy != nullptr)) return;
        if (keepOffPortals(host)) return;
        // A crystal stands a while against enemies not yet on it: an order the gold covers at a
        // near site is given between two of them, at a far one while the crystal is still whole.
        const bool whole = crystal && crystal->st.hp >= kWhole * crystal->st.maxHp;
        if (enemy && crystal && enemy->st.pos.Distance(post) > kPressing &&
            tendTowers(host, post, whole ? farSites_ : kGuardRadius, true))
            return;
        if (enemy) {
            // Hurt, it fights a dark wizard within its radius first: its spells hurt the most.
            EntityCore* target = enemy;
            double best = kGuardRadius;
            if (me.st.hp < kHurt * me.st.maxHp)
                world.eachIn(group::kEnemy, [&](EntityCore& c) {
                    if (c.st.dead || c.st.dying() || c.st.kind != "DarkWizard") return;
                    if (double d = c.st.pos.Distance(post); d <= best && !nearPortal(host, c.st.pos)) best = d, target = &c;
                });
            if (me.attackOrder != target->self) world.attack(target->self);
            return;
        }
        // Walking over a drop picks it up; one that only a touch takes is tapped on arrival.
        if (HInteractive* drop = NearestPickup(world, me.st.pos, 2 * kGuardRadius);
            drop && drop->st.pos.Distance(post) <= kGuardRadius && !nearPortal(host, drop->st.pos)) {
            const Vector3 under{drop->st.pos.x, me.st.pos.y, drop->st.pos.z};
            if (me.st.pos.Distance(under) < 1) world.touch(drop);
            else world.walkTo(under);
            return;
        }
        // An escape goal is lost to the enemies running past it: there it keeps to the near sites.
        if (tendTowers(host, post, crystal ? farSites_ : kGuardRadius)) return;
        if (me.st.pos.Distance(post) > 4 && !me.st.hasGoal) world.walkTo(post.Add({0, 0, -3}));
    }
};

class Quitter : public Agent {
    // Frames between its choices of where to stand; in between it keeps to the choice.
    static constexpr long kReplan = 6;
    // It aims this far past where it goes, so that it is always on the move: the player
    // fights of itself once it stands still.
    static constexpr double kStride = 1;
    // Blows reaching no further than this are melee blows: they strike a player in the way.
    static constexpr double kMeleeReach = 4;
    // The rings round the crystal it weighs besides where the enemies stand: against it,
    // a little to one side (nearer than the crystal to the enemies on that side), at its
    // edge, and out to where the casters stand.
    static constexpr double kRings[] = {0.3, 1.5, 2, 4, 7, 10, 13};
    // The enemies come to the crystal: it goes no farther from it than this to stand
    // among them (the casters strike from a little nearer), and meets those farther
    // off on their way only while none is nearer.
    static constexpr double kStay = 16;
    static constexpr int kDirections = 16;
    // With the field down to a straggler or two that would take longer than this to end
    // him, for this long, while the last wave is still to come, he shoots at them so
    // that the waves move on.
    static constexpr size_t kStragglers = 2;
    static constexpr double kStallSeconds = 600, kStallFor = 20;
    // Seconds ahead it weighs a spot for; another spot draws him off his walk into the
    // enemy nearest the crystal only when it beats that walk by this share and this
    // floor (a share of his health over those seconds).
    static constexpr double kHorizon = 30, kSwitchShare = 0.25, kSwitchFloor = 0.02;

    struct Choice {
        EntityCore* anchor = nullptr;  // the enemy it stands on, followed as it moves
        Vector3 at;                    // else the place
        double pressure = 0;           // blows a second it expects there
    };
    Choice choice_;
    long chosenAt_ = -kReplan;
    double stalled_ = 0;  // seconds the field has been down to feeble stragglers

    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead) {
            if (revive_.visible(host.windows())) host.windows().click("revive", "QuitBt");
            return;
        }
        if (me.st.frozen || !me.st.inScene()) return;
        if (keepOffPortals(host)) return;
        const long frame = host.core().frame;
        const double dt = host.core().options.frameTime;
        if (frame - chosenAt_ >= kReplan || (choice_.anchor && !Alive(*choice_.anchor))) {
            choice_ = Choose(host);
            chosenAt_ = frame;
        }
        if (Stalled(host, dt)) {
            if (EntityCore* enemy = NearestEnemy(world, me.st.pos, 1e9); enemy && !nearPortal(host, enemy->st.pos)) {
                if (me.attackOrder != enemy->self) world.attack(enemy->self);
                return;
            }
        }
        std::optional<Vector3> spot;
        if (choice_.anchor && Alive(*choice_.anchor)) spot = choice_.anchor->st.pos;
        else if (choice_.pressure > 0) spot = choice_.at;
        else if (EntityCore* enemy = NearestEnemy(world, Post(world), 1e9); enemy && !nearPortal(host, enemy->st.pos))
            spot = enemy->st.pos;  // nothing would strike him anywhere yet: he meets them on their way
        if (!spot) {
            // Nothing to walk into: it waits where it stands rather than stray over a drop.
            if (me.st.hasGoal) world.walkTo(me.st.pos);
            return;
        }
        Vector3 way = spot->Sub(me.st.pos);
        way.y = 0;
        if (way.Length() < 1e-6) way = {1, 0, 0};
        way.Scale(kStride / way.Length());
        Vector3 to = spot->Add(way);
        to.y = spot->y;
        // A health orb on the way would heal it: it goes round.
        if (const Vector3* orb = HealthOrbOnWay(world, me.st.pos, to)) {
            Vector3 side{-way.z, 0, way.x};
            const Vector3 off = orb->Sub(me.st.pos);
            if (side.Dot(off) > 0) side.Scale(-1);
            side.Scale((kOrbClearance + 1) / std::max(side.Length(), 1e-6));
            to = orb->Add(side);
            to.y = me.st.pos.y;
        }
        world.walkTo(to);
    }

    static bool Alive(const EntityCore& e) { return e.st.inGroup(group::kEnemy) && !e.st.dead && !e.st.dying(); }

    // What an enemy strikes, as a player learns it by playing: the player always (mode 1);
    // else (modes 2 and 3) the nearest of player, working towers and crystal within its
    // detect range, the crystal when none is; the crystal in any other mode. A melee blow
    // strikes a player in its way whatever it aims at. An enemy on its road strikes only
    // what it passes within reach; one that walks free comes to what it aims at, except in
    // an escape level, where it walks into the goal.
    struct Field {
        const EntityCore* crystal = nullptr;
        std::vector<Vector3> towers;
        bool escape = false;
    };
    struct Blows {
        double player = 0, crystal = 0;  // blows a second
    };
    // Kept between choices, so that a choice builds no lists anew.
    Field field_;
    std::vector<EntityCore*> enemies_;
    std::vector<Vector3> orbs_;
    static void Strikes(const EntityCore& e, const Vector3& p, const Field& f, Blows& out) {
        const auto& st = e.st;
        if (st.damage <= 0) return;
        // A self-destructor's blast is its one blow.
        const bool once = e.type == Kind::Enemy && static_cast<const HEnemy*>(e.self)->cls == EnemyClass::SelfMurder;
        const double rate = st.damage / (once ? kHorizon : std::max(st.attackInterval, 0.1));
        const double d = st.pos.Distance(p);
        const double toCrystal = f.crystal ? st.pos.Distance(f.crystal->st.pos) : 1e18;
        enum { kPlayer, kCrystal, kOther } aim = kCrystal;
        if (st.attackAI == 1) aim = kPlayer;
        else if (st.attackAI == 2 || st.attackAI == 3) {
            double nearest = st.detectRange;
            aim = kCrystal;
            if (d <= nearest) nearest = d, aim = kPlayer;
            for (const Vector3& t : f.towers)
                if (const double dt = st.pos.Distance(t); dt <= nearest) nearest = dt, aim = kOther;
            if (toCrystal <= nearest) aim = kCrystal;
        }
        const bool comes = !f.escape && st.speed > 0 && !(st.moveAI == 1 && st.hasGoal);
        if (st.attackRange <= kMeleeReach && d <= st.attackRange + kActorRadius) aim = kPlayer, out.player += rate;
        else if (aim == kPlayer && (comes || d <= st.attackRange + kActorRadius)) out.player += rate;
        else if (aim == kCrystal && f.crystal && (comes || toCrystal <= st.attackRange + kCrystalRadius)) out.crystal += rate;
    }

    // Where the enemies on the field would end him soonest against the crystal: the share
    // of his health struck a second, less the crystal's, over the next moments, the walk
    // there counted at what he stands in now.
    Choice Choose(HeadlessHost& host) {
        World& world = host.world();
        const HPlayer& me = world.player();
        Field& field = field_;
        field.towers.clear();
        field.crystal = MapCrystal(world);
        field.escape = world.goal() != nullptr;
        world.eachIn(group::kTower, [&](const EntityCore& c) {
            if (c.type == Kind::Tower && static_cast<const HDefenseTower*>(c.self)->active && !world.offMap(c.st.pos))
                field.towers.push_back(c.st.pos);
        });
        std::vector<EntityCore*>& enemies = enemies_;
        enemies.clear();
        world.eachIn(group::kEnemy, [&](EntityCore& e) {
            if (Alive(e)) enemies.push_back(&e);
        });
        const double myHp = std::max(me.st.hp, 1.0);
        const double crystalHp = field.crystal ? std::max(field.crystal->st.hp, 1.0) : 1e18;
        auto race = [&](const Vector3& p, Blows& b) {
            b = {};
            for (const EntityCore* e : enemies) Strikes(*e, p, field, b);
            return b.player / myHp - b.crystal / crystalHp;
        };
        Blows here;
        const double now = race(me.st.pos, here);
        const double speed = me.st.speed > 0 ? me.st.speed : PlayerFight().speed;
        auto worthOf = [&](const Vector3& p, Blows& b) {
            const double r = race(p, b);
            const double walk = std::min(kHorizon, me.st.pos.Distance(p) / speed);
            return now * walk + r * (kHorizon - walk);
        };
        // By default he walks into the enemy nearest the crystal; another spot must be
        // clearly better to draw him off.
        Choice best;
        double bestWorth = -1e18;
        if (EntityCore* first = NearestEnemy(world, Post(world), 1e9); first && !nearPortal(host, first->st.pos)) {
            Blows b;
            bestWorth = worthOf(first->st.pos, b);
            best = {first, first->st.pos, b.player};
        }
        const double bar = bestWorth + kSwitchShare * std::abs(bestWorth) + kSwitchFloor;
        bestWorth = std::max(bestWorth, bar);
        // A spot by a health orb would heal him.
        std::vector<Vector3>& orbs = orbs_;
        orbs.clear();
        world.eachIn(group::kClickable, [&](EntityCore& e) {
            if (IsHealthOrb(e)) orbs.push_back(e.st.pos);
        });
        auto byOrb = [&](const Vector3& p) {
            for (const Vector3& o : orbs)
                if (Vector3{p.x - o.x, 0, p.z - o.z}.Length() < kOrbClearance) return true;
            return false;
        };
        auto weigh = [&](EntityCore* anchor, const Vector3& p) {
            if (world.offMap(p) || byOrb(p)) return;
            Blows b;
            const double worth = worthOf(p, b);
            if (worth <= bestWorth || nearPortal(host, p)) return;
            bestWorth = worth;
            best = {anchor, p, b.player};
        };
        for (EntityCore* e : enemies)
            if (!field.crystal || e->st.pos.Distance(field.crystal->st.pos) <= kStay) weigh(e, e->st.pos);
        if (field.crystal) {
            const Vector3 c = field.crystal->st.pos;
            for (double r : kRings)
                for (int k = 0; k < kDirections; ++k) {
                    const double a = 2 * 3.14159265358979 * k / kDirections;
                    weigh(nullptr, {c.x + r * std::cos(a), me.st.pos.y, c.z + r * std::sin(a)});
                }
        }
        return best;
    }

    // The field is down to stragglers too feeble to end him soon, and has been for a
    // while, with a wave still to come (as the wave banner last read).
    bool Stalled(HeadlessHost& host, double dt) {
        World& world = host.world();
        size_t alive = 0;
        world.eachIn(group::kEnemy, [&](const EntityCore& e) { alive += Alive(e) ? 1 : 0; });
        const double hp = world.player().st.hp;
        const bool feeble = alive > 0 && alive <= kStragglers &&
                            (choice_.pressure <= 0 || hp / choice_.pressure > kStallSeconds);
        stalled_ = feeble ? stalled_ + dt : 0;
        return stalled_ > kStallFor && WavesToCome(host);
    }
    ControlHandle waveCur_{"nextwavetip", "Cur"}, waveTotal_{"nextwavetip", "Total"};
    WindowHandle revive_{"revive"};
    bool WavesToCome(HeadlessHost& host) {
        const HNode* cur = waveCur_.get(host.windows());
        const HNode* total = waveTotal_.get(host.windows());
        if (!cur || !total || cur->st.text.empty() || total->st.text.empty()) return false;
        return std::atof(cur->st.text.c_str()) < std::atof(total->st.text.c_str());
    }

    // The drop heals whoever walks within 3 of it; it is passed with room to spare.
    static constexpr double kOrbClearance = 4;
    // Shown is enough: the walk-over takes a drop that no touch could.
    static bool IsHealthOrb(EntityCore& e) {
        if (e.type != Kind::Interactive) return false;
        auto* drop = static_cast<HInteractive*>(e.self);
        return drop->func == kPickupTouch && drop->shown && drop->st.inScene() &&
               drop->effect.find("drop_health") != std::string::npos;
    }
    static const Vector3* HealthOrbOnWay(World& world, const Vector3& from, const Vector3& to) {
        const Vector3 a{from.x, 0, from.z}, b{to.x, 0, to.z};
        const Vector3 way = b.Sub(a);
        const double len2 = way.Length2();
        const Vector3* found = nullptr;
        world.eachIn(group::kClickable, [&](EntityCore& e) {
            if (found || !IsHealthOrb(e)) return;
            auto* drop = static_cast<HInteractive*>(e.self);
            const Vector3 c{drop->st.pos.x, 0, drop->st.pos.z};
            const double t = len2 < 1e-9 ? 0 : std::clamp(c.Sub(a).Dot(way) / len2, 0.0, 1.0);
            Vector3 nearest = way;
            nearest.Scale(t);
            if (a.Add(nearest).Distance(c) < kOrbClearance) found = &drop->st.pos;
        });
        return found;
    }
};

// The defender, but a dark portal armed is where it goes.
class Seeker : public Defender {
    static constexpr double kArming = 3;

    std::map<double, long> seen_;  // portal entity id → the frame it was first seen
    WindowHandle revive_{"revive"};

    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead && revive_.visible(host.windows())) {
            host.windows().click("revive", "QuitBt");
            return;
        }
        const long frame = host.core().frame;
        for (const HInteractive* c : portals(host)) {
            auto [it, fresh] = seen_.emplace(c->st.id, frame);
            const double age = static_cast<double>(frame - it->second) * host.core().options.frameTime;
            if (age <= kArming || me.st.dead || me.st.frozen || !me.st.inScene()) continue;
            // The walk-in is measured from where the portal dropped, 3 below its look.
            const Vector3 drop = c->st.pos.Sub({0, 3, 0});
            if (!me.st.hasGoal || me.st.goal.Distance(drop) > 0.5) world.walkTo(drop);
            return;
        }
        // With no crystal on the map (the arena) it goes after the enemies wherever they stand.
        if (!MapCrystal(world) && !me.st.dead && !me.st.frozen && me.st.inScene()) {
            if (EntityCore* enemy = NearestEnemy(world, me.st.pos, 1e9)) {
                if (me.attackOrder != enemy->self) world.attack(enemy->self);
                return;
            }
        }
        Defender::play(host);
    }
};

// The defender, answering first what the lessons ask, as a player reads them off the screen.
class Tutor : public Defender {
public:
    explicit Tutor(bool clearArchers) : dayTown_(clearArchers) {}

private:
    DayTownLessons dayTown_;
    MarketLessons market_;
    // The arrow stays shown when it stops; a pointing is answered once, while it loops.
    std::string arrowSeen_;
    WindowHandle arrow_{"arrowfrm"}, marketWindow_{"market"};
    ControlHandle skip_{"prompt", "SkipAni"};

    void play(HeadlessHost& host) override {
        // Each map's lessons are read only on that map: the day town's arrow asks for a
        // drawer that its own lessons open and close.
        const double scene = host.level().loadedScene;
        if (market_.play(host)) return;
        if (scene == 2 && firstAcademy(host)) return;
        if (scene == 3 && dayTown_.play(host)) return;
        Defender::play(host);
    }

    // The first academy map's lessons: tips tapped away, the marked walk, the goblins under
    // the pointers, the control under the arrow (the market it opens closed again), the
    // staff on the cleared field and a tower charged where the pointers stand.
    bool firstAcademy(HeadlessHost& host) {
        WindowSystem& ws = host.windows();
        World& world = host.world();
        HPlayer& me = world.player();
        if (skip_.window().visible(ws)) {
            if (HNode* skip = skip_.get(ws); skip && skip->st.visible) {
                ws.click("prompt", "btn_ClickToSkip");
                return true;
            }
        }
        if (marketWindow_.visible(ws)) {
            ws.click("market", "Close");
            return true;
        }
        // The control the arrow points at, as the screen shows it, is tapped once while the
        // arrow points there; a refused tap is tried again at the next frame.
        if (const std::string target = PointedAt(host, arrow_); target.empty()) arrowSeen_.clear();
        else if (target != arrowSeen_ && TapAt(host, target)) {
            arrowSeen_ = target;
            return true;
        }
        if (me.st.dead || me.st.frozen || !me.st.inScene()) return false;
        const Vector3 post = Post(world);
        HInteractive *walk = nullptr, *pointer = nullptr, *tower = nullptr;
        world.eachIn(group::kClickable, [&](EntityCore& c) {
            if (c.type != Kind::Interactive) return;
            auto* b = static_cast<HInteractive*>(c.self);
            if (!b->shown) return;
            if (b->effect.find("dec_arrow_") != std::string::npos) walk = b;
            else if (b->func == "OnTouch" && b->effect.find("ui_pointer") != std::string::npos) pointer = b;
            else if (b->func == "OnPointerClicked") tower = b;
        });
        if (pointer) {
            if (EntityCore* enemy = NearestEnemy(world, pointer->st.pos, 8)) {
                if (me.attackOrder != enemy->self) world.attack(enemy->self);
                return true;
            }
        }
        if (walk) {
            if (me.st.pos.Distance(post) > 6 && !me.st.hasGoal) world.walkTo(post.Add({0, 0, -4}));
            return true;
        }
        if (tower) return tendTowers(host, post);
        // A pickup that only a tap takes, wherever it lies once the field is clear.
        if (world.GetEnemyCount() == 0)
            if (HInteractive* drop = NearestPickup(world, me.st.pos, 1e9); drop && !nearPortal(host, drop->st.pos)) {
                const Vector3 under{drop->st.pos.x, me.st.pos.y, drop->st.pos.z};
                if (me.st.pos.Distance(under) < 1) world.touch(drop);
                else world.walkTo(under);
                return true;
            }
        return false;
    }
};

}  // namespace

bool Agent::keepOffPortals(HeadlessHost& host) const {
    if (portals(host).empty()) return false;
    World& world = host.world();
    HPlayer& me = world.player();
    Vector3 to;
    if (EntityCore* c = world.own(me.attackOrder)) to = c->st.pos;
    else if (me.st.hasGoal) to = me.st.goal;
    else return false;
    // The walk-in reaches 2 from where the portal dropped: a way that keeps 3 off passes.
    constexpr double kPathClearance = 3;
    auto flat = [](const Vector3& v) { return Vector3{v.x, 0, v.z}; };
    const Vector3 from = flat(me.st.pos), dest = flat(to);
    for (const HInteractive* c : portals(host)) {
        const Vector3 centre = flat(c->st.pos);
        Vector3 out = from.Sub(centre);
        if (out.Length() < kPathClearance) {
            // Inside the circle: straight out of it.
            if (out.Length2() < 1e-9) out = {1, 0, 0};
            out.Scale((kPathClearance + 1) / out.Length());
            world.walkTo(centre.Add(out).Add({0, me.st.pos.y, 0}));
            return true;
        }
        // The nearest point of the way to the circle's centre.
        const Vector3 way = dest.Sub(from);
        const double len2 = way.Length2();
        if (len2 < 1e-9) continue;
        const double t = std::clamp(centre.Sub(from).Dot(way) / len2, 0.0, 1.0);
        Vector3 nearest = way;
        nearest.Scale(t);
        nearest = from.Add(nearest);
        if (nearest.Distance(centre) >= kPathClearance) continue;
        // Around it, on the side the way already passes.
        Vector3 side{-way.z, 0, way.x};
        if (side.Dot(nearest.Sub(centre)) < 0) side.Scale(-1);
        side.Scale((kPathClearance + 1.5) / side.Length());
        world.walkTo(centre.Add(side).Add({0, me.st.pos.y, 0}));
        return true;
    }
    return false;
}

const std::vector<const HInteractive*>& Agent::portals(HeadlessHost& host) const {
    if (portalsSeen_) return portals_;
    portals_.clear();
    host.world().eachIn(group::kClickable, [&](EntityCore& c) {
        if (c.type == Kind::Interactive && static_cast<HInteractive*>(c.self)->func == kPortalTouch)
            portals_.push_back(static_cast<HInteractive*>(c.self));
    });
    portalsSeen_ = true;
    return portals_;
}

bool Agent::nearPortal(HeadlessHost& host, const Vector3& p) const {
    World& world = host.world();
    if (const SceneData* scene = world.scene())
        for (const Sphere& sphere : scene->portals)
            if (p.Distance(sphere.centre) < sphere.radius + kPortalClearance) return true;
    for (const HInteractive* b : portals(host))
        if (p.Distance(b->st.pos) < kPortalClearance) return true;
    return false;
}

void Agent::act(HeadlessHost& host) {
    portalsSeen_ = false;
    // The loading screen offers its tap once the scene is in and the level waits.
    if (host.level().IsPause())
        if (HNode* star = loadingStar_.get(host.windows());
            star && loadingStar_.window().visible(host.windows()) && star->st.animation != 0)
            host.windows().click("loading", "ClickBt");
    play(host);
}

const std::vector<std::string_view>& Agent::Names() {
    static const std::vector<std::string_view> names{"defender", "idle", "quitter", "seeker", "tutor", "tutor-clear"};
    return names;
}

bool Agent::Play(HeadlessHost& host, std::string_view name) {
    std::shared_ptr<Agent> agent = Make(name);
    if (!agent) return false;
    host.input = [agent](HeadlessHost& h) { agent->act(h); };
    return true;
}

std::unique_ptr<Agent> Agent::Make(std::string_view name) {
    if (name == "defender") return std::make_unique<Defender>(Defender::kFarSites);
    if (name == "idle") return std::make_unique<Idle>();
    if (name == "quitter") return std::make_unique<Quitter>();
    if (name == "seeker") return std::make_unique<Seeker>();
    if (name == "tutor") return std::make_unique<Tutor>(false);
    if (name == "tutor-clear") return std::make_unique<Tutor>(true);
    return nullptr;
}

}  // namespace ck::headless
