/*
 * Plays the day town's lessons one frame at a time, acting only through taps, walk orders and
 * attack orders. play() asks its helpers in a fixed order and stops at the first that acted, so
 * tips and the market come before drawers, drawers before archers, and the dropped reward last.
 * What the lesson wants is read from the arrow and the bubble, turned into a control or row by
 * PointedAt and AimOf. Since each call does one small step, progress between frames lives in the
 * members: what was tapped, when, and what lay on the field before.
 */
#include "headless/sim/tutor_town.h"

#include <string_view>

#include "headless/headless_host.h"
#include "headless/sim/pickups.h"
#include "headless/sim/tutor_market.h"
#include "headless/ui/controls_tables.h"

namespace ck::headless {

namespace {

bool Offered(HeadlessHost& host, ControlHandle& control) {
    HNode* c = control.get(host.windows());
    return control.window().visible(host.windows()) && c && c->onScreen() && c->usableNow();
}

double Laid(HeadlessHost& host) { return static_cast<double>(host.world().group(group::kTrap).size()); }

}  // namespace

// The arrow is asked first, so it wins when both point into the table. A pointer at a whole
// control (index -1) or at a button inside a row does not count as a row.
std::optional<double> DayTownLessons::PointedRow(HeadlessHost& host, std::string_view window, const char* table) {
    for (WindowHandle* pointer : {&arrow_, &bubble_}) {
        const std::string at = PointedAt(host, *pointer);
        if (at.empty()) continue;
        const std::optional<TapAim> aim = AimOf(host, at);
        if (aim && aim->window == window && aim->control == table && aim->index >= 0 && aim->button.empty()) return aim->index;
    }
    return std::nullopt;
}

bool DayTownLessons::play(HeadlessHost& host) {
    if (tipsAndMarket(host)) return true;
    if (drawer(host, traps_, "TrapItemList", "TrapListBt")) return true;
    if (drawer(host, potions_, "Item", "ItemShow")) return true;
    if (archers(host)) return true;
    return pickup(host);
}

bool DayTownLessons::tipsAndMarket(HeadlessHost& host) {
    WindowSystem& w = host.windows();
    // A tip that waits for its tap runs its skip animation until it is tapped.
    if (HNode* skip = skipAnimation_.get(w); skip && skip->st.animation != 0 && Offered(host, skip_))
        return w.click("prompt", "btn_ClickToSkip");
    if (market_.visible(w)) {
        // A market that no arrow tap opened is left alone, and the arrow is not followed while it
        // stands open.
        if (!marketOpened_) return false;
        marketOpened_ = false;
        return w.click("market", "Close");
    }
    // The arrow at a control of its own (not a drawer's row, which the drawer taps): tapped
    // once while it points there, again while the tap is refused.
    const std::string at = PointedAt(host, arrow_);
    if (at.empty() || at == arrowSeen_) {
        // Forgetting the control once the arrow is gone lets a later pointing at the same control
        // count as a new one.
        if (at.empty()) arrowSeen_.clear();
        return false;
    }
    const std::optional<TapAim> aim = AimOf(host, at);
    // Leaving here before arrowSeen_ is written is what makes a refused tap be tried again on the
    // next frame.
    if (!aim || aim->index >= 0 || !TapAt(host, *aim)) return false;
    arrowSeen_ = at;
    marketOpened_ = market_.visible(w);
    return true;
}

bool DayTownLessons::drawer(HeadlessHost& host, WindowHandle& list, const char* table, const char* toggle) {
    WindowSystem& w = host.windows();
    const long frame = host.core().frame;
    const std::string_view window = list.name();
    if (!list.visible(w)) {
        tapped_ = false;
        tries_ = 0;
        return false;
    }
    const bool potions = window == "itemlist";
    // Done once the trap lies (a trap lesson) or the pointer leaves the row (a potion lesson).
    const std::optional<double> row = PointedRow(host, window, table);
    // With 2 traps lying before the first tap, a count of 3 ends the trap lesson even if the arrow
    // still points at the row; control then falls through to the closing click.
    if (row && !(tapped_ && !potions && Laid(host) > laidBefore_)) {
        if (tries_ < kRowTries && frame - lastTap_ >= kRowRetryFrames) {
            // Counted at the first tap only, so that repeated taps are measured against the same
            // start.
            if (!tapped_) laidBefore_ = Laid(host);
            lastTap_ = frame;
            ++tries_;
            tapped_ = true;
            w.tapRow(window, table, *row);
        }
        // Also true between two taps, which keeps the fighting agent waiting while the row is
        // pointed at.
        return true;
    }
    if (tapped_) {
        tapped_ = false;
        tries_ = 0;
        return w.click("fight", toggle);
    }
    return false;
}

bool DayTownLessons::archers(HeadlessHost& host) {
    World& world = host.world();
    HPlayer& me = world.player();
    if (host.level().loadedScene != 3 || host.level().loadedLevel != 3) return false;
    EntityCore* tenth = nullptr;
    world.eachIn(group::kEnemy, [&](EntityCore& c) {
        if (c.st.dead || c.st.dying()) return;
        // The archer is recognised by its place once, then followed by its id, since it may move.
        // Ids start at 1, so -1 matches no entity.
        if (archer10_ < 0 && c.st.pos.Distance(kArcher10) < 0.5) archer10_ = c.st.id;
        if (c.st.id == archer10_) tenth = &c;
    });
    if (!tenth || me.st.dead || me.st.frozen || !me.st.inScene()) return false;
    if (!clearArchers_) {
        // The order is given only when it differs from the running one, not anew each frame.
        if (me.attackOrder != tenth->self) world.attack(tenth->self);
        return true;
    }
    // The others first, each only where fighting it keeps the tenth far enough off.
    const double reach = kKeepOff + 10;
    EntityCore* other = nullptr;
    double otherD2 = 1e18;
    world.eachIn(group::kEnemy, [&](EntityCore& c) {
        if (c.st.dead || c.st.dying() || &c == tenth || c.st.pos.Distance(tenth->st.pos) < reach) return;
        const double d2 = me.st.pos.Distance2(c.st.pos);
        if (d2 < otherD2) otherD2 = d2, other = &c;
    });
    if (other) {
        if (me.attackOrder != other->self) world.attack(other->self);
        return true;
    }
    const long frame = host.core().frame;
    // Set once and kept, so time spent on another archer later counts into the wait too. At 0.1 s
    // a frame the wait lasts some 1200 frames.
    if (waitedFrom_ < 0) waitedFrom_ = frame;
    if (static_cast<double>(frame - waitedFrom_) * host.core().options.frameTime > kTowerWait) {
        if (me.attackOrder != tenth->self) world.attack(tenth->self);
        return true;
    }
    // Behind the crystal, seen from the tenth archer, out of its lesson's reach.
    Vector3 crystal = me.st.pos;
    world.eachIn(group::kCrystal, [&](EntityCore& c) { crystal = c.st.pos; });
    Vector3 away = crystal.Sub(tenth->st.pos);
    away.y = 0;
    // A crystal right at the tenth archer gives no direction; without this the scaling would
    // divide by zero.
    if (away.Length2() < 1e-9) away = {1, 0, 0};
    // The spot lies 20 from the tenth archer: an offset of (30, 0, 40) has length 50 and becomes
    // (12, 0, 16).
    away.Scale((kKeepOff + 3) / away.Length());
    const Vector3 spot = tenth->st.pos.Add(away).Add({0, me.st.pos.y - tenth->st.pos.y, 0});
    // The slack of 1 and 3 keeps small shifts from causing a new walk order, and a goal already
    // within 1 of the spot is left to run.
    if ((me.st.pos.Distance(tenth->st.pos) < kKeepOff + 1 || me.st.pos.Distance(spot) > 3) &&
        (!me.st.hasGoal || me.st.goal.Distance(spot) > 1))
        world.walkTo(spot);
    return true;
}

// A reward the lesson drops lies until it is tapped: with the field clear, it is fetched.
bool DayTownLessons::pickup(HeadlessHost& host) {
    World& world = host.world();
    HPlayer& me = world.player();
    if (world.GetEnemyCount() > 0 || me.st.dead || me.st.frozen || !me.st.inScene()) return false;
    HInteractive* drop = NearestPickup(world, me.st.pos, 1e9);
    if (!drop) return false;
    // Taken at the player's own height, so the distance is a horizontal one and a drop hanging in
    // the air can still be reached.
    const Vector3 under{drop->st.pos.x, me.st.pos.y, drop->st.pos.z};
    if (me.st.pos.Distance(under) < 1) world.touch(drop);
    else if (!me.st.hasGoal || me.st.goal.Distance(under) > 0.5) world.walkTo(under);
    return true;
}

}  // namespace ck::headless
