// The headless controls: every kind in memory with the state a player would see.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/controls.h"
#include "headless/ui/layout_data.h"

namespace ck::headless {

class WindowSystem;
class HNode;

// State every control shows.
struct ControlState {
    std::string name;
    std::string window;  // the window module that receives its events
    bool visible = true;
    bool usable = true;
    std::string text;   // as given: the key(s) or the literal, joined
    std::string shown;  // as on screen: keys in braces, literals as they are
    std::string image;
    double animation = 0;  // times of the running animation, 0 when none
    double r = 255, g = 255, b = 255;
};

struct ChildSlot {
    std::string name;
    std::unique_ptr<HNode> node;
};

// What the window system knows of every control, whatever its kind.
class HNode {
public:
    virtual ~HNode() = default;
    virtual UiControl& ui() = 0;
    virtual UiKind kind() const = 0;
    // Kind-specific state for the screen ("checked", "3/10"); "" when nothing to add.
    virtual std::string describe() const { return {}; }
    virtual void tick(double) {}
    // Windows (and row windows) hold controls.
    virtual std::vector<ChildSlot>* children() { return nullptr; }
    const std::vector<ChildSlot>* children() const { return const_cast<HNode*>(this)->children(); }

    bool onScreen() const { return st.visible && (!parent || parent->onScreen()); }
    bool usableNow() const { return st.usable && (!parent || parent->usableNow()); }
    HNode* find(std::string_view child) const;
    // The window the control belongs to (a row window for controls inside table rows).
    HNode& ownerWindow();

