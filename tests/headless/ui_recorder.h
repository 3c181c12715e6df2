// A window module that writes down every window event it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "logic/core/script_table.h"

namespace ck::testing {

// Register it under a window's name before acting on that window. Entries of log and objects with
// the same index belong to the same event.
class UiRecorder : public ScriptTable {
public:
    std::vector<std::string> log;
    std::vector<HostObject*> objects;  // the first argument of each event
    // Runs after the event is logged and before it is answered, so a test can change windows in
    // the middle of a delivery.
    std::function<void(std::string_view event)> hook;
    // The answer given to OnKeyUp; false leaves the key unhandled.
    bool keyConsumed = true;

    // Only events listed here are recorded. A handler name new to a test has to be added, or the
    // module counts as having no such handler.
    const MethodTable& methods() const override {
        static const MethodTable t{
            E("Init"), E("OnShow"), E("OnShowOver"), E("OffShow"), E("OffShowOver"), E("OnKeyUp"),
            E("OnTimingMsg"), E("popOn"), E("popOff"), E("WarmingOn"), E("WarmingOff"), E("EffectOn"),
            E("EffectOff"), E("OnEffect"), E("OffEffect"), E("AnimationStop"), E("TextShowStop"), E("TipOn"),
            E("loadover"), E("OnClickSkip"), E("OnOk"), E("OnDrug"), E("OnCheck"), E("OnItemSelect"),
            E("OnEvent"), E("OnEventOver"), E("OnGetItemData"), E("OnClickLable"), E("OnSelectLable"),
            E("OnItemShow"), E("OnPetListShow"), E("OnTrapListShow"), E("OnScrollOver"), E("OnMouseDown"),
            E("OnMouseMotion"), E("OnMouseUp"), E("OnCancel"), E("OnGetDia"), E("OnLoadingOver"), E("OnCdTimeOver"),
            E("OnHead"), E("OnPetStateBt"), E("OnBullet"), E("OnEnterTalentTree"), E("TempEquipClick"), E("FightOn"),
            E("AnimationOver"), E("OnPause"), E("ReturnClick"),
        };
        return t;
    }
    // Leaves hook and keyConsumed as they are.
    void clear() {
        log.clear();
        objects.clear();
    }

protected:
    // The lambda keeps the bare pointer, so name must outlive the static table; string literals
    // do.
    static MethodEntry E(const char* name) {
        return {name, [name](ScriptTable& self, Args a) { return static_cast<UiRecorder&>(self).on(name, a); }};
    }
    Value on(std::string_view event, Args a) {
        log.emplace_back(event);
        // An event without arguments stores null, which keeps both lists the same length.
        objects.push_back(a.empty() ? nullptr : a[0].asHost());
        if (hook) hook(event);
        return event == "OnKeyUp" ? Value(keyConsumed) : Value(1);
    }
};

// The same without a key handler.
class KeylessRecorder : public UiRecorder {
public:
    // Replaces the whole list instead of extending it, so keys find no handler here.
    const MethodTable& methods() const override {
        static const MethodTable t{E("OnShow"), E("OffShow")};
        return t;
    }
};

}  // namespace ck::testing
