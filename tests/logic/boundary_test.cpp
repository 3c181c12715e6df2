#include <gtest/gtest.h>

#include "host/version.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// What a host or a module may pass by mistake: nothing, too little, the wrong kinds,
// numbers far out of range, objects of another kind than the handler expects. A
// number no integer holds (NaN, an infinity, 1e300) reaches every argument position,
// after names too, so that a handler that looks its names up first still meets it.
std::vector<std::vector<Value>> OddArguments(testing::HeadlessGame& g) {
    HostObject* player = &g.host().world().GetPlayer();
    HostObject* window = &g.host().host().layout().GetFrame("mainmenu");
    std::vector<std::vector<Value>> sets = {
        {},
        {Value(), Value(), Value(), Value()},
        {Value("x"), Value("y"), Value(-1), Value(1e9)},
        {Value(-5), Value(1e300), Value(true), Value("")},
        {Value(window), Value(player), Value::List({1, 2}), Value(0.5)},
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300}) {
        sets.push_back({Value(x), Value(x), Value(x), Value(x), Value(x)});
        sets.push_back({Value("mainmenu"), Value("start"), Value(x), Value(x), Value(x)});
    }
    return sets;
}

// Every table and function the registry answers, called with each set of odd
// arguments on a booted game, must return (sanitizer builds catch what a plain one
// misses). The names are dealt over a few shards so that CTest runs them side by side.
constexpr int kShards = 8;
class Boundary : public ::testing::TestWithParam<int> {};

TEST_P(Boundary, EveryNameSurvivesMissingAndOddArguments) {
    std::vector<std::string> tables, functions;
    {
        testing::HeadlessGame g;
        g.Boot();
        tables = g.logic().tableNames();
        functions = g.logic().functionNames();
        g.host().journal().clearErrors();
    }
    // Level tables live for a visit: every level module is made through its factory.
    const auto& levels = scripts::LevelTables::Factories();
    std::erase_if(tables, [&](const std::string& t) { return levels.count(t) > 0; });
    for (const auto& [path, factory] : levels) tables.push_back(path);
    ASSERT_FALSE(tables.empty());
    ASSERT_FALSE(functions.empty());
    int dealt = 0;
    const auto probe = [&](const std::string& what, auto call) {
        if (dealt++ % kShards != GetParam()) return;
        SCOPED_TRACE(what);
        testing::HeadlessGame g;
        g.Boot();
        g.Frames(3);
        for (const auto& args : OddArguments(g)) {
            call(g, args);
            g.Frames(2);
        }
        // Misuse and unknown names are expected here; only a crash fails.
        g.host().journal().clearErrors();
        g.ignoreUnknownNames();
    };
    for (const auto& t : tables)
        probe(t, [&](testing::HeadlessGame& g, const std::vector<Value>& args) {
            if (levels.count(t)) g.logic().module<scripts::LevelTables>().Make(t);
            ScriptTable* table = g.logic().table(t);
            ASSERT_NE(table, nullptr);
            for (const auto& m : table->methods().entries()) g.logic().CallTable(t, m.name, args);
        });
    for (const auto& f : functions)
        probe(f, [&](testing::HeadlessGame& g, const std::vector<Value>& args) { g.logic().CallFunction(f, args); });
}
INSTANTIATE_TEST_SUITE_P(Shards, Boundary, ::testing::Range(0, kShards));

// Each callback table checks its Triggers and Update names when it registers; a boot
// that registers them all must report none missing.
TEST(Registry, EveryCallbackTableNamesOnlyItsOwnHandlers) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(3);
    EXPECT_EQ(g.unknownNames(), std::vector<std::string>{});
    for (const char* name : {"PlayerCallback", "cb_crystal"}) {
        SCOPED_TRACE(name);
        auto* table = dynamic_cast<CallbackTable*>(g.logic().table(name));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->missingHandler(), "");
    }
}

// A host built against other host/ headers: GameInit says so once, naming both
// versions, and nothing runs, whatever the host calls next.
TEST(HostVersion, AnotherHostVersionStartsNothing) {
    headless::HeadlessOptions o;
    o.hostVersion = kHostVersion + 1;
    testing::HeadlessGame g(o);
    g.Boot();
    g.Frames(90);
    Value a[] = {Value(1)};
    EXPECT_TRUE(g.logic().CallTable("uientry", "SetConfig", a).isNil());
    g.Raise(&g.host().world().GetPlayer(), "msg_die");
    EXPECT_EQ(g.journal().of("print"),
              std::vector<std::string>{"host version " + std::to_string(kHostVersion + 1) +
                                       " does not match the logic's host version " + std::to_string(kHostVersion) +
                                       ": the game does not start"});
    EXPECT_TRUE(g.journal().of("scene").empty());
    EXPECT_TRUE(g.journal().of("window").empty());
    EXPECT_TRUE(g.journal().of("save").empty());
}

TEST(HostVersion, TheSameVersionStarts) {
    testing::HeadlessGame g;
    g.Boot();
    EXPECT_TRUE(g.journal().contains("print", "Game Init"));
}

// The host hands back whatever table it holds; one that is not a callback table
// is refused with a line, not cast blindly.
TEST(Boundary, AnEventOnATableOfAnotherKindIsRefused) {
    struct Plain : LogicTable {};
    testing::HeadlessGame g;
    Plain table;
    Value player[] = {Value(&g.host().world().GetPlayer())};
    EXPECT_TRUE(g.logic().RaiseEvent(table, "msg_die", player).isNil());
    g.logic().UpdateCallback(table, player);
    EXPECT_EQ(g.journal().of("print"), (std::vector<std::string>{
                                           "event msg_die raised on a table that is not a callback table",
                                           "frame call on a table that is not a callback table"}));
}

}  // namespace
}  // namespace ck
