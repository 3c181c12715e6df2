// The economy ledger: a model of the money core and of each money-moving handler, fed
// by a catalogue whose prices the test chooses, and random runs through the real
// windows, the market and the battle under it, that check the game against it after
// every action. A failing run is shrunk and printed as a walk script.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "headless/managers/property_mgr.h"
#include "headless/sim/world.h"
#include "headless/ui/controls.h"
#include "headless/walk.h"
#include "logic/SaveData.h"
#include "logic/scripts/global.h"
#include "logic/scripts/property.h"
#include "logic/ui/exchgold.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"
#include "logic/ui/channel.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/victory_screen.h"

namespace ck::ledger {

using testing::ControlOf;
using testing::HeadlessGame;

// ---- The model ----

// Balances, lifetime totals, the one-time-free flag and the bag, as the money core
// keeps them.
struct Purse {
    double gold = 0, diamond = 0, goldTotal = 0, diamondTotal = 0;
    bool free = false;
    std::map<std::string, double> items;  // "category/key" -> count

    // A balance written whole (ChangeGold, ChangeDiamond): a rise over the old balance
    // counts into the lifetime total even when the flag skips the write.
    void set(bool diamonds, double value) {
        double& balance = diamonds ? diamond : gold;
        double& total = diamonds ? diamondTotal : goldTotal;
        if (value > balance) total += value - balance;
        if (!free) balance = value;
        free = false;
    }
    // UpDataMoney(g, d): both added unless the flag is set, which it then clears.
    void add(double g, double d) {
        if (g >= 0) goldTotal += g;
        if (d >= 0) diamondTotal += d;
        if (!free) {
            gold += g;
            diamond += d;
        }
        free = false;
    }
    double& count(const std::string& category, const std::string& key) { return items[category + "/" + key]; }
};

// The catalogue's prices as the test chooses them, {gold, diamonds} for every record of
// a category: a spread of prices from the key, some records not sold for one of the
// two. A model may be given some prices off.
struct Prices {
    std::map<std::string, std::pair<double, double>> off;  // "category/key" -> the model's own
    // A tower order's gold by the level it reaches, a revive's diamonds by the death count.
    double towerPrice[3] = {100, 500, 1000};
    double revivePrice[4] = {1, 2, 3, 5};
    std::pair<double, double> of(const std::string& category, const std::string& key) const {
        if (auto it = off.find(category + "/" + key); it != off.end()) return it->second;
        return Chosen(category, key);
    }
    static std::pair<double, double> Chosen(const std::string& category, const std::string& key) {
        unsigned sum = 0;
        for (char c : category + key) sum = sum * 31 + static_cast<unsigned char>(c);
        const double gold = sum % 5 == 0 ? 0 : 50 + (sum % 97) * 30;
        const double diamonds = sum % 3 == 0 ? 0 : 1 + (sum / 7) % 9;
        return {gold, diamonds};
    }
};

// Batches of the potion rows: count and its price factor.
constexpr double kBatchSize[] = {1, 12, 50};
constexpr double kBatchFactor[] = {1, 0.9, 0.8};
constexpr double kGoldPerDiamond = 1000;

// ---- A run ----

// A walk line's words.
inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline const char* const kRecord = "ledger.json";
inline std::string RecordText() { return ReadFile(std::string(CK_WALKS_DIR) + "/records/" + kRecord); }

// The steps from a boot to the market open over scene 4 level 1's HUD.
inline const std::vector<std::string> kToMarket = {
    "tick 8",
    "open selectsence",
    "event selectsence ScenceTable 2 ScenceEnterBt",
    "event selectsence LevelTable 0 SelectLevelBt",
    "tick 6",
    "click loading ClickBt",
    "click fight Head",
};

// A run of the game on the ledger's record, the model beside it. Every action is a walk
// line played through the walk itself, so that a failing run prints as a walk script.
// Where a run starts: in the open market, at the HUD under it, or at the HUD once the
// first wave is on (its pickups lie about); or there with the player near death, the
// record's diamonds enough for the revives or too few for the first.
// Or at the HUD of the level after it, both played by the defender in one game, with the
// free-diamond bar full (it fills in 600 s of waves, kept from level to level but not in the
// record; one level ends before that, won or lost).
enum class Start { Market, Hud, Waves, Dying, DyingPoor, BarFull };

inline bool Dying(Start start) { return start == Start::Dying || start == Start::DyingPoor; }

inline std::vector<std::string> WayIn(Start start) {
    if (start == Start::Market) return kToMarket;
    if (start == Start::BarFull) {
        std::vector<std::string> lines(kToMarket.begin(), kToMarket.end() - 1);
        lines.insert(lines.end(), {"agent defender until winmenu", "tick 10", "click winmenu NextLevel", "tick 10",
                                   "click loading ClickBt", "agent defender until screen GetCryValue (UiStatic) \"+1\""});
        return lines;
    }
    std::vector<std::string> hud(kToMarket.begin(), kToMarket.end() - 1);
    if (start != Start::Hud) hud.push_back("tick 85");
    return hud;
}

// The ledger's record as a start reads it: a poor start holds no diamond.
inline std::string RecordText(Start start) {
    std::string text = RecordText();
    const std::string diamonds = "\"m_diamond\": 300.0";
    if (const auto at = text.find(diamonds); start == Start::DyingPoor && at != std::string::npos)
        text.replace(at, diamonds.size(), "\"m_diamond\": 0.0");
    return text;
}

class LedgerRun {
public:
    // A run from the HUD weighs its lines to the battle.
    explicit LedgerRun(Prices model, Start start = Start::Market)
        : model_(std::move(model)), start_(start), battle_(start != Start::Market) {
        boot(RecordText(start));
    }

