/*
 * Turns typed item records of five categories (pet, egg, wand, drug, trap) into script tables and
 * answers questions about their levels and chances. The constructor fills the drug and trap lists
 * itself, while pet, egg and wand records are read through references to their own modules. The
 * key lists come from Catalogue; a category and one of those keys then go to Record, which finds
 * the typed record and hands it to the matching ToValue overload. The lookups at the end read the
 * typed records directly and build no table.
 */
#include "logic/scripts/property.h"

#include <cstdlib>
#include <cmath>

#include "logic/core/game.h"
#include "logic/scripts/pet_egg.h"
#include "logic/scripts/property_pet.h"
#include "logic/scripts/property_wand.h"

namespace ck::scripts {

// Takes a numeric Value as it is, and a string only when strtod consumes all of it: "5000" gives
// 5000 and "1e3" gives 1000, while "12a" stops at the a and gives nothing. The empty string has to
// be turned away first, since strtod would leave end on the terminator and return 0, making a
// blank field look like a real zero.
std::optional<double> CatalogueNumber(const Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (!v.isString() || v.asString().empty()) return std::nullopt;
    const char* s = v.asString().c_str();
    char* end = nullptr;
    double n = std::strtod(s, &end);
    // Text with no number in it leaves end at its first character, so this one test covers that
    // case as well as trailing characters, a trailing space included.
    if (*end != '\0') return std::nullopt;
    return n;
}

namespace {

using Field = std::pair<std::string, Value>;

// Makes a new table on each call, so the result can be extended without touching the typed record;
// the StaffUpgrade overload relies on this when it adds Rate afterwards.
Value Record(std::initializer_list<Field> fields) {
    auto t = std::make_shared<Table>();
    for (const auto& [k, v] : fields) t->set(k, v);
    return Value(t);
}

// Keeps the order of items, which matters because position stands for the level in the trap lists.
// An empty vector gives an empty table, not nil.
template <class T, class F>
Value ListOf(const std::vector<T>& items, F&& toValue) {
    auto t = std::make_shared<Table>();
    for (const auto& i : items) t->push(toValue(i));
    return Value(t);
}

Value Numbers(const std::vector<double>& v) {
    return ListOf(v, [](double d) { return Value(d); });
}

Value ToValue(const AbilityRange& a) {
    return Record({{"NAME", a.NAME}, {"IsRanFloat", a.IsRanFloat}, {"MIN", a.MIN}, {"MAX", a.MAX}});
}

// An unset pool becomes nil, which keeps it distinct from a pool that is set but has no entries
// and becomes an empty table.
Value ToValue(const std::optional<AbilityPool>& pool) {
    if (!pool) return {};
    return ListOf(*pool, [](const AbilityRange& a) { return ToValue(a); });
}

// Ability to Ability4 are one range table each, while each AbilityRan field is a list of such
// tables or nil, so the two families go through different overloads.
Value ToValue(const PetRecord& p) {
    return Record({
        {"Name", p.Name},
        {"stateType", p.stateType},
        {"Icon", p.Icon},
        {"Info", p.Info},
        {"Element", p.Element},
        {"Effect", p.Effect},
        {"Price", p.Price},
        {"Diamond", p.Diamond},
        {"Grade", p.Grade},
        {"bIsShow", p.bIsShow},
        {"bIsSale", p.bIsSale},
        {"bShortCutUse", p.bShortCutUse},
        {"Value", p.Value},
        {"Sustain", p.Sustain},
        {"PetType", p.PetType},
        {"ID", p.ID},
        {"AtkAI", p.AtkAI},
        {"MaxGrade", p.MaxGrade},
        {"CallBack", p.CallBack},
        {"Attribute", p.Attribute},
        {"ShadowRadius", p.ShadowRadius},
        {"SummonEffect", p.SummonEffect},
        {"DismissEffect", p.DismissEffect},
        {"ModelFile", p.ModelFile},
        {"AniSystemFile", p.AniSystemFile},
        {"ProtecHPRate", p.ProtecHPRate},
        {"FollowRange", p.FollowRange},
        {"Yaddition", p.Yaddition},
        {"petLv", p.petLv},
        {"Ability", ToValue(p.Ability)},
        {"Ability2", ToValue(p.Ability2)},
        {"Ability3", ToValue(p.Ability3)},
        {"Ability4", ToValue(p.Ability4)},
        {"AbilityRan_num", p.AbilityRan_num},
        {"AbilityRan", ToValue(p.AbilityRan)},
        {"AbilityRan2", ToValue(p.AbilityRan2)},
        {"AbilityRan3", ToValue(p.AbilityRan3)},
        {"AbilityRan4", ToValue(p.AbilityRan4)},
    });
}

Value ToValue(const EggRecord& e) {
    return Record({
        {"lv", e.lv},
        {"name", e.name},
        {"icon", e.icon},
        {"info", e.info},
        {"diamond", e.diamond},
        {"gold", e.gold},
        {"GoldRanRate", e.GoldRanRate},
        {"DiamondRanRate", e.DiamondRanRate},
        {"addLv", e.addLv},
        {"RanDataBase", ListOf(e.RanDataBase, [](const std::string& k) { return Value(k); })},
    });
}

// {n, then the numbered pairs} as the staff rows hold them.
template <class T, class F>
Value NumberedPairs(const std::vector<T>& items, const char* count, const char* first, const char* second,
                    F&& pair) {
    // Two ExData items give one row with ExDataNum = 2, DataType1, DataValue1, DataType2 and
    // DataValue2. The names count from 1 although the vector counts from 0, hence the i + 1 below.
    auto row = std::make_shared<Table>();
    row->set(count, Value(static_cast<double>(items.size())));
    for (size_t i = 0; i < items.size(); ++i) {
        auto [a, b] = pair(items[i]);
        row->set(first + std::to_string(i + 1), a);
        row->set(second + std::to_string(i + 1), b);
    }
    // The row is wrapped in a list of one, so a reader reaches it through the first element. With
    // no items that element still exists and holds just the count 0.
    auto rows = std::make_shared<Table>();
    rows->push(Value(row));
    return Value(rows);
}

Value ToValue(const StaffUpgrade& u) {
    Value row = Record({
        {"Upgrade", u.Upgrade},
        {"AtkType", u.AtkType},
        {"AtkValue", u.AtkValue},
        {"Gold", u.Gold},
        {"Dia", u.Dia},
        {"ExData", NumberedPairs(u.ExData, "ExDataNum", "DataType", "DataValue",
                                 [](const StaffExData& d) { return std::pair<Value, Value>(d.DataType, d.DataValue); })},
        {"NeedItem",
         NumberedPairs(u.NeedItem, "NeedItemNum", "itemname", "itemvalue",
                       [](const StaffNeedItem& n) { return std::pair<Value, Value>(n.itemname, n.itemvalue); })},
    });
    // The key is added only when the row has a chance of its own. A row without it is the case in
    // which GetWandUpgradeSucRate falls back to the table shared by all staffs.
    if (u.Rate) row.asTable()->set("Rate", *u.Rate);
    return row;
}

// Conversion goes all the way down: each AtkList row brings its own ExData and NeedItem lists, so
// asking for one staff converts every upgrade row it has.
Value ToValue(const StaffRecord& s) {
    return Record({
        {"Name", s.Name},
        {"Price", s.Price},
        {"Diamond", s.Diamond},
        {"Grade", s.Grade},
        {"Icon", s.Icon},
        {"Info", s.Info},
        {"Element", s.Element},
        {"Effect", s.Effect},
        {"Shadow", s.Shadow},
        {"NextLevel", s.NextLevel},
        {"bIsShow", s.bIsShow},
        {"bIsSale", s.bIsSale},
        {"bShortCutUse", s.bShortCutUse},
        {"UnLockLv", s.UnLockLv},
        {"SkillList", ListOf(s.SkillList,
                             [](const StaffSkill& k) {
                                 return Record({{"Index", k.Index}, {"BaseSkill", k.BaseSkill}, {"AttackID", k.AttackID}});
                             })},
        {"AtkList", ListOf(s.AtkList, [](const StaffUpgrade& u) { return ToValue(u); })},
    });
}

// Price and Value stay strings in the table, so a reader that needs an amount has to convert them,
// for instance with CatalogueNumber.
Value ToValue(const DrugRecord& d) {
    return Record({
        {"Name", d.Name},
        {"Icon", d.Icon},
        {"Info", d.Info},
        {"Element", d.Element},
        {"Effect", d.Effect},
        {"Price", d.Price},
        {"Diamond", d.Diamond},
        {"Grade", d.Grade},
        {"bIsShow", d.bIsShow},
        {"bIsSale", d.bIsSale},
        {"bShortCutUse", d.bShortCutUse},
        {"bOnceSale", d.bOnceSale},
        {"Value", d.Value},
        {"Sustain", d.Sustain},
    });
}

// These key names are also what TrapTag::field refers to. The constructor's trap tags name atk,
// debuffDPS, triggerTimes and probability, so renaming one of those keys means changing its tag
// too.
Value ToValue(const TrapLevelRecord& r) {
    return Record({
        {"mineEffect", r.mineEffect},
        {"triggerRadius", r.triggerRadius},
        {"delayTime", r.delayTime},
        {"spell", r.spell},
        {"debuffDPS", r.debuffDPS},
        {"debuffDuration", r.debuffDuration},
        {"life", r.life},
        {"atk", r.atk},
        {"triggerTimes", r.triggerTimes},
        {"probability", r.probability},
    });
}

// The ward tags point at buffDamagePerS, life and effectRadius in the same way.
Value ToValue(const WardLevelRecord& r) {
    return Record({
        {"wardEffect", r.wardEffect},
        {"effectRadius", r.effectRadius},
        {"effectType", r.effectType},
        {"buffType", r.buffType},
        {"buffDamagePerS", r.buffDamagePerS},
        {"buffRedution", r.buffRedution},
        {"buffElement", r.buffElement},
        {"enterEffect", r.enterEffect},
        {"buffDuration", r.buffDuration},
        {"life", r.life},
        {"endEffect", r.endEffect},
        {"active", r.active},
    });
}

// A level is a variant of the trap and ward layouts, and std::visit picks the ToValue overload for
// the type held. The table carries no marker for the layout within a level; TrapType on the item
// tells the reader which keys to expect.
Value ToValue(const TrapItemRecord& t) {
    return Record({
        {"Name", t.Name},
        {"Icon", t.Icon},
        {"Info", t.Info},
        {"Element", t.Element},
        {"Effect", t.Effect},
        {"Price", t.Price},
        {"Diamond", t.Diamond},
        {"Grade", t.Grade},
        {"bIsShow", t.bIsShow},
        {"bIsSale", t.bIsSale},
        {"bShortCutUse", t.bShortCutUse},
        {"Value", t.Value},
        {"Sustain", t.Sustain},
        {"TrapType", t.TrapType},
        {"property_list",
         ListOf(t.property_list, [](const TrapLevel& l) { return std::visit([](const auto& r) { return ToValue(r); }, l); })},
        {"Cost", Numbers(t.Cost)},
        {"UpGold", Numbers(t.UpGold)},
        {"UpDiamond", Numbers(t.UpDiamond)},
        {"CoolTime", Numbers(t.CoolTime)},
        {"Tags", ListOf(t.Tags,
                        [](const TrapTag& g) {
                            return Record({{"name", g.name}, {"field", g.field}, {"percentage", g.percentage}});
                        })},
    });
}

// Scans in list order, so the first of two equal keys wins, and only the matching record is
// converted. The ToValue overloads must stay declared above this template: they live in an unnamed
// namespace, which argument-dependent lookup does not search for DrugRecord or TrapItemRecord. No
// match gives nil.
template <class List>
Value RecordOf(const List& list, std::string_view key) {
    for (const auto& k : list)
        if (k.key == key) return ToValue(k.record);
    return {};
}

// Converts each entry of a line to the TrapLevel variant while copying it. The number of entries
// becomes the item's number of levels.
template <class Line>
std::vector<TrapLevel> Levels(const Line& line) {
    return std::vector<TrapLevel>(line.begin(), line.end());
}

// Gives n values in an arithmetic row, with level index 0 holding first itself: n = 3, first = 200
// and step = 100 give 200, 300, 400. A negative step makes the values fall, and n = 0 gives an
// empty list.
std::vector<double> ByLevel(size_t n, double first, double step) {
    std::vector<double> v;
    for (size_t l = 0; l < n; ++l) v.push_back(first + step * static_cast<double>(l));
    return v;
}

}  // namespace

// pet, egg and wand are bound as references, so the catalogue follows the current contents of
// those modules and they must outlive this object.
property::property(Game& game)
    : Module(game),
      pet(game.module<property_pet>()),
      egg(game.module<pet_egg>()),
      wand(game.module<property_wand>()) {
    game.registerTable("scripts/property", *this);  // the host reads the catalogue by path
    // The braces fill DrugRecord by position, so the order here must follow the order of its
    // members. Swapping two neighbours of the same type, such as diamond and grade or two of the
    // flags, would still compile. Element is "0" for all consumables.
    auto drugRecord = [](const char* name, const char* icon, const char* info, const char* effect, const char* price,
                         double diamond, double grade, bool show, bool sale, bool shortcut, bool once,
                         const char* value, double sustain) {
        return DrugRecord{name, icon, info, "0", effect, price, diamond, grade, show, sale, shortcut, once, value, sustain};
    };
    // The key that finds an entry and the Name inside its record are separate and may differ: the
    // entry under crystal1 has the Name drug2, so a search for drug2 finds nothing.
    drug = {
        {"drug1", drugRecord("drug1", "drug_addPlayerHP", "drug1info", "scene/effects/scene/pingzi1.fxp", "1000", 1,
                             1, false, true, false, false, "5000", 18)},
        {"crystal1", drugRecord("drug2", "drug_addCrystallHP", "crystal1info", "scene/effects/scene/pingzi.fxp",
                                "2000", 2, 2, true, true, false, false, "8000", 18)},
        {"bullet1", drugRecord("bullet1", "drug_sandGlass", "bullet1info", "scene/effects/scene/shalou.fxp", "0", 2,
                               6, true, true, true, false, "6", 24)},
        {"addspeed", drugRecord("addspeed", "drug_addSpeed", "addspeedinfo", "scene/effects/props/item_speedup.fxp",
                                "1000", 1, 3, true, true, true, false, "5000", 18)},
        {"rdcpoison", drugRecord("rdcpoison", "drug_treat", "rdcpoisoninfo",
                                 "scene/effects/props/item_curedebuff.fxp", "500", 0, 4, true, true, true, false,
                                 "100000", 18)},
        {"nobuff", drugRecord("nobuff", "NoBuff", "nobuffinfo", "scene/effects/props/item_ immunitydebuff.fxp", "500",
                              0, 8, false, false, false, false, "6", 18)},
    };
    // The further consumables are this game's own balance data.
    const std::vector<Keyed<DrugRecord>> further = {
        {"nodamage", drugRecord("nodamage", "drug_noDamage", "nodamageinfo", "scene/effects/props/item_invincible.fxp",
                                "1500", 2, 5, true, true, true, false, "5", 24)},
        {"adddefence", drugRecord("adddefence", "drug_addDefence", "adddefenceinfo",
                                  "scene/effects/props/item_defenceup.fxp", "800", 1, 7, true, true, false, false, "30",
                                  18)},
        {"addattack", drugRecord("addattack", "drug_addAttack", "addattackinfo",
                                 "scene/effects/props/item_attackup.fxp", "1000", 1, 9, true, true, false, false, "30",
                                 18)},
        {"petfood1", drugRecord("petfood1", "petfood_fish", "petfood1info", "scene/effects/props/item_fish.fxp", "300",
                                0, 10, true, true, false, false, "10", 0)},
        {"petfood2", drugRecord("petfood2", "petfood_ham", "petfood2info", "scene/effects/props/item_ham.fxp", "800",
                                1, 11, true, true, false, false, "30", 0)},
        {"item_exp_2", drugRecord("item_exp_2", "item_exp_2", "item_exp_2info", "scene/effects/props/item_exp2.fxp",
                                  "0", 5, 12, true, true, false, false, "2", 0)},
        {"item_exp_4", drugRecord("item_exp_4", "item_exp_4", "item_exp_4info", "scene/effects/props/item_exp4.fxp",
                                  "0", 10, 13, true, true, false, false, "4", 0)},
        {"item_greedy", drugRecord("item_greedy", "item_greedy", "item_greedyinfo",
                                   "scene/effects/props/item_greedy.fxp", "0", 10, 14, true, true, false, true, "1", 0)},
        {"item_fire_stone", drugRecord("item_fire_stone", "stone_fire_1", "item_fire_stoneinfo",
                                       "scene/effects/props/item_stone_fire1.fxp", "500", 0, 15, true, true, false,
                                       false, "1", 0)},
        {"item_fire_stone_2", drugRecord("item_fire_stone_2", "stone_fire_2", "item_fire_stone_2info",
                                         "scene/effects/props/item_stone_fire2.fxp", "0", 5, 16, true, true, false,
                                         false, "1", 0)},
        {"item_ice_stone", drugRecord("item_ice_stone", "stone_ice_1", "item_ice_stoneinfo",
                                      "scene/effects/props/item_stone_ice1.fxp", "500", 0, 17, true, true, false, false,
                                      "1", 0)},
        {"item_ice_stone_2", drugRecord("item_ice_stone_2", "stone_ice_2", "item_ice_stone_2info",
                                        "scene/effects/props/item_stone_ice2.fxp", "0", 5, 18, true, true, false,
                                        false, "1", 0)},
        {"item_lightning_stone", drugRecord("item_lightning_stone", "stone_lightning_1", "item_lightning_stoneinfo",
                                            "scene/effects/props/item_stone_lightning1.fxp", "500", 0, 19, true, true,
                                            false, false, "1", 0)},
        {"item_lightning_stone_2", drugRecord("item_lightning_stone_2", "stone_lightning_2",
                                              "item_lightning_stone_2info",
                                              "scene/effects/props/item_stone_lightning2.fxp", "0", 5, 20, true, true,
                                              false, false, "1", 0)},
    };
    // Appending keeps the six entries above in front. This order is the one in which Catalogue
    // lists the keys.
    drug.insert(drug.end(), further.begin(), further.end());

    // The trap and ward items, their prices, cool-downs and lines are this game's own balance data.
    const traps& t = game.module<scripts::traps>();
    const std::vector<TrapTag> trapTags{{"trap_atk", "atk", false},
                                        {"trap_dps", "debuffDPS", false},
                                        {"trap_times", "triggerTimes", false},
                                        {"trap_probability", "probability", true}};
    const std::vector<TrapTag> wardTags{
        {"ward_dps", "buffDamagePerS", false}, {"ward_life", "life", false}, {"ward_radius", "effectRadius", false}};
    // Builds one item from its key and three numbers: kind (0 trap, 1 ward) picks the effect and
    // base costs, tier scales all prices, and grade is stored as given. Fields not set here, such
    // as Sustain and the sale flags, keep the defaults of TrapItemRecord.
    auto item = [](const char* key, double kind, double tier, double grade, std::vector<TrapLevel> levels,
                   std::vector<TrapTag> tags) {
        TrapItemRecord r;
        std::string k = key;
        r.Name = k;
        // Trap icons equal the key. For a ward the first four characters are replaced to get a
        // lower-case name, so Ward2 becomes ward2; a key shorter than four characters that is not
        // a trap key would make substr throw.
        r.Icon = k == "trap1" || k == "trap2" || k == "trap3" ? k : "ward" + k.substr(4);
        r.Info = k + "info";
        r.Effect = kind == 0 ? "scene/effects/trap/trap_fireexplode_layed.fxp" : "scene/effects/scene/lava03.fxp";
        r.Price = FormatNumber(3000 * tier);
        r.Diamond = 3 * tier;
        r.Grade = grade;
        r.TrapType = kind;
        // The count is taken before levels is moved into the record, because the lists below need
        // it and the moved-from vector can no longer be relied on for its size.
        size_t n = levels.size();
        r.property_list = std::move(levels);
        double lay = kind == 0 ? 100 : 150;
        // Each level adds half of the first level's cost. trap2 (tier 2) starts at 200 and goes
        // 200, 300, 400; Ward3 (tier 3) starts at 450 and goes 450, 675, 900.
        r.Cost = ByLevel(n, lay * tier, lay * tier / 2);
        // Index 0 comes out as 0 in both upgrade lists, which marks the first level as not offered
        // for purchase. For tier 2 the gold runs 0, 2000, 4000 and the diamonds 0, 2, 4.
        r.UpGold = ByLevel(n, 0, 1000 * tier);
        r.UpDiamond = ByLevel(n, 0, tier);
        // Each level takes one second off the start value, so a trap goes 30, 29, 28 and a ward
        // 40, 39, 38.
        r.CoolTime = ByLevel(n, kind == 0 ? 30 : 40, -1);
        r.Tags = std::move(tags);
        return r;
    };
    trap = {
        {"trap1", item("trap1", 0, 1, 1, Levels(t.Trap_fire_1), trapTags)},
        {"trap2", item("trap2", 0, 2, 2, Levels(t.Trap_fire_2), trapTags)},
        {"trap3", item("trap3", 0, 3, 3, Levels(t.Trap_fire_3), trapTags)},
        {"Ward1", item("Ward1", 1, 1, 4, Levels(t.Ward_fire_1), wardTags)},
        {"Ward2", item("Ward2", 1, 2, 5, Levels(t.Ward_fire_2), wardTags)},
        {"Ward3", item("Ward3", 1, 3, 6, Levels(t.Ward_fire_3), wardTags)},
    };
}

// The table is built on the first call and shared by all later ones. Catalogue takes no script
// arguments and so is wrapped in a lambda, whose cast holds only if self really is a property;
// Record is bound directly as a member.
const MethodTable& property::methods() const {
    static const MethodTable t{
        {"property", MethodFn([](ScriptTable& self, Args) { return static_cast<property&>(self).Catalogue(); })},
        {"record", &property::Record},
    };
    return t;
}

// Matches the list key, not DrugRecord::Name. The pointer leads into the drug vector, so it must
// not be kept across a change to that vector.
const DrugRecord* property::FindDrug(std::string_view key) const {
    for (const auto& d : drug)
        if (d.key == key) return &d.record;
    return nullptr;
}

// Works like FindDrug, with the same limit on how long the pointer may be kept. Case counts: Ward1
// is found, ward1 is not.
const TrapItemRecord* property::FindTrap(std::string_view key) const {
    for (const auto& d : trap)
        if (d.key == key) return &d.record;
    return nullptr;
}

// Only the keys cross at the hand-over: a record is made when the host first reads it.
Value property::Catalogue() const {
    // Copies the keys in list order without removing duplicates, and an empty category still gets
    // an empty list.
    auto keys = [](auto begin, auto end, auto key) {
        auto t = std::make_shared<Table>();
        for (auto i = begin; i != end; ++i) t->push(Value(key(*i)));
        return Value(t);
    };
    auto keyed = [](const auto& k) { return k.key; };
    auto cat = std::make_shared<Table>();
    // Pet and egg records are not wrapped in Keyed, so their own name field serves as the key.
    // Record has to compare the same field, and has to know the same five category names, or a key
    // listed here could not be read back.
    cat->set("pet", keys(pet.records.begin(), pet.records.end(), [](const PetRecord& p) { return p.Name; }));
    cat->set("egg", keys(egg.records.begin(), egg.records.end(), [](const EggRecord& e) { return e.name; }));
    cat->set("wand", keys(wand.records.begin(), wand.records.end(), keyed));
    cat->set("drug", keys(drug.begin(), drug.end(), keyed));
    cat->set("trap", keys(trap.begin(), trap.end(), keyed));
    return Value(cat);
}

Value property::Record(std::string_view category, std::string_view key) const {
    // Serves the two categories whose key lies inside the record; the Keyed lists go through
    // RecordOf. Both stop at the first match and convert only that record.
    auto find = [&](auto begin, auto end, auto keyOf) -> Value {
        for (auto i = begin; i != end; ++i)
            if (keyOf(*i) == key) return ToValue(*i);
        return {};
    };
    Value v;
    if (category == "pet") v = find(pet.records.begin(), pet.records.end(), [](const PetRecord& p) { return p.Name; });
    else if (category == "egg") v = find(egg.records.begin(), egg.records.end(), [](const EggRecord& e) { return e.name; });
    else if (category == "wand") v = RecordOf(wand.records, key);
    else if (category == "drug") v = RecordOf(drug, key);
    else if (category == "trap") v = RecordOf(trap, key);
    // An unknown category falls through every branch and leaves v nil, just as an unknown key
    // does, so this one message covers both. Asking for drug with drug2 ends here, as that entry's
    // key is crystal1.
    if (v.isNil()) Print("no catalogue record " + std::string(category) + " " + std::string(key));
    return v;
}

// An unknown staff gives no value rather than 0, so callers can tell it from a staff whose level
// is 0.
std::optional<double> property::GetWandUnLockLevel(std::string_view wndname) const {
    const StaffRecord* s = wand.Find(wndname);
    if (!s) {
        Print("no staff record " + std::string(wndname));
        return std::nullopt;
    }
    return s->UnLockLv;
}

// The staff name is not used: the chance comes from the shared table by grade alone. A grade
// without a row gives nothing, and no message is printed.
std::optional<double> property::GetWandDisplaySucRate(std::string_view, double grade) const {
    const EquipSucRateRow* r = wand.SucRate(grade);
    if (!r) return std::nullopt;
    return r->rate;
}

// Looks for the chance in two places, first in the staff's own upgrade row and then in the shared
// table for that grade. The row must exist in either case; without it the shared table is not
// consulted.
std::optional<double> property::GetWandUpgradeSucRate(std::string_view wndname, double grade) const {
    Print("Wand Upgrade " + FormatNumber(grade));
    const StaffRecord* s = wand.Find(wndname);
    // The test on s keeps a null pointer from being dereferenced. It also lets an unknown staff
    // and a missing grade end in the same message below.
    const StaffUpgrade* row = s ? wand.Upgrade(*s, grade) : nullptr;
    if (!row) {
        Print("no upgrade row " + FormatNumber(grade) + " of staff " + std::string(wndname));
        return std::nullopt;
    }
    std::optional<double> rate = row->Rate;
    // Tests whether a chance is present, not its size, so a row with a Rate of 0 keeps that 0 and
    // does not take the shared value.
    if (!rate) {
        const EquipSucRateRow* shared = wand.SucRate(grade);
        if (!shared) {
            Print("no upgrade chance for level " + FormatNumber(grade));
            return std::nullopt;
        }
        rate = shared->rate;
    }
    Print("Wand Upgrade Success Rate is " + FormatNumber(*rate));
    return rate;
}

// Reads the level stored in the record. Find is silent on a miss, so the message is printed here.
std::optional<double> property::GetPetLv(std::string_view petname) const {
    const PetRecord* p = pet.Find(petname);
    if (!p) {
        Print("no pet record " + std::string(petname));
        return std::nullopt;
    }
    return p->petLv;
}

// False means either that the item may be bought again or that the name is unknown; only the
// printed message tells them apart. Among the entries set up by the constructor, item_greedy alone
// answers true.
bool property::IsDrugSaleOnlyOnceTime(std::string_view name) const {
    const DrugRecord* d = FindDrug(name);
    if (!d) {
        Print("no consumable record " + std::string(name));
        return false;
    }
    return d->bOnceSale;
}

}  // namespace ck::scripts
