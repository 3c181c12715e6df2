// The ledger's battle: the HUD's lines under the market (tower orders, pickups, traps,
// potions, revive, the host's own events) and the checks at each return to the HUD.
#include "tests/logic/economy_ledger.h"

#include "headless/sim/pickups.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/ui/achieve.h"
#include "logic/ui/market.h"
#include "logic/ui/revive.h"
#include "logic/ui/traplist.h"

namespace ck::ledger {

namespace {

// What a pickup of each kind puts in the bag or the egg count, as the loot lists them.
std::string Grant(const std::string& kind) {
    static const std::pair<const char*, const char*> kBag[] = {
        {"drug_curedebuff", "drug/rdcpoison"}, {"drug_defup", "drug/nodamage"},   {"drug_speedup", "drug/addspeed"},
        {"drug_crycure", "drug/crystal1"},     {"drug_sandglass", "drug/bullet1"}, {"pet_food", "drug/petfood1"},
        {"pet_food_greater", "drug/petfood2"}, {"pet_egg_1", "egg/1"},             {"pet_egg_teach", "egg/1"},
        {"pet_egg_2", "egg/2"},                {"pet_egg_3", "egg/3"},
    };
    for (const auto& [k, grant] : kBag)
        if (kind == k) return grant;
    if (kind.starts_with("item_") && kind.find("_stone") != std::string::npos) return "drug/" + kind;
    return {};
}

// Windows over the HUD: while one shows, the HUD has not come back.
constexpr const char* kOverHud[] = {"market",   "revive",    "pausemenu",       "nomoneytip", "nogoldtip",
                                    "recmdnomoneytip", "losemenu", "winmenu", "exchgold",   "recommend",
                                    "recommendcf", "setting", "restartconfirm", "quitgame", "loading",
                                    "noitemtip", "noneedblood", "itemtips", "achieve"};

// An achievement's gold: by tier, three to a kind, but for the last few.
double Award(int id) {
    if (id >= 31 && id <= 33) return 10000;
    if (id == 37) return 20000;
    constexpr double kTier[] = {1000, 3000, 10000};
    return kTier[(id - 1) % 3];
}

std::vector<scripts::DefTower*> Towers(HeadlessGame& g) {
    std::vector<scripts::DefTower*> out;
    if (auto* level = g.logic().module<scripts::LevelTables>().current())
        for (auto& t : level->m_dts) out.push_back(t.get());
    return out;
}

}  // namespace

bool LedgerRun::atHud() {
    if (!shown("fight")) return false;
    for (const char* w : kOverHud)
        if (shown(w)) return false;
    return true;
}

void LedgerRun::offerBattle(std::vector<std::string>& out) {
    if (shown("losemenu") || shown("winmenu")) {
        out.push_back("restart");
        return;
    }
    // The revive offer: paid for (or refused for want of diamonds), given up, or left to run.
    if (shown("revive")) {
        for (const char* bt : {"DrugBt", "DrugBt", "QuitBt"})
            if (usable("revive", bt)) out.push_back("click revive " + std::string(bt));
        out.push_back("tick 1");
        return;
    }
    // The achievements, shown directly over the level: the awards to collect, and back.
    if (shown("achieve")) {
        auto& t = ControlOf<headless::HTable>(*g_, "achieve", "AchieveTable");
        for (size_t i = 0; i < t.rows.size(); ++i)
            if (headless::HNode* bt = t.rows[i].item ? t.rows[i].item->find("Bt") : nullptr;
                bt && bt->onScreen() && bt->usableNow())
                for (int k = 0; k < 3; ++k) out.push_back("event achieve AchieveTable " + std::to_string(i) + " Bt");
        out.push_back("click achieve Close");
        return;
    }
    if (shown("pausemenu")) {
        for (const char* bt : {"Return", "Grade"})
            if (usable("pausemenu", bt)) out.push_back("click pausemenu " + std::string(bt));
        if (out.empty()) out.push_back("key 27");
        return;
    }
    // The HUD's own notices: their buttons, Escape, and the time that runs under them.
    for (auto [w, buttons] : {std::pair{"noitemtip", std::vector<const char*>{"Ok", "Cancel"}},
                              std::pair{"noneedblood", std::vector<const char*>{"Close"}},
                              std::pair{"itemtips", std::vector<const char*>{"Close"}}})
        if (shown(w)) {
            for (const char* bt : buttons)
                if (usable(w, bt)) out.push_back("click " + std::string(w) + " " + bt);
            out.insert(out.end(), {"key 27", "tick 1"});
            return;
        }
    if (!atHud()) {
        out.push_back("tick 1");
        return;
    }
    // The full bar: its take and the second its effect plays. (The player fights where the
    // defender left him; a drop taken in the line it falls is beyond the model's sight, so
    // this run keeps to short ticks.)
    if (start_ == Start::BarFull) {
        if (usable("figure", "GetDiaBt"))
            for (int k = 0; k < 3; ++k) out.push_back("click figure GetDiaBt");
        out.push_back("tick 1");
        return;
    }
    if (usable("fight", "Head")) out.push_back("click fight Head");
    for (const char* bt : {"ItemShow", "TrapListBt", "PetListBt"})
        if (usable("fight", bt)) out.push_back("click fight " + std::string(bt));
    for (auto [w, table] : {std::pair{"itemlist", "Item"}, std::pair{"traplist", "TrapItemList"},
                            std::pair{"petlist", "PetItemList"}})
        if (shown(w)) {
            auto& t = ControlOf<headless::HTable>(*g_, w, table);
            for (size_t i = 0; i < t.rows.size(); ++i) out.push_back("row " + std::string(w) + " " + table + " " + std::to_string(i));
        }
    if (usable("crystaladd", "AddHp")) out.push_back("click crystaladd AddHp");
    out.insert(out.end(), {"tick 1", "tick 1", "tick 5", "key 27", "restart"});
    // A battle run weighs the towers, the pickups and the time most.
    const int weight = battle_ ? 3 : 1;
    for (int k = 1; k < weight; ++k) out.insert(out.end(), {"tick 5", "tick 20"});
    // The towers: a walk to the nearest sites, then the buttons they show.
    auto& world = g_->host().world();
    const Vector3 at = world.GetPlayer().GetPos();
    auto towers = Towers(*g_);
    std::sort(towers.begin(), towers.end(), [&](auto* a, auto* b) {
        return a->m_position.Distance2(at) < b->m_position.Distance2(at);
    });
    for (size_t i = 0; i < towers.size() && i < 3; ++i) {
        const Vector3& p = towers[i]->m_position;
        if (p.Distance2(at) > scripts::kDtReach2 / 2)
            for (int k = 0; k < weight; ++k)
                out.push_back("walk " + FormatNumber(p.x) + " " + FormatNumber(p.y) + " " + FormatNumber(p.z));
    }
    // A player near death walks into the wave.
    if (Dying(start_)) {
        const Vector3* nearest = nullptr;
        double best = 1e18;
        world.eachIn(group::kEnemy, [&](headless::EntityCore& c) {
            if (c.st.dead || c.st.dying() || c.st.pos.Distance2(at) >= best) return;
            best = c.st.pos.Distance2(at);
            nearest = &c.st.pos;
        });
        if (nearest)
            for (int k = 0; k < 2 * weight; ++k)
                out.push_back("walk " + FormatNumber(nearest->x) + " " + FormatNumber(nearest->y) + " " + FormatNumber(nearest->z));
    }
    for (Entity* e : world.group(11)) {
        auto* b = dynamic_cast<headless::HInteractive*>(e);
        if (!b || !b->shown || !b->enabled) continue;
        for (const char* fn : {"OnMainClicked", "OnFireClicked", "OnIceClicked", "OnThunderClicked"})
            if (b->func == fn)
                for (int k = 0; k < 2 * weight; ++k) out.push_back("touch " + std::string(fn));
    }
    for (auto* pickup : headless::LyingPickups(world))
        for (int k = 0; k < weight; ++k) out.push_back("touch " + FormatNumber(pickup->GetEntityId()));
    // The host's own: the experience of the next grade, and a pet's food run out.
    Value grade[] = {world.GetPlayer().GetCurGrade()};
    const Value need = g_->logic().CallFunction("GetPlayerExpRequired", grade);
    if (need.isNumber() && need.asNumber() > 0) out.push_back("host exp " + FormatNumber(need.asNumber()));
    out.insert(out.end(), {"host hunger pet1", "host photo", "open achieve"});
}

void LedgerRun::beforeBattle(const std::string& line, Purse& p) {
    lying_.clear();
    for (auto* pickup : headless::LyingPickups(g_->host().world()))
        if (auto* item = pickup->owner.as<scripts::pickable_item>())
            lying_.push_back({pickup->GetEntityId(), Grant(item->m_func.kind)});
    charging_.clear();
    for (auto* t : Towers(*g_)) charging_.push_back({t->m_bCharging, t->m_bOneTimeFree});
    paused_ = g_->host().level().IsPause();
    {
        auto& revive = g_->logic().module<ui::revive>();
        reviveCharge_ = revive.m_bCharged ? revive.m_chargedPrice : 0;
    }

    const std::vector<std::string> w = Words(line);
    if (line == "click revive DrugBt") {
        auto& revive = g_->logic().module<ui::revive>();
        if (revive.m_bGaveUp || revive.m_bCharged) return;
        const double deaths = std::clamp(std::floor(gl().GetDeathCount()), 1.0, 4.0);
        const double price = model_.revivePrice[static_cast<size_t>(deaths) - 1];
        if (p.diamond < price) {
            ++reached_.reviveShortages;
            noticeDue_ = true;
            return;
        }
        ++reached_.revivesPaid;
        p.set(true, p.diamond - price);
        p.add(0, 0);
        return;
    }
    if (line == "host photo") {
        if (gl().g_SharePhotoTimes <= 0) {
            p.set(true, p.diamond + 30);
            p.add(0, 0);
        }
        return;
    }
    if (line == "click pausemenu Grade") {
        if (!gl().g_bIsFirstMark) {
            p.set(true, p.diamond + 3);
            p.add(0, 0);
        }
        return;
    }
    if (w.size() == 5 && w[0] == "event" && w[1] == "achieve") {
        const auto slot = static_cast<size_t>(std::stod(w[3]));
        if (slot >= ui::achieve::kSlots) return;
        const auto& row = ui::achieve::achievelist()[slot];
        if (!row.achievement || !gl().achieved(row.id) || g_->host().items().IsGetAchieveAward(row.id)) return;
        p.set(false, p.gold + Award(row.id));
        p.add(0, 0);
        return;
    }
    if (w.size() == 4 && w[0] == "row" && w[1] == "traplist") {
        auto& t = ControlOf<headless::HTable>(*g_, "traplist", "TrapItemList");
        const auto i = static_cast<size_t>(std::stod(w[3]));
        if (i >= t.rows.size()) return;
        auto* mask = t.rows[i].item ? dynamic_cast<headless::HCooldownMask*>(t.rows[i].item->find("MaskSt")) : nullptr;
        if (!mask || !mask->IsItemActive()) return;
        PropertyItem* trap = g_->host().property().GetPropertyTable("trap", t.rows[i].name);
        if (!trap) return;
        const double price = trap->GetCost(trap->GetLevel());
        if (g_->logic().module<ui::traplist>().m_bFreeUse_Teach) {
            p.add(0, 0);
        } else if (p.gold - price >= 0) {
            p.set(false, p.gold - price);
            p.add(0, 0);
        }
    }
}

void LedgerRun::settleBattle(const std::string& line, Purse& p) {
    // An order starts a charge, paid at the tower's first frame after it.
    auto towers = Towers(*g_);
    if (line.starts_with("tick") && !paused_) {
        for (const auto& c : charges_) {
            if (c.free) p.free = true;
            p.add(-c.price, 0);
        }
        charges_.clear();
    }
    for (size_t i = 0; i < towers.size() && i < charging_.size(); ++i) {
        const auto* t = towers[i];
        if (charging_[i].first || !t->m_bCharging) continue;
        const double level = std::clamp(std::floor(t->m_curLv), 1.0, 3.0);
        charges_.push_back({i, model_.towerPrice[static_cast<size_t>(level) - 1], charging_[i].second});
        // A charge ordered in a running tick is paid in it.
        if (line.starts_with("tick") && !paused_) {
            if (charging_[i].second) p.free = true;
            p.add(-charges_.back().price, 0);
            charges_.pop_back();
        }
    }
    // A paid revive the player's callbacks never honoured (given up, run out) is given
    // back as it was taken: the balance only, no gain.
    if (reviveCharge_ > 0 && !g_->logic().module<ui::revive>().m_bCharged && g_->host().world().player().st.dead)
        p.diamond += reviveCharge_;
    // Pickups: the coins by the host's own tally of them, the rest by what lay before.
    const double picked = g_->host().battle().pickedGold;
    if (picked > pickedGold_) p.add(picked - pickedGold_, 0);
    pickedGold_ = picked;
    std::map<std::string, double> taken;
    const auto still = headless::LyingPickups(g_->host().world());
    for (const auto& l : lying_) {
        if (l.grant.empty()) continue;
        const bool lies = std::any_of(still.begin(), still.end(), [&](auto* e) { return e->GetEntityId() == l.id; });
        if (!lies) taken[l.grant] += 1;
    }
    for (const auto& [grant, n] : taken) {
        const auto slash = grant.find('/');
        const std::string category = grant.substr(0, slash), key = grant.substr(slash + 1);
        double& count = p.count(category, key);
        const double has = category == "egg" ? g_->host().pets().GetEggNum(std::stod(key)) : held(category.c_str(), key);
        // A pickup may also have run out of time: at most one each.
        if (has > count && has - count <= n) count = has;
    }
    // An opened egg hatches at most one pet the player did not hold.
    if (hatch_) {
        std::string hatched;
        int rises = 0;
        for (const auto& [name, n] : p.items)
            if (name.starts_with("pet/") && held("pet", name.substr(4)) == n + 1) {
                hatched = name;
                ++rises;
            }
        if (rises == 1) p.items[hatched] += 1;
        hatch_ = false;
    }
    // A level-up: two common points, and the talent manager's player point.
    const double grade = g_->host().world().GetPlayer().GetCurGrade();
    if (grade > grade_) {
        p.count("talent", "common") += 2 * (grade - grade_);
        p.count("talent", "player") += grade - grade_;
    }
    grade_ = grade;
    // A potion used: one fewer, never more.
    const std::vector<std::string> w = Words(line);
    std::string used;
    if (w.size() == 4 && w[0] == "row" && w[1] == "itemlist") {
        auto& t = ControlOf<headless::HTable>(*g_, "itemlist", "Item");
        const auto i = static_cast<size_t>(std::stod(w[3]));
        if (i < t.rows.size()) used = t.rows[i].name;
    }
    if (line == "click crystaladd AddHp") used = "crystal1";
    if (!used.empty() && held("drug", used) == p.count("drug", used) - 1) p.count("drug", used) -= 1;
}

std::string LedgerRun::checkHud() {
    std::ostringstream why;
    auto& kit = g_->logic().module<ui::uiglobal>();
    const std::pair<bool, const char*> drawers[] = {
        {kit.g_bShowItemList, "itemlist"}, {kit.g_bShowTrapList, "traplist"}, {kit.g_bShowPetList, "petlist"}};
    int open = 0;
    for (const auto& [flag, w] : drawers) {
        open += flag ? 1 : 0;
        if (flag != shown(w)) why << "the " << w << " drawer's flag is " << flag << " but it is " << (shown(w) ? "shown" : "hidden") << "; ";
    }
    if (open > 1) why << open << " drawer flags are set; ";
    if (g_->host().level().IsPause()) why << "the level is paused; ";
    auto& world = g_->host().world();
    if (world.gameInput && !world.gameInput()) why << "game input is off; ";
    auto& shop = g_->logic().module<ui::market>();
    if (!shop.bShowFight || shop.bShowSelectLevle) why << "the market's return flags are not at their defaults; ";
    auto text = [&](const char* w, const char* c) { return ws().findControl(w, c)->st.text; };
    if (text("figure", "GoldSt") != FormatNumber(gl().GetGold())) why << "the HUD shows gold " << text("figure", "GoldSt") << "; ";
    if (text("figure", "DiaSt") != FormatNumber(gl().GetDiamond()))
        why << "the HUD shows diamonds " << text("figure", "DiaSt") << "; ";
    return why.str();
}

double LedgerRun::talentPoints(const std::string& pool) {
    auto& t = g_->host().talents();
    return pool == "common" ? t.GetCommonPoint() : t.GetPlayerPoint();
}

std::string LedgerRun::roundTrip() {
    const std::string saved = g_->host().store().memory();
    HeadlessGame side;
    side.host().store().preload(saved);
    side.Boot();
    side.logic().module<SaveData>().Save();
    const std::string again = side.host().store().memory();
    if (again == saved) return "";
    size_t at = 0;
    while (at < saved.size() && at < again.size() && saved[at] == again[at]) ++at;
    const size_t from = at > 60 ? at - 60 : 0;
    return "the record saved, loaded and saved again differs: \"" + saved.substr(from, 100) + "\" became \"" +
           again.substr(from, 100) + "\"; ";
}

}  // namespace ck::ledger

