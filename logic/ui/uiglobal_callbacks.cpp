// What the host calls by name when something happens outside the windows: pet
// events, share and notification replies, the record's migration; the lose latch.
#include <cmath>

#include "host/property.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/fight.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/uiglobal.h"
#include "logic/core/routes.h"

namespace ck::ui {

// Keeps game state, HUD and saved record in step with events the host reports by name. The pet
// events store the summoned pet's name in Global and switch the HUD's pet button, false on a
// summon and true on a dismissal. Share and push replies hand out gifts, and MergeDrug folds
// retired consumables into their successors. CallbackMethods binds the names to the methods, so a
// string there must match what the host calls.
void uiglobal::PetOnSummon(std::string_view name) {
    game().global().SetCurSummonPet(std::string(name));
    if (name == "pet4") {
        // Only pet4 gets this material. A missing pet record skips the change, but the summon is
        // still recorded and saved.
        if (Pet* pet = host().pets().GetPetTable(name)) pet->SetPetMaterial(1, "Material/effect_transparent.mat");
    }
    game().module<fight>().UpdatePetStateBt(false);
    // Saved last, so the record already holds the name set at the top.
    game().module<SaveData>().Save();
}

// Nothing is saved here: the record keeps the old summoned pet until the next save.
void uiglobal::PetOnDismiss(std::string_view) {
    // The pet page is told before the name is replaced by "none". The name passed in is ignored:
    // whichever pet is reported, the current one is cleared.
    SendScriptMsg(host().global(), route::tabpetframe_OnPetDismissBySelf, "lp", "wp", 0);
    game().global().SetCurSummonPet("none");
    game().module<fight>().UpdatePetStateBt(true);
}

// Does nothing while the fight window is hidden, because the bubble points at that window's
// PetState_Bt. Text, timing and event type are set on the bubble before the message that shows it.
void uiglobal::PetOnHungry(std::string_view name) {
    if (!host().layout().GetFrame(fight::kWindow).IsVisible()) return;
    auto& bubble = game().module<talkdialog>();
    bubble.SetText("hint_petneedfood");
    bubble.SetTimingMsg(6);
    bubble.SetDirectEventType(TE_PETHUNGRY);
    SendScriptMsg(host().global(), route::playerteach_ui_OnShowTalkPanel, "fight", "PetState_Bt", Talk_RT);
    SendScriptMsg(host().global(), route::fight_OnPetHungry, "lp", name, 0);
}

// Replaces the default of 10000 that GetOldVersion otherwise returns. Without a migration, a test
// for a record older than some version therefore fails.
void uiglobal::OnVersionUpdate(double version) {
    m_oldVersion = version;
    Print("the version is " + FormatNumber(version));
}

// Pays 30 diamonds for the first share only. From a count of 0 the call pays, sets the count to 1
// and saves; the next call just raises it to 2. The answer is 1 either way.
double uiglobal::OnSharePhotoSuc(const Value&, const Value&, const Value&) {
    auto& gl = game().global();
    if (gl.g_SharePhotoTimes <= 0) {
        UserItemMgr& items = host().items();
        items.SetDiamond(items.GetDiamond() + 30);
        game().module<scripts::library>().RefreshCrystalData();
        // Adds nothing, as the 30 diamonds already went in through SetDiamond; the call only
        // brings the money display up to date.
        UpDataMoney(0, 0);
        // Set before Save, so the diamonds and the used-up reward reach the record together.
        gl.g_SharePhotoTimes = 1;
        game().module<SaveData>().Save();
    } else {
        gl.g_SharePhotoTimes += 1;
    }
    Print("Share Photo g_SharePhotoTimes " + FormatNumber(gl.g_SharePhotoTimes));
    return 1;
}

double uiglobal::OnPushNotification(const Value& wp, const Value&, const Value&) {
    Print("OnPushNotification " + wp.toString());
    if (wp.asString() == "third") {
        // Draws from 1.5 up to 2 floor to 1, from 2 up to 3 to 2, and from 3 to 3.5 to 3. With an
        // even spread the middle gift, petfood2, comes half the time and the other two a quarter
        // each.
        double index = std::floor(host().global().RandFloat(1.5, 3.5));
        // RandFloat may answer its upper bound; 3.5 still floors to 3. A draw outside
        // the range must not index past the list.
        if (!(index >= 1 && index <= static_cast<double>(NotificationWard.size()))) {
            // The condition is a negated range test, so a NaN index, which fails both comparisons,
            // also ends here.
            Print("OnPushNotification: no gift for index " + FormatNumber(index));
            return 1;
        }
        const std::string_view name = NotificationWard[static_cast<size_t>(index) - 1];
        host().items().AddItem("drug", name);
        Print("index " + FormatNumber(index));
        Print("drug name " + std::string(name));
    }
    return 1;
}

// Moves each retired consumable's count to its successor: 2 addspeed and 3 addattack become 5 and
// 0. A second run computes 5 + 0 and changes nothing, so repeating it is harmless to the counts.
void uiglobal::MergeDrug() {
    PropertyMgr& property = host().property();
    for (auto key : {"addattack", "nobuff", "adddefence"})
        if (PropertyItem* record = property.GetPropertyTable("drug", key)) record->SetShow(false);
    const std::pair<const char*, const char*> pairs[] = {
        {"addspeed", "addattack"}, {"rdcpoison", "nobuff"}, {"nodamage", "adddefence"}};
    UserItemMgr& items = host().items();
    for (auto [successor, retired] : pairs) {
        // The sum is taken before either count is written; zeroing the retired one first would
        // lose its units.
        double n = items.GetItemNum("drug", successor) + items.GetItemNum("drug", retired);
        if (n <= 0) {
            // With nothing owned, both are added first, and the SetItemNum calls below overwrite
            // the counts that leaves, so both still end at 0.
            items.AddItem("drug", successor);
            items.AddItem("drug", retired);
        }
        items.SetItemNum("drug", successor, n);
        items.SetItemNum("drug", retired, 0);
    }
}

// The host calls the pet events and MergeDrug as global functions, the rest on this table.
const MethodTable& uiglobal::CallbackMethods() {
    static const MethodTable t{
        {"PetOnSummon", &uiglobal::PetOnSummon, Reach::Function},
        {"PetOnDismiss", &uiglobal::PetOnDismiss, Reach::Function},
        {"PetOnHungry", &uiglobal::PetOnHungry, Reach::Function},
        {"OnVersionUpdate", &uiglobal::OnVersionUpdate},
        {"GetOldVersion", &uiglobal::GetOldVersion},
        {"OnSharePhotoSuc", &uiglobal::OnSharePhotoSuc},
        {"GameLose", &uiglobal::GameLose},
        {"IsGameLose", &uiglobal::IsGameLose},
        {"OnPushNotification", &uiglobal::OnPushNotification},
        {"MergeDrug", &uiglobal::MergeDrug, Reach::Function},
    };
    return t;
}

}  // namespace ck::ui
