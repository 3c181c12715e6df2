/*
 * Reads the item catalogue from the logic and answers for each item's prices, trap levels and
 * staff upgrades. Loading builds an item per key, grouped by category, and an item asks the logic
 * for its record when a field of it is first needed. Values that change in play, such as levels,
 * grades and whether an item is shown, are kept in the item beside that record and make up the
 * saved state. State that arrives before the catalogue waits for it, as do callbacks given to
 * whenLoaded. Positions and trap levels passed in count from 0 while the logic's lists count from
 * 1, so they are converted on the way.
 */
#include "headless/managers/property_mgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ck::headless {

namespace {
// A 0-based position within a 1-based list of n entries, or -1.
long long Slot(double i, long long n) {
    // With 3 entries, position 0 gives row 1, position 2 gives row 3 and position 3 gives -1. A
    // valid answer is at least 1, so callers test for a negative one.
    const auto s = WholeIn(i, 0, n - 1);
    return s ? *s + 1 : -1;
}
}  // namespace

// Building an item calls nothing in the logic, which lets load create the whole catalogue before
// any record is read.
HPropertyItem::HPropertyItem(HostCore& core, std::string category, std::string key, std::string module)
    : core_(core), category_(std::move(category)), key_(std::move(key)), module_(std::move(module)) {}

// The record is asked of the logic when first read and kept, read only, from then on.
const Table& HPropertyItem::record() const {
    if (record_) return *record_;
    Value r;
    if (Entry* logic = core_.entry()) {
        Value a[] = {Value(category_), Value(key_)};
        r = logic->CallTable(module_, "record", a);
    }
    if (!r.isTable()) {
        core_.journal.error("LoadProperty: " + category_ + " " + key_ + " has no record");
        // An empty record is kept in place of the missing one, so later reads find no fields and
        // the error is written once per item. The logic is not asked again.
        record_ = std::make_shared<const Table>();
    } else {
        record_ = r.asTable();
    }
    return *record_;
}

// The second name is tried when the first field is nil. Numbers are turned into text, so a field
// may hold either.
std::string HPropertyItem::text(std::string_view field, std::string_view eggField) const {
    Value v = this->field(field);
    if (v.isNil()) v = this->field(eggField);
    return v.isNumber() ? v.toString() : v.asString();
}

double HPropertyItem::number(const Value& v) {
    // Records may hold numbers as text: "12" gives 12, and text that does not start with a number
    // gives 0.
    if (v.isString()) return std::strtod(v.asString().c_str(), nullptr);
    return v.asNumber();
}

double HPropertyItem::GetGrade() {
    Value g = field("Grade");
    // Egg records name their level "lv" and their prices "gold" and "diamond", so this getter and
    // the two price getters fall back to those names.
    return number(g.isNil() ? field("lv") : g);
}

void HPropertyItem::SetGrade(double g) {
    // The grade goes into the item's own values, as the record behind it cannot be written.
    own_["Grade"] = g;
    ++writes_;
}

double HPropertyItem::GetPrice() {
    Value p = field("Price");
    return number(p.isNil() ? field("gold") : p);
}

double HPropertyItem::GetDiamondPrice() {
    Value p = field("Diamond");
    return number(p.isNil() ? field("diamond") : p);
}

// An absent field counts as on sale, so an item is taken off sale by a field that is present and
// not truthy.
static bool IsSaleField(const Value& v) { return v.isNil() || v.truthy(); }

bool HPropertyItem::IsSale() { return IsSaleField(field("bIsSale")); }

// Guards the trap getters: the wrong category is written to the journal under the caller's name,
// and the caller then answers 0, false or an empty string.
bool HPropertyItem::isTrap(std::string_view call) const {
    if (category_ == "trap") return true;
    core_.journal.error(std::string(call) + " on " + category_ + " item " + key_ + ", not a trap");
    return false;
}

// Never answers null. A missing list is reported and replaced by an empty one, so callers can take
// its length at once and then refuse every position.
TablePtr HPropertyItem::listField(std::string_view field) const {
    TablePtr t = this->field(field).asTable();
    if (t) return t;
    core_.journal.error("trap " + key_ + " has no " + std::string(field));
    return std::make_shared<Table>();
}

double HPropertyItem::GetTrapType() { return isTrap("GetTrapType") ? field("TrapType").asNumber() : 0; }

