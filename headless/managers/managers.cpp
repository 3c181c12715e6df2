#include "managers.h"

namespace ck::headless {

void HUserItemMgr::AddItem(std::string_view category, std::string_view k) {
    items_[key(category, k)] += 1;
    core_.journal.add("item", "add " + key(category, k));
}

double HUserItemMgr::GetItemNum(std::string_view category, std::string_view k) {
    auto it = items_.find(key(category, k));
    return it == items_.end() ? 0 : it->second;
}

void HUserItemMgr::SetItemNum(std::string_view category, std::string_view k, double n) {
    items_[key(category, k)] = n;
    core_.journal.add("item", "set " + key(category, k) + " " + FormatNumber(n));
}

double HUserItemMgr::GetLevleGrade(double difficulty, double scene, double level) {
    auto it = grades_.find(FormatNumber(difficulty) + "/" + FormatNumber(scene) + "/" + FormatNumber(level));
    return it == grades_.end() ? 0 : it->second;
}

void HUserItemMgr::SetLevleGrade(double difficulty, double scene, double level, double grade) {
    auto& g = grades_[FormatNumber(difficulty) + "/" + FormatNumber(scene) + "/" + FormatNumber(level)];
    if (grade > g) g = grade;
}

void HUserItemMgr::InitPlayerGrade(double grade) {
    playerGrade = grade;
    core_.journal.add("grade", FormatNumber(grade));
}

void HUserItemMgr::InserAchieveAward(double id) {
    pending_.insert(id);
    core_.journal.add("award", "pending " + FormatNumber(id));
}

void HUserItemMgr::AchieveAward(double id) {
    pending_.erase(id);
    awarded_.insert(id);
}

void HUserItemMgr::SetPlayerOwnStaff(std::string_view k, double slot) { staff_[static_cast<int>(slot)] = std::string(k); }

double HUserItemMgr::ask(std::string_view fn) {
    if (!core_.logic) return 0;
    return core_.logic->CallFunction(fn, {}).asNumber();
}

void HUserItemMgr::tell(std::string_view fn, double n) {
    if (!core_.logic) return;
    Value a[] = {n};
    core_.logic->CallFunction(fn, a);
}

}  // namespace ck::headless
