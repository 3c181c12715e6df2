// Which pets have reached the highest grade, for the market's top-grade count.
#pragma once

#include <array>
#include <string_view>

#include "logic/core/module.h"

namespace ck::ui {

struct PetGradeFlag {
    std::string_view key;
    bool bMax = false;
};

class petgrade : public Module {
public:
    explicit petgrade(Game& game) : Module(game) {}

    // The pets of the level-3 egg pool, in its order.
    std::array<PetGradeFlag, 16> PetMaxGrade{{{"pet1"}, {"pet2"}, {"pet3"}, {"pet4"}, {"chicken"}, {"pet_baishu"},
                                               {"pet_train"}, {"pet_squirrel"}, {"pet_straw"}, {"snake"},
                                               {"pet_monkey"}, {"pet_horse"}, {"pet_frog"}, {"pet_penguin"},
                                               {"pet_turtle"}, {"pet_rabbit"}}};

    // The flag of the pet; false for a key not in the table.
    bool IsPetMaxGrade(std::string_view key) const;
    void SetPetMaxGrade(std::string_view key, bool bMax);
    // Every flag from the pet's grade now: above 0.98 of the top grade 99. A pet not owned is not at the top.
    void InitPetGrade();
};

}  // namespace ck::ui