double HPropertyItem::GetTagCount() {
    TablePtr tags = isTrap("GetTagCount") ? listField("Tags") : nullptr;
    return tags ? static_cast<double>(tags->length()) : 0;
}

std::string HPropertyItem::GetTagName(double j) {
    if (!isTrap("GetTagName")) return "";
    TablePtr tags = listField("Tags");
    long long s = Slot(j, tags->length());
    if (s < 0) {
        core_.journal.error("GetTagName(" + FormatNumber(j) + ") of " + key_ + ": no such stat row");
        return "";
    }
    return tags->get(s).asTable()->get("name").asString();
}

// Finds a stat row by its name, the first match winning. Null after an error in the journal, so
// callers must test the result.
TablePtr HPropertyItem::tag(std::string_view name) const {
    TablePtr tags = listField("Tags");
    for (const auto& t : tags->list())
        if (t.asTable()->get("name").asString() == name) return t.asTable();
    core_.journal.error("trap " + key_ + " has no stat " + std::string(name));
    return nullptr;
}

// Works in two steps: the stat's row names a field, and that field is read from the level's row of
// property_list. For a stat whose field is "atk", level 0 reads "atk" from row 1.
double HPropertyItem::GetTagData(std::string_view name, double level) {
    if (!isTrap("GetTagData")) return 0;
    TablePtr t = tag(name);
    if (!t) return 0;
    TablePtr levels = listField("property_list");
    long long s = Slot(level, levels->length());
    if (s < 0) {
        core_.journal.error("GetTagData of " + key_ + ": no level " + FormatNumber(level));
        return 0;
    }
    return levels->get(s).asTable()->get(t->get("field").asString()).asNumber();
}

bool HPropertyItem::IsPercentage(std::string_view name) {
    if (!isTrap("IsPercentage")) return false;
    TablePtr t = tag(name);
    return t && t->get("percentage").truthy();
}

// This is the number of levels, not the highest one: with 5 rows the levels run from 0 to 4.
double HPropertyItem::GetMaxLevel() {
    TablePtr levels = isTrap("GetMaxLevel") ? listField("property_list") : nullptr;
    return levels ? static_cast<double>(levels->length()) : 0;
}

// The list's name serves both as the field to read and as the call named in the journal.
double HPropertyItem::perLevel(std::string_view list, double level) {
    if (!isTrap(list)) return 0;
    TablePtr values = listField(list);
    long long s = Slot(level, values->length());
    if (s < 0) {
        core_.journal.error(std::string(list) + " of " + key_ + ": no level " + FormatNumber(level));
        return 0;
    }
    return values->get(s).asNumber();
}

double HPropertyItem::GetLevel() { return isTrap("GetLevel") ? level_ : 0; }

void HPropertyItem::SetLevel(double level) {
    if (!isTrap("SetLevel")) return;
    // With 5 levels, 4 is accepted and 5 refused. A refused level leaves the current one in place.
    if (Slot(level, static_cast<long long>(GetMaxLevel())) < 0) {
        core_.journal.error("SetLevel(" + FormatNumber(level) + ") of " + key_ + ": no such level");
        return;
    }
    level_ = level;
}

bool HPropertyItem::isStaff(std::string_view call) const {
    if (category_ == "wand") return true;
    core_.journal.error(std::string(call) + " on " + category_ + " item " + key_ + ", not a staff");
    return false;
}

// One row per grade, so the row count is also the top grade.
double HPropertyItem::GetTotalGradeNum() {
    TablePtr rows = isStaff("GetTotalGradeNum") ? field("AtkList").asTable() : nullptr;
    return rows ? static_cast<double>(rows->length()) : 0;
}

// Row u of a staff's upgrade list holds its values at grade u; a staff not yet
// upgraded (grade 0) shows those of the first row, and the grade above the top (the
// "next" values of a staff at its top grade) those of the last.
TablePtr HPropertyItem::upgradeRow(double grade, std::string_view call) const {
    if (!isStaff(call)) return nullptr;
    TablePtr rows = field("AtkList").asTable();
    const long long n = rows ? static_cast<long long>(rows->length()) : 0;
    const auto g = WholeIn(grade, 0, n + 1);
    // An empty list has to be refused here: grade 0 would pass the range check, and the clamp
    // below needs an upper bound of at least 1.
    if (!g || n == 0) {
        core_.journal.error(std::string(call) + "(" + FormatNumber(grade) + ") of " + key_ + ": no such grade");
        return nullptr;
    }
    // With 5 rows, grades 0 and 1 read row 1, grade 3 reads row 3 and grade 6 reads row 5; grade 7
    // was refused above.
    return rows->get(std::clamp(*g, 1LL, n)).asTable();
}

