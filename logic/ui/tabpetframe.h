// The market's pet page: the egg rows (opened for gold or diamonds), the pets owned
// in the order they were obtained, and a placeholder for every pet not owned yet. A
// pet's row summons or dismisses it and opens the detail panel to feed it.
#pragma once

#include <string>
#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class Pet;
class UiStatic;
class UiTable;
class UiTableItem;
}  // namespace ck

namespace ck::ui {

// The two foods of a pet.
struct PetFood {
    static constexpr double PF_FISH = 0, PF_HAM = 1;
};

// A pet's name in the colour of a count of abilities: 1 white, 2 magenta, else orange.
void QualityColor(UiStatic& name, double quality);

class tabpetframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabpetframe";
    static constexpr const char* kRowTemplate = "pettableitem";
    static constexpr const char* kEggTemplate = "peteggframe";
    static constexpr double kNoSummon = 900;
    static constexpr double kFirstPetRow = 3;  // rows 0 to 2 are the egg levels
    explicit tabpetframe(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Events of "pettable".
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnEvent(const Value& table, const std::string& caption);
    void OnTimingMsg(const Value& window);
    void OnSound(const Value& control);

    // The pet of the row last read, "none" for none.
    std::string GetCurPetName() const { return m_szCurName; }
    // Feeding from the detail panel: fish or ham.
    void HandleFeedPet(double food);
    // Row refreshes.
    void InitPayValueAll();
    void UpdateHasPaydValue();
    void UpdateGradeBar();
    void UpdateLpBar();
    void UpdateEggCount();
    void UpdateEggButtonState();
    // false while the tutorial has locked rows, so that their indices stay put.
    void EnableAddItem(bool b) { m_bAddItem = b; }
    // The merge dialog's choices.
    void OnReplace();
    void OnMergePet();
    // A duplicate hatched: the merge dialog with a new roll pending for the owned pet.
    void OnOpenPetRepeat(const std::string& key, double level);
    // The pet achievement once every pet of the largest egg's pool is owned.
    void UpdatePetCollectAchv();

    // Routed calls, each returning 1: the summoned pet went away by itself, and the
    // tutorial hooks.
    double OnPetDismissBySelf(const Value& lp, const Value& wp, const Value& id);
    double OnOpenEggTeach(const Value& lp, const Value& wp, const Value& id);
    double OnPetSummonTeach(const Value& lp, const Value& wp, const Value& id);
    double OnPetFeedThenSummonTeach(const Value& lp, const Value& wp, const Value& id);
    double OnPetFeedTeach(const Value& lp, const Value& wp, const Value& id);
    double OnTeachFeedHamClick(const Value& lp, const Value& wp, const Value& id);

    UiTable* m_tablePet = nullptr;     // "pettable"
    UiStatic* m_NeedFoodTip = nullptr;  // "NeedFoodTip"
    bool m_bAddItem = true;
    double m_curTabSelectItem = 0;
    std::string m_szCurCatergory, m_szCurName = "none";
    double m_iCurElement = 0;
    double m_iCurSummonIndex = kNoSummon;
    bool m_bTeachOpenEgg = false, m_bTeachSummon = false, m_bTeachFeedThenSummon = false, m_bTeachFeedPet = false,
         m_bFeedHamTeach = false;
    // Version of the record found at start-up; a record older than 1.2 has its pets'
    // abilities rolled again at the first build of the rows, after which it is 10000.
    double m_verUpdate = 10000;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;

private:
    bool IsOwnTable(const Value& table) const;
    void BuildRows();
    void InitSummonIndex();
    // The selected row read again; its pet, null for an egg row or a placeholder.
    Pet* ReadSelected();
    // Each pet row with its pet; a placeholder row gets no pet.
    template <class Fn>
    void ForPetRows(Fn&& fn);
    void ShowPlaceholder(UiTableItem& row);
    void ShowBooster(UiTableItem& row, Pet& pet);
    // A fresh roll of an egg level's abilities for a pet: k random ones; adopted or left pending.
    void RollAbilities(Pet& pet, const std::string& key, double level, double k, bool adopt);
    void OpenEgg(bool diamonds);
    void HatchNewPet(const std::string& key, double level);
    void SummonOrDismiss();
    void ShowDetail();
    void GivePet();
    void Report(double event);
};

}  // namespace ck::ui
