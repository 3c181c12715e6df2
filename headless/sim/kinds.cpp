// What the host's enemy classes do around their blows and deaths, as animation
// events on their tables: every blow is announced with msg_atk; a troll's blows take
// turns (msg_hit1..3, each setting its amount, the third a ground slam); the dark
// wizard asks which spell and animation before each cast; a self-destructor's blow is
// its blast, and it dies of it; an elemental cannon reports where each shell landed
// (OnAfterPhase). Casters run their own cycles: the dark wizard is asked every frame
// whether to summon, the summoner begins a summon every few seconds and makes it a
// moment later. Events a table does not map reach nothing.
#include <array>

#include "headless/sim/world.h"

namespace ck::headless {

namespace {

// Seconds between a summoner's summons, and from a summon's begin to its making.
// Our own pace: a fight of a minute or two sees a handful of summons.
constexpr double kSummonEvery = 8;
constexpr double kSummonCast = 1;

// Seconds of running between two rumbles of a wagon.
constexpr double kRumbleEvery = 1;

// Spawn points handed out in turn around the caster, so that a group stands apart.
constexpr std::array<Vector3, 4> kRefreshOffsets{{{2, 0, 2}, {-2, 0, 2}, {-2, 0, -2}, {2, 0, -2}}};

// A decision answers 1 (yes) or 0 (no).
bool yes(const Value& v) { return v.isNumber() ? v.asNumber() != 0 : v.truthy(); }

bool alive(const EntityState& st) { return st.inGroup(group::kEnemy) && !st.dead && !st.dying() && !st.frozen; }

}  // namespace

Vector3 HEnemy::GetRefreshPoint() {
    const Vector3& off = kRefreshOffsets[static_cast<size_t>(refreshTurn++) % kRefreshOffsets.size()];
    return st.pos.Add(off);
}

void World::attackBy(HEnemy& e, EntityCore& target) {
    switch (e.cls) {
        case EnemyClass::Troll: {
            static constexpr const char* kBlows[] = {"msg_hit1", "msg_hit2", "msg_hit3"};
            long turn = e.blows % 3;
            fire(e, kBlows[turn]);
            if (turn == 2) fire(e, "msg_hitground");
            break;
        }
        case EnemyClass::TrollMine: {
            static constexpr const char* kBlows[] = {"msg_gongji1", "msg_gongji2", "msg_gongji3"};
            fire(e, kBlows[e.blows % 3]);
            break;
        }
        case EnemyClass::DarkWizard: {
            Value skill = raise(&e, "msg_getskill");
            raise(&e, "msg_getattackid");
            bool ball = skill.isString() && skill.asString() == "chant_blackball";
            fire(e, ball ? "msg_effect_blackball" : "msg_effect_blackblade");
            fire(e, ball ? "msg_heiqiu" : "msg_heiren");
            break;
        }
        case EnemyClass::Summoner: fire(e, "msg_atk_sound"); break;
        case EnemyClass::VoidWalker: fire(e, "msg_gongji"); break;
        default: break;
    }
    ++e.blows;
    fire(e, "msg_atk");
    if (e.st.removed || e.st.dead) return;
    double amount = e.blowSet ? e.attack : e.st.damage;
    e.blowSet = false;
    Vector3 landed = target.st.pos;
    strike(e, target, amount);
    if (e.cls == EnemyClass::SelfMurder && !e.st.dead && !e.st.removed) {
        fire(e, "msg_zibao");
        e.st.hp = 0;
        kill(e);
    }
    if (e.cls == EnemyClass::Cannon && e.handlers.afterPhase && e.st.callback && core_.logic && !e.st.removed) {
        Value a[] = {landed.x, landed.y, landed.z};
        core_.logic->CallHandler(*e.st.callback, e.handlers.afterPhase, a);
    }
}

void World::deathEvents(HEnemy& e) {
    fire(e, "msg_siwang");
    if (e.cls == EnemyClass::Summoner) fire(e, "msg_die_sound");
}

void World::cast(double dt) {
    // Enemies summoned during this pass start on the next frame.
    size_t n = groups_[group::kEnemy].size();
    for (size_t i = 0; i < n; ++i) {
        EntityCore* c = groups_[group::kEnemy][i];
        // Only these classes have a cycle of their own.
        if (c->type != Kind::Enemy ||
            (c->cls != EnemyClass::DarkWizard && c->cls != EnemyClass::Summoner && c->cls != EnemyClass::Carrier) ||
            !alive(c->st))
            continue;
        auto& e = static_cast<HEnemy&>(*c->self);
        bool first = !e.born;
        e.born = true;
        switch (e.cls) {
            case EnemyClass::DarkWizard:
                if (yes(raise(&e, "msg_decide")) && alive(e.st)) {
                    fire(e, "msg_effect_summon");
                    fire(e, "msg_zhaohuan");
                    fire(e, "msg_summoning");
                }
                break;
            case EnemyClass::Summoner:
                if (first) fire(e, "msg_born_sound");
                if (e.castLeft >= 0) {
                    if ((e.castLeft -= dt) <= 1e-9) {
                        e.castLeft = -1;
                        fire(e, "msg_action");
                    }
                } else if ((e.castClock += dt) >= kSummonEvery - 1e-9) {
                    e.castClock = 0;
                    e.castLeft = kSummonCast;
                    fire(e, "msg_summon_begin");
                }
                break;
            case EnemyClass::Carrier:
                if (e.onRail && (e.rumble += dt) >= kRumbleEvery - 1e-9) {
                    e.rumble = 0;
                    fire(e, "msg_yd");
                }
                break;
            default: break;
        }
    }
}

}  // namespace ck::headless