    ControlState st;
    HNode* parent = nullptr;
    std::string rowModule;  // the row template's module, for controls inside table rows
    // Windows only: layer (0 covers everything; windows without one of their own sit
    // between the overlays and the HUD's 2), order of showing (later is above), and an
    // epoch that changes with every show or hide so a running sequence can tell it was overtaken.
    double priority = 1;
    long raised = 0;
    unsigned epoch = 0;
    const WindowSpec* desc = nullptr;  // windows: their layout data
    const ControlSpec* controlSpec = nullptr;  // controls: theirs
};

template <class Iface>
class HControl : public Iface, public HNode {
public:
    HControl(WindowSystem& ws, std::string name, std::string module) : ws_(ws) {
        st.name = std::move(name);
        st.window = std::move(module);
    }
    // A kind's own overloads of these names stay visible beside the ones defined here.
    using Iface::GetName;
    using Iface::PlayAnimation;
    using Iface::StopAnimation;
    UiControl& ui() override { return *this; }
    UiKind kind() const override { return Iface::kKind; }
    UiKind Kind() const override { return Iface::kKind; }
    std::string GetName() override { return st.name; }
    void SetDisable(bool usable) override { st.usable = usable; }
    void Show(bool show) override { st.visible = show; }
    void SetVisible(bool visible) override { st.visible = visible; }
    bool IsVisible() override { return st.visible; }
    void SetTimingMsg(double seconds) override;
    void PlayAnimation(double times) override { st.animation = times; }
    void StopAnimation() override { st.animation = 0; }
    void PlaySymbol(std::string_view image) override { st.image = image == "NULL" ? "" : std::string(image); }
    void SetColor(double r, double g, double b) override { st.r = r; st.g = g; st.b = b; }

protected:
    void setText(std::string raw, std::string shown);
    WindowSystem& ws_;
};

class HButton : public HControl<UiButton> {
public:
    using HControl::HControl;
    double GetButtonState() override { return state; }
    void SetButtonState(double s) override { state = s; }
    void SetMouseDownSymbol(std::string_view image) override { downImage = std::string(image); }
    void TurnGrayState(bool g) override { gray = g; }
    bool IsActive() override { return st.usable; }
    std::string describe() const override;
    double state = 0;  // 1 once pressed, until the logic sets it back
    bool gray = false;
    std::string downImage;
};

class HCheckButton : public HControl<UiCheckButton> {
public:
    using HControl::HControl;
    void SetCheck(bool c) override { checked = c; }
    bool IsCheck() override { return checked; }
    void SetSymbol(std::string_view s, std::string_view b) override { small = s; big = b; }
    std::string describe() const override { return checked ? "checked" : "unchecked"; }
    bool checked = false;
    std::string small, big;
};

class HStatic : public HControl<UiStatic> {
public:
    using HControl::HControl;
    void SetText(std::string_view key) override;
    void SetString(const Value& literal) override;
    void SplicingString(std::string_view k1, std::string_view k2) override;
    void SplicingStringText(std::string_view k, std::string_view t) override;
    void SplicingStringTextKey(std::string_view t, std::string_view k) override;
    void SetNullString() override { setText("", ""); }
    void SetFontSize(double s) override { fontSize = s; }
    void SetAlign(double h, double v) override { alignH = h; alignV = v; }
    void SetColorModel(double m) override { colorModel = m; }
    // The image (or animation) plays again from its start; what it shows stays.
    void Reset() override { ++restarts; }
    void Clear() override { setText("", ""); }
    void SetAniScale(double sx, double sy) override { aniScaleX = sx; aniScaleY = sy; }
    void SetAniEndScale(double s) override { aniEndScale = s; }
    void LoadAnimation(std::string_view path) override { animationPath = std::string(path); }
    double fontSize = 0, alignH = 0, alignV = 0, colorModel = 0, aniScaleX = 1, aniScaleY = 1, aniEndScale = 1;
    std::string animationPath;
    int restarts = 0;
};

class HScrollText : public HControl<UiScrollText> {
public:
    using HControl::HControl;
    void SetText(std::string_view key) override;
    void FontReset() override { offset = origin; }
    void SetFontSpeed(double s) override { speed = s; }
    void SetOrigFontPos(double o) override { origin = o; }
    double speed = 0, origin = 0, offset = 0;
};

class HNumber : public HControl<UiNumber> {
public:
    using HControl::HControl;
    void SetNumber(double n) override;
    void SetOffsetDir(double d) override { offsetDir = d; }
    void SetFigureScale(double s) override { scale = s; }
    void DisableEffect(bool d) override { effectDisabled = d; }
    double number = 0, offsetDir = 0, scale = 1;
    bool effectDisabled = false;
};

class HGradeStars : public HControl<UiGradeStars> {
public:
    using HControl::HControl;
    void AddGradeSymbol(std::string_view image) override { gradeSymbols.emplace_back(image); }
    void AddSymbol(std::string_view image, std::string_view bg) override {
        symbols.emplace_back(std::string(image) + "/" + std::string(bg));
    }
    void LoadAnimation(std::string_view path) override { animationPath = std::string(path); }
    void SetGrade(double g) override { grade = g; }
    void SetOldTime(double t) override { oldTime = t; }
    std::string describe() const override;
    double grade = 0, oldTime = 0;
    std::vector<std::string> gradeSymbols, symbols;
    std::string animationPath;
};

class HItemStars : public HControl<UiItemStars> {
public:
    using HControl::HControl;
    void Clear() override { symbols.clear(); }
    void SetBackground(double c, std::string_view image) override { count = c; background = image; }
    void AddItemSymbol(std::string_view image) override { symbols.emplace_back(image); }
    void SetAnimationWidth(double w) override { width = w; }
    std::string describe() const override;
    double count = 0, width = 0;
    std::string background;
    std::vector<std::string> symbols;
};

class HProgressBar : public HControl<UiProgressBar> {
public:
    using HControl::HControl;
    void SetCur(double v) override { cur = v; }
    void SetMax(double m) override { max = m; }
    void EnableShowNum(bool s) override { showNum = s; }
    std::string describe() const override;
    double cur = 0, max = 0;
    bool showNum = true;
};

class HRatioBar : public HControl<UiRatioBar> {
public:
    // Seconds the take effect plays before the host reports its end (our choice).
    static constexpr double kTakeEffectTime = 1.0;
    using HControl::HControl;
    void SetRation(double r) override { ratio = r; }
    void PlayeEffect() override { effectLeft = kTakeEffectTime; }
    void tick(double dt) override;
    std::string describe() const override;
    double ratio = 0;
    double effectLeft = -1;  // -1: no take effect playing
};

class HLoadingBar : public HControl<UiLoadingBar> {
public:
    using HControl::HControl;
    void SetSymbols(std::string_view bg, std::string_view bar, std::string_view tail) override {
        symbols = std::string(bg) + "," + std::string(bar) + "," + std::string(tail);
    }
    void SetLifeTime(double s) override { lifeTime = s; }
    void EnterLoadingState() override { loading = true; elapsed = 0; }
    void Reset() override { loading = false; elapsed = 0; }
    void tick(double dt) override;
    std::string describe() const override;
    double lifeTime = 0, elapsed = 0;
    bool loading = false;
    std::string symbols;
};

// Life time runs first, then the cool-down; the item is active (usable) when neither runs.
class HCooldownMask : public HControl<UiCooldownMask> {
public:
    enum class Phase { Idle, Life, Cooldown };
    using HControl::HControl;
    void SetLifeTime(double s) override { lifeTime = s; }
    void SetCdTime(double s) override { cdTime = s; }
    void SetGroup(double g) override { group = g; }
    void SetIndex(double i) override { index = i; }
    void EnterLifeTime() override;
    void EnterCdState() override;
    void EndLife() override { phase = Phase::Idle; left = 0; }
    bool IsItemActive() override { return phase == Phase::Idle; }
    void EnableItem(bool e) override { enabled = e; }
    bool IsItemEnable() override { return enabled; }
    void Reset() override { EndLife(); }
    void tick(double dt) override;
    std::string describe() const override;
    double lifeTime = 0, cdTime = 0, group = 0, index = 0, left = 0;
    Phase phase = Phase::Idle;
    bool enabled = true;
};

class HMaskBar : public HControl<UiMaskBar> {
public:
    using HControl::HControl;
    void SetMaskType(double t) override { type = t; }
    void SetMaskBarSize(double w, double h) override { width = w; height = h; }
    void SetSpeed(double s) override { speed = s; }
    void EnableStartBar(bool s) override { started = s; }
    void BeEndMask(bool e) override { ended = e; }
    void ResetMask() override { started = false; ended = false; }
    std::string describe() const override;
    double type = 0, width = 0, height = 0, speed = 0;
    bool started = false, ended = false;
};

class HSlider : public HControl<UiSlider> {
public:
    using HControl::HControl;
    void SetRatio(double r) override { ratio = r; }
    std::string describe() const override;
    double ratio = 0;
};

template <class Iface>
class HWindowT : public HControl<Iface> {
public:
    HWindowT(WindowSystem& ws, std::string name, std::string module) : HControl<Iface>(ws, std::move(name), std::move(module)) {}
    UiControl& GetChild(std::string_view name, UiKind kind) override;
    void SetPriority(double layer) override { this->priority = layer; }
    void SetEffectTime(double, double show, double hide) override {
        if (show != -1) showTime = show;
        if (hide != -1) hideTime = hide;
    }
    void SetState(double s) override { state = s; }
    double GetScreenWidth() override { return 1024; }
    double GetScreenHeight() override { return 768; }
    double GetScreenCenterX() override { return centerX; }
    double GetScreenCenterY() override { return centerY; }
    void MoveScreenCenterX(double v) override { centerX = v; }
    void MoveScreenCenterY(double v) override { centerY = v; }
    void EnableAutoUpdateScreen(bool on) override { autoUpdate = on; }
    std::vector<ChildSlot>* children() override { return &kids; }

