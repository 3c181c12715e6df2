/*
 * Keeps the clock of timed windows and supplies the random draws and list merges declared on the
 * base module. ShowWindowFor only records a request in a TextInfo; the host's layout is touched
 * later, when that TextInfo's update runs, first to show the window and then to hide it once the
 * timer has passed the duration. Both random draws go through Below, so rounding cannot hand back
 * the upper bound.
 */
#include "logic/scripts/base.h"

#include <cmath>

#include "logic/core/game.h"

namespace ck {

void Vector3::Print(Global& global) const { global.Print(ToString()); }

void TextInfo::update(Game& game) {
    if (!m_bSwitchOn) return;
    m_timer += game.host().global().ElapsedTime();
    if (m_bFistFrame) {
        // The showing frame returns before the expiry test, so even a duration of 0 keeps the
        // window up until the next update.
        m_bFistFrame = false;
        game.host().layout().ShowWindow(m_info, true);
        return;
    }
    if (m_timer > m_duration) {
        m_timer = 0;
        m_bSwitchOn = false;
        game.host().layout().ShowWindow(m_info, false);
    }
}

namespace scripts {

base::base(Game& game) : Module(game) {}

namespace {

// u * (hi - lo) + lo for u just below 1 can round up to hi itself; the range is
// half-open, so such a draw gives the last number before hi instead.
double Below(double x, double lo, double hi) {
    if ((hi > lo && x >= hi) || (hi < lo && x <= hi)) return std::nextafter(hi, lo);
    return x;
}

}  // namespace

double base::RandomFloat(double fmin, double fmax) const {
    double u = host().global().RandUniform();
    return Below(u * (fmax - fmin) + fmin, fmin, fmax);
}

double base::RandomInt(double imin, double imax) const {
    double u = host().global().RandUniform();
    // RandomInt(1, 4) gives 1, 2 or 3: u = 0.99 makes 3.97, which floors to 3.
    return std::floor(Below(u * (imax - imin) + imin, imin, imax));
}

Value base::MergeTableNew(const Value& a, const Value& b, const Value& c, const Value& d, const Value& e,
                          const Value& f, const Value& g, const Value& h) const {
    Value out = a.copy();
    if (!out.isTable()) {
        Print("MergeTableNew: the first argument is not a table");
        out = Value(std::make_shared<Table>());
    }
    if (!b.isTable()) Print("MergeTableNew: the second argument is not a table");
    const Value* rest[] = {&b, &c, &d, &e, &f, &g, &h};
    for (const Value* v : rest) {
        // Arguments left out are nil and are skipped silently.
        if (!v->isTable()) continue;
        Value part = v->copy();
        for (const auto& item : part.asTable()->list()) out.asTable()->push(item);
    }
    return out;
}

void base::ShowWindowFor(TextInfo& textInfo, std::string_view info, double t) const {
    textInfo.m_bSwitchOn = true;
    textInfo.m_bFistFrame = true;
    textInfo.m_duration = t;
    textInfo.m_timer = 0;
    textInfo.m_info = std::string(info);
}

}  // namespace scripts
}  // namespace ck