// Row g + 1 prices and lists the materials of the upgrade from grade g.
TablePtr HPropertyItem::nextRow(double grade, std::string_view call) const {
    if (!isStaff(call)) return nullptr;
    TablePtr rows = field("AtkList").asTable();
    const long long n = rows ? static_cast<long long>(rows->length()) : 0;
    // The top grade is allowed although no upgrade follows it. With 5 rows, grade 4 reads row 5,
    // grade 5 answers null without an error, and grade 6 is an error.
    const auto g = WholeIn(grade, 0, n);
    if (!g) {
        core_.journal.error(std::string(call) + "(" + FormatNumber(grade) + ") of " + key_ + ": no such grade");
        return nullptr;
    }
    return *g < n ? rows->get(*g + 1).asTable() : nullptr;
}

// The answer is 0 at the top grade too, so a price of 0 does not by itself mean that a free
// upgrade exists.
double HPropertyItem::GetUpgradeGold(double grade) {
    TablePtr r = nextRow(grade, "GetUpgradeGold");
    return r ? number(r->get("Gold")) : 0;
}

double HPropertyItem::GetUpgradeDiamond(double grade) {
    TablePtr r = nextRow(grade, "GetUpgradeDiamond");
    return r ? number(r->get("Dia")) : 0;
}

// The first entry of NeedItem holds the count of materials, and needItem reads the materials
// themselves from numbered fields of that same entry. Any missing part gives 0.
double HPropertyItem::GetUpGradeExDataLimitNum(double grade) {
    TablePtr r = nextRow(grade, "GetUpGradeExDataLimitNum");
    TablePtr need = r ? r->get("NeedItem").asTable() : nullptr;
    TablePtr first = need && need->length() > 0 ? need->get(1).asTable() : nullptr;
    return first ? number(first->get("NeedItemNum")) : 0;
}

Value HPropertyItem::needItem(double grade, double i, std::string_view name, std::string_view call) {
    const double n = GetUpGradeExDataLimitNum(grade);
    const auto at = WholeIn(i, 0, static_cast<long long>(n) - 1);
    // This check also protects the chain of lookups below: the count is above 0 only if the row,
    // its NeedItem list and the first entry all exist.
    if (!at) {
        core_.journal.error(std::string(call) + "(" + FormatNumber(grade) + ", " + FormatNumber(i) + ") of " + key_ +
                            ": no such material");
        return {};
    }
    TablePtr first = nextRow(grade, call)->get("NeedItem").asTable()->get(1).asTable();
    // Field numbers start at 1, so material 0 is read from "itemname1" and material 1 from
    // "itemname2".
    return first->get(std::string(name) + std::to_string(*at + 1));
}

std::string HPropertyItem::GetUpGradeExDataLimitName(double grade, double i) {
    Value v = needItem(grade, i, "itemname", "GetUpGradeExDataLimitName");
    return v.isString() ? v.asString() : std::string();
}

double HPropertyItem::GetUpGradeExDataLimitValue(double grade, double i) {
    return number(needItem(grade, i, "itemvalue", "GetUpGradeExDataLimitValue"));
}

// At grade 0 this is the type of the first row, and one above the top grade that of the last, as
// upgradeRow decides.
double HPropertyItem::GetUpgradeValueType(double grade) {
    TablePtr r = upgradeRow(grade, "GetUpgradeValueType");
    return r ? r->get("AtkType").asNumber() : 0;
}

double HPropertyItem::GetUpgradeValue(double grade) {
    TablePtr r = upgradeRow(grade, "GetUpgradeValue");
    return r ? r->get("AtkValue").asNumber() : 0;
}

// Laid out like the materials: the first entry of ExData holds the count and the numbered values.
// It reads the row of the grade itself, though, not that of the next upgrade.
double HPropertyItem::GetUpGradeExDataNum(double grade) {
    TablePtr r = upgradeRow(grade, "GetUpGradeExDataNum");
    TablePtr ex = r ? r->get("ExData").asTable() : nullptr;
    TablePtr first = ex && ex->length() > 0 ? ex->get(1).asTable() : nullptr;
    return first ? first->get("ExDataNum").asNumber() : 0;
}

