/*
 * Keeps the player's pets and egg stock, and answers questions about eggs from the catalogue's
 * "egg" records. A pet's abilities come in two stages: the logic sets a base range and a pool,
 * RandomPetAbility draws a pending roll from them, and AppendRanHideAbility turns that roll into
 * the pet's own abilities. The manager creates a pet the first time its key is asked for and gives
 * it a reference back to itself, through which the pet learns whether it is the one out with the
 * player. Saved state is applied once the catalogue is loaded, because egg levels and pet keys are
 * checked against it.
 */
#include "headless/managers/pet_manager.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>

#include "headless/managers/property_mgr.h"

namespace ck::headless {

namespace {
constexpr double kAbilityIds = 37;  // the ability ids the pets' records and the text tables know
}

// Friendliness stops at maxLp: a pet at 95 of 100 that is fed 10 ends at 100.
void HPet::Feed(double n) {
    lp = std::min(maxLp, lp + n);
    core_.journal.add("pet", key_ + " fed " + FormatNumber(n) + " friendliness " + FormatNumber(lp));
}

// The material is written to the journal and nowhere else, so it is no part of the saved state.
void HPet::SetPetMaterial(double slot, std::string_view path) {
    core_.journal.add("pet", key_ + " material " + FormatNumber(slot) + " " + std::string(path));
}

// The base range is marked as fractional, so its value is not rounded to a whole number. A second
// call replaces the first range, while pool rows add up until ClearAbilityDataBase.
void HPet::SetBaseAbility(double id, double min, double max) { base_ = Range{id, min, max, true}; }

void HPet::AddRanAbilityToDataBase(double id, double min, double max, double kind) {
    database_.push_back({id, min, max, kind != 0});
}

double HPet::draw(const Range& r) {
    // With u = 0.5 and a range of 1 to 4, a fractional row gives 2.5. A whole row gives floor(1 +
    // 0.5 * 4) = 3, the extra 1 giving the top value the same share as the others. The min holds
    // the result at max should the sum reach max + 1.
    double u = core_.random.uniform();
    if (r.fraction) return r.min + u * (r.max - r.min);
    return std::min(r.max, std::floor(r.min + u * (r.max - r.min + 1)));
}

// The base ability's value is drawn first, then the pool's rows, so a roll shown
// before it is adopted is the roll adopted.
void HPet::RandomPetAbility(double n) {
    // The former roll is dropped first, so a roll without a base range cannot keep an old base
    // value.
    rolled_.clear();
    rolledBase_.reset();
    if (base_) rolledBase_ = PetAbility{base_->id, draw(*base_)};
    // Rows are taken from a copy, so no row is drawn twice in one roll and the pool stays whole
    // for the next.
    std::vector<Range> left = database_;
    // The count is fixed before the loop because the list shrinks with each pass.
    for (long long k = 0, count = ClampWhole(n, 0, static_cast<long long>(left.size())); k < count && !left.empty(); ++k) {
        // With 4 rows left, a draw of 0.6 gives 2.4 and so index 2. The min keeps the index on the
        // last row if the product reaches the size.
        auto i = std::min(left.size() - 1, static_cast<size_t>(core_.random.uniform() * static_cast<double>(left.size())));
        rolled_.push_back({left[i].id, draw(left[i])});
        left.erase(left.begin() + static_cast<long>(i));
    }
}

// Type 1 stands for no booster, the state RunBooster returns to. A refused type leaves the running
// booster and its time as they were.
void HPet::SetExpType(double type, double seconds) {
    if (type != 1 && type != 2 && type != 4) {
        core_.journal.error("SetExpType of " + key_ + " with " + FormatNumber(type) + ": boosters are 1, 2 and 4");
        return;
    }
    expType = type;
    expSeconds = seconds;
}

// False as well while no summonedPet callback is set.
bool HPet::IsSummon() { return owner_.summonedPet && owner_.summonedPet() == key_; }

// Drops the pending roll but keeps the base range and the pool, so the pet can be rolled again
// without setting them anew.
void HPet::ClearRanAbility() {
    rolled_.clear();
    rolledBase_.reset();
}

// The random abilities sit at the end of the list: with 4 abilities and 3 hidden, the first hidden
// one is at index 1. A hidden count above the list's size, possible when restored rows were left
// out, gives 0 instead of wrapping below zero.
size_t HPet::firstHidden() const {
    const auto n = static_cast<size_t>(std::max(0.0, hidden_));
    return abilities_.size() > n ? abilities_.size() - n : 0;
}

PetAbility HPet::at(const std::vector<PetAbility>& list, double i, size_t from) {
    // The negated test also catches NaN. A negative, fractional or too large index answers -1 for
    // both id and value.
    if (!(i >= 0) || std::floor(i) != i || from + static_cast<size_t>(i) >= list.size()) return {-1, -1};
    return list[from + static_cast<size_t>(i)];
}

void HPet::RunBooster(double seconds) {
    if (expType == 1 || !(seconds > 0)) return;
    // A booster of 10 seconds run for 4 has 6 left; a further 7 brings it to 0, not below, and
    // ends it.
    expSeconds = std::max(0.0, expSeconds - seconds);
    if (expSeconds > 0) return;
    expType = 1;
    core_.journal.add("pet", key_ + " booster over");
}

// Adopting a roll before any was drawn keeps the pet as it is.
void HPet::AppendRanHideAbility() {
    if (!rolledBase_ && rolled_.empty()) {
        core_.journal.add("print", "AppendRanHideAbility of " + key_ + " without a roll");
        return;
    }
    // Counts the random abilities without the base one; firstHidden relies on this, and it must be
    // read before the roll is cleared.
    hidden_ = static_cast<double>(rolled_.size());
    abilities_.clear();
    if (rolledBase_) abilities_.push_back(*rolledBase_);
    // The top of the range is copied because SetBaseAbility may set another range for a later roll
    // while the pet keeps this ability.
    if (base_) baseMax_ = base_->max;
    abilities_.insert(abilities_.end(), rolled_.begin(), rolled_.end());
    // With the roll emptied, a second adoption without a new draw takes the early return above.
    rolled_.clear();
    rolledBase_.reset();
    std::string text = key_;
    text += " abilities";
    for (const auto& a : abilities_) {
        text += ' ';
        text += FormatNumber(a.id);
        text += '=';
        text += FormatNumber(a.value);
    }
    core_.journal.add("pet", text);
}

// The pending roll, its base range and its pool are not saved; adopted abilities are, as pairs of
// id and value.
Value HPet::saveState() const {
    auto t = std::make_shared<Table>();
    t->set("lp", lp);
    t->set("maxLp", maxLp);
    t->set("grade", grade);
    t->set("maxGrade", maxGrade);
    t->set("levelRatio", levelRatio);
    t->set("expType", expType);
    t->set("expSeconds", expSeconds);
    t->set("hidden", hidden_);
    t->set("baseMax", baseMax_);
    auto list = std::make_shared<Table>();
    for (const auto& a : abilities_) list->push(Value::List({a.id, a.value}));
    t->set("abilities", list);
    return t;
}

void HPet::loadState(const Value& state) {
    if (!state.isTable()) return;
    const Table& t = *state.asTable();
    // The bounds first, then the values within them.
    if (Value v = t.get("maxLp"); !v.isNil())
        if (auto n = Restored(core_, "friendliness bound of " + key_, v, 0, kMaxCount, false)) maxLp = *n;
    if (Value v = t.get("maxGrade"); !v.isNil())
        if (auto n = Restored(core_, "grade bound of " + key_, v, 0, kMaxCount)) maxGrade = *n;
    // Checked against the maxLp restored above, not the default of 100. A field that is missing or
    // not accepted leaves the current value.
    if (Value v = t.get("lp"); !v.isNil())
        if (auto n = Restored(core_, "friendliness of " + key_, v, 0, maxLp, false)) lp = *n;
    if (Value v = t.get("grade"); !v.isNil())
        if (auto n = Restored(core_, "grade of " + key_, v, 0, maxGrade)) grade = *n;
    for (auto [field, target] : {std::pair<const char*, double*>{"levelRatio", &levelRatio}, {"expType", &expType},
                                 {"hidden", &hidden_}, {"expSeconds", &expSeconds}, {"baseMax", &baseMax_}})
        if (Value v = t.get(field); !v.isNil())
            if (auto n = Restored(core_, std::string(field) + " of " + key_, v, -kMaxCount, kMaxCount, false)) *target = *n;
    if (Value list = t.get("abilities"); list.isTable()) {
        abilities_.clear();
        for (const auto& a : list.asTable()->list()) {
            if (!a.isTable()) continue;
            const auto id = Restored(core_, "ability of " + key_, a.asTable()->get(1), 1, kAbilityIds);
            const auto value = Restored(core_, "ability value of " + key_, a.asTable()->get(2), -kMaxCount, kMaxCount,
                                        false);
            // A row needs both a valid id and a valid value, otherwise it is left out whole.
            if (id && value) abilities_.push_back({*id, *value});
        }
    }
}

Value HPetManager::saveState() const {
    auto t = std::make_shared<Table>();
    auto eggs = std::make_shared<Table>();
    for (const auto& [lv, n] : eggs_) eggs->set(std::to_string(lv), n);
    t->set("eggs", eggs);
    auto pets = std::make_shared<Table>();
    for (const auto& [key, p] : pets_) pets->set(key, p->saveState());
    t->set("pets", pets);
    return t;
}

void HPetManager::loadState(const Value& state) {
    if (!state.isTable()) return;
    // The state is captured by value, as it may be applied long after this call returns. The
    // manager itself must still exist by then.
    property_.whenLoaded([this, state] { apply(state); });
}

void HPetManager::apply(const Value& state) {
    if (Value eggs = state.asTable()->get("eggs"); eggs.isTable())
        for (const auto& [lv, n] : eggs.asTable()->fields()) {
            auto level = RestoredKey(core_, "egg level", lv, INT_MIN, INT_MAX);
            if (!level) continue;
            if (!hasEgg(static_cast<double>(*level))) {
                core_.journal.add("print", "saved egg level " + lv + " is no egg of the catalogue; it is left out");
                continue;
            }
            if (auto count = Restored(core_, "count of eggs of level " + lv, n, 0, kMaxCount))
                eggs_[static_cast<int>(*level)] = *count;
        }
    if (Value pets = state.asTable()->get("pets"); pets.isTable())
        for (const auto& [key, p] : pets.asTable()->fields()) {
            // Checked before pet() is called, since pet() would create a pet for any key.
            if (!property_.find("pet", key)) {
                core_.journal.add("print", "saved pet " + key + " is no pet of the catalogue; it is left out");
                continue;
            }
            pet(key).loadState(p);
        }
}

void HPetManager::AddEgg(double level, double count) {
    // IntKey forms the key here as it does in GetEggNum, so both reach the same entry.
    eggs_[IntKey(level)] += count;
    core_.journal.add("egg", "add " + FormatNumber(count) + " of level " + FormatNumber(level));
}

// Eggs come in levels 1 to 3; a change that would leave fewer than none is refused.
void HPetManager::UpdateEggNum(double level, double change) {
    if (level != 1 && level != 2 && level != 3) {
        core_.journal.error("UpdateEggNum of egg level " + FormatNumber(level) + ": levels are 1 to 3");
        return;
    }
    double& held = eggs_[static_cast<int>(level)];
    // NaN fails the comparison with itself. With 2 held, a change of -2 leaves 0 and is taken,
    // while -3 is refused and the stock stays at 2.
    if (!(change == change) || held + change < 0) {
        core_.journal.error("UpdateEggNum of level " + FormatNumber(level) + " by " + FormatNumber(change) + " with " +
                            FormatNumber(held) + " held");
        return;
    }
    held += change;
    core_.journal.add("egg", "level " + FormatNumber(level) + " by " + FormatNumber(change) + " to " + FormatNumber(held));
}

// Pets are never removed and each has its own allocation, so a reference stays valid for as long
// as the manager lives.
HPet& HPetManager::pet(std::string_view key) {
    auto it = pets_.find(key);
    if (it == pets_.end()) it = pets_.emplace(std::string(key), std::make_unique<HPet>(core_, std::string(key), *this)).first;
    return *it->second;
}

// Null when the catalogue lacks the pet or the player holds none of it, even if its state is
// already kept here.
Pet* HPetManager::GetPetTable(std::string_view key) {
    HPropertyItem* record = property_.find("pet", key);
    if (!record || items_.GetItemNum("pet", key) <= 0) return nullptr;
    return &pet(key);
}

double HPetManager::GetEggCategoryNum() {
    const auto* eggs = property_.items("egg");
    return eggs ? static_cast<double>(eggs->size()) : 0;
}

// The name in call is used for the journal, so an error shows which getter asked. An unknown level
// answers nil.
Value HPetManager::eggField(double level, std::string_view field, std::string_view call) {
    if (const auto* eggs = property_.items("egg"))
        for (const auto& e : *eggs)
            if (e->GetField("lv").asNumber() == level) return e->GetField(field);
    core_.journal.error(std::string(call) + ": no egg of level " + FormatNumber(level));
    return {};
}

// The same search as eggField without the journal error, as apply reports an unknown level in its
// own words.
bool HPetManager::hasEgg(double level) const {
    if (const auto* eggs = property_.items("egg"))
        for (const auto& e : *eggs)
            if (e->GetField("lv").asNumber() == level) return true;
    return false;
}

double HPetManager::GetPetDataBaseNum(double level) {
    TablePtr pool = eggField(level, "RanDataBase", "GetPetDataBaseNum").asTable();
    return pool ? static_cast<double>(pool->length()) : 0;
}

std::string HPetManager::GetDataBasePet(double level, double i) {
    TablePtr pool = eggField(level, "RanDataBase", "GetDataBasePet").asTable();
    if (!pool) return "";
    // Positions count from 0 and the table from 1: with 5 pets, position 4 reads row 5 and
    // position 5 is refused. NaN is caught by the floor comparison.
    if (i < 0 || std::floor(i) != i || i >= static_cast<double>(pool->length())) {
        core_.journal.error("GetDataBasePet(" + FormatNumber(level) + ", " + FormatNumber(i) + "): no such pet");
        return "";
    }
    return pool->get(static_cast<long long>(i) + 1).asString();
}

}  // namespace ck::headless
