/*
 * Checks the top-grade flags of pets, set by key and worked out from the grades of the pets held.
 */
#include "logic/ui/petgrade.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(PetGrade, FlagsByKeyAndFromThePetsGrades) {
    UiKit g;
    auto& pg = g.logic().module<ui::petgrade>();
    EXPECT_FALSE(pg.IsPetMaxGrade("pet_rabbit"));
    pg.SetPetMaxGrade("pet_rabbit", true);
    EXPECT_TRUE(pg.IsPetMaxGrade("pet_rabbit"));
    // An unknown key is ignored and adds no entry.
    pg.SetPetMaxGrade("nopet", true);
    EXPECT_FALSE(pg.IsPetMaxGrade("nopet"));

    g.host().world().LoadProperty("scripts/property");
    for (const char* key : {"pet1", "pet2"}) g.host().items().AddItem("pet", key);
    g.host().pets().pet("pet1").grade = 98;  // 98 / 99 > 0.98
    // 97 / 99 is about 0.9798, just under the limit.
    g.host().pets().pet("pet2").grade = 97;
    // Recomputes the flags, so the one set by hand for pet_rabbit is lost.
    pg.InitPetGrade();
    EXPECT_TRUE(pg.IsPetMaxGrade("pet1"));
    EXPECT_FALSE(pg.IsPetMaxGrade("pet2"));
    EXPECT_FALSE(pg.IsPetMaxGrade("pet_rabbit"));  // not owned
}

}  // namespace
}  // namespace ck
