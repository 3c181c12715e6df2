// The mine troll's behaviour-tree leaves, for the host's tree "bev_troll_attack".
// It serves one troll at a time: the one initialised last.
#pragma once

#include <memory>

#include "logic/core/callback_table.h"
#include "logic/core/module.h"

namespace ck {

class BevActor;
class Entity;
class SGlobal;

namespace objects::enemy::troll_mine {

// Status values the action leaves return to the tree; they are doubles, like the return type of
// those leaves.
inline constexpr double BT_FAILURE = 0, BT_SUCCESS = 1, BT_RUNNING = 2;

class troll_mine_callback;

// Condition leaves answer with a bool, action leaves with a BT_ status. Timers and flags live
// here, but the actor lives in the module, so each leaf fetches it through Actor() and must handle
// null.
class TrollMineTable : public CallbackTableOf<TrollMineTable> {
public:
    explicit TrollMineTable(troll_mine_callback& module);

    // Holds only until Init, which raises it to 8.
    double m_interval = 3;
    double m_curinterval = 0;
    double m_animtime = 0;
    double m_elapsed = 0;
    // Shared by the normal and wave attacks: Attack clears it when it switches animation, and
    // OnAnimOver sets it.
    bool m_AnimOver = true;

    void Init(BevActor* actor);
    void Update(double dt);
    double GetTarget();
    bool OnSpineAttack();
    bool IsInAttackInterval();
    // The two ranges nest: at a distance of 9 only the wave attack is in range, at 6 both are.
    bool IsInAttackRange() { return InRange(7); }
    bool IsInWaveAttackRange() { return InRange(11); }
    // The argument is the AnimationId value to play; idle uses 0, walking 1 and OnSiwangAttack 4.
    double OnNormalAttack(const Value&) { return Attack(2); }
    double OnWaveAttack(const Value&) { return Attack(3); }
    double OnSiwangAttack(const Value&);
    double GotoTarget(const Value&);
    double OnIdle(const Value&);
    double SelectTarget(const Value&) { return BT_RUNNING; }
    void OnDrop(Entity*) { Print("OnDrop"); }
    void OnSiwang(Entity*) { Print("OnSiwang"); }
    void OnFire(Entity*) { Print("OnFire"); }
    void OnAnimOver(Entity*) {
        Print("OnAnimOver");
        m_AnimOver = true;
    }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    bool InRange(double range);
    double Attack(double anim);
    BevActor* Actor() const;
    void Print(std::string_view text) const;
    // Not owned: the module holds the table, so this pointer must not be used after the module is
    // gone.
    troll_mine_callback* module_;
};

class troll_mine_callback : public Module {
public:
    explicit troll_mine_callback(Game& game);
    static constexpr const char* kPath = "objects/enemy/troll_mine/troll_mine_callback";

    TrollMineTable& table() { return *table_; }
    BevActor* m_actor = nullptr;  // module-wide: the troll initialised last
    SGlobal* sGlobal() const;

private:
    friend class TrollMineTable;
    std::shared_ptr<TrollMineTable> table_;
};

}  // namespace objects::enemy::troll_mine
}  // namespace ck