    // Empty when the line held and every check after it held, else what failed.
    std::string play(const std::string& line) {
        if (line == "restart") {
            const std::string dropped = memory_;
            boot(memory_);
            if (rebooted_ != dropped)
                return "after \"restart\": the record saved again at once differs from the one the game dropped";
            return bootFailure_;
        }
        const Purse before = purse_;
        Purse expected = purse_;
        predict(line, expected);
        beforeBattle(line, expected);
        const bool hudBefore = atHud();
        const bool marketBefore = shown("market");
        const bool takingBefore = barTaking();
        const long savesBefore = saves();
        std::istringstream in(line + "\n");
        std::ostringstream out;
        if (headless::RunWalk(g_->host(), in, out) != 0) return "the step did not hold: " + Tail(out.str());
        // The free-diamond bar's diamond comes when the take's effect has played.
        if (takingBefore && !barTaking()) {
            expected.add(0, 1);
            ++reached_.barTakes;
        }
        settleBattle(line, expected);
        if (noticeDue_ && !shown("nomoneytip")) marketRule_ = "a revive short of diamonds opened no notice; ";
        noticeDue_ = false;
        purse_ = expected;
        memory_ = g_->host().store().memory();
        // A restart goes back to the last save, whole; the open market's purchases reach
        // the record when it closes.
        if (line.starts_with("event tab") && !SameGoods(before, purse_)) bought_ = true;
        std::string marketRule = std::move(marketRule_);
        marketRule_.clear();
        if (marketBefore && !shown("market") && bought_ && saves() == savesBefore)
            marketRule = "the market closed over a purchase without saving it; ";
        if (saves() != savesBefore) {
            saved_ = purse_;
            bought_ = false;
        }
        std::string hud = !wayIn_ && !hudBefore && atHud() ? checkHud() : "";
        if (!hud.empty()) hud = "at the return to the HUD: " + hud;
        return marketRule + hud + check(line);
    }

