/*
 * Keeps one top-grade flag per listed pet, found by a linear search on its key; a key outside the
 * table changes nothing.
 */
#include "logic/ui/petgrade.h"

#include "host/property.h"
#include "logic/core/game.h"

namespace ck::ui {

bool petgrade::IsPetMaxGrade(std::string_view key) const {
    for (const auto& p : PetMaxGrade)
        if (p.key == key) return p.bMax;
    return false;
}

void petgrade::SetPetMaxGrade(std::string_view key, bool bMax) {
    for (auto& p : PetMaxGrade)
        if (p.key == key) p.bMax = bMax;
}

void petgrade::InitPetGrade() {
    for (auto& p : PetMaxGrade) {
        Pet* pet = host().pets().GetPetTable(p.key);
        // Grade 97 gives 0.9798 and does not count; grade 98 gives 0.9899 and does.
        p.bMax = pet && pet->GetCurGrade() / 99 > 0.98;
    }
}

}  // namespace ck::ui
