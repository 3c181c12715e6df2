/*
 * Keeps the player's held items, level grades, awards and staffs in memory, together with the
 * talent numbers laid over entities. The item side turns its state into one table for the saved
 * record and reads it back entry by entry, so a value that can't be restored is dropped without
 * losing the rest. The game data side takes an id first and numbers for that id afterwards, then
 * lends the resulting map to the world. Maximum HP bonuses sit in the shared core, where GetMaxHP
 * adds them to the attribute records. Calls into the logic go through core_.entry() and are
 * skipped while it gives null.
 */
#include "headless/managers/managers.h"

#include <algorithm>

#include "headless/managers/property_mgr.h"
#include "headless/sim/attributes.h"
#include <cstdlib>

namespace ck::headless {

namespace {

// A map of numbers as a record, and back.
template <class M>
Value numbers(const M& m) {
    auto t = std::make_shared<Table>();
    for (const auto& [k, v] : m) t->set(std::string(k), Value(v));
    return t;
}
// Merges into `out`: a restored entry overwrites its key, while keys absent from the record, or
// whose value Restored refuses, keep what they had.
template <class M>
void readNumbers(HostCore& core, const char* what, const Value& v, M& out) {
    if (!v.isTable()) return;
    for (const auto& [k, x] : v.asTable()->fields())
        if (auto n = Restored(core, std::string(what) + " " + k, x, 0, kMaxCount)) out[k] = *n;
}

// A set iterates in ascending order, so the same ids give the same list whatever order they were
// earned in.
Value idList(const std::set<double>& ids) {
    auto t = std::make_shared<Table>();
    for (double id : ids) t->push(id);
    return t;
}
void readIds(HostCore& core, const Value& v, std::set<double>& out) {
    if (!v.isTable()) return;
    for (const auto& x : v.asTable()->list())
        if (auto id = Restored(core, "achievement award", x, 1, kMaxCount)) out.insert(*id);
}

}  // namespace

void HUserItemMgr::AddItem(std::string_view category, std::string_view k) {
    if (category.empty() || k.empty()) {
        core_.journal.error("AddItem without a category or key");
        return;
    }
    // A key not held yet starts at 0 through operator[], so the first add leaves 1.
    items_[key(category, k)] += 1;
    ++changes_;
    core_.journal.add("item", "add " + key(category, k));
}

double HUserItemMgr::GetItemNum(std::string_view category, std::string_view k) {
    // Asked every frame by what lies on the ground: the last few answers are kept. No
    // count is ever erased, so a count found stays where it is, and a key not found
    // stays missing while the number of keys stays the same. The key tells most apart.
    for (const Asked& a : asked_)
        if ((a.count || a.keys == items_.size()) && a.key == k && a.category == category) return a.count ? *a.count : 0;
    // The text built here must match what key() builds, or counts written by the other methods
    // would not be found. Reusing the member string spares an allocation per miss.
    lookup_.assign(category);
    lookup_ += '/';
    lookup_ += k;
    auto it = items_.find(lookup_);
    // The slots are refilled in turn, the oldest answer first. A found count is remembered by
    // address, so later sets and adds show through without refreshing the slot.
    Asked& slot = asked_[nextAsked_++ % asked_.size()];
    slot.category.assign(category);
    slot.key.assign(k);
    slot.count = it == items_.end() ? nullptr : &it->second;
    slot.keys = items_.size();
    return slot.count ? *slot.count : 0;
}

void HUserItemMgr::SetItemNum(std::string_view category, std::string_view k, double n) {
    // Setting 0 keeps the key in the map, as GetItemNum holds pointers to the counts; erasing it
    // here would leave them dangling.
    items_[key(category, k)] = n;
    ++changes_;
    core_.journal.add("item", "set " + key(category, k) + " " + FormatNumber(n));
}

void HUserItemMgr::AddItemNum(std::string_view category, std::string_view k, double n) {
    // NaN is the one number that differs from itself, so the last test refuses it before it can
    // spoil the count for good. A negative n passes and takes items away: 5 held and -2 added
    // leaves 3.
    if (category.empty() || k.empty() || !(n == n)) {
        core_.journal.error("AddItemNum without a category, a key or a number");
        return;
    }
    double& held = items_[key(category, k)];
    held += n;
    ++changes_;
    core_.journal.add("item", "add " + key(category, k) + " " + FormatNumber(n) + " to " + FormatNumber(held));
}

void HUserItemMgr::UpgradeItem(std::string_view category, std::string_view k, double grade) {
    // The journal tells of an upgrade only when the callback, which HeadlessHost ties to the
    // property manager, reports success.
    if (!onUpgrade || !onUpgrade(category, k, grade)) return;
    core_.journal.add("item", "upgrade " + key(category, k) + " to " + FormatNumber(grade));
}

double HUserItemMgr::GetLevleGrade(double difficulty, double scene, double level) {
    auto it = grades_.find(gradeKey(difficulty, scene, level));
    return it == grades_.end() ? 0 : it->second;
}

// Only a better grade replaces the one kept.
void HUserItemMgr::SetLevleGrade(double difficulty, double scene, double level, double grade) {
    // A level without a grade gets an entry of 0 first, so grades of 2, 3 and 1 in turn leave 3,
    // and a negative first grade leaves 0.
    auto& g = grades_[gradeKey(difficulty, scene, level)];
    if (grade > g) g = grade;
}

void HUserItemMgr::InitPlayerGrade(double grade) {
    entities_.GetPlayer().SetCurGrade(grade);
    core_.journal.add("grade", "player " + FormatNumber(grade));
}

// Sets the flag rather than asking for it; repeated calls change nothing and add no further
// journal line.
void HUserItemMgr::HasStartGame() {
    if (!startGame_) core_.journal.add("item", "game started");
    startGame_ = true;
}

void HUserItemMgr::InserAchieveAward(double id) {
    // An award already taken can't become pending again.
    if (awarded_.count(id)) return;
    pending_.insert(id);
    core_.journal.add("award", "pending " + FormatNumber(id));
}

void HUserItemMgr::AchieveAward(double id) {
    pending_.erase(id);
    awarded_.insert(id);
    core_.journal.add("award", "taken " + FormatNumber(id));
}

void HUserItemMgr::SetPlayerOwnStaff(std::string_view k, double slot) {
    staff_[IntKey(slot)] = std::string(k);
    core_.journal.add("item", "staff " + FormatNumber(slot) + " " + std::string(k));
}

std::string HUserItemMgr::GetPlayerOwnStaff(double slot) {
    auto it = staff_.find(IntKey(slot));
    // The map's keys are whole, so a slot such as 1.5 matches none and gets the empty string, even
    // if its converted key is in the map.
    return it == staff_.end() || slot != it->first ? std::string() : it->second;
}

double HUserItemMgr::ask(std::string_view fn) {
    Entry* e = core_.entry();
    if (!e) return 0;
    return e->CallFunction(fn, {}).asNumber();
}

void HUserItemMgr::tell(std::string_view fn, double n) {
    Entry* e = core_.entry();
    if (!e) return;
    Value a[] = {n};
    e->CallFunction(fn, a);
}

// The player's grade and experience are kept with the world's player.
Value HUserItemMgr::saveState() const {
    auto t = std::make_shared<Table>();
    t->set("items", numbers(items_));
    t->set("grades", numbers(grades_));
    t->set("pendingAwards", idList(pending_));
    t->set("awards", idList(awarded_));
    auto staff = std::make_shared<Table>();
    for (const auto& [slot, k] : staff_) staff->set(std::to_string(slot), Value(k));
    t->set("staff", staff);
    t->set("startGame", startGame_);
    return t;
}

void HUserItemMgr::loadState(const Value& state) {
    if (!state.isTable()) return;
    const auto& t = *state.asTable();
    readNumbers(core_, "count of", t.get("items"), items_);
    ++changes_;
    readNumbers(core_, "grade of", t.get("grades"), grades_);
    readIds(core_, t.get("pendingAwards"), pending_);
    readIds(core_, t.get("awards"), awarded_);
    if (auto s = t.get("staff"); s.isTable()) {
        // The staff names are checked against the catalogue, so with one in use the check waits
        // for whenLoaded. The lambda holds its own copy of `s`, since `state` is only a reference
        // and may be gone by then.
        if (catalogue_) catalogue_->whenLoaded([this, s] { restoreStaff(s); });
        else restoreStaff(s);
    }
    if (auto s = t.get("startGame"); s.isBool()) startGame_ = s.asBool();
}

void HUserItemMgr::restoreStaff(const Value& s) {
    for (const auto& [slot, k] : s.asTable()->fields()) {
        // One staff slot per element: fire, ice, thunder.
        auto n = RestoredKey(core_, "staff slot", slot, 0, 2);
        if (!n) continue;
        // Without a catalogue any string is accepted. A refused staff is journalled and skipped,
        // leaving the other slots to be restored.
        if (!k.isString() || (catalogue_ && !catalogue_->find("wand", k.asString()))) {
            core_.journal.add("print", "saved staff " + k.toString() + " of slot " + slot +
                                           " is no staff of the catalogue; it is left out");
            continue;
        }
        staff_[static_cast<int>(*n)] = k.asString();
    }
}

void HGameDataMgr::AddModifierEntity(std::string_view id) {
    if (id.empty()) {
        core_.journal.error("AddModifierEntity without an id");
        return;
    }
    // A repeated id is ignored, so each id keeps the index of its first registration, which
    // GetEntityID answers by.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
}

std::string HGameDataMgr::GetEntityID(double index) {
    // The size is made signed before the subtraction: with no ids the upper bound is -1 and no
    // index fits, instead of wrapping to a huge one.
    const auto i = WholeIn(index, 0, static_cast<long long>(ids.size()) - 1);
    return i ? ids[static_cast<size_t>(*i)] : std::string();
}

void HGameDataMgr::ModifierData(std::string_view id, double dataType, double value) {
    // Ids must be registered through AddModifierEntity first; the value is otherwise dropped and
    // reported as an error.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        core_.journal.error("ModifierData of an id never registered: " + std::string(id));
        return;
    }
    data[std::string(id)][dataType] = value;
    // HeadlessHost gives the world a pointer to this counter, so it has to move with every change
    // to `data`.
    ++writes;
    core_.journal.add("gamedata", std::string(id) + " " + FormatNumber(dataType) + " = " + FormatNumber(value));
}

