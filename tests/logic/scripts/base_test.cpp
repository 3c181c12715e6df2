/*
 * Checks how New copies records, how random draws map onto ranges, how lists merge, what Vector3
 * computes and when a timed window shows and hides. Many tests are tables of cases run in one
 * loop, with SCOPED_TRACE naming the row that failed. Whatever a case changes is built anew inside
 * the loop, so no row sees the leftovers of another. Tests that need the base module start a
 * headless game, script its random draws beforehand and read printed text back from its journal.
 */
#include "logic/scripts/base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/core/game.h"
#include "tests/support/headless_game.h"

namespace ck {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// Vector3 itself. Moved into the unnamed namespace below, it would not be found and failures would
// fall back on the default printing.
void PrintTo(const Vector3& v, std::ostream* os) { *os << v.ToString(); }

namespace {

struct FakeHostObject : HostObject {};

// Items land at keys 1, 2 and so on. The result is a shared pointer, so putting one table under
// two keys stores the same record twice; a nested table has to be wrapped in Value.
TablePtr T(std::initializer_list<Value> items = {}) { return std::make_shared<Table>(items); }

// ---- new ---------------------------------------------------------------------------------

// A prototype with every shape the copy rules speak of. `shared` sits under two keys.
struct ValueProto {
    // The table built below keeps this object's address, so a ValueProto has to stay where it was
    // built; a copy of it would still point at the first one's host.
    FakeHostObject host;
    TablePtr shared = T({"s"});
    Value proto;
    ValueProto() {
        // Key 1 holds the number 1 and key 2 the list {2, 3}, so the path 2, 1 reads 2 and the
        // path 2, 2 reads 3.
        auto t = T({1, Value(T({2, 3}))});
        t->set("m_name", "wave");
        t->set(0, "zero");
        t->set(-1, Value(T({"minus"})));
        t->set("a", Value(shared));
        t->set("b", Value(shared));
        t->set("m_host", Value(&host));
        proto = Value(t);
    }
};

// Each case copies a fresh prototype, changes one side and then reads both. Changing the copy
// shows that nothing leaks back; changing the prototype shows that nothing leaks forward.
TEST(BaseNew, ValueTablesAreCopiedAtEveryDepth) {
    struct Case {
        const char* what;
        std::function<void(ValueProto&, Value& copy)> change;
        std::function<void(const ValueProto&, const Value& copy)> check;
    };
    // Follows a path of keys from left to right, so at(c, 2, 1) reads key 2 of c and then key 1 of
    // that table. Every value before the last key has to be a table.
    const auto at = [](const Value& v, auto... keys) {
        Value cur = v;
        ((cur = cur.asTable()->get(keys)), ...);
        return cur;
    };
    const std::vector<Case> cases = {
        {"a nested list of the copy changed", [](ValueProto&, Value& c) { c.asTable()->get(2).asTable()->set(1, 99); },
         [&](const ValueProto& p, const Value& c) {
             EXPECT_EQ(at(p.proto, 2, 1), Value(2));
             EXPECT_EQ(at(c, 2, 1), Value(99));
             EXPECT_EQ(at(c, 2, 2), Value(3));
         }},
        {"keys 0 and -1 are copied, -1 in depth", [](ValueProto&, Value& c) { c.asTable()->get(-1).asTable()->set(1, "x"); },
         [&](const ValueProto& p, const Value& c) {
             EXPECT_EQ(at(c, 0), Value("zero"));
             EXPECT_EQ(at(p.proto, -1, 1), Value("minus"));
             EXPECT_EQ(at(c, -1, 1), Value("x"));
         }},
        {"one record under two keys becomes two copies", [](ValueProto&, Value& c) { c.asTable()->get("a").asTable()->set(1, "changed"); },
         [&](const ValueProto& p, const Value& c) {
             // The copy does not keep the sharing: "a" and "b" pointed at one record in the
             // prototype but are separate tables here, so the change made under "a" leaves "b" at
             // "s".
             EXPECT_FALSE(at(c, "a") == at(c, "b"));
             EXPECT_FALSE(at(c, "a") == Value(p.shared));
             EXPECT_EQ(at(c, "b", 1), Value("s"));
             EXPECT_EQ(p.shared->get(1), Value("s"));
         }},
        {"host reference shared", [](ValueProto&, Value&) {},
         [&](const ValueProto& p, const Value& c) {
             EXPECT_EQ(at(c, "m_host").asHost(), &p.host);
             EXPECT_EQ(at(c, "m_name"), Value("wave"));
         }},
        {"prototype changed after the copy", [](ValueProto& p, Value&) {
             p.proto.asTable()->set("m_name", "other");
             p.proto.asTable()->get(2).asTable()->set(2, 42);
             // This one write shows under both "a" and "b" of the prototype, since they share the
             // record. The copy must still read "s".
             p.shared->set(1, "late");
         },
         [&](const ValueProto&, const Value& c) {
             EXPECT_EQ(at(c, "m_name"), Value("wave"));
             EXPECT_EQ(at(c, 2, 2), Value(3));
             EXPECT_EQ(at(c, "a", 1), Value("s"));
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ValueProto p;
        Value copy = New(p.proto);
        // Nothing has been changed yet, so the contents are the same and only the identity of the
        // tables can differ. If New had returned the prototype itself, the checks below would mean
        // nothing, hence the ASSERT.
        ASSERT_FALSE(copy == p.proto);
        k.change(p, copy);
        k.check(p, copy);
    }
}

TEST(BaseNew, ValuesThatAreNotRecordsComeBackUnchanged) {
    FakeHostObject host;
    for (const Value& v : {Value(), Value(5), Value("five"), Value(true), Value(&host)}) {
        SCOPED_TRACE(v.toString());
        EXPECT_EQ(New(v), v);
    }
}

// Typed prototypes: nested records by value, host objects by pointer, dynamic data in CopiedValue.
struct DropRow {
    std::string item;
    double rate = 0;
};
const DropRow kCoin{"coin", 0.1};

// The vectors, the map and the DropRow members copy themselves by value, and the plain pointer
// goes on naming the same object. Only the dynamic table needs a wrapper, because copying an
// ordinary Value would share its table.
struct TypedProto {
    std::vector<std::vector<double>> m_waves{{1, 2}, {3}};
    std::map<int, std::string> m_byIndex{{0, "zero"}, {-1, "minus"}};
    DropRow m_first = kCoin;
    DropRow m_second = kCoin;
    HostObject* m_player = nullptr;
    CopiedValue m_spawnList = Value(T({"gbl_ft", Value(T({"nested"}))}));
};

TEST(BaseNew, TypedPrototypesAreCopiedAtEveryDepth) {
    struct Case {
        const char* what;
        std::function<void(TypedProto& proto, TypedProto& copy)> change;
        std::function<void(const TypedProto& proto, const TypedProto& copy)> check;
    };
    FakeHostObject player;
    const std::vector<Case> cases = {
        {"a nested list of the copy changed", [](TypedProto&, TypedProto& c) { c.m_waves[0].push_back(9); },
         [](const TypedProto& p, const TypedProto& c) {
             EXPECT_EQ(p.m_waves[0], (std::vector<double>{1, 2}));
             EXPECT_EQ(c.m_waves[0], (std::vector<double>{1, 2, 9}));
         }},
        {"keys 0 and -1", [](TypedProto&, TypedProto& c) { c.m_byIndex[-1] = "x"; },
         [](const TypedProto& p, const TypedProto& c) {
             EXPECT_EQ(c.m_byIndex.at(0), "zero");
             EXPECT_EQ(p.m_byIndex.at(-1), "minus");
             EXPECT_EQ(c.m_byIndex.at(-1), "x");
         }},
        {"one record under two keys becomes two copies", [](TypedProto&, TypedProto& c) { c.m_first.rate = 1; },
         [](const TypedProto& p, const TypedProto& c) {
             // Both rows began as kCoin. A rate of 1 in the copy's first row must reach neither
             // its second row, nor the prototype, nor the constant.
             EXPECT_EQ(c.m_second.rate, 0.1);
             EXPECT_EQ(p.m_first.rate, 0.1);
             EXPECT_EQ(kCoin.rate, 0.1);
         }},
        {"host reference shared", [](TypedProto&, TypedProto&) {},
         [&](const TypedProto&, const TypedProto& c) { EXPECT_EQ(c.m_player, &player); }},
        {"a dynamic list of the copy changed", [](TypedProto&, TypedProto& c) {
             c.m_spawnList.asTable()->set(1, "trl");
             c.m_spawnList.asTable()->get(2).asTable()->set(1, "changed");
         },
         [](const TypedProto& p, const TypedProto& c) {
             EXPECT_EQ(p.m_spawnList.asTable()->get(1), Value("gbl_ft"));
             EXPECT_EQ(p.m_spawnList.asTable()->get(2).asTable()->get(1), Value("nested"));
             EXPECT_EQ(c.m_spawnList.asTable()->get(1), Value("trl"));
         }},
        {"prototype changed after the copy", [](TypedProto& p, TypedProto&) {
             p.m_waves[1][0] = 7;
             p.m_second.item = "health";
             p.m_spawnList.asTable()->set(1, "late");
         },
         [](const TypedProto&, const TypedProto& c) {
             EXPECT_EQ(c.m_waves[1][0], 3);
             EXPECT_EQ(c.m_second.item, "coin");
             EXPECT_EQ(c.m_spawnList.asTable()->get(1), Value("gbl_ft"));
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TypedProto proto;
        proto.m_player = &player;
        TypedProto copy = New(proto);
        k.change(proto, copy);
        k.check(proto, copy);
    }
}

// Smallest concrete callback table with a field of its own, so that a copy made through a base
// pointer can be tested for its class as well as its data.
class Tally : public CallbackTableOf<Tally> {
public:
    double m_count = 0;
    void OnHit() { ++m_count; }
    const MethodTable& methods() const override {
        // Built once and shared by all instances. It links the name used as a value in Triggers to
        // the member function to call.
        static const MethodTable t{{"OnHit", &Tally::OnHit}};
        return t;
    }
};

TEST(BaseNew, CallbackTableHeldByPointerIsCopiedWithItsClass) {
    auto proto = std::make_shared<Tally>();
    proto->Triggers = {{"FlyHit", "OnHit"}};
    // Hides the class from New, which sees only a CallbackTable here. A copy cut down to the base
    // would fail the dynamic_cast below.
    std::shared_ptr<CallbackTable> asBase = proto;
    std::shared_ptr<CallbackTable> copy = New(asBase);
    ASSERT_NE(copy, proto);
    auto* tally = dynamic_cast<Tally*>(copy.get());
    ASSERT_NE(tally, nullptr);
    tally->Triggers["Die"] = "OnHit";
    tally->m_count = 3;
    EXPECT_EQ(proto->Triggers.size(), 1u);
    EXPECT_EQ(proto->m_count, 0);
    // An empty pointer must come back empty instead of being followed.
    EXPECT_EQ(New(std::shared_ptr<Tally>()), nullptr);
}

// ---- random draws ------------------------------------------------------------------------

TEST(BaseRandom, DrawsMapOntoHalfOpenRanges) {
    // The largest double a draw below 1 can have. Worked out plainly, 2 + draw * 1 rounds up to 3
    // with it, so the expected result is the double just under 3: the upper bound must stay out of
    // reach even after rounding.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    struct Case {
        const char* call;
        double lo, hi, draw, expected;
        bool integer;
    };
    // For integers the scaled draw is rounded down: 0.999999 over 18 to 22 gives 3.999996, hence
    // 18 + 3 = 21. The negative range tells rounding down from cutting off: -3 + 1.5 is -1.5,
    // which must become -2 and not -1.
    const std::vector<Case> cases = {
        {"RandomInt(18, 22) draw 0", 18, 22, 0, 18, true},
        {"RandomInt(18, 22) draw 0.999999", 18, 22, 0.999999, 21, true},
        {"RandomInt(18, 22) largest draw", 18, 22, justBelowOne, 21, true},
        {"RandomInt(1, 4) draw 0.5", 1, 4, 0.5, 2, true},
        {"RandomInt(5, 5) draw 0.7", 5, 5, 0.7, 5, true},
        {"RandomInt(-3, 0) draw 0.5", -3, 0, 0.5, -2, true},
        {"RandomFloat(2, 3) draw 0", 2, 3, 0, 2, false},
        {"RandomFloat(2, 3) draw 0.25", 2, 3, 0.25, 2.25, false},
        {"RandomFloat(2, 3) largest draw", 2, 3, justBelowOne, std::nextafter(3.0, 2.0), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.call);
        testing::HeadlessGame g;
        g.host().random().script({k.draw});
        auto& base = g.logic().module<scripts::base>();
        double r = k.integer ? base.RandomInt(k.lo, k.hi) : base.RandomFloat(k.lo, k.hi);
        EXPECT_EQ(r, k.expected);
        // In the empty range 5 to 5 the result is the bound itself, so the strict upper limit
        // holds only for the other rows.
        if (k.hi > k.lo) {
            EXPECT_LT(r, k.hi);
        }
    }
}

TEST(BaseRandom, EachCallTakesOneDrawInOrder) {
    testing::HeadlessGame g;
    // Each result depends on its place in the queue: 0.5 * 10 = 5, 0.25 * 4 = 1, 0.75 * 4 = 3. If
    // the first call took two draws, the second would see 0.75 and return 3.
    g.host().random().script({0.5, 0.25, 0.75});
    auto& base = g.logic().module<scripts::base>();
    EXPECT_EQ(base.RandomInt(0, 10), 5);
    EXPECT_EQ(base.RandomFloat(0, 4), 1);
    EXPECT_EQ(base.RandomInt(0, 4), 3);
}

// ---- MergeTableNew -----------------------------------------------------------------------

TEST(BaseMerge, AppendsListElementsOfEachGivenArgument) {
    auto a = T({"a1", "a2"});
    a->set("m_name", "pool");
    a->set(0, "a0");
    auto nested = T({"deep"});
    auto b = T({"b1", Value(nested)});
    b->set("m_skip", "not taken");
    // The nil at key 3 ends the list part, so only "d1" and "d2" are appended and "after gap" is
    // left out.
    auto d = T({"d1", "d2", Value(), "after gap"});
    auto e = T({"e1"});
    struct Case {
        const char* what;
        std::vector<Value> args;  // a, b, c ... h; nil for an argument not given
        std::vector<Value> expectedList;
    };
    const Value nil;
    // A nil argument is skipped and does not end the merge, so later ones still count. The last
    // row passes an empty table second, not nil, because a missing second list is reported.
    const std::vector<Case> cases = {
        {"a, b, nothing, d", {Value(a), Value(b), nil, Value(d)}, {"a1", "a2", "b1", Value(nested), "d1", "d2"}},
        {"a and b only", {Value(a), Value(b)}, {"a1", "a2", "b1", Value(nested)}},
        {"the eighth argument alone after gaps", {Value(a), Value(T()), nil, nil, nil, nil, nil, Value(e)}, {"a1", "a2", "e1"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        testing::HeadlessGame g;
        // Slots the case does not fill stay nil, which stands for an argument not given.
        Value arg[8];
        for (size_t i = 0; i < k.args.size(); ++i) arg[i] = k.args[i];
        Value r = g.logic().module<scripts::base>().MergeTableNew(arg[0], arg[1], arg[2], arg[3], arg[4], arg[5], arg[6], arg[7]);
        const auto& t = *r.asTable();
        ASSERT_EQ(t.length(), static_cast<long long>(k.expectedList.size()));
        for (size_t i = 0; i < k.expectedList.size(); ++i) {
            const Value& want = k.expectedList[i];
            const Value got = t.get(static_cast<long long>(i + 1));
            // Nested records come as copies, equal in content, not the same table.
            if (want.isTable()) {
                EXPECT_FALSE(got == want);
                EXPECT_EQ(got.asTable()->get(1), want.asTable()->get(1));
            } else {
                EXPECT_EQ(got, want);
            }
        }
        // Keys outside the list part come from the first argument only: "m_name" and key 0 survive
        // from a, while "m_skip" of b is dropped.
        EXPECT_EQ(t.get("m_name"), Value("pool"));
        EXPECT_EQ(t.get(0), Value("a0"));
        EXPECT_TRUE(t.get("m_skip").isNil());
        EXPECT_EQ(a->length(), 2);  // the first argument itself is left alone
        EXPECT_TRUE(g.journal().of("print").empty());
    }
}

TEST(BaseMerge, MissingRequiredListIsReported) {
    testing::HeadlessGame g;
    Value r = g.logic().module<scripts::base>().MergeTableNew(Value(T({1})), Value());
    // The report does not stop the merge: the caller still gets the first list's single element.
    EXPECT_EQ(r.asTable()->length(), 1);
    EXPECT_TRUE(g.journal().contains("print", "MergeTableNew: the second argument is not a table"));
}

TEST(BaseMerge, TypedListsSkipAbsentArguments) {
    testing::HeadlessGame g;
    std::vector<int> a{1}, b{2, 3}, d{4};
    // The first two lists go in directly and the optional ones as pointers, so nullptr marks the
    // absent third list and the fourth still follows.
    EXPECT_EQ(g.logic().module<scripts::base>().MergeTableNew(a, b, nullptr, &d), (std::vector<int>{1, 2, 3, 4}));
}

// ---- Vector3 -----------------------------------------------------------------------------

TEST(BaseVector3, OperationsAndWhichOnesChangeSelf) {
    struct Case {
        const char* what;
        std::function<Vector3(Vector3& self)> op;  // returns the result, may change self
        Vector3 expectedResult, expectedSelf;
    };
    const Vector3 other{1, 1, 1};
    // The Normalize rows overwrite self before the call: {0, -4, 0} has length 4 and becomes {0,
    // -1, 0}. A zero vector has no length to divide by and must stay zero.
    const std::vector<Case> cases = {
        {"Add leaves self", [&](Vector3& v) { return v.Add(other); }, {2, 3, 4}, {1, 2, 3}},
        {"Sub leaves self", [&](Vector3& v) { return v.Sub(other); }, {0, 1, 2}, {1, 2, 3}},
        {"Scale changes self", [](Vector3& v) { v.Scale(2); return v; }, {2, 4, 6}, {2, 4, 6}},
        {"Normalize changes self", [](Vector3& v) { v = {0, -4, 0}; v.Normalize(); return v; }, {0, -1, 0}, {0, -1, 0}},
        {"Normalize of zero leaves it", [](Vector3& v) { v = {}; v.Normalize(); return v; }, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Vector3 self{1, 2, 3};
        Vector3 r = k.op(self);
        EXPECT_EQ(r, k.expectedResult);
        EXPECT_EQ(self, k.expectedSelf);
    }
}

TEST(BaseVector3, MeasuresAndModuleHelpers) {
    testing::HeadlessGame g;
    auto& base = g.logic().module<scripts::base>();
    // Chosen so that b less a is {3, 4, 0}, with length 5 and square 25. Such whole numbers are
    // exact in doubles, which lets EXPECT_EQ compare them directly.
    const Vector3 a{1, 2, 3}, b{4, 6, 3};
    EXPECT_EQ(base.GetVector3To(a, b), (Vector3{3, 4, 0}));
    EXPECT_EQ(base.GetVector3(b), b);
    EXPECT_EQ(a.Distance(b), 5);
    EXPECT_EQ(a.Distance2(b), 25);
    EXPECT_EQ((Vector3{3, 4, 0}).Length(), 5);
    EXPECT_EQ(a.Length2(), 14);
    EXPECT_EQ(a.Dot(b), 4 + 12 + 9);
}

TEST(BaseVector3, PrintWritesComponentsInTheGameNumberStyle) {
    // The last row holds the edge cases: fourteen significant digits for a third, an exponent for
    // 1e15, and no sign on negative zero.
    const std::vector<std::pair<Vector3, std::string>> cases = {
        {{1, 2, 3}, "(1,2,3)"},
        {{0.5, -2, 0}, "(0.5,-2,0)"},
        {{1.0 / 3, 1e15, -0.0}, "(0.33333333333333,1e+15,0)"},
    };
    for (const auto& [v, text] : cases) {
        SCOPED_TRACE(text);
        testing::HeadlessGame g;
        v.Print(g.host().global());
        EXPECT_EQ(g.journal().of("print"), std::vector<std::string>{text});
    }
}

// ---- TextInfo ----------------------------------------------------------------------------

TEST(BaseTextInfo, ShowsOnFirstUpdateAndHidesOnceTheTimeIsExceeded) {
    struct Case {
        const char* what;
        double seconds;
        int restartAfter;             // updates before ShowWindowFor is called again, 0 for never
        std::vector<bool> visible;    // after update 1, 2, ...
    };
    // One update is one second here. Three seconds cover updates 1 to 3 and the fourth hides the
    // window. Started again after update 2, the count begins anew, so updates 3 to 5 show it and
    // the sixth hides it. Zero seconds still shows it once, because hiding waits for the next
    // update.
    const std::vector<Case> cases = {
        {"3 s at frame time 1", 3, 0, {true, true, true, false, false, false}},
        {"restart while showing", 3, 2, {true, true, true, true, true, false, false}},
        {"0 s shows for one update", 0, 0, {true, false, false}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        testing::HeadlessGame g({.frameTime = 1});
        TextInfo info;
        g.logic().module<scripts::base>().ShowWindowFor(info, "nextwavetip", k.seconds);
        for (size_t i = 0; i < k.visible.size(); ++i) {
            SCOPED_TRACE("update " + std::to_string(i + 1));
            g.Frames(1);
            info.update(g.logic());
            EXPECT_EQ(g.host().windows().isVisible("nextwavetip"), k.visible[i]);
            // Runs after the visibility check, so a restart is first seen in the next update.
            if (k.restartAfter && static_cast<int>(i + 1) == k.restartAfter)
                g.logic().module<scripts::base>().ShowWindowFor(info, "nextwavetip", k.seconds);
        }
        // Every row ends with the window hidden, so the switch must be off and the timer back at
        // zero, ready for another call.
        EXPECT_FALSE(info.m_bSwitchOn);
        EXPECT_EQ(info.m_timer, 0);
        // Switched off, further updates change nothing.
        size_t lines = g.journal().lines().size();
        info.update(g.logic());
        EXPECT_EQ(g.journal().lines().size(), lines);
    }
}

}  // namespace
}  // namespace ck