    double showTime = 0, hideTime = 0, state = 0, centerX = 512, centerY = 384;
    bool autoUpdate = true;
    std::vector<ChildSlot> kids;
};

using HWindow = HWindowT<UiWindow>;

class HTable;

class HTableItem : public HWindowT<UiTableItem> {
public:
    using HWindowT::HWindowT;
    void SetFont(const Value& text) override;
    void SetCostValue(double c) override { cost = c; hasCost = true; }
    void SetFriendlyBar(double c, double m) override { friendlyCur = c; friendlyMax = m; hasFriendly = true; }
    std::string describe() const override;
    double cost = 0, friendlyCur = 0, friendlyMax = 0;
    bool hasCost = false, hasFriendly = false;
};

class HTable : public HControl<UiTable> {
public:
    struct Row {
        std::string templateName, category, name;
        Value element;
        bool enabled = true;
        HTableItem* item = nullptr;
    };
    using HControl::HControl;
    void AddItem(std::string_view templ, std::string_view category, std::string_view name,
                 const Value& element) override;
    UiTableItem& GetItem(double index) override;
    UiTableItem& GetItemByName(std::string_view name) override;
    double GetItemNum() override { return static_cast<double>(rows.size()); }
    void GetItemData(double index) override;
    std::string GetItemDataName(double index) override;
    void ReplaceItemDataName(double index, std::string_view name) override;
    void OnSelectItem(double index) override { selected = index; }
    void OnSelectByName(std::string_view name) override;
    void ScrollToSelectItem(double index) override { scroll = index; }
    void EnableItem(double index, bool enable) override;
    void EnableScroll(bool e) override { scrollable = e; }
    void Reset() override { selected = -1; scroll = 0; }
    void ClearItem() override;
    void UpdateItemInfo() override {}
    void SetSelectAniCaption(std::string_view n) override { selectCaption = std::string(n); }
    void SetFillMaskExpand(double a, double b) override { maskA = a; maskB = b; }
    std::string describe() const override;