    // The lines the game's windows offer now, each a walk step.
    std::vector<std::string> offered() {
        std::vector<std::string> out;
        // The hatching and the empty shell close by themselves.
        if (shown("openeggani") || shown("openegglost")) return {"tick 1"};
        if (shown("petmerge")) return {"key 27"};
        if (shown("trapupgrade")) {
            for (const char* bt : {"GoldBt", "DiaBt", "Close"})
                if (usable("trapupgrade", bt)) out.push_back("click trapupgrade " + std::string(bt));
            return out;
        }
        if (shown("buymaterial")) return {"click buymaterial Ok", "click buymaterial Ok", "click buymaterial Cancel"};
        if (shown("equipupgrade")) {
            // The upgrade's own buttons, the bar's time, and the way out.
            for (const char* bt : {"GoldBt", "DiaBt", "Close"})
                if (usable("equipupgrade", bt)) out.push_back("click equipupgrade " + std::string(bt));
            out.push_back("tick 1");
            return out;
        }
        // A dialog over the market's pages: only its own way out.
        for (const char* dialog : {"frameof3d"})
            if (shown(dialog)) return {usable(dialog, "Close") ? "click " + std::string(dialog) + " Close" : "key 27"};
        for (const char* notice : {"nogoldtip", "nomoneytip", "recmdnomoneytip"})
            if (shown(notice)) {
                out.push_back("key 27");
                return out;
            }
        if (shown("exchgold")) {
            auto& batches = ControlOf<headless::HTabControl>(*g_, "exchgold", "CtrlDia");
            for (size_t i = 0; i < batches.labels.size(); ++i)
                if (batches.labels[i].usable) out.push_back("tab exchgold CtrlDia " + std::to_string(i));
            out.push_back("click exchgold Ok");
            out.push_back("click exchgold Ok");
            out.push_back("click exchgold Cancel");
            return out;
        }
        if (shown("recommendcf")) return {"click recommendcf Ok", "click recommendcf Ok", "click recommendcf Cancel"};
        if (shown("recommend")) return {"click recommend RecommendBt", "click recommend RecommendBt", "key 27"};
        if (!shown("market")) {
            offerBattle(out);
            if (start_ == Start::BarFull) std::erase(out, "restart");
            return out;
        }
        auto& tabs = ControlOf<headless::HTabControl>(*g_, "market", "TabControl");
        for (size_t i = 2; i < tabs.labels.size(); ++i)
            if (tabs.labels[i].usable) out.push_back("tab market TabControl " + std::to_string(i));
        out.push_back("open exchgold");
        out.push_back("tick 1");
        out.push_back("key 27");
        if (start_ != Start::BarFull) out.push_back("restart");
        if (usable("market", "Close")) out.push_back("click market Close");
        if (shown("tabpetframe"))
            for (int i = 0; i < 3; ++i)
                for (const char* bt : {"goldpayegg", "diamondpayegg"})
                    if (usable(("peteggframe" + std::to_string(i)).c_str(), bt))
                        out.push_back("event tabpetframe pettable " + std::to_string(i) + " " + bt);
        if (shown("tabtrapframe")) {
            auto& t = ControlOf<headless::HTable>(*g_, "tabtrapframe", "traptable");
            for (size_t i = 0; i < t.rows.size(); ++i)
                if (usable(("traptableitem" + std::to_string(i)).c_str(), "UpGrade"))
                    out.push_back("event tabtrapframe traptable " + std::to_string(i) + " UpGrade");
        }
        for (auto [page, table] : {std::pair{"tabstaffframe", "stafftable"}, std::pair{"tabdrugframe", "drugtable"}}) {
            if (!shown(page)) continue;
            auto& t = ControlOf<headless::HTable>(*g_, page, table);
            for (size_t i = 0; i < t.rows.size(); ++i) {
                const std::string row = (std::string(page) == "tabstaffframe" ? "stafftableitem" : "drugtableitem") +
                                        std::to_string(i);
                for (const char* bt : {"goldpay", "diamondpay"})
                    if (usable(row.c_str(), bt))
                        for (int k = 0; k < 3; ++k)  // the market's own buttons weigh most
                            out.push_back("event " + std::string(page) + " " + table + " " + std::to_string(i) + " " + bt);
                if (std::string(page) == "tabdrugframe" && usable(row.c_str(), "DrugTab"))
                    for (int b = 0; b < 3; ++b) out.push_back("tab " + row + " DrugTab " + std::to_string(b));
            }
        }
        return out;
    }

