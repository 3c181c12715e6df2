#include "headless/managers/pet_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "headless/managers/property_mgr.h"

namespace ck::headless {

void HPet::Feed(double n) {
    lp = std::min(maxLp, lp + n);
    core_.journal.add("pet", key_ + " fed " + FormatNumber(n) + " friendliness " + FormatNumber(lp));
}

void HPet::SetPetMaterial(double slot, std::string_view path) {
    core_.journal.add("pet", key_ + " material " + FormatNumber(slot) + " " + std::string(path));
}

void HPet::SetBaseAbility(double id, double min, double max) { base_ = Range{id, min, max, true}; }

void HPet::AddRanAbilityToDataBase(double id, double min, double max, double kind) {
    database_.push_back({id, min, max, kind != 0});
}

double HPet::draw(const Range& r) {
    double u = core_.random.uniform();
    if (r.fraction) return r.min + u * (r.max - r.min);
    return std::min(r.max, std::floor(r.min + u * (r.max - r.min + 1)));
}

void HPet::RandomPetAbility(double n) {
    rolled_.clear();
    std::vector<Range> left = database_;
    for (int k = 0; k < static_cast<int>(n) && !left.empty(); ++k) {
        auto i = std::min(left.size() - 1, static_cast<size_t>(core_.random.uniform() * static_cast<double>(left.size())));
        rolled_.push_back({left[i].id, draw(left[i])});
        left.erase(left.begin() + static_cast<long>(i));
    }
}

void HPet::SetExpType(double type) {
    if (type != 1 && type != 2 && type != 4) {
        core_.journal.error("SetExpType of " + key_ + " with " + FormatNumber(type) + ": boosters are 1, 2 and 4");
        return;
    }
    expType = type;
}

bool HPet::IsSummon() { return owner_.summonedPet && owner_.summonedPet() == key_; }

void HPet::AppendRanHideAbility() {
    hidden_ = static_cast<double>(rolled_.size());
    abilities_.clear();
    if (base_) abilities_.push_back({base_->id, draw(*base_)});
    abilities_.insert(abilities_.end(), rolled_.begin(), rolled_.end());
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

Value HPet::saveState() const {
    auto t = std::make_shared<Table>();
    t->set("lp", lp);
    t->set("maxLp", maxLp);
    t->set("grade", grade);
    t->set("maxGrade", maxGrade);
    t->set("levelRatio", levelRatio);
    t->set("expType", expType);
    t->set("hidden", hidden_);
    auto list = std::make_shared<Table>();
    for (const auto& a : abilities_) list->push(Value::List({a.id, a.value}));
    t->set("abilities", list);
    return t;
}

void HPet::loadState(const Value& state) {
    if (!state.isTable()) return;
    const Table& t = *state.asTable();
    for (auto [field, target] : {std::pair<const char*, double*>{"lp", &lp}, {"maxLp", &maxLp}, {"grade", &grade},
                                 {"maxGrade", &maxGrade}, {"levelRatio", &levelRatio}, {"expType", &expType},
                                 {"hidden", &hidden_}})
        if (Value v = t.get(field); v.isNumber()) *target = v.asNumber();
    if (Value list = t.get("abilities"); list.isTable()) {
        abilities_.clear();
        for (const auto& a : list.asTable()->list())
            if (a.isTable()) abilities_.push_back({a.asTable()->get(1).asNumber(), a.asTable()->get(2).asNumber()});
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
    if (Value eggs = state.asTable()->get("eggs"); eggs.isTable())
        for (const auto& [lv, n] : eggs.asTable()->fields())
            if (n.isNumber()) eggs_[std::atoi(lv.c_str())] = n.asNumber();
    if (Value pets = state.asTable()->get("pets"); pets.isTable())
        for (const auto& [key, p] : pets.asTable()->fields()) pet(key).loadState(p);
}

void HPetManager::AddEgg(double level, double count) {
    eggs_[static_cast<int>(level)] += count;
    core_.journal.add("egg", "add " + FormatNumber(count) + " of level " + FormatNumber(level));
}

// Eggs come in levels 1 to 3; a change that would leave fewer than none is refused.
void HPetManager::UpdateEggNum(double level, double change) {
    if (level != 1 && level != 2 && level != 3) {
        core_.journal.error("UpdateEggNum of egg level " + FormatNumber(level) + ": levels are 1 to 3");
        return;
    }
    double& held = eggs_[static_cast<int>(level)];
    if (!(change == change) || held + change < 0) {
        core_.journal.error("UpdateEggNum of level " + FormatNumber(level) + " by " + FormatNumber(change) + " with " +
                            FormatNumber(held) + " held");
        return;
    }
    held += change;
    core_.journal.add("egg", "level " + FormatNumber(level) + " by " + FormatNumber(change) + " to " + FormatNumber(held));
}

HPet& HPetManager::pet(std::string_view key) {
    auto it = pets_.find(key);
    if (it == pets_.end()) it = pets_.emplace(std::string(key), std::make_unique<HPet>(core_, std::string(key), *this)).first;
    return *it->second;
}

Pet* HPetManager::GetPetTable(std::string_view key) {
    HPropertyItem* record = property_.find("pet", key);
    if (!record || items_.GetItemNum("pet", key) <= 0) return nullptr;
    return &pet(key);
}

double HPetManager::GetEggCategoryNum() {
    const auto* eggs = property_.items("egg");
    return eggs ? static_cast<double>(eggs->size()) : 0;
}

Value HPetManager::eggField(double level, std::string_view field, std::string_view call) {
    if (const auto* eggs = property_.items("egg"))
        for (const auto& e : *eggs)
            if (e->GetField("lv").asNumber() == level) return e->GetField(field);
    core_.journal.error(std::string(call) + ": no egg of level " + FormatNumber(level));
    return {};
}

double HPetManager::GetPetDataBaseNum(double level) {
    TablePtr pool = eggField(level, "RanDataBase", "GetPetDataBaseNum").asTable();
    return pool ? static_cast<double>(pool->length()) : 0;
}

std::string HPetManager::GetDataBasePet(double level, double i) {
    TablePtr pool = eggField(level, "RanDataBase", "GetDataBasePet").asTable();
    if (!pool) return "";
    if (i < 0 || std::floor(i) != i || i >= static_cast<double>(pool->length())) {
        core_.journal.error("GetDataBasePet(" + FormatNumber(level) + ", " + FormatNumber(i) + "): no such pet");
        return "";
    }
    return pool->get(static_cast<long long>(i) + 1).asString();
}

}  // namespace ck::headless
