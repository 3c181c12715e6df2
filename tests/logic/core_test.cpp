#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

class Counter : public CallbackTable {
public:
    int hits = 0;
    double last = 0;
    double OnHit(Entity*, double amount) {
        ++hits;
        last = amount;
        return 1;
    }
    static const MethodTable& Methods() {
        static const MethodTable t{{"OnHit", &Counter::OnHit}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
    std::shared_ptr<CallbackTable> clone() const override { return std::make_shared<Counter>(*this); }
};

TEST(Registry, UnknownNamesAreLoggedNotFatal) {
    testing::HeadlessGame g;
    Counter c;
    g.logic().registerTable("counter", c);
    EXPECT_TRUE(g.logic().CallTable("nosuch", "OnHit", {}).isNil());
    EXPECT_TRUE(g.logic().CallTable("counter", "NoSuch", {}).isNil());
    EXPECT_TRUE(g.logic().CallFunction("NoSuchFunction", {}).isNil());
    EXPECT_TRUE(g.journal().contains("print", "unknown table nosuch (calling OnHit)"));
    EXPECT_TRUE(g.journal().contains("print", "unknown method counter.NoSuch"));
    EXPECT_TRUE(g.journal().contains("print", "unknown function NoSuchFunction"));
    g.expectUnknownNames(3);
}

TEST(Registry, TypedAdapterConvertsArguments) {
    testing::HeadlessGame g;
    Counter c;
    g.logic().registerTable("counter", c);
    Value args[] = {Value(), Value(7.5)};
    EXPECT_EQ(g.logic().CallTable("counter", "OnHit", args), Value(1));
    EXPECT_EQ(c.last, 7.5);
    // Missing arguments arrive as nil converted to the parameter type.
    g.logic().CallTable("counter", "OnHit", {});
    EXPECT_EQ(c.last, 0);
    // Whole-number parameters take any number without undefined conversions.
    const struct {
        Value in;
        int out;
    } ints[] = {{Value(7.9), 7}, {Value(-2.5), -2}, {Value(1e300), std::numeric_limits<int>::max()},
                {Value(-1e300), std::numeric_limits<int>::min()}, {Value(std::nan("")), 0}, {Value("9"), 0}};
    for (const auto& k : ints) {
        SCOPED_TRACE(k.in.toString());
        EXPECT_EQ(detail::FromValue<int>::get(k.in), k.out);
    }
}

TEST(Registry, TriggersNamingMissingHandlerAreRefused) {
    testing::HeadlessGame g;
    Counter ok, bad;
    ok.Triggers = {{"FlyHit", "OnHit"}};
    bad.Triggers = {{"FlyHit", "OnHitt"}};
    EXPECT_TRUE(g.logic().registerCallbackTable("ok", ok));
    EXPECT_FALSE(g.logic().registerCallbackTable("bad", bad));
    EXPECT_EQ(g.logic().table("bad"), nullptr);
    EXPECT_EQ(g.unknownNames(),
              std::vector<std::string>{"unknown method bad.OnHitt (named by its Triggers or Update): the table is refused"});
    g.expectUnknownNames(1);
}

TEST(Callback, EventsReachMappedHandlersOnlyAndByReference) {
    testing::HeadlessGame g;
    auto& em = g.host().world();
    Enemy& e = em.NewEnemy(EnemyClass::GoblinWarrior);
    em.AddEntityRef(&e, 5);
    auto table = std::make_shared<Counter>();
    e.SetScriptCallback(table);
    g.Raise(&e, "FlyHit", {3});
    EXPECT_EQ(table->hits, 0);  // not mapped yet
    table->Triggers["FlyHit"] = "OnHit";  // written after attaching: counts at once
    g.Raise(&e, "FlyHit", {3});
    EXPECT_EQ(table->hits, 1);
    EXPECT_EQ(table->last, 3);
    em.RemoveEntityRef(&e, 5, false);
    g.Raise(&e, "FlyHit", {3});
    EXPECT_EQ(table->hits, 1);
    e.SetCurHP(5);  // a call on a removed entity is safe: a plain line, not misuse
    EXPECT_TRUE(g.journal().contains("entity", "SetCurHP on removed GoblinWarrior#" + FormatNumber(e.GetEntityId())));
}

// The host hands tables back as LogicTable; the step to the logic's class is kept per
// class and per part handed over, so classes of other layouts must not borrow it.
TEST(Callback, EventsFindTheirTableWhateverItsClassAndLayout) {
    struct Padding {
        virtual ~Padding() = default;
        double pad[3] = {};
    };
    struct Shifted : Padding, Counter {};
    struct Plain : LogicTable {};
    testing::HeadlessGame g;
    Plain plain;
    Counter counter;
    Shifted shifted;
    counter.Triggers = {{"FlyHit", "OnHit"}};
    shifted.Triggers = {{"FlyHit", "OnHit"}};
    Value three[] = {Value(), Value(3)}, four[] = {Value(), Value(4)};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(g.logic().RaiseEvent(plain, "FlyHit", three).isNil());
        g.logic().RaiseEvent(counter, "FlyHit", three);
        g.logic().RaiseEvent(static_cast<LogicTable&>(static_cast<Counter&>(shifted)), "FlyHit", four);
        EXPECT_EQ(counter.hits, round + 1);
        EXPECT_EQ(counter.last, 3);
        EXPECT_EQ(shifted.hits, round + 1);
        EXPECT_EQ(shifted.last, 4);
    }
    EXPECT_TRUE(g.journal().contains("print", "event FlyHit raised on a table that is not a callback table"));
}

TEST(NumberFormat, GameStyle) {
    struct Case {
        double n;
        const char* text;
    } cases[] = {{2, "2"}, {0.5, "0.5"}, {-3, "-3"}, {1.0 / 3, "0.33333333333333"}, {58700, "58700"}, {-0.0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.n), c.text);
    }
}

