// The advice after a defeat: an item worth buying, drawn from the list for the
// kind of level that was lost.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "logic/core/module.h"

namespace ck::scripts {

struct LoseHelpRow {
    std::string itemType;             // market category: "drug", "wand" or "trap"
    std::optional<std::string> name;  // bag item key of a "drug" row
    std::string key;                  // text key of the advice
};

class losehelp : public Module {
public:
    explicit losehelp(Game& game);

    std::vector<LoseHelpRow> losehelp_story, losehelp_escape;
    // The list of the last draw; the story list before any draw.
    std::vector<LoseHelpRow> losehelp_;  // `losehelp` (a member may not share its class name)
    std::array<std::string, 6> TrapDataBase{"trap1", "trap2", "trap3", "Ward1", "Ward2", "Ward3"};

    // A row index 1..n of the list for the current game mode, which becomes the list in use.
    double Lh_GetRandomIndex();
    // Fields of a row of the list in use; nothing for an index outside it.
    Value Lh_GetItemType(double index) const;
    Value Lh_GetItemName(double index) const;
    Value Lh_GetItemTextKey(double index) const;
    std::string Lh_GetRandomTrapName() const;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    // ceil(r + 0.5) with r drawn between 0.1 and n - 1: the two end rows come less often.
    double drawIndex(size_t n) const;
    const LoseHelpRow* row(double index, const char* getter) const;
};

}  // namespace ck::scripts