    Row* row(double index);
    std::vector<Row> rows;
    std::vector<std::unique_ptr<HTableItem>> pool;  // the row windows of `rows`, in order
    double selected = -1, scroll = 0, maskA = 0, maskB = 0;
    bool scrollable = true;
    std::string selectCaption;
};

class HList;

class HListItem : public HControl<UiListItem> {
public:
    using HControl::HControl;
    void SelectItem() override;
    void SetEquip(bool e) override { equipped = e; }
    void SetSaleOut(std::string_view image) override { saleOut = std::string(image); }
    void SetFont(const Value& text) override { caption = text.toString(); }
    void SetCostValue(double c) override { cost = c; }
    std::string describe() const override;
    HList* list = nullptr;
    double index = 0, cost = 0;
    bool equipped = false;
    std::string saleOut, caption;
};

class HList : public HControl<UiList> {
public:
    using HControl::HControl;
    void AddItem(std::string_view category, double element) override;
    double GetSelect() override { return selected; }
    UiListItem& GetItem(double index) override;
    double GetCount() override { return static_cast<double>(count); }
    UiListItem& GetItemByName(std::string_view name) override;
    double GetFirstVisibleItem() override { return first; }
    double GetLastVisibleItem() override { return count == 0 ? 0 : static_cast<double>(count) - 1; }
    double GetRealColum() override { return static_cast<double>(count); }
    double GetListRow() override { return 1; }
    void ScrollUnit(double d) override { first = d == 0 ? std::max(0.0, first - 1) : first + 1; }
    void ModifySelect(double i) override { selected = i; }
    void SetListSelect(bool s) override { selectable = s; }
    void StopItemAnimation() override {}
    void EnableMove(bool m) override { movable = m; }
    std::string describe() const override;
    std::vector<ChildSlot>* children() override { return &items; }

