// A callback table and named functions that write what reached them into one log.
#pragma once

#include <string>
#include <vector>

#include "logic/core/callback_table.h"
#include "logic/core/game.h"

namespace ck::testing {

using Log = std::vector<std::string>;

// Turns the callbacks an entity receives into log lines, so a test can compare both which events
// came and their order. Triggers maps an event to a method name and Methods maps that name to the
// member function, so a new event needs an entry in both.
class Recorder : public CallbackTableOf<Recorder> {
public:
    // Only the address is kept, so the log must outlive the recorder.
    explicit Recorder(Log& log) : log_(&log) {
        Triggers = {{"msg_die", "OnDie"},         {"msg_revive", "OnRevive"}, {"msg_levelup", "OnLevelUp"},
                    {"MeleeHurt", "OnMeleeHurt"}, {"FlyHit", "OnFlyHit"},     {"msg_drop", "OnDrop"},
                    {"msg_summon", "OnSummon"},   {"msg_dismiss", "OnDismiss"}, {"msg_fire", "OnFire"}};
        Update = "OnUpdate";
    }
    void OnDie(Entity*) { note("msg_die"); }
    void OnRevive(Entity*) { note("msg_revive"); }
    void OnLevelUp(Entity*) { note("msg_levelup"); }
    // The one event whose line carries a detail: the attacker's entity id, or "none" when there is
    // no attacker.
    void OnMeleeHurt(Entity*, Entity* attacker) {
        note("MeleeHurt " + (attacker ? FormatNumber(attacker->GetEntityId()) : std::string("none")));
    }
    void OnFlyHit(Entity*) { note("FlyHit"); }
    void OnDrop(Entity*) { note("msg_drop"); }
    void OnSummon(Entity*) { note("msg_summon"); }
    void OnDismiss(Entity*) { note("msg_dismiss"); }
    void OnFire(Entity*) { note("msg_fire"); }
    // Counted instead of logged, so updates do not crowd the events out of an exact log
    // comparison.
    void OnUpdate(Entity*) { ++updates; }

    int updates = 0;

    static const MethodTable& Methods() {
        // Built on first use and shared by all recorders.
        static const MethodTable t{{"OnDie", &Recorder::OnDie},           {"OnRevive", &Recorder::OnRevive},
                                   {"OnLevelUp", &Recorder::OnLevelUp},   {"OnMeleeHurt", &Recorder::OnMeleeHurt},
                                   {"OnFlyHit", &Recorder::OnFlyHit},     {"OnDrop", &Recorder::OnDrop},
                                   {"OnSummon", &Recorder::OnSummon},     {"OnDismiss", &Recorder::OnDismiss},
                                   {"OnFire", &Recorder::OnFire},         {"OnUpdate", &Recorder::OnUpdate}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

private:
    void note(std::string s) {
        if (log_) log_->push_back(std::move(s));
    }
    Log* log_ = nullptr;
};

// A named function that logs its name and arguments and answers `result`.
inline void RecordFunction(Game& game, Log& log, const std::string& name, Value result = {}) {
    // The name and result are copied into the function but the log is held by reference, so it
    // must exist whenever the function is called.
    game.registerFunction(name, [&log, name, result](Args args) {
        std::string line = name + "(";
        // The comma goes before every argument but the first, so arguments 1 and 2 give "(1,2)"
        // and none give "()".
        for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i].toString();
        log.push_back(line + ")");
        return result;
    });
}

}  // namespace ck::testing
