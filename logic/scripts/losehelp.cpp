/*
 * Picks a piece of advice for a lost level and answers questions about it by row number.
 * Lh_GetRandomIndex chooses the list by game mode, copies it into losehelp_ and returns a row
 * number starting at 1; the field getters then read that same list through row(). A number
 * therefore belongs to the latest draw and may name another row after the mode changes. Trap names
 * come from a separate draw that leaves the list alone.
 */
#include "logic/scripts/losehelp.h"

#include <algorithm>
#include <cmath>

#include "logic/core/game.h"
#include "logic/scripts/global.h"

namespace ck::scripts {

losehelp::losehelp(Game& game) : Module(game) {
    losehelp_story = {
        {"drug", "bullet1", "losehelp_bullet1"},   {"drug", "crystal1", "losehelp_crystal1"},
        {"drug", "addspeed", "losehelp_addspeed"}, {"drug", "nodamage", "losehelp_nodamage"},
        {"wand", std::nullopt, "losehelp_wand"},   {"trap", std::nullopt, "losehelp_trap"},
    };
    // Without the crystal row the later rows move up: row 2 is "crystal1" in the story list but
    // "addspeed" here.
    losehelp_escape = {
        {"drug", "bullet1", "losehelp_bullet1"},   {"drug", "addspeed", "losehelp_addspeed"},
        {"drug", "nodamage", "losehelp_nodamage"}, {"wand", std::nullopt, "losehelp_wand"},
        {"trap", std::nullopt, "losehelp_trap"},
    };
    losehelp_ = losehelp_story;
}

double losehelp::drawIndex(size_t n) const {
    double r = host().global().RandFloat(0.1, static_cast<double>(n) - 1);
    // With 6 rows r lies between 0.1 and 5, so r + 0.5 runs from 0.6 to 5.5 and rounds up to 1
    // through 6.
    double index = std::ceil(r + 0.5);
    // A draw outside its bounds still names a row.
    if (!(index >= 1)) return 1;
    return std::min(index, static_cast<double>(n));
}

double losehelp::Lh_GetRandomIndex() {
    double mode = game().global().GetGameMode();
    if (mode == GM_BOSS || mode == GM_ESCAPE) {
        Print("losehelp_escape");
        losehelp_ = losehelp_escape;
    } else {
        Print("losehelp_story");
        losehelp_ = losehelp_story;
    }
    double index = drawIndex(losehelp_.size());
    Print("losehelp Random index is " + FormatNumber(index));
    return index;
}

const LoseHelpRow* losehelp::row(double index, const char* getter) const {
    // The range is checked before the cast, and fractions such as 2.5 are refused rather than cut
    // down to a row. NaN fails the first comparison.
    if (index >= 1 && index <= static_cast<double>(losehelp_.size()) && index == std::floor(index))
        return &losehelp_[static_cast<size_t>(index) - 1];
    Print(std::string(getter) + ": no advice row " + FormatNumber(index));
    return nullptr;
}

Value losehelp::Lh_GetItemType(double index) const {
    const LoseHelpRow* r = row(index, "Lh_GetItemType");
    return r ? Value(r->itemType) : Value();
}

Value losehelp::Lh_GetItemName(double index) const {
    const LoseHelpRow* r = row(index, "Lh_GetItemName");
    // Wand and trap rows have no name, so an empty result here does not by itself mean a bad
    // index; a bad index also prints a line.
    return r && r->name ? Value(*r->name) : Value();
}

Value losehelp::Lh_GetItemTextKey(double index) const {
    const LoseHelpRow* r = row(index, "Lh_GetItemTextKey");
    return r ? Value(r->key) : Value();
}

std::string losehelp::Lh_GetRandomTrapName() const {
    const std::string& key = TrapDataBase[static_cast<size_t>(drawIndex(TrapDataBase.size())) - 1];
    Print("the trapname is " + key);
    return key;
}

const MethodTable& losehelp::Methods() {
    static const MethodTable t{
        {"Lh_GetRandomIndex", &losehelp::Lh_GetRandomIndex, Reach::Function},
        {"Lh_GetItemType", &losehelp::Lh_GetItemType, Reach::Function},
        {"Lh_GetItemName", &losehelp::Lh_GetItemName, Reach::Function},
        {"Lh_GetItemTextKey", &losehelp::Lh_GetItemTextKey, Reach::Function},
        {"Lh_GetRandomTrapName", &losehelp::Lh_GetRandomTrapName, Reach::Function},
    };
    return t;
}

}  // namespace ck::scripts