double HPropertyItem::exData(double grade, double i, std::string_view name) {
    const double n = GetUpGradeExDataNum(grade);
    // A count of 0 leaves no valid position, so the lookups below run only when the row and its
    // first ExData entry exist.
    const auto at = WholeIn(i, 0, static_cast<long long>(n) - 1);
    if (!at) {
        core_.journal.error("extra value " + FormatNumber(i) + " of " + key_ + " at grade " + FormatNumber(grade) +
                            ": no such value");
        return 0;
    }
    TablePtr first = upgradeRow(grade, name)->get("ExData").asTable()->get(1).asTable();
    return first->get(std::string(name) + std::to_string(*at + 1)).asNumber();
}

void HPropertyMgr::load(std::string_view path) {
    // The catalogue is constant and the logic may hold item objects: a second load keeps them.
    if (loaded_) return;
    // Without the logic or a catalogue table, loaded_ stays false, so a later call can try again
    // and waiting state and callbacks are kept.
    Entry* logic = core_.entry();
    if (!logic) return;
    Value cat = logic->CallTable(path, "property", {});
    if (!cat.isTable()) {
        core_.journal.error("LoadProperty " + std::string(path) + ": no catalogue");
        return;
    }
    for (const auto& [name, category] : cat.asTable()->fields()) {
        // The category is entered before its list is checked, so one without a list counts as
        // known but empty.
        auto& items = categories_[name];
        const TablePtr& t = category.asTable();
        if (!t) continue;
        for (const auto& key : t->list())
            items.push_back(std::make_unique<HPropertyItem>(core_, name, key.asString(), std::string(path)));
    }
    // Set before the saved state is applied, because the sort in apply goes through categoryFor,
    // which refuses to work until the catalogue is loaded.
    loaded_ = true;
    // Saved state goes in before the callbacks run, so they find levels, grades and order already
    // restored.
    if (!pending_.isNil()) apply(pending_);
    pending_ = {};
    // The callbacks are moved to a local list first, so each runs once and the member is empty
    // while they run.
    auto waiting = std::move(onLoaded_);
    onLoaded_.clear();
    for (auto& fn : waiting) fn();
}

// Runs fn at once when the catalogue is there, otherwise at the end of load, in the order given.
void HPropertyMgr::whenLoaded(std::function<void()> fn) {
    if (loaded_) fn();
    else onLoaded_.push_back(std::move(fn));
}

Value HPropertyMgr::saveState() const {
    // Before the load, the state still waiting is handed back unchanged, so saving early does not
    // lose it.
    if (!loaded_) return pending_;
    auto levels = std::make_shared<Table>();
    auto shown = std::make_shared<Table>();
    auto grades = std::make_shared<Table>();
    auto order = std::make_shared<Table>();
    for (const auto& [category, list] : categories_)
        for (const auto& i : list) {
            if (category == "trap") levels->set(i->GetName(), i->GetLevel());
            // Pets whose sort grade was never set are left out, and below so are current grades of
            // 0; such items keep what they have when the state is applied.
            if (category == "pet" && i->gradeSet()) order->set(i->GetName(), i->GetGrade());
            if (i->curGrade != 0) grades->set(category + "/" + i->GetName(), i->curGrade);
            shown->set(category + "/" + i->GetName(), i->IsShow());
        }
    auto t = std::make_shared<Table>();
    t->set("trapLevels", levels);
    t->set("shown", shown);
    t->set("grades", grades);
    t->set("petOrder", order);
    return t;
}

void HPropertyMgr::loadState(const Value& state) {
    if (!state.isTable()) return;
    // State that comes before the catalogue replaces any that was already waiting.
    if (loaded_) apply(state);
    else pending_ = state;
}

