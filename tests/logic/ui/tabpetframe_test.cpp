#include "logic/ui/tabpetframe.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

struct PetPage : UiKit {
    PetPage() {
        host().world().LoadProperty("scripts/property");
        for (const char* key : {"pet1", "pet3"}) host().items().AddItem("pet", key);
        auto& pet = host().pets().pet("pet1");
        pet.lp = 40.5;
        pet.maxLp = 100;
    }
    ui::tabpetframe& page() { return logic().module<ui::tabpetframe>(); }
    size_t rows() { return ControlOf<headless::HTable>(*this, "tabpetframe", "pettable").rows.size(); }
    void show() {
        ws().ShowWindow("tabpetframe", false);
        ws().ShowWindow("tabpetframe", true);
    }
};

TEST(PetPage, RowsOfOwnedPetsWithTheirFriendliness) {
    PetPage g;
    g.show();
    ASSERT_EQ(g.rows(), 2u);
    auto& bar = dynamic_cast<headless::HProgressBar&>(*g.ws().findControl("pettableitem0", "PetFriendly"));
    EXPECT_EQ(bar.cur, 40.5);
    EXPECT_EQ(bar.max, 100);
    EXPECT_EQ(g.text("pettableitem0", "PetLp"), "41/100");

    g.page().m_iCurSummonIndex = 0;
    g.host().items().SetGold(77);
    EXPECT_EQ(g.call("tabpetframe", "OnPetDismissBySelf", {"lp", "wp", 0}).asNumber(), 1);
    EXPECT_EQ(g.page().m_iCurSummonIndex, 900);
    for (const char* row : {"pettableitem0", "pettableitem1"}) {
        EXPECT_EQ(g.control(row, "goldpay").image, "Summon_Bt_UP");
        EXPECT_FALSE(g.control(row, "PetSummonSym").visible);
    }
    EXPECT_EQ(g.text("figure", "GoldSt"), "77");
}

// The record is loaded after the windows are made, so the version counts at the first fill.
TEST(PetPage, OldRecordRerollsAbilitiesAtTheFirstFillOnly) {
    for (double version : {1.1, 1.2}) {
        SCOPED_TRACE(version);
        PetPage g;
        g.kit().m_oldVersion = version;
        g.show();
        auto& pet = g.host().pets().pet("pet1");
        EXPECT_EQ(pet.abilities().size(), version < 1.2 ? 2u : 0u);
        auto before = pet.abilities().size();
        g.kit().m_oldVersion = 1.1;
        g.show();
        EXPECT_EQ(pet.abilities().size(), before);
    }
}

}  // namespace
}  // namespace ck
