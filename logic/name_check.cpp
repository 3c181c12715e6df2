/*
 * Collects one line of text for each name that leads nowhere. UnresolvedNames takes the routed
 * calls and touch functions from its sources, and reads the registered tables, pet records, scene
 * scripts and level factories from the game and its classes. It only looks names up, so modules
 * and tables must be registered before it runs. Game::startupCheck calls it with the default
 * lists.
 */
#include "logic/name_check.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/property_pet.h"

namespace ck {

namespace {

// Each entry goes when the part of the game that builds it lands; none is pending now.
constexpr std::array<PendingName, 0> kPending{};

// Gives null both for a name with no table and for a table that is not a callback table.
const CallbackTable* CallbackTableNamed(const Game& game, std::string_view name) {
    return dynamic_cast<const CallbackTable*>(game.table(name));
}

// An empty name means the entry stands for the table itself, so a callback table under that name
// is enough.
bool Resolves(const Game& game, const PendingName& p) {
    return p.name.empty() ? CallbackTableNamed(game, p.table) != nullptr : game.HasMethod(p.table, p.name);
}

}  // namespace

std::span<const PendingName> PendingNames() { return kPending; }

bool IsPending(std::string_view table, std::string_view name) {
    return std::any_of(std::begin(kPending), std::end(kPending),
                       [&](const PendingName& p) { return p.table == table && p.name == name; });
}

std::vector<std::string> UnresolvedNames(const Game& game, const NameSources& sources) {
    std::vector<std::string> out;
    // The table is tested first, so a missing one gives a single line. A routed call A.B without
    // table A gives "unknown table A (a routed call A.B)".
    auto unknownMethod = [&](std::string_view table, std::string_view method, std::string_view what) {
        if (!game.table(table))
            out.push_back("unknown table " + std::string(table) + " (" + std::string(what) + " " + std::string(table) +
                          "." + std::string(method) + ")");
        else if (!game.HasMethod(table, method))
            out.push_back("unknown method " + std::string(table) + "." + std::string(method) + " (" +
                          std::string(what) + ")");
    };
    for (const auto& r : sources.routes) unknownMethod(r.module, r.method, "a routed call");
    for (const auto& name : game.tableNames()) {
        const CallbackTable* t = CallbackTableNamed(game, name);
        // Other kinds of table carry no Triggers or Update to check.
        if (!t) continue;
        for (const auto& [event, handler] : t->Triggers)
            if (!t->hasMethod(handler))
                out.push_back("unknown method " + name + "." + handler + " (named by its Triggers for " + event + ")");
        // An empty Update names no method and is passed over.
        if (!t->Update.empty() && !t->hasMethod(t->Update))
            out.push_back("unknown method " + name + "." + t->Update + " (named by its Update)");
    }
    // A pet's CallBack names a whole table, hence the empty method name passed to IsPending.
    for (const auto& pet : game.module<scripts::property_pet>().records)
        if (!CallbackTableNamed(game, pet.CallBack) && !IsPending(pet.CallBack, ""))
            out.push_back("unknown table " + pet.CallBack + " (the CallBack of pet " + pet.Name + ")");
    for (const auto& f : sources.touches)
        if (!game.hasFunction(f.name)) out.push_back("unknown function " + std::string(f.name) + " (a touch function)");
    // The reverse test: a name listed as undefined is reported once the game defines it, which
    // keeps that list true.
    for (const auto& f : kUndefinedTouchFunctions)
        if (game.hasFunction(f.name))
            out.push_back("touch name " + std::string(f.name) + " is defined now: take it off the undefined ones");
    for (const auto& [scene, row] : GameEntry::Scripts())
        for (const auto& [level, path] : row)
            if (!scripts::LevelTables::Factories().count(path))
                out.push_back("unknown table " + path + " (the level module of scene " + std::to_string(scene) +
                              " level " + std::to_string(level) + ")");
    for (const auto& p : kPending)
        if (Resolves(game, p))
            out.push_back("pending name " + std::string(p.table) + (p.name.empty() ? "" : ".") + std::string(p.name) +
                          " resolves now: take it off the pending list");
    return out;
}

std::vector<std::string> Game::startupCheck() const { return UnresolvedNames(*this); }
bool Game::isPendingName(std::string_view table, std::string_view name) { return IsPending(table, name); }

}  // namespace ck
