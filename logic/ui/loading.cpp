/*
 * Keeps the 3D scene undrawn while a level loads, then holds the loaded level paused behind an
 * animated tap prompt. m_bIsLoadOver links the handlers: OnShow clears it, loadover sets it once
 * the level is paused, and OnClick acts only while it is set and clears it again. Rendering comes
 * back in OffShowOver, not in OnClick.
 */
#include "logic/ui/loading.h"

#include "host/entity_manager.h"
#include "host/ui/static.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/crystaladd.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/pause.h"
#include "logic/ui/traplist.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void loading::OnInit() {
    st_ClickStar = Child<UiStatic>("ClickStar");
    st_ShareGift = Child<UiStatic>("ShareGift");
}

// Compares against g_Language's constants one by one, so an unknown number falls through to the
// default. The returned view points at a string literal and stays valid after the call.
std::string_view loading::ClickStartAnimation(double language) {
    const auto& l = g_Language;
    if (language == l.LANGUAGE_CHS) return "ui/clickstart_chs.uim";
    if (language == l.LANGUAGE_CHT) return "ui/clickstart_cht.uim";
    if (language == l.LANGUAGE_DE) return "ui/clickstart_de.uim";
    if (language == l.LANGUAGE_FR) return "ui/clickstart_fr.uim";
    if (language == l.LANGUAGE_ES) return "ui/clickstart_es.uim";
    if (language == l.LANGUAGE_PT) return "ui/clickstart_pt.uim";
    if (language == l.LANGUAGE_IT) return "ui/clickstart_it.uim";
    return "ui/clickstar.uim";  // English, and every language without its own
}

// Every showing is a new load: a tap left over from an earlier one must not start this one.
void loading::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_bIsLoadOver = false;
    global().EnableRender3D(false);
    game().module<ui::uiglobal>().SetLoadingTips();
    const auto& gl = game().global();
    // The hint needs both a channel that rewards sharing and no photo counted yet: a
    // g_SharePhotoTimes of 0 shows it, 1 hides it.
    st_ShareGift->Show(game().module<ui::channel>().m_bShareForGift && gl.g_SharePhotoTimes <= 0);
}

void loading::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    global().EnableRender3D(true);
}

void loading::loadover(const Value& window) {
    if (!IsOwn(window)) return;
    // Without this pause the level would run on behind the prompt; the matching Resume is in
    // OnClick.
    host().level().Pause();
    st_ClickStar->LoadAnimation(ClickStartAnimation(host().ui().GetCurLanguage()));
    st_ClickStar->PlayAnimation(-1);
    m_bIsLoadOver = true;
}

// Only once per load: a tap while the scene still loads would start a level that is not there yet.
void loading::OnClick(const Value&) {
    if (!m_bIsLoadOver) return;
    game().module<ui::pause>().SetShowWaveInfo(false);
    host().ui().EnableGameInput(true);
    st_ClickStar->StopAnimation();
    layout().ShowWindow(kWindow, false);
    host().level().Resume();
    m_bIsLoadOver = false;
    auto& kit = game().module<ui::uiglobal>();
    kit.ShowFighMenu(1);
    auto& gl = game().global();
    if (gl.IsDrugTeached()) kit.PopBottomList();
    // Scene 2 level 1 leaves the window as it was; scene 2 level 2 and scene 3 level 1 both open
    // it.
    if (gl.g_curScene > 2 || (gl.g_curScene == 2 && gl.g_curLevel > 1)) layout().ShowWindow("crystaladd", true);
    PlaySound(uisound.bt_startgame);
    // Must stay after the test above, which can open the window for the same level: scene 3 with
    // level -1 shows it there and hides it here.
    if (gl.g_curLevel == -1) layout().ShowWindow("crystaladd", false);
    game().module<ui::traplist>().Reset();
    game().module<ui::itemlist>().Reset();
    game().module<ui::crystaladd>().Reset();
    // "none" is the stored name for having no pet, so it must not reach SummonPet.
    if (gl.g_CurSummonPetName != "none") host().entities().GetPlayer().SummonPet(gl.g_CurSummonPetName);
    game().module<GameEntry>().EnableShowSelectScence(true);
}

const MethodTable& loading::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &loading::OnShow},
                                {"OffShow", &loading::OffShow},
                                {"OffShowOver", &loading::OffShowOver},
                                {"loadover", &loading::loadover},
                                {"OnClick", &loading::OnClick}}};
    return t;
}

}  // namespace ck::ui
