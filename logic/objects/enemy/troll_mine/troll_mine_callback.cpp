/*
 * Implements the leaves that a behaviour tree calls to drive one troll. Init stores the actor in
 * the module and resets the timers; Update then adds up time, which the interval test and the
 * timed attack read. Attack leaves work over several calls: the first switches the animation
 * parameter and returns BT_RUNNING, and later calls poll until the attack has ended. OnAnimOver
 * provides that end for the normal and wave attacks, while OnSiwangAttack measures time instead.
 */
#include "logic/objects/enemy/troll_mine/troll_mine_callback.h"

#include "host/host.h"
#include "logic/core/game.h"

namespace ck::objects::enemy::troll_mine {

namespace {
constexpr const char* kAnim = "AnimationId";
}

TrollMineTable::TrollMineTable(troll_mine_callback& module) : module_(&module) {
    // Each pair maps an event to a method name, which must also be a key in Methods().
    Triggers = {{"msg_drop", "OnDrop"}, {"msg_siwang", "OnSiwang"}, {"msg_fire", "OnFire"}, {"msg_animover", "OnAnimOver"}};
}

BevActor* TrollMineTable::Actor() const { return module_->m_actor; }

void TrollMineTable::Print(std::string_view text) const {
    if (SGlobal* s = module_->sGlobal()) s->Print(text);
}

void TrollMineTable::Init(BevActor* actor) {
    // Stored before the null test, so Init with null clears the previous troll; Attack,
    // OnSiwangAttack and GotoTarget then return BT_FAILURE.
    module_->m_actor = actor;
    if (!actor) return;
    actor->SetPosition({0.8, -17, 45});
    actor->SetColliderBox(2, 3);
    actor->GiveOrder("bev_troll_attack", 2, 0);
    actor->GiveAnimation("anim_graph0");
    m_curinterval = 0;
    m_animtime = 0;
    m_interval = 8;
    Print("Init");
}

void TrollMineTable::Update(double dt) {
    m_curinterval += dt;
    // Kept because OnSiwangAttack receives no time step of its own.
    m_elapsed = dt;
}

double TrollMineTable::GetTarget() {
    SGlobal* s = module_->sGlobal();
    return s ? s->GetEntitySys().GetEntityID("Player") : 0;
}

bool TrollMineTable::OnSpineAttack() {
    m_curinterval = 0;
    return true;
}

// The comparison is strict: after Init an elapsed total of 8 is still too early, while 8.1 passes.
bool TrollMineTable::IsInAttackInterval() { return m_curinterval > m_interval; }

bool TrollMineTable::InRange(double range) {
    SGlobal* s = module_->sGlobal();
    BevActor* self = Actor();
    BevActor* target = s ? s->GetEntitySys().GetEntity(GetTarget()) : nullptr;
    if (!self || !target) return false;
    // The limit itself counts as in range: with a range of 7, a distance of 7 passes and 7.1 does
    // not.
    return !(self->GetPosition().Distance(target->GetPosition()) > range);
}

double TrollMineTable::Attack(double anim) {
    BevActor* self = Actor();
    if (!self) return BT_FAILURE;
    if (self->GetParameter(kAnim) != anim) {
        self->SetParameter(kAnim, anim);
        // Cleared as the new animation starts, so that an earlier OnAnimOver cannot end this
        // attack.
        m_AnimOver = false;
        return BT_RUNNING;
    }
    if (m_AnimOver) {
        m_curinterval = 0;
        return BT_SUCCESS;
    }
    return BT_RUNNING;
}

double TrollMineTable::OnSiwangAttack(const Value&) {
    BevActor* self = Actor();
    if (!self) return BT_FAILURE;
    m_animtime += m_elapsed;
    if (self->GetParameter(kAnim) != 4) {
        self->SetParameter(kAnim, 4);
        m_AnimOver = false;
        // Drops the step added above, so timing starts at 0. With steps of 0.5 and one Update per
        // call, the ninth call reaches 4.0 and still runs; the tenth reaches 4.5 and succeeds.
        m_animtime = 0;
        return BT_RUNNING;
    }
    if (m_animtime > 4) {
        m_curinterval = 0;
        self->StopMove();
        return BT_SUCCESS;
    }
    // The order is renewed on each running call, so the troll follows a moving player.
    self->GotoTarget(GetTarget());
    return BT_RUNNING;
}

double TrollMineTable::GotoTarget(const Value&) {
    BevActor* self = Actor();
    SGlobal* s = module_->sGlobal();
    BevActor* target = s ? s->GetEntitySys().GetEntity(GetTarget()) : nullptr;
    if (!self || !target) return BT_FAILURE;
    self->GotoTarget(GetTarget());
    self->SetParameter(kAnim, 1);
    // Arrival is a distance of 8 or less; until then the order is repeated on the next call.
    if (self->GetPosition().Distance(target->GetPosition()) > 8) return BT_RUNNING;
    self->StopMove();
    return BT_SUCCESS;
}

double TrollMineTable::OnIdle(const Value&) {
    if (BevActor* self = Actor()) self->SetParameter(kAnim, 0);
    return BT_SUCCESS;
}

const MethodTable& TrollMineTable::Methods() {
    static const MethodTable t{
        {"Init", MethodFn([](ScriptTable& s, Args a) {
             // A call without arguments acts like Init with a null actor.
             static_cast<TrollMineTable&>(s).Init(a.empty() ? nullptr : a[0].as<BevActor>());
             return Value();
         })},
        {"Update", &TrollMineTable::Update},
        {"GetTarget", &TrollMineTable::GetTarget},
        {"OnSpineAttack", &TrollMineTable::OnSpineAttack},
        {"IsInAttackInterval", &TrollMineTable::IsInAttackInterval},
        {"IsInAttackRange", &TrollMineTable::IsInAttackRange},
        {"IsInWaveAttackRange", &TrollMineTable::IsInWaveAttackRange},
        {"OnNormalAttack", &TrollMineTable::OnNormalAttack},
        {"OnWaveAttack", &TrollMineTable::OnWaveAttack},
        {"OnSiwangAttack", &TrollMineTable::OnSiwangAttack},
        {"GotoTarget", &TrollMineTable::GotoTarget},
        {"OnIdle", &TrollMineTable::OnIdle},
        {"SelectTarget", &TrollMineTable::SelectTarget},
        {"OnDrop", &TrollMineTable::OnDrop},
        {"OnSiwang", &TrollMineTable::OnSiwang},
        {"OnFire", &TrollMineTable::OnFire},
        {"OnAnimOver", &TrollMineTable::OnAnimOver},
    };
    return t;
}

troll_mine_callback::troll_mine_callback(Game& game)
    : Module(game), table_(std::make_shared<TrollMineTable>(*this)) {
    game.registerCallbackTable(kPath, *table_);
}

SGlobal* troll_mine_callback::sGlobal() const { return host().sGlobal(); }

}  // namespace ck::objects::enemy::troll_mine