    HeadlessGame& game() { return *g_; }

    // The money movers a run reached, so that a run that never reaches one cannot pass for it.
    struct Reached {
        int revivesPaid = 0, reviveShortages = 0, barTakes = 0;
    };
    const Reached& reached() const { return reached_; }

private:
    static std::string Tail(const std::string& s) {
        const auto at = s.rfind("walk stopped");
        return at == std::string::npos ? s.substr(s.size() > 300 ? s.size() - 300 : 0) : s.substr(at);
    }

    void boot(const std::string& record) {
        const bool firstBoot = first_;
        g_.reset();
        g_ = std::make_unique<HeadlessGame>();
        g_->host().store().preload(record);
        g_->Boot();
        // Saved again before anything is played: what the dropped game left, exactly.
        g_->logic().module<SaveData>().Save();
        rebooted_ = g_->host().store().memory();
        charges_.clear();
        lying_.clear();
        choosePrices();
        memory_ = g_->host().store().memory();
        checkedSaves_ = saves();
        pickedGold_ = g_->host().battle().pickedGold;
        grade_ = g_->host().world().GetPlayer().GetCurGrade();
        bootFailure_.clear();
        if (!first_) {
            // The game as booted is the last save, whole: nothing of what came after it.
            purse_ = saved_;
            purse_.free = false;
            bought_ = false;
            bootFailure_ = check("restart");
        }
        // The defender's two levels are the start itself, not checked: the model begins after them,
        // and the run never restarts (the bar would be empty again).
        if (start_ == Start::BarFull) {
            std::ostringstream way, out;
            for (const auto& line : WayIn(start_)) way << line << "\n";
            std::istringstream in(way.str());
            if (headless::RunWalk(g_->host(), in, out) != 0) ADD_FAILURE() << "on the way in: " << Tail(out.str());
            memory_ = g_->host().store().memory();
            checkedSaves_ = saves();
            pickedGold_ = g_->host().battle().pickedGold;
            grade_ = g_->host().world().GetPlayer().GetCurGrade();
            for (const auto& e : g_->journal().errors()) ADD_FAILURE() << "host misuse on the way in: " << e;
            g_->journal().clearErrors();
        }
        if (first_) {
            purse_.gold = gl().GetGold();
            purse_.diamond = gl().GetDiamond();
            purse_.goldTotal = gl().g_goldTotal;
            purse_.diamondTotal = gl().g_diamondTotal;
            for (const char* category : {"wand", "drug", "trap", "pet"})
                if (const auto* items = g_->host().property().items(category))
                    for (const auto& item : *items)
                        purse_.count(category, item->GetName()) = held(category, item->GetName());
            for (double level : {1, 2, 3})
                purse_.count("egg", FormatNumber(level)) = g_->host().pets().GetEggNum(level);
            purse_.count("talent", "common") = g_->host().talents().GetCommonPoint();
            purse_.count("talent", "player") = g_->host().talents().GetPlayerPoint();
            saved_ = purse_;
            first_ = false;
        }
        // The way in is played and checked as any line is; a checked run misuses nothing.
        wayIn_ = true;
        for (const auto& line : start_ == Start::BarFull ? std::vector<std::string>{} : WayIn(start_)) {
            const std::string failure = play(line);
            if (!failure.empty() && bootFailure_.empty()) bootFailure_ = "on the way in: " + failure;
        }
        wayIn_ = false;
        // One blow from death, so that a walk into the wave reaches the revive offer.
        if (Dying(start_)) g_->host().world().player().SetCurHP(1);
        if (firstBoot && !bootFailure_.empty()) ADD_FAILURE() << bootFailure_;
    }

    // The game's catalogue takes the test's prices; the model may be given others.
    void choosePrices() {
        for (const char* category : {"wand", "drug"})
            if (const auto* items = g_->host().property().items(category))
                for (const auto& item : *items) {
                    const auto [gold, diamonds] = Prices::Chosen(category, item->GetName());
                    item->setField("Price", gold);
                    item->setField("Diamond", diamonds);
                }
        g_->logic().module<ui::uiglobal>().UpDataMoney(0, 0);
    }

