// The headless window system: windows and controls in memory with the state a
// player would see, window events raised on the module table named like the window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/layout.h"
#include "headless/core.h"
#include "headless/ui/controls.h"
#include "headless/ui/layout_data.h"

namespace ck::headless {

class WindowSystem : public Layout, public UISystem {
public:
    explicit WindowSystem(HostCore& core) : core_(core) {}
    // Windows from another layout than the game's (tests of the window system itself);
    // set before any window is made.
    void useLayout(const std::vector<WindowLayout>& layout) { layout_ = &layout; }

    // Layout
    void ShowWindow(std::string_view name, bool show) override;
    void DoModule(std::string_view name) override;
    UiWindow& GetFrame(std::string_view name) override;
    void HideAll() override;
    void ShowAll() override;
    void AddActive(std::string_view name) override;
    void MoveToTop(std::string_view name) override;
    Value GetResolution() override { return Value::List({kScreenWidth, kScreenHeight}); }
    // The layout is drawn at its own size here unless a test sets another screen.
    double GetFrameScale() override { return frameScale; }
    double frameScale = 1;

    // UISystem
    void EnableGameInput(bool on) override;
    void EnableMovieScreen(bool on) override;
    void LoadFile(std::string_view path) override;
    void LoadLanguageText(std::string_view path) override;
    double GetCurLanguage() override { return core_.options.language; }

    // A layout window, created on first use (an unknown name is recorded as misuse).
    HNode& window(std::string_view name);
    // A window or table row by name, or a control of one; nullptr when there is none (nothing created).
    HNode* findFrame(std::string_view name) const;
    HNode* findControl(std::string_view window, std::string_view control) const;
    bool isVisible(std::string_view name) const;
    // Shown windows, topmost first.
    std::vector<std::string> visibleWindows() const;
    bool gameInput() const { return gameInput_; }
    bool movieScreen() const { return movieScreen_; }
    bool layoutLoaded() const { return layoutLoaded_; }
    // The windows shown since the last call (a walk tells which windows it reached).
    std::set<std::string> takeShown() { return std::exchange(shownSince_, {}); }

    // Driver: what a player does. Each answers whether the action reached the game;
    // a refused one is journaled with its reason.
    // A button's or check button's click (a button inside a table row selects its row
    // first); a control is addressed in its window or in a row by the row's frame name.
    // An empty control is a tap on the window itself, off its controls.
    bool click(std::string_view window, std::string_view control);
    // A tap on a table row, a list entry, a tab label or a chest.
    bool tapRow(std::string_view window, std::string_view control, double index);
    // The button `control` inside row `index` of a table.
    bool rowEvent(std::string_view window, std::string_view table, double index, std::string_view control);
    // A finger on a control: OnMouseDown(control, x, y) at its centre.
    bool touch(std::string_view window, std::string_view control);
    // A finger dragged across a control: OnMouseDown, OnMouseMotion, OnMouseUp.
    bool drag(std::string_view window, std::string_view control, double dx, double dy);
    // A table scrolled until row `index` rests in its centre: OnScrollOver(table, index).
    bool scroll(std::string_view window, std::string_view table, double index);
    bool check(std::string_view window, std::string_view control);
    bool slide(std::string_view window, std::string_view control, double ratio);
    // OnKeyUp(window, key) to the topmost shown window whose module answers it; true when consumed.
    bool pressKey(double key);
    // Whether the 3D scene is drawn and taps reach it, then every shown window, topmost
    // first, with its shown controls and what they show.
    std::string screen() const;
    // Every control of the shown windows that a tap reaches and that answers it, as
    // "window.control" (the window a row frame for controls inside table rows), with
    // ":index" for the rows of a table that answers a selection and for the tab labels.
    std::vector<std::string> answeringControls() const;
    // The control the talk bubble or the arrow stands against, by its placement ("" when none).
    std::string pointedAt(const HNode& pointer) const;
    // The host's end of a scene load: shown windows that bind the load-over event get it.
    void sceneLoaded();
    // A tab label chosen by a touch (OnClickLable, then OnSelectLable) or by the logic
    // (OnSelectLable alone, usable or not): its page shows, the other pages hide.
    void chooseLabel(HTabControl& tabs, double index, bool touched);
    // No label chosen: every page hidden.
    void closeLabel(HTabControl& tabs);

