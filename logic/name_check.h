// The start-up check: every name that the data and the logic's own calls refer to
// (handlers the layout binds, Triggers and Update names, pet callback tables, touch
// functions, routed calls, level modules) must resolve, apart from the pending names
// below and the touch names the game leaves undefined (logic/core/routes.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logic/core/routes.h"

namespace ck {

class Game;

// A name the data refers to that a later part of the game builds.
struct PendingName {
    std::string_view table;  // the table that will answer it
    std::string_view name;   // its method, or "" where the name is the table itself
    std::string_view issue;  // what builds it
};
std::span<const PendingName> PendingNames();
bool IsPending(std::string_view table, std::string_view name);

// What the check resolves: the game's own lists, or others in a test.
struct NameSources {
    std::span<const RoutedCall> routes = kRoutedCalls;
    std::span<const TouchFunction> touches = kTouchFunctions;
};
// One "unknown ..." line per name that does not resolve, and one line per pending
// name that resolves by now (its entry is to go); none when everything resolves.
std::vector<std::string> UnresolvedNames(const Game& game, const NameSources& sources = {});

}  // namespace ck