    long saves() { return static_cast<long>(g_->host().global().saves); }
    static bool SameGoods(const Purse& a, const Purse& b) {
        return a.gold == b.gold && a.diamond == b.diamond && a.items == b.items;
    }
    scripts::global& gl() { return g_->logic().global(); }
    headless::WindowSystem& ws() { return g_->host().windows(); }
    bool shown(const char* w) { return ws().isVisible(w); }
    bool usable(const char* w, const char* c) {
        headless::HNode* n = ws().findControl(w, c);
        return shown(w) && n && n->onScreen() && n->usableNow();
    }
    double held(const char* category, const std::string& key) { return g_->host().items().GetItemNum(category, key); }
    bool barTaking() {
        auto* bar = dynamic_cast<headless::HRatioBar*>(ws().findControl("figure", "AddDiaBar"));
        return bar && bar->effectLeft >= 0;
    }
    std::string rowKey(const char* page, const char* table, double i) {
        auto& t = ControlOf<headless::HTable>(*g_, page, table);
        return i >= 0 && i < static_cast<double>(t.rows.size()) ? t.rows[static_cast<size_t>(i)].name : "";
    }

    // What the line does to the purse, by the model's own prices.
    void predict(const std::string& line, Purse& p) {
        const std::vector<std::string> w = Words(line);
        const bool diamonds = w.back() == "diamondpay";
        if (w[0] == "event" && w[1] == "tabstaffframe") {
            const std::string key = rowKey("tabstaffframe", "stafftable", std::stod(w[3]));
            const auto [gold, dia] = model_.of("wand", key);
            const double price = diamonds ? dia : gold;
            const double need =
                g_->logic().module<scripts::property>().GetWandUnLockLevel(key).value_or(0);
            if (price <= 0 || p.count("wand", key) > 0 || g_->host().world().GetPlayer().GetCurGrade() < need) return;
            const double balance = diamonds ? p.diamond : p.gold;
            if (balance >= price) {
                p.set(diamonds, balance - price);
                p.count("wand", key) += 1;
            }
            p.add(0, 0);
            return;
        }
        if (w[0] == "event" && w[1] == "tabdrugframe") {
            const double i = std::stod(w[3]);
            const std::string key = rowKey("tabdrugframe", "drugtable", i);
            const auto [gold, dia] = model_.of("drug", key);
            const double unit = diamonds ? dia : gold;
            if (unit <= 0) return;
            if (p.count("drug", key) > 0 && g_->logic().module<scripts::property>().IsDrugSaleOnlyOnceTime(key)) return;
            auto& tabs = ControlOf<headless::HTabControl>(*g_, "drugtableitem" + w[3], "DrugTab");
            const auto b = static_cast<size_t>(tabs.current);
            const double price =
                std::floor(unit * kBatchSize[b] * g_->logic().module<ui::uiglobal>().g_drugDisCount * kBatchFactor[b]);
            const double balance = diamonds ? p.diamond : p.gold;
            if (balance - price >= 0) {
                p.set(diamonds, balance - price);
                p.count("drug", key) += kBatchSize[b];
            }
            return;
        }
        if (line == "click equipupgrade GoldBt" || line == "click equipupgrade DiaBt") {
            predictUpgrade(line.ends_with("DiaBt"), p);
            return;
        }
        if (line == "click trapupgrade GoldBt" || line == "click trapupgrade DiaBt") {
            predictTrap(line.ends_with("DiaBt"), p);
            return;
        }
        if (w[0] == "event" && w[1] == "tabpetframe") {
            predictEgg(std::stod(w[3]) + 1, w[4] == "diamondpayegg", p);
            return;
        }
        if (line == "click buymaterial Ok") {
            predictStones(p);
            return;
        }
        if (line == "click exchgold Ok") {
            const double batch = g_->logic().module<ui::exchgold>().curdia;
            if (batch <= 0 || batch > p.diamond) return;
            p.set(false, p.gold + kGoldPerDiamond * batch);
            p.set(true, p.diamond - batch);
            p.add(0, 0);
            return;
        }
        if (line == "click recommendcf Ok") {
            auto& panel = ControlOf<headless::HBundlePanel>(*g_, "recommend", "ReBg");
            const double price = panel.GetTotalPrice();
            if (price > 0 && p.diamond >= price) {
                p.set(true, p.diamond - price);
                for (double i = 0; i < gl().g_recommendCnt; ++i) p.count("drug", panel.GetName(i)) += panel.GetValue(i);
            }
            p.add(0, 0);
        }
    }

