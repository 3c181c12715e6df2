#include "logic/name_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "logic/core/game.h"
#include "logic/scripts/property_pet.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// Every name the data and the logic's own calls refer to resolves, or is pending.
TEST(Names, EverythingResolvesAtStartUp) {
    testing::HeadlessGame g;
    g.Boot();
    EXPECT_EQ(UnresolvedNames(g.logic()), std::vector<std::string>{});
    // Booting ran the same check; nothing was reported.
    EXPECT_EQ(g.unknownNames(), std::vector<std::string>{});
}

// A misspelt routed call or touch function fails the check, each with its own line.
TEST(Names, MisspeltCallsAreReported) {
    testing::HeadlessGame g;
    const RoutedCall routes[] = {route::fight_OnLevelUp, {"fight", "OnLevelUpp"}, {"fihgt", "OnLevelUp"}};
    const TouchFunction touches[] = {{"OnTuoch"}};
    EXPECT_EQ(UnresolvedNames(g.logic(), {.routes = routes, .touches = touches}),
              (std::vector<std::string>{"unknown method fight.OnLevelUpp (a routed call)",
                                        "unknown table fihgt (a routed call fihgt.OnLevelUp)",
                                        "unknown function OnTuoch (a touch function)"}));
}

// The data's own names: a Triggers or Update name changed after registration, and a pet
// record whose callback table is neither built nor pending.
class Table : public CallbackTable {
public:
    void OnHit() {}
    const MethodTable& methods() const override {
        static const MethodTable t{{"OnHit", &Table::OnHit}};
        return t;
    }
    std::shared_ptr<CallbackTable> clone() const override { return std::make_shared<Table>(*this); }
};

TEST(Names, BrokenDataNamesAreReported) {
    testing::HeadlessGame g;
    Table t;
    t.Triggers = {{"FlyHit", "OnHit"}};
    ASSERT_TRUE(g.logic().registerCallbackTable("table", t));
    t.Triggers["MeleeHurt"] = "OnHitt";
    t.Update = "OnUpdat";
    g.logic().module<scripts::property_pet>().records[0].CallBack = "pet_nosuch";
    EXPECT_EQ(UnresolvedNames(g.logic()),
              (std::vector<std::string>{"unknown method table.OnHitt (named by its Triggers for MeleeHurt)",
                                        "unknown method table.OnUpdat (named by its Update)",
                                        "unknown table pet_nosuch (the CallBack of pet pet1)"}));
    g.logic().unregisterTable("table");
}

// Each pending name is one the data really refers to and that does not resolve yet;
// once it resolves the check says its entry is to go.
TEST(Names, PendingNamesAreStillUnresolved) {
    testing::HeadlessGame g;
    for (const auto& p : PendingNames()) {
        SCOPED_TRACE(std::string(p.table) + "." + std::string(p.name));
        EXPECT_FALSE(p.issue.empty());
        if (p.name.empty()) {
            const auto& pets = g.logic().module<scripts::property_pet>().records;
            EXPECT_TRUE(std::any_of(pets.begin(), pets.end(), [&](const auto& r) { return r.CallBack == p.table; }));
        }
        EXPECT_EQ(g.logic().BindHandler(p.table, p.name), Binding::Pending);
    }
    // The front end's handlers, pending until its windows stood, now resolve.
    EXPECT_TRUE(UnresolvedNames(g.logic()).empty());
    for (const char* name : {"StartGame", "GameCredit", "OnAchieveSur", "OnGameCenterSur", "OnPhoto", "OnGameQulity",
                             "OnVersion"})
        EXPECT_EQ(g.logic().BindHandler("mainmenu", name), Binding::Defined) << name;
    for (const char* table : {"coplogo", "enginelogo"})
        for (const char* name : {"EffectOn", "EffectOff"})
            EXPECT_EQ(g.logic().BindHandler(table, name), Binding::Defined) << table << "." << name;
    EXPECT_EQ(g.logic().BindHandler("revive", "OnDrug"), Binding::Defined);
    EXPECT_EQ(g.logic().BindHandler("revive", "OnDurg"), Binding::Unknown);
}

}  // namespace
}  // namespace ck