// Numbers no integer holds never reach a cast: they are refused, or held at a bound.
TEST(NumberFormat, CheckedWholeNumbers) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double n;
        std::optional<long long> whole;  // WholeIn(n, -3, 3)
        long long clamped;               // ClampWhole(n, -3, 3, 9)
    } cases[] = {{2, 2, 2},           {-3, -3, -3},          {2.5, std::nullopt, 2}, {-2.5, std::nullopt, -2},
                 {4, std::nullopt, 3}, {nan, std::nullopt, 9}, {inf, std::nullopt, 3}, {-inf, std::nullopt, -3},
                 {1e300, std::nullopt, 3}, {-1e300, std::nullopt, -3}, {-0.0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.n));
        EXPECT_EQ(WholeIn(c.n, -3, 3), c.whole);
        EXPECT_EQ(ClampWhole(c.n, -3, 3, 9), c.clamped);
    }
    // Bounds past what a double holds exactly are held at 2^53.
    EXPECT_EQ(WholeIn(1e300, 0, LLONG_MAX), std::nullopt);
    EXPECT_EQ(ClampWhole(1e300, 0, LLONG_MAX), LLONG_MAX);
    EXPECT_EQ(IntKey(1e300), INT_MAX);
    EXPECT_EQ(IntKey(nan), 0);
}

// A constant string is referred to, not copied, and reads as a copied one everywhere: a
// handler's answer, a call's argument, a comparison either way round.
TEST(ValueText, AConstantReadsAsACopiedString) {
    static const std::string blade = "chant_blackblade";
    const Value constant = Value::Constant(blade), copied("chant_blackblade"), other("chant_blackball");
    for (const Value& v : {constant, constant.copy()}) {
        EXPECT_TRUE(v.isString());
        EXPECT_EQ(&v.asString(), &blade);
        EXPECT_EQ(v.toString(), "chant_blackblade");
        EXPECT_TRUE(v.startsWith("chant_"));
        EXPECT_EQ(v, copied);
        EXPECT_EQ(copied, v);
        EXPECT_FALSE(v == other);
        EXPECT_FALSE(v == Value());
        EXPECT_EQ(detail::FromValue<std::string>::get(v), "chant_blackblade");
    }
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// All state lives in the Game: two games on two hosts never see each other.
TEST(Game, TwoGamesRunSideBySide) {
    testing::HeadlessGame a, b;
    a.Boot();
    b.Boot();
    a.logic().global().setGold(1234);
    a.Frames(45);
    b.Frames(45);
    EXPECT_EQ(a.logic().global().GetGold(), 1234);
    EXPECT_NE(b.logic().global().GetGold(), 1234);
    EXPECT_EQ(a.host().level().loads, b.host().level().loads);
}

// The host's frame call keeps the frame function it found: a later registration
// under the name must still be the one that runs.
TEST(Game, FrameFunctionRegisteredLaterRunsFromTheNextFrame) {
    testing::HeadlessGame g;
    g.Boot();
    g.logic().Update();
    int first = 0, second = 0;
    g.logic().registerFunction("Update", [&](Args) { return Value(++first); });
    g.logic().Update();
    g.logic().registerFunction("Update", [&](Args) { return Value(++second); });
    g.logic().Update();
    g.logic().Update();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace ck