    // A staff upgrade by the staff's own prices and stones: the price whether the roll
    // succeeds or not, both stones used up, nothing while a stone is short (the stone
    // purchase opens).
    void predictUpgrade(bool diamonds, Purse& p) {
        const std::string key = g_->logic().module<ui::tabstaffframe>().GetCurStaffName();
        PropertyItem* staff = g_->host().property().GetPropertyTable("wand", key);
        if (!staff) return;
        const double g = staff->GetCurGrade();
        if (g >= staff->GetTotalGradeNum() || staff->GetUpGradeExDataLimitNum(g) < 2) return;
        std::string stones[2];
        double needs[2];
        for (int i = 0; i < 2; ++i) {
            stones[i] = staff->GetUpGradeExDataLimitName(g, i);
            needs[i] = staff->GetUpGradeExDataLimitValue(g, i);
            if (p.count("drug", stones[i]) < needs[i]) return;
        }
        const double price = diamonds ? staff->GetUpgradeDiamond(g) : staff->GetUpgradeGold(g);
        const double balance = diamonds ? p.diamond : p.gold;
        if (!p.free && (price <= 0 || balance < price)) return;
        p.set(diamonds, balance - price);
        p.add(0, 0);
        for (int i = 0; i < 2; ++i) p.count("drug", stones[i]) -= needs[i];
    }

    // An egg opened at its level's price, the taught opening for 1 gold over a balance
    // counted one higher (so for nothing); hatched or not, the egg is gone.
    void predictEgg(double level, bool diamonds, Purse& p) {
        auto& pets = g_->host().pets();
        double price = diamonds ? pets.GetEggDiaPrice(level) : pets.GetEggGoldPrice(level);
        double balance = diamonds ? p.diamond : p.gold;
        if (!diamonds && g_->logic().module<ui::tabpetframe>().m_bTeachOpenEgg) {
            price = 1;
            balance += 1;
        }
        double& eggs = p.count("egg", FormatNumber(level));
        if (eggs <= 0 || price <= 0 || price > balance) return;
        eggs -= 1;
        hatch_ = true;
        p.set(diamonds, balance - price);
        p.add(0, 0);
    }

    // A trap raised a level by its catalogue's price for that level; the trap is held
    // from then on.
    void predictTrap(bool diamonds, Purse& p) {
        const std::string key = g_->logic().module<ui::tabtrapframe>().GetCurTrapName();
        PropertyItem* trap = g_->host().property().GetPropertyTable("trap", key);
        if (!trap) return;
        const double next = trap->GetLevel() + 1;
        if (next >= trap->GetMaxLevel()) return;
        const double price = diamonds ? trap->GetUpDiamond(next) : trap->GetUpGold(next);
        const double balance = diamonds ? p.diamond : p.gold;
        if (price > 0 && balance - price >= 0) {
            p.set(diamonds, balance - price);
            if (p.count("trap", key) <= 0) p.count("trap", key) = 1;
        }
        p.add(0, 0);
    }