void HGameDataMgr::refresh() {
    Entry* logic = core_.entry();
    if (!logic) return;
    Value a[] = {static_cast<double>(ids.size())};
    logic->CallFunction("UpdateGameDataModifier", a);
}

// Null means that no number was ever written for the id, even if it is registered. Otherwise the
// caller gets the live map, not a copy.
const std::map<double, double>* HGameDataMgr::modifiers(std::string_view id) const {
    auto it = data.find(id);
    return it == data.end() ? nullptr : &it->second;
}

void HGameDataMgr::SetPlayerMaxHP(double bonus) {
    // The bonus replaces the last one: 50 and then 80 gives 80, not 130. It is stored before the
    // callback runs, so whatever the callback recomputes can see the new value.
    core_.playerMaxHpBonus = bonus;
    core_.journal.add("gamedata", "player max hp +" + FormatNumber(bonus));
    if (onMaxHpBonus) onMaxHpBonus();
}

void HGameDataMgr::SetCrystalMaxHP(double bonus) {
    core_.crystalMaxHpBonus = bonus;
    core_.journal.add("gamedata", "crystal max hp +" + FormatNumber(bonus));
    if (onMaxHpBonus) onMaxHpBonus();
}

double HGameDataMgr::GetMaxHP(std::string_view id) {
    // The player's record comes from PlayerAttribute rather than the lookup by id, so this case
    // must come first.
    if (id == "ksr") return PlayerAttribute(core_.difficulty).maxHp + core_.playerMaxHpBonus;
    const Attribute* a = FindAttribute(id, core_.difficulty);
    if (!a) {
        core_.journal.add("gamedata", "no attribute record " + std::string(id) + " for its maximum HP");
        return 0;
    }
    // Only the crystal gets a bonus here: a record of 1000 with a bonus of 200 gives 1200, while
    // another id with that record stays at 1000.
    return a->maxHp + (id == "crystal" ? core_.crystalMaxHpBonus : 0);
}

}  // namespace ck::headless