    std::vector<ChildSlot> items;  // the first `count` are the list's entries
    std::vector<std::unique_ptr<HListItem>> strays;  // answers to misuse
    size_t count = 0;
    double selected = -1, first = 0;
    bool selectable = true, movable = true;
};

class HTabControl : public HControl<UiTabControl> {
public:
    struct Label {
        std::string name, chosen, other, marker;
        std::string title;
        bool usable = true;
    };
    using HControl::HControl;
    void AddLable(std::string_view n, std::string_view c, std::string_view o, std::string_view m) override {
        labels.push_back({std::string(n), std::string(c), std::string(o), std::string(m), {}, true});
    }
    void AddNullLable(std::string_view n) override { labels.push_back({std::string(n), {}, {}, {}, {}, true}); }
    void SetTitle(double index, const Value& text) override;
    void SetTitleSize(double s) override { titleSize = s; }
    void SetTitleColor(double r, double g, double b) override { titleR = r; titleG = g; titleB = b; }
    void SetTitleIcon(std::string_view image) override { titleIcon = std::string(image); }
    void DisAbleItem(double index, bool usable) override;
    void OnSelectLable(double index) override { current = index; }
    double GetCurIndex() override { return current; }
    double GetLableCount() override { return static_cast<double>(labels.size()); }
    void ClearLable() override { labels.clear(); current = 0; }
    void CloseLable() override { current = -1; }
    std::string describe() const override;
    Label* label(double index);
    std::vector<Label> labels;
    double current = 0, titleSize = 0, titleR = 255, titleG = 255, titleB = 255;
    std::string titleIcon;
};

class HMiniMap : public HControl<UiMiniMap> {
public:
    struct Anim {
        std::string path;
        double times = 0;
        Vector3 pos;
    };
    using HControl::HControl;
    using HControl::PlayAnimation;
    using HControl::StopAnimation;
    void ResetMap() override { animations.clear(); }
    void SetSenceBox(std::string_view n) override { sceneBox = std::string(n); }
    void AddMaps(double i, std::string_view image) override { maps[IntKey(i)] = std::string(image); }
    void AddIcons(double k, std::string_view image) override { icons[IntKey(k)] = std::string(image); }
    void LoadAnimatin(std::string_view n, std::string_view path, const Value&) override {
        animations[std::string(n)].path = std::string(path);
    }
    // Journaled as "name times at pos": a marker is something the player sees.
    void PlayAnimation(std::string_view n, double times, const Vector3& pos) override;
    void StopAnimation(std::string_view n) override {
        auto it = animations.find(n);
        if (it != animations.end()) it->second.times = 0;
    }
    std::string describe() const override;
    std::string sceneBox;
    std::map<int, std::string> maps, icons;
    std::map<std::string, Anim, std::less<>> animations;
};

class HChestStrip : public HControl<UiChestStrip> {
public:
    using HControl::HControl;
    using HControl::PlayAnimation;
    using HControl::StopAnimation;
    void Clear() override;
    void AddAnimation(std::string_view p) override { animations.emplace_back(p); }
    void AddItemSymbol(std::string_view item) override { items.emplace_back(item); }
    void AddCategory(std::string_view c) override { categories.emplace_back(c); }
    void SetValue(double i, double amount) override { values[IntKey(i)] = amount; }
    void SetAnimationWidth(double w) override { width = w; }
    void PlayAnimation(double index, double times) override { playing[IntKey(index)] = times; }
    void StopAnimation(double index) override { playing.erase(IntKey(index)); }
    std::string describe() const override;
    std::vector<std::string> animations, items, categories;
    std::map<int, double> values, playing;
    double width = 0;
};

class HBundlePanel : public HControl<UiBundlePanel> {
public:
    using HControl::HControl;
    using HControl::GetName;
    using HControl::PlayAnimation;
    using HControl::StopAnimation;
    void Clear() override { animations.clear(); symbols.clear(); dias.clear(); }
    void AddAnimation(std::string_view p) override { animations.emplace_back(p); }
    void AddSymbol(std::string_view item) override { symbols.emplace_back(item); }
    void AddDia(double c) override { dias.push_back(c); }
    void SetTotalPrice(double d) override { total = d; }
    double GetTotalPrice() override { return total; }
    std::string GetName(double i) override;
    double GetValue(double i) override;
    void PlayAnimation(double index, double times) override { playing[IntKey(index)] = times; }
    void StopAnimation(double index) override;
    std::string describe() const override;
    std::vector<std::string> animations, symbols;
    std::vector<double> dias;
    std::map<int, double> playing;
    double total = 0;
};

class HHelpList : public HControl<UiHelpList> {
public:
    using HControl::HControl;
    void Clear() override { entries.clear(); }
    void SetFontBg(std::string_view image) override { fontBg = std::string(image); }
    void SetTitleColor(double, double, double) override {}
    void SetContentColor(double, double, double) override {}
    void AddHelpItem(std::string_view t, std::string_view c) override {
        entries.push_back("{" + std::string(t) + "}: {" + std::string(c) + "}");
    }
    void AddTipTitle(std::string_view k) override { entries.push_back("{" + std::string(k) + "}"); }
    void AddTipContent(std::string_view k) override { entries.push_back("  {" + std::string(k) + "}"); }
    std::string describe() const override;
    std::string fontBg;
    std::vector<std::string> entries;
};

class HTextTableBox : public HControl<UiTextTableBox> {
public:
    using HControl::HControl;
    void AddTextTableRef(TextTable& row) override { rows.push_back(&row); }
    void Clear() override { rows.clear(); }
    std::string describe() const override;
    std::vector<TextTable*> rows;  // owned by the host's class factory
};

class H3dView : public HWindowT<Ui3dView> {
public:
    using HWindowT::HWindowT;
    void Set3dInfo(std::string_view sub, std::string_view effect, double rz) override {
        subwindow = std::string(sub);
        effectFile = std::string(effect);
        rotZ = rz;
    }
    void Reset3d() override { effectFile.clear(); }
    void IsAutoRot(bool on) override { autoRot = on; }
    void SetDistance(double d) override { distance = d; }
    void Rot3D(double x, double, double) override { rotX = x; }
    void RotAccumulateY(double d) override { rotY += d; }
    void SetMaterial(double s, std::string_view f) override { materials[IntKey(s)] = std::string(f); }
    std::string describe() const override { return effectFile.empty() ? "" : "model " + effectFile; }
    std::string subwindow, effectFile;
    double rotZ = 0, rotX = 0, rotY = 0, distance = 0;
    bool autoRot = false;
    std::map<int, std::string> materials;
};

}  // namespace ck::headless
