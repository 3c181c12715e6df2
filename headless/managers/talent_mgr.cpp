/*
 * Reads the logic's talent tree into plain structs, keeps the points put on its nodes, and decides
 * whether one more point may be added. The tree is read on first use by tree(), which also drops
 * restored points that no longer fit it; lookups go through node() or nodeByType(), so they
 * trigger that read. Spent points sit in nodes_ by key, apart from the tree, and what remains of a
 * pool is worked out from them on request. AddTalent and AddCommonTalent both go through addOne,
 * which asks weigh, records the point, then has the game data refreshed.
 */
#include "headless/managers/talent_mgr.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "headless/managers/managers.h"

namespace ck::headless {

namespace {

// Player points pay these trees; common points every other category.
constexpr std::array<std::string_view, 3> kPlayerCategories{"FireTower", "IceTower", "ThunderTower"};
constexpr std::string_view kTreePath = "scripts/talent_tree";

// The key of nodes_ and of the saved state, such as "FireTower/3". It is split again at the first
// slash, so a category name must hold none, while a node id may.
std::string Key(std::string_view category, std::string_view node) {
    return std::string(category) + "/" + std::string(node);
}

double Number(const Value& v, double fallback = 0) { return v.isNumber() ? v.asNumber() : fallback; }

// Turns one node's table into a Node. Missing numbers become 0, but a missing type becomes -1, so
// that it is not taken for type 0. The ID is kept as text, since lookups compare it with string
// ids.
HTalentTreeMgr::Node ReadNode(const Table& t) {
    HTalentTreeMgr::Node n;
    n.id = t.get("ID").toString();
    n.type = Number(t.get("NodeType"), -1);
    n.max = Number(t.get("MaxTalent"));
    n.upgradeFunc = t.get("UpgradeFunc").isString() ? t.get("UpgradeFunc").asString() : "";
    if (const TablePtr data = t.get("Data").asTable())
        for (const Value& r : data->list()) {
            const TablePtr rt = r.asTable();
            // An entry that is no table leaves no gap: the position in rows, not in Data, gives
            // the point count.
            if (!rt) continue;
            HTalentTreeMgr::Row row;
            row.value = Number(rt->get("value"));
            row.actorLv = Number(rt->get("actorLv"));
            if (const TablePtr d = rt->get("decision").asTable()) {
                const double count = Number(d->get("designNodeNum"));
                // Prerequisites come in numbered pairs: dsNode1 names the node and dsNode1Talent
                // the points it must hold. The limit of 16 bounds the loop whatever count the data
                // gives.
                for (int i = 1; i <= count && i <= 16; ++i) {
                    const std::string k = "dsNode" + std::to_string(i);
                    row.needs.emplace_back(d->get(k).toString(), Number(d->get(k + "Talent")));
                }
            }
            if (const TablePtr x = rt->get("ExtraData").asTable())
                for (const Value& e : x->list())
                    if (const TablePtr et = e.asTable())
                        row.extra.emplace_back(Number(et->get("DataType"), -1), Number(et->get("DataValue")));
            n.rows.push_back(std::move(row));
        }
    return n;
}

}  // namespace

const std::vector<HTalentTreeMgr::Category>& HTalentTreeMgr::tree() {
    if (loaded_) return tree_;
    Entry* logic = core_.entry();
    // Without an entry nothing is marked as read, so a later call tries again.
    if (!logic) return tree_;
    // Set before the work below because the check of restored points calls node(), which calls
    // tree() again; with the flag still false that would recurse. It also means that a failed read
    // is not repeated on each lookup.
    loaded_ = true;
    Value t = logic->CallTable(kTreePath, "talent_tree", {});
    if (!t.isTable()) {
        core_.journal.error("talent manager: no talent_tree at " + std::string(kTreePath));
        return tree_;
    }
    // Categories are numbered from 1 and reading ends at the first gap: with talent_node_1, 2 and
    // 4 present, 4 is not read. Nodes inside a category are bounded by node_max instead, so a
    // missing one is just skipped.
    for (int i = 1;; ++i) {
        const TablePtr c = t.asTable()->get("talent_node_" + std::to_string(i)).asTable();
        if (!c) break;
        Category cat;
        cat.name = c->get("node_name").toString();
        cat.common = std::find(kPlayerCategories.begin(), kPlayerCategories.end(), cat.name) == kPlayerCategories.end();
        const double count = Number(c->get("node_max"));
        for (int k = 1; k <= count; ++k)
            if (const TablePtr n = c->get("node_" + std::to_string(k)).asTable()) cat.nodes.push_back(ReadNode(*n));
        tree_.push_back(std::move(cat));
    }
    // Points restored before the tree was read: only those of its nodes, within their maximum.
    for (auto it = nodes_.begin(); it != nodes_.end();) {
        const auto slash = it->first.find('/');
        const Node* n = slash == std::string::npos ? nullptr
                                                   : node(std::string_view(it->first).substr(0, slash),
                                                          std::string_view(it->first).substr(slash + 1));
        if (!n) {
            core_.journal.add("print", "saved talent points of " + it->first + ": no such node; they are left out");
            it = nodes_.erase(it);
            continue;
        }
        // Points past the maximum are dropped, not clamped: 7 saved on a node with a maximum of 5
        // become 0, and the 7 count as unspent again. Passive points stay as they were.
        if (it->second.spent > n->max) {
            core_.journal.add("print", "saved talent points of " + it->first + " are past its maximum; it keeps none");
            it->second.spent = 0;
        }
        ++it;
    }
    return tree_;
}

// Finds a node by category and id, reading the tree if needed. The pointers it returns lead into
// tree_ and become invalid when loadState clears it, so don't keep them beyond the current
// operation. cat is left unset when nothing is found.
const HTalentTreeMgr::Node* HTalentTreeMgr::node(std::string_view category, std::string_view id, const Category** cat) {
    for (const auto& c : tree())
        if (c.name == category)
            for (const auto& n : c.nodes)
                if (n.id == id) {
                    if (cat) *cat = &c;
                    return &n;
                }
    return nullptr;
}

const HTalentTreeMgr::Node* HTalentTreeMgr::nodeByType(std::string_view category, double type, const Category** cat) {
    for (const auto& c : tree())
        if (c.name == category)
            for (const auto& n : c.nodes)
                if (n.type == type) {
                    if (cat) *cat = &c;
                    return &n;
                }
    return nullptr;
}

// A count past the rows takes the last row; there is no row below 1.
const HTalentTreeMgr::Row* HTalentTreeMgr::row(const Node& n, double count) {
    // Written as a negation so that NaN is refused too. With 5 rows, a count of 2.7 takes row 2
    // and a count of 9 takes row 5.
    if (!(count >= 1) || n.rows.empty()) return nullptr;
    const double i = std::min(std::floor(count), static_cast<double>(n.rows.size()));
    return &n.rows[static_cast<size_t>(i) - 1];
}

// Creates an empty entry when the key is new, so callers first make sure that the node exists.
// spent() looks up without creating one.
HTalentTreeMgr::Points& HTalentTreeMgr::points(std::string_view category, std::string_view id) {
    return nodes_[Key(category, id)];
}

double HTalentTreeMgr::spent(std::string_view category, std::string_view id) const {
    auto it = nodes_.find(Key(category, id));
    return it == nodes_.end() ? 0 : it->second.spent;
}

// Sums the spent points of one pool, telling the pool from the category part of the key alone, so
// it needs no tree. Passive points are left out: they cost nothing.
double HTalentTreeMgr::inUse(bool common) const {
    double sum = 0;
    for (const auto& [key, p] : nodes_) {
        const std::string_view cat = std::string_view(key).substr(0, key.find('/'));
        const bool isPlayer = std::find(kPlayerCategories.begin(), kPlayerCategories.end(), cat) != kPlayerCategories.end();
        if (isPlayer != common) sum += p.spent;
    }
    return sum;
}

// What remains is derived, not stored, so spending and reverting leave the pool itself alone. The
// floor at 0 matters when a pool is set below what is already spent: a pool of 5 with 7 in use
// gives 0, not -2.
double HTalentTreeMgr::GetCommonCurRemainPoint() { return std::max(0.0, common_ - inUse(true)); }
double HTalentTreeMgr::GetPlayerCurRemainPoint() { return std::max(0.0, player_ - inUse(false)); }

namespace {
// Shared gate for the four pool setters: a refused count is journalled and the caller returns with
// the pool unchanged.
bool CountOk(HostCore& core, std::string_view call, double n) {
    if (WholeIn(n, 0, static_cast<long long>(kMaxCount))) return true;
    core.journal.add("print", std::string(call) + " " + FormatNumber(n) + ": not a count of points; nothing changes");
    return false;
}
}  // namespace

void HTalentTreeMgr::AddCommonPoint(double n) {
    // The sum is checked as well as n, which keeps the pool within the range that loadState
    // accepts when the value is restored.
    if (!CountOk(core_, "AddCommonPoint", n) || common_ + n > kMaxCount) return;
    common_ += n;
    note();
}
void HTalentTreeMgr::AddPlayerPoint(double n) {
    if (!CountOk(core_, "AddPlayerPoint", n) || player_ + n > kMaxCount) return;
    player_ += n;
    note();
}
void HTalentTreeMgr::SetCommonPoint(double n) {
    if (!CountOk(core_, "SetCommonPoint", n)) return;
    common_ = n;
    note();
}
void HTalentTreeMgr::SetPlayerPoint(double n) {
    if (!CountOk(core_, "SetPlayerPoint", n)) return;
    player_ = n;
    note();
}

void HTalentTreeMgr::RevertTalent(std::string_view category) {
    // Called for its effect: it fills tree_ and settles restored points before tree_ is searched
    // directly.
    tree();
    const auto it = std::find_if(tree_.begin(), tree_.end(), [&](const Category& c) { return c.name == category; });
    if (it == tree_.end()) {
        core_.journal.add("print", "RevertTalent of " + std::string(category) + ": no such talent category");
        return;
    }
    // Clearing spent is enough to give the points back, because the remainder is computed from it.
    // Passive points are kept, and nodes without an entry get none.
    for (const auto& n : it->nodes)
        if (auto p = nodes_.find(Key(category, n.id)); p != nodes_.end()) p->second.spent = 0;
    core_.journal.add("talent", "revert " + std::string(category));
    refreshData();
}

double HTalentTreeMgr::GetCurPoint(std::string_view category, std::string_view id) {
    // The node is looked up first, which also makes sure restored points have been checked against
    // the tree before they are reported.
    return node(category, id) ? spent(category, id) : 0;
}

double HTalentTreeMgr::GetPasvPoint(std::string_view category, std::string_view id) {
    if (!node(category, id)) return 0;
    auto it = nodes_.find(Key(category, id));
    return it == nodes_.end() ? 0 : it->second.passive;
}

double HTalentTreeMgr::GetMaxPoint(std::string_view category, std::string_view id) {
    const Node* n = node(category, id);
    return n ? n->max : 0;
}

double HTalentTreeMgr::GetCurPointByType(double type) {
    for (const auto& c : tree())
        for (const auto& n : c.nodes)
            if (n.type == type) return spent(c.name, n.id);
    return 0;
}

// Gives back the id it was asked for when the node exists and an empty string when it does not, so
// it serves as an existence test.
std::string HTalentTreeMgr::GetNodeID(std::string_view category, std::string_view id) {
    const Node* n = node(category, id);
    return n ? n->id : std::string();
}

double HTalentTreeMgr::GetTalentValue(std::string_view category, std::string_view id, double count) {
    const Node* n = node(category, id);
    const Row* r = n ? row(*n, count) : nullptr;
    return r ? r->value : 0;
}

double HTalentTreeMgr::GetExtraDataValue(std::string_view category, std::string_view id, double count, double index) {
    const Node* n = node(category, id);
    const Row* r = n ? row(*n, count) : nullptr;
    // index counts from 0. With no row the upper bound is -1, which makes the range empty, so r is
    // not dereferenced when it is null.
    const auto i = WholeIn(index, 0, r ? static_cast<long long>(r->extra.size()) - 1 : -1);
    return i ? r->extra[static_cast<size_t>(*i)].second : 0;
}

double HTalentTreeMgr::GetExtraDataType(std::string_view category, std::string_view id, double count, double index) {
    const Node* n = node(category, id);
    const Row* r = n ? row(*n, count) : nullptr;
    const auto i = WholeIn(index, 0, r ? static_cast<long long>(r->extra.size()) - 1 : -1);
    // No such entry gives -1, the same mark ReadNode uses for a missing type, since 0 may be a
    // type in the data.
    return i ? r->extra[static_cast<size_t>(*i)].first : -1;
}

void HTalentTreeMgr::ModifyTalentValue(std::string_view category, std::string_view id, double count, double value) {
    const Node* n = node(category, id);
    // Stricter than row(): a count past the last row is refused here, where clamping would change
    // the last row's value by mistake.
    const auto i = n ? WholeIn(count, 1, static_cast<long long>(n->rows.size())) : std::nullopt;
    if (!i || !std::isfinite(value)) {
        core_.journal.add("print", "ModifyTalentValue " + Key(category, id) + " " + FormatNumber(count) +
                                       ": no such row or no value; nothing changes");
        return;
    }
    // Changes the copy in tree_, which is not const itself, so the cast is allowed. The new value
    // is not part of the saved state and is lost when loadState makes the tree be read again.
    const_cast<Node*>(n)->rows[static_cast<size_t>(*i) - 1].value = value;
}

// Tests the conditions in a fixed order and reports the first that fails; addOne chooses its
// callback by it. Common nodes need only a valid count within the maximum and a free point. Tower
// nodes also need the player's level, taken as 1 while playerLevel is unset, and their
// prerequisites, for which spent points count and passive ones do not.
HTalentTreeMgr::Verdict HTalentTreeMgr::weigh(const Category& cat, const Node& n, double count) {
    Verdict v;
    const Row* r = row(n, count);
    // Filled in before the tests because addOne passes it to the logic for other refusals than the
    // level too. Since row() clamps, a node with a maximum of 5 and 3 rows asks for row 3's level
    // at counts 4 and 5.
    v.level = r ? r->actorLv : 0;
    if (!WholeIn(count, 1, static_cast<long long>(kMaxCount)) || !r) v.why = Refusal::Count;
    else if (count > n.max) v.why = Refusal::Max;
    else if ((cat.common ? GetCommonCurRemainPoint() : GetPlayerCurRemainPoint()) < 1) v.why = Refusal::Points;
    else if (!cat.common && (playerLevel ? playerLevel() : 1) < r->actorLv) v.why = Refusal::Level;
    else if (!cat.common)
        for (const auto& [need, pts] : r->needs)
            if (spent(cat.name, need) < pts) {
                v.why = Refusal::Need;
                v.need = need;
                break;
            }
    return v;
}

bool HTalentTreeMgr::BeDecisionSuccess(std::string_view category, double type, double count) {
    const Category* cat = nullptr;
    const Node* n = nodeByType(category, type, &cat);
    return n && weigh(*cat, *n, count).why == Refusal::None;
}

bool HTalentTreeMgr::BeDecisionSuccessByName(std::string_view category, std::string_view id, double count) {
    const Category* cat = nullptr;
    const Node* n = node(category, id, &cat);
    return n && weigh(*cat, *n, count).why == Refusal::None;
}

double HTalentTreeMgr::GetPlayerLvDecision(std::string_view category, double type, double count) {
    const Node* n = nodeByType(category, type);
    const Row* r = n ? row(*n, count) : nullptr;
    return r ? r->actorLv : 0;
}

double HTalentTreeMgr::GetPlayerLvDecisionByName(std::string_view category, std::string_view id, double count) {
    const Node* n = node(category, id);
    const Row* r = n ? row(*n, count) : nullptr;
    return r ? r->actorLv : 0;
}

double HTalentTreeMgr::call(std::string_view fn, Args args) {
    Entry* logic = core_.entry();
    return logic ? Number(logic->CallFunction(fn, args)) : 0;
}

// Adds a single point, or changes nothing and returns false. Common nodes make no callbacks, so
// their refusals show in the journal alone.
bool HTalentTreeMgr::addOne(const Category& cat, const Node& n, bool common) {
    const double had = spent(cat.name, n.id);
    const Verdict v = weigh(cat, n, had + 1);
    if (v.why != Refusal::None) {
        core_.journal.add("talent", "refused " + Key(cat.name, n.id) + " point " + FormatNumber(had + 1));
        if (common) return false;
        switch (v.why) {
        case Refusal::Points: {
            // What remains, the whole pool, and the one point that was wanted.
            Value a[] = {GetPlayerCurRemainPoint(), player_, 1};
            call("PointNotEnough", a);
            break;
        }
        case Refusal::Level: {
            Value a[] = {v.level, "none", n.id};
            call("AddTalentFail", a);
            break;
        }
        case Refusal::Need: {
            // Names the prerequisite that is short, not the node being raised, in the third
            // argument.
            Value a[] = {v.level, cat.name, v.need};
            call("AddTalentFail", a);
            break;
        }
        default: {
            Value a[] = {v.level, cat.name, n.id};
            call("AddTalentFail", a);
        }
        }
        return false;
    }
    double value = 0;
    if (!common) {
        // The node's value at its new count, from the function it names.
        Value a[] = {cat.name, n.id, had, n.type, 1};
        // Called before the point is recorded, with the old count and the step of 1 as arguments;
        // during this call GetCurPoint still answers the old count.
        value = n.upgradeFunc.empty() ? 0 : call(n.upgradeFunc, a);
    }
    // Recorded before AddTalentSuccess, so that logic which queries the points from that callback
    // sees the new count.
    points(cat.name, n.id).spent = had + 1;
    core_.journal.add("talent", "add " + Key(cat.name, n.id) + " " + FormatNumber(had + 1));
    if (!common) {
        Value a[] = {n.type, had + 1, value};
        call("AddTalentSuccess", a);
    }
    refreshData();
    return true;
}

void HTalentTreeMgr::AddTalent(std::string_view category, std::string_view id, double count) {
    const Category* cat = nullptr;
    const Node* n = node(category, id, &cat);
    // Bounds the loop below, which weighs every point separately.
    const auto times = WholeIn(count, 1, 1000);
    if (!n || cat->common || !times) {
        core_.journal.add("talent", "AddTalent " + Key(category, id) + " " + FormatNumber(count) +
                                        ": no tower node or no count; refused");
        Value a[] = {0, std::string(category), std::string(id)};
        call("AddTalentFail", a);
        return;
    }
    // Stops at the first refusal and keeps what was added: asked for 3 with 2 points left, it adds
    // two, and the third ends in PointNotEnough.
    for (long long i = 0; i < *times; ++i)
        if (!addOne(*cat, *n, false)) break;
}

void HTalentTreeMgr::AddCommonTalent(std::string_view category, std::string_view id, double count) {
    const Category* cat = nullptr;
    const Node* n = node(category, id, &cat);
    const auto times = WholeIn(count, 1, 1000);
    if (!n || !cat->common || !times) {
        core_.journal.add("talent", "AddCommonTalent " + Key(category, id) + " " + FormatNumber(count) +
                                        ": no common node or no count; refused");
        return;
    }
    for (long long i = 0; i < *times; ++i)
        if (!addOne(*cat, *n, true)) break;
}

void HTalentTreeMgr::setPassive(std::string_view category, std::string_view id, double n) {
    // An unknown node or a bad count is ignored without a journal entry.
    if (node(category, id) && WholeIn(n, 0, static_cast<long long>(kMaxCount))) points(category, id).passive = n;
}

void HTalentTreeMgr::refreshData() {
    // Null until useGameData is called; until then points change without a modifier update.
    if (gameData_) gameData_->refresh();
}

Value HTalentTreeMgr::saveState() const {
    auto t = std::make_shared<Table>();
    t->set("common", common_);
    t->set("player", player_);
    auto nodes = std::make_shared<Table>();
    for (const auto& [key, p] : nodes_) {
        // Nodes without points, such as reverted ones, are left out; on loading, absence means 0.
        if (p.spent == 0 && p.passive == 0) continue;
        auto n = std::make_shared<Table>();
        n->set("spent", p.spent);
        n->set("passive", p.passive);
        nodes->set(key, n);
    }
    t->set("nodes", nodes);
    return t;
}

// A pool missing from the state keeps its present value, but a nodes table replaces all node
// points at once, so points absent from it are gone.
void HTalentTreeMgr::loadState(const Value& state) {
    if (!state.isTable()) return;
    if (auto v = state.asTable()->get("common"); !v.isNil())
        if (auto n = Restored(core_, "common talent points", v, 0, kMaxCount)) common_ = *n;
    if (auto v = state.asTable()->get("player"); !v.isNil())
        if (auto n = Restored(core_, "player talent points", v, 0, kMaxCount)) player_ = *n;
    if (const TablePtr nodes = state.asTable()->get("nodes").asTable()) {
        nodes_.clear();
        for (const auto& [key, v] : nodes->fields()) {
            const TablePtr p = v.asTable();
            if (!p || key.find('/') == std::string::npos) {
                core_.journal.add("print", "saved talent points of " + key + " are no points; they are left out");
                continue;
            }
            Points pts;
            if (Value s = p->get("spent"); !s.isNil())
                if (auto n = Restored(core_, "talent points of " + key, s, 0, kMaxCount)) pts.spent = *n;
            if (Value s = p->get("passive"); !s.isNil())
                if (auto n = Restored(core_, "passive talent points of " + key, s, 0, kMaxCount)) pts.passive = *n;
            nodes_[key] = pts;
        }
        // Checked against the tree when it is read.
        if (loaded_) {
            // Makes the next use read the tree again, and with it run the check of the points just
            // restored. tree_ must be emptied as well because tree() appends to it.
            loaded_ = false;
            tree_.clear();
        }
    }
}

void HTalentTreeMgr::IsPlayeOrCommonPointRemain() {
    Entry* logic = core_.entry();
    if (!logic) return;
    bool remain = GetPlayerCurRemainPoint() > 0 || GetCommonCurRemainPoint() > 0;
    logic->CallFunction(remain ? "PlayeOrCommonPointRemain" : "AllPlayerAndCommonPointOver", {});
}

void HTalentTreeMgr::note() {
    core_.journal.add("talent", "common " + FormatNumber(common_) + " player " + FormatNumber(player_));
}

}  // namespace ck::headless