    // Host side
    void tick(double dt);
    void armTimer(HNode& control, double seconds);
    // Raises a window module event when the module answers it.
    Value raise(std::string_view module, std::string_view event, Args args);
    // An event of a control: to its row template's module when that answers, else its window's.
    Value raiseFor(HNode& node, std::string_view event, Args args);
    Value callFunction(std::string_view name, Args args);
    UiControl& child(HNode& window, std::string_view name, UiKind kind);
    HTableItem& makeRow(HTable& table, std::string_view templateName, size_t index);
    // A table's rows leave it: their timers and running state stop, their names no
    // longer find them, and they are freed at the next frame, so a handler still
    // holding one (a click on a row that refills its own table) touches live memory.
    void retireRows(std::vector<std::unique_ptr<HTableItem>>& rows);
    void registerFrame(const std::string& name, HNode* node) { frames_[name] = node; }
    void error(std::string text) { core_.journal.error(std::move(text)); }
    void note(std::string kind, std::string text) { core_.journal.add(std::move(kind), std::move(text)); }
    // A control's new text, journaled as `window.control = "text"` through a kept line, so
    // that a counter running in a battle builds no string.
    void noteText(const HNode& n) {
        line_.clear();
        line_.append(n.st.window).append(".").append(n.st.name).append(" = \"").append(n.st.shown).append("\"");
        core_.journal.add("text", std::string_view(line_));
    }
    HostCore& core() { return core_; }

    // Keys of every item of a category and element, for UiList::AddItem; the host wires it to its catalogue.
    std::function<std::vector<std::string>(std::string_view category, double element)> listSource;
    // After the layout's windows have had their Init.
    std::function<void()> onLayoutLoaded;

private:
    std::unique_ptr<HNode> make(UiKind kind, std::string name, HNode* parent, std::string module);
    HNode& create(std::string_view name);
    const WindowLayout* layoutOf(std::string_view name) const;
    // Shows the page of label index and hides the others; -1 hides them all.
    void showPages(HTabControl& tabs, double index);
    void addKnownChildren(HNode& window, const WindowLayout* desc, const std::string& module);
    bool answers(HNode& node, std::string_view event) const;
    bool refuse(std::string_view what, std::string_view why);
    // The dialog or full-screen window that lies over this top-level window; "" when none.
    std::string coveredBy(const HNode& top) const;
    struct Effect {
        HNode* window;
        unsigned epoch;
        bool show;
        size_t next = 0;
        double elapsed = 0;
    };
    // Raises the key frames that are due, then the effect's end; one still ahead waits for tick.
    void runEffect(Effect e);
    void press(HNode& c, std::string_view what);
    HNode* reachable(std::string_view window, std::string_view control, std::string_view action);
    std::vector<HNode*> shownTopmostFirst() const;
    void describe(const HNode& node, int depth, std::string& out) const;
    void collectAnswering(HNode& node, std::vector<std::string>& out) const;

    HostCore& core_;
    const std::vector<WindowLayout>* layout_ = &LayoutWindows();
    std::map<std::string, std::unique_ptr<HNode>, std::less<>> windows_;
    // The same windows hashed by name (the views are the keys above): the logic and the
    // driver ask for windows by name every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string_view, HNode*, NameHash> windowIndex_;
    std::string line_;  // noteText's line, its room kept
    // Table rows by template name + index; hashed too, as a name that is no window is
    // looked for here as well.
    std::unordered_map<std::string, HNode*, NameHash, std::equal_to<>> frames_;
    std::vector<HNode*> timed_;                           // controls whose state runs with time
    std::vector<std::unique_ptr<HNode>> strays_;         // answers to misuse
    std::vector<std::unique_ptr<HTableItem>> retired_;   // rows cleared from their tables, freed next frame
    std::vector<std::string> hiddenByHideAll_;
    std::set<std::string> shownSince_;
    std::vector<Effect> effects_;  // show and hide effects still running
    struct Timer {
        HNode* control;
        double remaining;
        long serial;
    };
    std::vector<Timer> timers_;
    // Kept between frames for tick's own lists.
    std::vector<Effect> runningScratch_;
    std::vector<Timer> dueScratch_;
    std::vector<HNode*> timedScratch_;
    std::map<HNode*, long> armed_;
    long timerSerial_ = 0;
    long raiseSerial_ = 0;
    bool gameInput_ = true;
    bool movieScreen_ = false;
    bool layoutLoaded_ = false;
};

template <class Iface>
void HControl<Iface>::SetTimingMsg(double seconds) {
    ws_.armTimer(*this, seconds);
}

template <class Iface>
void HControl<Iface>::setText(std::string raw, std::string shown) {
    st.text = std::move(raw);
    st.shown = std::move(shown);
    ws_.noteText(*this);
}

template <class Iface>
UiControl& HWindowT<Iface>::GetChild(std::string_view name, UiKind kind) {
    return this->ws_.child(*this, name, kind);
}

}  // namespace ck::headless
