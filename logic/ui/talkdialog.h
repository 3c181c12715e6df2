// The tutorial talk bubble: a text beside a control, with a timed OK and event
// numbers sent back to the tutorial driver (10000: none).
#pragma once

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class talkdialog : public WindowModule {
public:
    static constexpr const char* kWindow = "talkdialog";
    static constexpr double kNoEvent = 10000;
    explicit talkdialog(Game& game) : WindowModule(game, kWindow) {}

    void SetText(std::string_view key);
    void SetString(const Value& text);
    void SetTimingMsg(double seconds);
    void SetEventType(double event);
    // Sent when the timer runs out; no OK this time.
    void SetDirectEventType(double event);
    // A bubble being placed anew: its OK hidden and greyed until its own timer shows it.
    void ResetOK() { ShowOK(false); }

    void OnTimingMsg(const Value& object);
    void OnOk(const Value& window);
    void OnShow(const Value& window);
    void OffShow(const Value& window);

    UiStatic* m_stSym = nullptr;   // "talksym", the bubble image
    UiStatic* m_stFont = nullptr;  // "TalkFont"
    UiButton* m_btOK = nullptr;    // "OK"
    UiStatic* m_btOKSur = nullptr; // "OkSur", the frame about OK
    double m_bEventType = kNoEvent;
    double m_bDirEventType = kNoEvent;
    bool m_bShowOK = true;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void ShowOK(bool show);
    void SendEvent(double event);
};

}  // namespace ck::ui