    // The stones the upgrade lacks, a diamond for each of the first and two for each of
    // the second, bought in one payment; a short balance closes both dialogs and buys none.
    void predictStones(Purse& p) {
        const std::string key = g_->logic().module<ui::tabstaffframe>().GetCurStaffName();
        PropertyItem* staff = g_->host().property().GetPropertyTable("wand", key);
        if (!staff) return;
        const double g = staff->GetCurGrade();
        if (staff->GetUpGradeExDataLimitNum(g) < 2) return;
        double shortfall[2];
        std::string stones[2];
        for (int i = 0; i < 2; ++i) {
            stones[i] = staff->GetUpGradeExDataLimitName(g, i);
            shortfall[i] = std::max(0.0, std::round(staff->GetUpGradeExDataLimitValue(g, i) - p.count("drug", stones[i])));
        }
        const double price = std::floor(shortfall[0] * 1 + shortfall[1] * 2);
        if (price <= 0 || p.diamond < price) return;
        for (int i = 0; i < 2; ++i) p.count("drug", stones[i]) += shortfall[i];
        p.set(true, p.diamond - price);
        p.add(0, 0);
    }

    // The game against the model, and the screen against the game.
    std::string check(const std::string& line) {
        std::ostringstream why;
        const double gold = gl().GetGold(), diamond = gl().GetDiamond();
        if (gold < 0 || diamond < 0) why << "a balance below 0; ";
        if (gold != purse_.gold) why << "gold " << gold << ", the model " << purse_.gold << "; ";
        if (diamond != purse_.diamond) why << "diamonds " << diamond << ", the model " << purse_.diamond << "; ";
        if (gl().g_goldTotal != purse_.goldTotal)
            why << "gold total " << gl().g_goldTotal << ", the model " << purse_.goldTotal << "; ";
        if (gl().g_diamondTotal != purse_.diamondTotal)
            why << "diamond total " << gl().g_diamondTotal << ", the model " << purse_.diamondTotal << "; ";
        if (gl().IfOneTimeFree() != purse_.free) why << "the one-time-free flag differs; ";
        for (const auto& [name, n] : purse_.items) {
            const auto slash = name.find('/');
            const std::string category = name.substr(0, slash), key = name.substr(slash + 1);
            const double has = category == "egg"      ? g_->host().pets().GetEggNum(std::stod(key))
                               : category == "talent" ? talentPoints(key)
                                                      : held(category.c_str(), key);
            if (has != n) why << name << " " << has << ", the model " << n << "; ";
            if (has < 0) why << name << " below 0; ";
        }
        // The frame's money check cuts a balance whose shadow a writer left stale.
        const double before = gold, beforeDia = diamond;
        gl().CheckMoney();
        if (gl().GetGold() != before || gl().GetDiamond() != beforeDia) why << "the money check cut a balance; ";
        if (shown("market")) {
            auto text = [&](const char* w, const char* c) { return ws().findControl(w, c)->st.text; };
            if (text("market", "GoldValue") != FormatNumber(gold)) why << "the market shows gold " << text("market", "GoldValue") << "; ";
            if (text("market", "DiaValue") != FormatNumber(diamond))
                why << "the market shows diamonds " << text("market", "DiaValue") << "; ";
        }
        // Every few saves the record is read back in a game of its own (a restart does it
        // for the last one).
        if (saves() / kRoundTripEvery != checkedSaves_ / kRoundTripEvery) why << roundTrip();
        checkedSaves_ = saves();
        for (const auto& e : g_->journal().errors()) why << "host misuse: " << e << "; ";
        g_->journal().clearErrors();
        const std::string out = why.str();
        return out.empty() ? out : "after \"" + line + "\": " + out;
    }

    Prices model_;
    std::unique_ptr<HeadlessGame> g_;
    Purse purse_, saved_;
    std::string memory_;
    bool first_ = true, bought_ = false;
    Start start_;
    bool battle_ = false;
    bool wayIn_ = false;
    std::string bootFailure_;  // what the last boot's checks found

    // The battle under the market (economy_ledger_battle.cpp).
    // The HUD is up with nothing over it.
    bool atHud();
    void offerBattle(std::vector<std::string>& out);
    // What the battle lines pay at once, and what the next lines must settle.
    void beforeBattle(const std::string& line, Purse& p);
    // Tower charges paid by the frames, pickups taken, level-ups.
    void settleBattle(const std::string& line, Purse& p);
    std::string checkHud();
    double talentPoints(const std::string& pool);
    // The record just saved, loaded into a new game and saved again at once, is the same text.
    std::string roundTrip();