void HPropertyMgr::apply(const Value& state) {
    if (Value grades = state.asTable()->get("grades"); grades.isTable())
        for (const auto& [name, g] : grades.asTable()->fields()) {
            // The name is split at its first slash, so "wand/a/b" means key "a/b" in category
            // "wand". Entries without a slash, with a value that is no number or for an unknown
            // item are passed over.
            auto slash = name.find('/');
            if (slash == std::string::npos || !g.isNumber()) continue;
            if (HPropertyItem* i = find(name.substr(0, slash), name.substr(slash + 1))) i->curGrade = g.asNumber();
        }
    // The highest level allowed is one below GetMaxLevel, which is a count: a trap with 5 levels
    // accepts 0 to 4.
    if (Value levels = state.asTable()->get("trapLevels"); levels.isTable())
        for (const auto& [key, l] : levels.asTable()->fields())
            if (HPropertyItem* i = find("trap", key))
                if (auto lv = Restored(core_, "level of trap " + key, l, 0, i->GetMaxLevel() - 1)) i->SetLevel(*lv);
    // The pets' sort grades, and the catalogue in their order again.
    if (Value order = state.asTable()->get("petOrder"); order.isTable()) {
        for (const auto& [key, g] : order.asTable()->fields())
            if (HPropertyItem* i = find("pet", key))
                if (auto grade = Restored(core_, "sort grade of pet " + key, g, 0, kMaxCount)) i->SetGrade(*grade);
        // Sorting has to wait until every saved grade is set, since it compares the grades of all
        // pets.
        SortByItemGrade("pet");
    }
    if (Value shown = state.asTable()->get("shown"); shown.isTable())
        for (const auto& [name, b] : shown.asTable()->fields()) {
            auto slash = name.find('/');
            if (slash == std::string::npos || !b.isBool()) continue;
            if (HPropertyItem* i = find(name.substr(0, slash), name.substr(slash + 1))) i->SetShow(b.asBool());
        }
}

// Null for an unknown category, which differs from a known category without items.
const std::vector<std::unique_ptr<HPropertyItem>>* HPropertyMgr::items(std::string_view category) const {
    auto it = categories_.find(category);
    return it == categories_.end() ? nullptr : &it->second;
}

// Searches in silence and answers null when nothing matches, leaving it to the caller to report.
// The pointer outlasts a sort, which moves the owning pointers and not the items.
HPropertyItem* HPropertyMgr::find(std::string_view category, std::string_view key) const {
    if (const auto* list = items(category))
        for (const auto& i : *list)
            if (i->key() == key) return i.get();
    return nullptr;
}

const std::vector<std::unique_ptr<HPropertyItem>>* HPropertyMgr::categoryFor(std::string_view category,
                                                                              std::string_view call) {
    // Asking too early and asking for an unknown category are reported as separate errors, so
    // callers return on null without adding their own.
    if (!loaded_) {
        core_.journal.error(std::string(call) + " before LoadProperty");
        return nullptr;
    }
    const auto* list = items(category);
    if (!list) core_.journal.error(std::string(call) + ": no category " + std::string(category));
    return list;
}

PropertyItem* HPropertyMgr::GetPropertyTable(std::string_view category, std::string_view key) {
    if (!categoryFor(category, "GetPropertyTable")) return nullptr;
    HPropertyItem* item = find(category, key);
    if (!item) core_.journal.error("GetPropertyTable: no item " + std::string(category) + " " + std::string(key));
    return item;
}

std::string HPropertyMgr::GetName(std::string_view category, double i) {
    const auto* list = categoryFor(category, "GetName");
    if (!list) return "";
    // The position refers to the list's present order, so after SortByItemGrade the same number
    // may name another item. Slot answers a 1-based row, hence the step back by 1 for the vector.
    long long s = Slot(i, static_cast<long long>(list->size()));
    if (s < 0) {
        core_.journal.error("GetName(" + std::string(category) + ", " + FormatNumber(i) + "): no such item");
        return "";
    }
    return (*list)[static_cast<size_t>(s - 1)]->GetName();
}

double HPropertyMgr::GetCount(std::string_view category) {
    const auto* list = categoryFor(category, "GetCount");
    return list ? static_cast<double>(list->size()) : 0;
}

bool HPropertyMgr::upgrade(std::string_view category, std::string_view key, double grade) {
    HPropertyItem* i = loaded_ ? find(category, key) : nullptr;
    if (!i) {
        core_.journal.error("UpgradeItem of " + std::string(category) + "/" + std::string(key) + ": no such item");
        return false;
    }
    // This is the grade saved under "grades", separate from the one GetGrade reads, so an upgrade
    // does not change the sort order.
    i->curGrade = grade;
    return true;
}

void HPropertyMgr::SortByItemGrade(std::string_view category) {
    if (!categoryFor(category, "SortByItemGrade")) return;
    // The lookup cannot fail here, as categoryFor has just found the category.
    auto& list = categories_.find(category)->second;
    // Lowest grade first, with equal grades keeping their order: grades 2, 1, 2 become 1, 2, 2
    // with the two 2s as they stood. Repeating the sort therefore changes nothing.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->GetGrade() < b->GetGrade(); });
}

}  // namespace ck::headless
