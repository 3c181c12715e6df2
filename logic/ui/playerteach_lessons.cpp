// The market and talent lessons of the tutorial driver: their start entries and the steps
// that the driver's event dispatch runs. Until the lessons are built, a start entry only
// takes its mark and arms the market's close (so the marking level still hears
// "msg_storeclosed"), and a step only says that it was reached.
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"

namespace ck::ui {

double playerteach_ui::StartMarketChain(double code) {
    auto& shop = game().module<market>();
    if (shop.GetFirstOpenGoTeachIndex() != code) return 1;
    shop.ResetFirstOpenGoTeachIndex();
    shop.OnTeachCloseMarket({}, {}, {});
    return 1;
}

double playerteach_ui::StartStoreTeach(const Value&, const Value&, const Value&) {
    return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_STAFF);
}
double playerteach_ui::StartStaffUpgradeTeach(const Value&, const Value&, const Value&) {
    return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE);
}
double playerteach_ui::StartPetTeach(const Value&, const Value&, const Value&) {
    return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_PET);
}
double playerteach_ui::StartPetFeedTeach(const Value&, const Value&, const Value&) {
    return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_PET_FEED);
}
double playerteach_ui::StartTalentTeach(const Value&, const Value&, const Value&) {
    return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT);
}
double playerteach_ui::StartTowerTalentTeach(const Value&, const Value&, const Value&) {
    return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT);
}
double playerteach_ui::StartPlayerAndCrystalTalentTeach(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::StartTalentTreeTeach(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::OnAddFireGrade1Talent(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::OnAddIceGrade1Talent(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::OnAddThunderGrade1Talent(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::OnClickCrystalHP(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::HandleSummonTeach(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::HandleFeedThenSummon(const Value&, const Value&, const Value&) { return 1; }
double playerteach_ui::EndPetTeach(const Value&, const Value&, const Value&) { return 1; }

#define CK_LESSON_STEP(name) \
    void playerteach_ui::name() { Print("playerteach_ui: lesson step " #name); }
CK_LESSON_STEP(OnStaffEquipStep)
CK_LESSON_STEP(OnFreeFireUpgradeStep)
CK_LESSON_STEP(OnIceEnchantStep)
CK_LESSON_STEP(OnEggStep)
CK_LESSON_STEP(OnPetHungerStep)
CK_LESSON_STEP(OnPetHamStep)
CK_LESSON_STEP(OnPetDoubleExpStep)
CK_LESSON_STEP(OnPetFriendlinessStep)
CK_LESSON_STEP(OnPetSummonStep)
CK_LESSON_STEP(OnTalentFireStep)
CK_LESSON_STEP(OnTalentIceNodeStep)
CK_LESSON_STEP(OnTalentThunderNodeStep)
CK_LESSON_STEP(OnTalentFireAddStep)
CK_LESSON_STEP(OnTalentIceAddStep)
CK_LESSON_STEP(OnTalentThunderAddStep)
CK_LESSON_STEP(OnTalentIceTabStep)
CK_LESSON_STEP(OnTalentThunderTabStep)
CK_LESSON_STEP(OnTalentCloseStep)
CK_LESSON_STEP(OnTalentTreeLessonEnd)
CK_LESSON_STEP(OnPlayerHpStep)
CK_LESSON_STEP(OnCrystalHpStep)
CK_LESSON_STEP(OnCrystalHpAddedStep)
CK_LESSON_STEP(OnFireEnchantStep)
CK_LESSON_STEP(OnFreeIceUpgradeStep)
CK_LESSON_STEP(OnPetFeedStep)
CK_LESSON_STEP(OnPetClosePanelStep)
#undef CK_LESSON_STEP

}  // namespace ck::ui
