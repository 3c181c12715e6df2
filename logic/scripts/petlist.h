// An early two-row pet table. No module loads it: its name is the pet drawer's,
// whose table loading it would replace.
#pragma once

#include <string>
#include <vector>

#include "logic/core/module.h"

namespace ck::scripts {

class petlist : public Module {
public:
    explicit petlist(Game& game) : Module(game) {}

    struct Row {
        std::string key;
        std::string name;
        double id = 0;
        double pettype = 2;
        double ProtecHPRate = 0.5;
        double FollowRange = 5;
    };
    std::vector<Row> rows{{"pet1", "petATK", 0}, {"pet2", "pet2", 1}};
};

}  // namespace ck::scripts