    struct Charge {
        size_t site;
        double price;
        bool free;
    };
    std::vector<Charge> charges_;  // ordered, not yet paid
    struct Lying {
        double id;
        std::string grant;  // "category/key" a take gives, "" for none counted here
    };
    std::vector<Lying> lying_;  // the pickups before the line
    std::vector<std::pair<bool, bool>> charging_;  // each site's charge and free order before the line
    bool paused_ = false;
    Reached reached_;
    bool noticeDue_ = false;  // the line's revive is short: its notice must open
    std::string marketRule_;
    double reviveCharge_ = 0;  // what a revive paid before the line and not yet honoured
    bool hatch_ = false;  // an egg opened: a pet not held before may hatch
    double pickedGold_ = 0, grade_ = 0;
    long checkedSaves_ = 0;
    static constexpr long kRoundTripEvery = 4;
    std::string rebooted_;  // the record as a fresh game saved it at once after the last boot
};

// ---- Random runs, shrinking, scripts ----

struct Outcome {
    std::vector<std::string> lines;  // the lines played, the failing one last
    std::string failure;             // empty when the run held
    Start start = Start::Market;
    LedgerRun::Reached reached;
};

// Plays the given lines (those the game refuses to offer are passed over).
inline Outcome Replay(const Prices& model, const std::vector<std::string>& lines, Start start) {
    LedgerRun run(model, start);
    Outcome o;
    o.start = start;
    for (const auto& line : lines) {
        const auto offered = run.offered();
        if (std::find(offered.begin(), offered.end(), line) == offered.end()) continue;
        o.lines.push_back(line);
        o.failure = run.play(line);
        if (!o.failure.empty()) return o;
    }
    return o;
}

inline Outcome RandomRun(const Prices& model, uint32_t seed, int steps, Start start = Start::Market) {
    LedgerRun run(model, start);
    std::mt19937 rng(seed);
    Outcome o;
    o.start = start;
    for (int i = 0; i < steps; ++i) {
        auto offered = run.offered();
        if (offered.empty()) break;
        const std::string line = offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(rng)];
        o.lines.push_back(line);
        o.failure = run.play(line);
        if (!o.failure.empty()) break;
    }
    o.reached = run.reached();
    return o;
}

// A shorter list that still fails: runs of lines dropped, halves first, then ever
// shorter runs down to pairs and single lines, while the run still fails (the failing
// line last).
inline Outcome Shrink(const Prices& model, Outcome failing) {
    for (size_t chunk = std::max<size_t>(failing.lines.size() / 2, 1);; chunk /= 2) {
        for (size_t i = 0; i + 1 < failing.lines.size();) {
            auto shorter = failing.lines;
            const size_t end = std::min(i + chunk, shorter.size() - 1);
            shorter.erase(shorter.begin() + static_cast<long>(i), shorter.begin() + static_cast<long>(end));
            Outcome o = Replay(model, shorter, failing.start);
            if (!o.failure.empty() && !o.failure.starts_with("the step did not hold")) failing = o;
            else i += chunk > 2 ? chunk : 1;  // pairs (a button's open and close) at any offset
        }
        if (chunk == 1) break;
    }
    return failing;
}

inline std::string WalkScript(const Outcome& o) {
    std::string s = "# record: " + std::string(kRecord) + "\n# " + o.failure + "\n";
    for (const auto& l : WayIn(o.start)) s += l + "\n";
    for (const auto& l : o.lines) s += l + "\n";
    return s;
}

// The seeds CI runs, 1 to n; CK_LEDGER_SEEDS=N runs N more from 1000.
inline std::vector<uint32_t> Seeds(uint32_t n) {
    std::vector<uint32_t> seeds;
    for (uint32_t i = 1; i <= n; ++i) seeds.push_back(i);
    if (const char* more = std::getenv("CK_LEDGER_SEEDS"))
        for (long i = 0, m = std::strtol(more, nullptr, 10); i < m; ++i) seeds.push_back(1000 + static_cast<uint32_t>(i));
    return seeds;
}

constexpr int kSteps = 60;


}  // namespace ck::ledger
