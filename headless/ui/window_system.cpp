/*
 * Builds windows and controls from the layout table on demand, raises script events on them, and
 * drives them as a player would. Nodes live in windows_, in table pools or in strays_, while
 * timers_, armed_, timed_, effects_ and frames_ refer to them by raw pointer, so whoever drops a
 * node has to clear those too. ShowWindow changes a window's state before raising its events, and
 * runEffect plays the key frames, with tick carrying on whatever lies in the future. Driver
 * actions such as tapRow and drag pass through reachable first and then raise events through
 * raiseFor, which prefers the row template's module to the window's. Handlers can re-enter nearly
 * all of this, hence the copies, swaps, serials and epochs.
 */
#include "headless/ui/window_system.h"

#include <cmath>

#include <algorithm>

namespace ck::headless {

namespace {

std::string Mismatch(std::string_view control, std::string_view window, UiKind actual, UiKind asked) {
    return "control " + std::string(control) + " of window " + std::string(window) + " is a " + UiKindName(actual) +
           ", asked for as " + UiKindName(asked);
}

// Nodes of these kinds are entered in timed_ by make and get their own tick each frame. A kind
// that has to count time by itself must be listed here.
bool IsTimed(UiKind k) { return k == UiKind::RatioBar || k == UiKind::LoadingBar || k == UiKind::CooldownMask; }

// Short enough that two timers armed a frame apart never fire together, large
// enough to absorb the rounding of summed frame times.
constexpr double kTimerSlack = 1e-9;

// Controls sit in a grid of four columns over their window; rows stack down their table.
constexpr double kRowHeight = 48;
// Integer division and remainder pick row and column. In a window 1024 wide at 0,0, control 5
// lands in column 1 of row 1: x 256, y 48, width 256, height 48.
ScreenRect ChildRect(const ScreenRect& parent, size_t i) {
    const double w = parent.w / 4;
    return {parent.x + static_cast<double>(i % 4) * w, parent.y + static_cast<double>(i / 4) * kRowHeight, w, kRowHeight};
}

// For a button in a table row the walk passes the row item and its table and ends at the real
// window, which is the node that stacking and covering are judged on.
HNode& TopOf(HNode& n) {
    HNode* t = &n;
    while (t->parent) t = t->parent;
    return *t;
}

}  // namespace

// Makes the node for a kind, links it to its parent and hands ownership to the caller. A new
// UiKind needs a case here, since n is dereferenced straight after the switch. The parent link is
// a plain pointer, so the parent must outlive the node.
std::unique_ptr<HNode> WindowSystem::make(UiKind kind, std::string name, HNode* parent, std::string module) {
    std::unique_ptr<HNode> n;
    switch (kind) {
        case UiKind::Window: n = std::make_unique<HWindow>(*this, std::move(name), std::move(module)); break;
        case UiKind::Button: n = std::make_unique<HButton>(*this, std::move(name), std::move(module)); break;
        case UiKind::CheckButton: n = std::make_unique<HCheckButton>(*this, std::move(name), std::move(module)); break;
        case UiKind::Static: n = std::make_unique<HStatic>(*this, std::move(name), std::move(module)); break;
        case UiKind::Number: n = std::make_unique<HNumber>(*this, std::move(name), std::move(module)); break;
        case UiKind::GradeStars: n = std::make_unique<HGradeStars>(*this, std::move(name), std::move(module)); break;
        case UiKind::RatioBar: n = std::make_unique<HRatioBar>(*this, std::move(name), std::move(module)); break;
        case UiKind::MiniMap: n = std::make_unique<HMiniMap>(*this, std::move(name), std::move(module)); break;
        case UiKind::Table: n = std::make_unique<HTable>(*this, std::move(name), std::move(module)); break;
        case UiKind::TableItem: n = std::make_unique<HTableItem>(*this, std::move(name), std::move(module)); break;
        case UiKind::List: n = std::make_unique<HList>(*this, std::move(name), std::move(module)); break;
        case UiKind::ListItem: n = std::make_unique<HListItem>(*this, std::move(name), std::move(module)); break;
        case UiKind::ProgressBar: n = std::make_unique<HProgressBar>(*this, std::move(name), std::move(module)); break;
        case UiKind::TextTableBox: n = std::make_unique<HTextTableBox>(*this, std::move(name), std::move(module)); break;
        case UiKind::ScrollText: n = std::make_unique<HScrollText>(*this, std::move(name), std::move(module)); break;
        case UiKind::TabControl: n = std::make_unique<HTabControl>(*this, std::move(name), std::move(module)); break;
        case UiKind::LoadingBar: n = std::make_unique<HLoadingBar>(*this, std::move(name), std::move(module)); break;
        case UiKind::CooldownMask: n = std::make_unique<HCooldownMask>(*this, std::move(name), std::move(module)); break;
        case UiKind::MaskBar: n = std::make_unique<HMaskBar>(*this, std::move(name), std::move(module)); break;
        case UiKind::ItemStars: n = std::make_unique<HItemStars>(*this, std::move(name), std::move(module)); break;
        case UiKind::ChestStrip: n = std::make_unique<HChestStrip>(*this, std::move(name), std::move(module)); break;
        case UiKind::BundlePanel: n = std::make_unique<HBundlePanel>(*this, std::move(name), std::move(module)); break;
        case UiKind::HelpList: n = std::make_unique<HHelpList>(*this, std::move(name), std::move(module)); break;
        case UiKind::Slider: n = std::make_unique<HSlider>(*this, std::move(name), std::move(module)); break;
        case UiKind::View3d: n = std::make_unique<H3dView>(*this, std::move(name), std::move(module)); break;
    }
    n->parent = parent;
    // Copied once, at creation: a control inside a row raises events in its template's module
    // first. A parent's rowModule must therefore be set before its children are made.
    if (parent) n->rowModule = parent->rowModule;
    // timed_ holds a raw pointer, so a timed node may be freed only after it has been taken out of
    // this list, as retireRows does.
    if (IsTimed(kind)) timed_.push_back(n.get());
    return n;
}

void WindowSystem::addKnownChildren(HNode& window, const WindowLayout* desc, const std::string& module) {
    if (!desc) return;
    auto* kids = window.children();
    for (const auto& c : desc->controls) {
        auto node = make(c.kind, std::string(c.name), &window, module);
        // Points into the layout table itself, so the table has to stay in place and unchanged for
        // as long as the nodes live.
        node->controlLayout = &c;
        // The count of children so far is the grid index, so the order of controls in the layout
        // decides where each one sits.
        node->rect = ChildRect(window.rect, kids->size());
        kids->push_back({std::string(c.name), std::move(node)});
    }
}

// A linear search in which the first entry of a name wins. The result points into the layout
// table; null means the name is not there.
const WindowLayout* WindowSystem::layoutOf(std::string_view name) const {
    for (const auto& w : *layout_)
        if (w.name == name) return &w;
    return nullptr;
}

// Yields a window even for a name the layout lacks: the error is reported, then an empty window of
// the plain kind is registered. Later lookups find that one, so the error comes once per name. A
// row template counts as unknown here, because it is not a window of its own.
HNode& WindowSystem::create(std::string_view name) {
    const WindowLayout* desc = layoutOf(name);
    if (desc && desc->rowTemplate) desc = nullptr;
    if (!desc) error("unknown window " + std::string(name));
    std::string n(name);
    auto w = make(desc ? desc->kind : UiKind::Window, n, nullptr, n);
    w->desc = desc;
    // Windows start hidden, so the first ShowWindow sees a change and raises OnShow.
    w->st.visible = false;
    w->rect = {0, 0, kScreenWidth, kScreenHeight};
    // Both sizes must be positive to count; otherwise the window keeps the whole screen. A 400 by
    // 300 window is centred at x (1024 - 400) / 2 = 312 and y (768 - 300) / 2 = 234.
    if (desc && desc->width > 0 && desc->height > 0)
        w->rect = {(kScreenWidth - desc->width) / 2, (kScreenHeight - desc->height) / 2, desc->width, desc->height};
    // Comes after the rect is set, since the children's places are worked out from it.
    addKnownChildren(*w, desc, n);
    // Taken before the pointer is moved into the map; the node itself stays at the same address.
    auto& ref = *w;
    auto [it, added] = windows_.emplace(n, std::move(w));
    if (added) windowIndex_.emplace(it->first, it->second.get());
    return ref;
}

// Looks up or creates, so merely asking for a window brings it into being. Use findFrame where a
// lookup must leave no trace.
HNode& WindowSystem::window(std::string_view name) {
    auto it = windows_.find(name);
    return it != windows_.end() ? *it->second : create(name);
}

// Rows registered as frames are tried before windows, and a name found in neither goes to window,
// which creates it. The cast relies on what is found being of a window kind.
UiWindow& WindowSystem::GetFrame(std::string_view name) {
    auto row = frames_.find(name);
    HNode& n = row != frames_.end() ? *row->second : window(name);
    return static_cast<UiWindow&>(n.ui());
}

// Creates nothing and gives null for an unknown name. Windows are tried before rows here.
HNode* WindowSystem::findFrame(std::string_view name) const {
    if (auto it = windowIndex_.find(name); it != windowIndex_.end()) return it->second;
    if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    return nullptr;
}

HNode* WindowSystem::findControl(std::string_view window, std::string_view control) const {
    HNode* w = findFrame(window);
    return w ? w->find(control) : nullptr;
}

// Answers with a control in every case, so a script that asks wrongly gets an error line and can
// go on. A control that fits the asked kind is returned as it is; the other two cases make a
// substitute.
UiControl& WindowSystem::child(HNode& window, std::string_view name, UiKind kind) {
    if (HNode* n = window.find(name)) {
        if (UiKindIsA(n->kind(), kind)) return n->ui();
        error(Mismatch(name, window.st.name, n->kind(), kind));
        // The substitute has the asked kind but stays out of the window's children, so the real
        // control is still the one found by name. strays_ owns it, and each such request adds
        // another.
        strays_.push_back(make(kind, std::string(name), &window, window.st.window));
        return strays_.back()->ui();
    }
    error("unknown control " + std::string(name) + " of window " + window.st.name);
    auto node = make(kind, std::string(name), &window, window.st.window);
    auto& ref = node->ui();
    // An unknown control does join the children, so the next request for it finds this node and
    // reports no error, provided the kind fits.
    window.children()->push_back({std::string(name), std::move(node)});
    return ref;
}

// Makes one row of a table from a template. Template "itemrow" with index 3 gives the frame name
// "itemrow3" and a place 3 * 48 = 144 below the table's top. The table's pool owns the row, while
// frames_ lets scripts and clicks reach it by name.
HTableItem& WindowSystem::makeRow(HTable& table, std::string_view templateName, size_t index) {
    const WindowLayout* desc = layoutOf(templateName);
    if (!templateName.empty() && !(desc && desc->rowTemplate)) {
        error("unknown row template " + std::string(templateName) + " in table " + table.st.window + "." +
              table.st.name);
        // An unknown template still yields a row, one without controls, after the error. An empty
        // template name reports nothing.
        desc = nullptr;
    }
    std::string name = std::string(templateName) + std::to_string(index);
    auto item = std::make_unique<HTableItem>(*this, name, table.st.window);
    item->parent = &table;
    // Must precede addKnownChildren, because make copies it from the row into each control.
    item->rowModule = std::string(templateName);
    item->desc = desc;
    item->rect = {table.rect.x, table.rect.y + static_cast<double>(index) * kRowHeight, table.rect.w, kRowHeight};
    addKnownChildren(*item, desc, table.st.window);
    HTableItem& ref = *item;
    if (templateName.empty()) {
        // Kept alive but neither pooled nor registered, so the table and lookups by name do not
        // see it.
        strays_.push_back(std::move(item));  // the answer to a row that is not there
        return ref;
    }
    table.pool.push_back(std::move(item));
    registerFrame(name, &ref);
    return ref;
}

// Takes rows out of use without freeing them yet. Each list that could still reach a row or its
// controls by raw pointer is purged, then the nodes wait in retired_ until the next tick. A
// handler may rebuild the very table whose button is being pressed, and press goes on using that
// button afterwards.
void WindowSystem::retireRows(std::vector<std::unique_ptr<HTableItem>>& rows) {
    std::vector<const HNode*> gone;
    // Takes itself as a parameter because a lambda cannot name itself; it gathers a row together
    // with the controls nested in it.
    auto collect = [&](auto& self, const HNode& n) -> void {
        gone.push_back(&n);
        if (const auto* kids = n.children())
            for (const auto& k : *kids) self(self, *k.node);
    };
    for (const auto& r : rows) collect(collect, *r);
    auto isGone = [&](const HNode* n) { return std::find(gone.begin(), gone.end(), n) != gone.end(); };
    std::erase_if(timers_, [&](const Timer& t) { return isGone(t.control); });
    // Also cancels timers that tick has already moved to its due list: with no entry in armed_,
    // they are skipped there.
    std::erase_if(armed_, [&](const auto& a) { return isGone(a.first); });
    std::erase_if(timed_, isGone);
    std::erase_if(frames_, [&](const auto& f) { return isGone(f.second); });
    for (auto& r : rows) retired_.push_back(std::move(r));
    rows.clear();
}

// Tells whether raiseFor would find a method. It has to look in the same two places, the row
// module and the window's module, or the driver would list controls that do nothing.
bool WindowSystem::answers(HNode& node, std::string_view event) const {
    Entry* e = core_.logic;
    if (!e) return false;
    return (!node.rowModule.empty() && e->HasMethod(node.rowModule, event)) || e->HasMethod(node.st.window, event);
}

// Events are optional: without logic, or without such a method in the module, the result is a nil
// value and no error.
Value WindowSystem::raise(std::string_view module, std::string_view event, Args args) {
    Entry* e = core_.logic;
    if (!e || !e->HasMethod(module, event)) return {};
    return e->CallTable(module, event, args);
}

// One module gets the event, not both. A row template's module takes it if it defines the method;
// otherwise it goes to the module of the window the node belongs to.
Value WindowSystem::raiseFor(HNode& node, std::string_view event, Args args) {
    Entry* e = core_.logic;
    if (e && !node.rowModule.empty() && e->HasMethod(node.rowModule, event)) return raise(node.rowModule, event, args);
    return raise(node.st.window, event, args);
}

Value WindowSystem::callFunction(std::string_view name, Args args) {
    Entry* e = core_.logic;
    return e ? e->CallFunction(name, args) : Value();
}

void WindowSystem::ShowWindow(std::string_view name, bool show) {
    if (auto row = frames_.find(name); row != frames_.end()) {
        // A table row just changes its flag: no event, no effect and no new place in the stacking.
        row->second->st.visible = show;
        return;
    }
    HNode& w = window(name);
    // Showing what is shown, or hiding what is hidden, raises nothing and does not restack.
    // DoModule therefore restacks a visible window itself.
    if (w.st.visible == show) return;
    note("window", std::string(show ? "show " : "hide ") + std::string(name));
    w.st.visible = show;
    // Being modal ends with hiding. A later plain show does not bring it back; DoModule sets it
    // anew.
    if (!show) w.modal = false;
    // Each change of visibility gets a new number. Effects carry the number they began with, so
    // one left over from an earlier show or hide can tell that it is stale.
    unsigned epoch = ++w.epoch;
    if (show) {
        w.raised = ++raiseSerial_;
        shownSince_.insert(w.st.name);
    }
    // Done before OnShow, so that a control which OnShow reveals stays revealed.
    if (show && w.desc)
        for (auto name : w.desc->hiddenAtShow)
            if (HNode* c = w.find(name)) c->st.visible = false;
    Value a[] = {Value(&w.ui())};
    // If the layout names a control to carry but the window has none of that name, the window
    // itself is passed.
    if (HNode* carried = show && w.desc && !w.desc->showCarries.empty() ? w.find(w.desc->showCarries) : nullptr)
        a[0] = Value(&carried->ui());
    raise(w.st.window, show ? "OnShow" : "OffShow", a);
    // Uses the epoch taken before the event. If OnShow hid the window again, the numbers differ
    // and the effect ends without a frame or OnShowOver.
    runEffect({&w, epoch, show});
}

// A handler that hides (or shows) the window again cuts the rest of the effect short.
void WindowSystem::runEffect(Effect e) {
    // Calls every key frame that is due, then either parks the effect for tick or finishes it with
    // the closing event. With frames at 0 and 0.5, the first runs inside ShowWindow; a tick of 0.5
    // later runs the second and then OnShowOver. Without frames the closing event comes at once,
    // before ShowWindow returns.
    static const std::vector<KeyFrame> none;
    HNode& w = *e.window;
    const auto& frames = !w.desc ? none : e.show ? w.desc->showFrames : w.desc->hideFrames;
    Value a[] = {Value(&w.ui())};
    for (;;) {
        // Tested again after each handler, and so before the closing event as well, since any of
        // them may have shown or hidden the window.
        if (w.epoch != e.epoch) return;
        if (e.next >= frames.size()) break;
        if (frames[e.next].at > e.elapsed + kTimerSlack) {
            // A copy goes back on the list, with its elapsed time and the index of the frame it
            // waits for.
            effects_.push_back(e);
            return;
        }
        raise(w.st.window, frames[e.next++].name, a);
    }
    raise(w.st.window, e.show ? "OnShowOver" : "OffShowOver", a);
}

void WindowSystem::DoModule(std::string_view name) {
    note("window", "module " + std::string(name));
    HNode& w = window(name);
    // Set before the window is shown, so it already covers the windows beneath while OnShow runs.
    w.modal = true;
    if (w.st.visible) MoveToTop(name);
    ShowWindow(name, true);
}

// A lower priority number lies nearer the top; among equals the latest raised comes first. Windows
// given as priority/raised of 0/3, 0/7 and 1/9 come out as 0/7, 0/3, 1/9. The result is a
// snapshot, so callers can raise events while walking it.
std::vector<HNode*> WindowSystem::shownTopmostFirst() const {
    std::vector<HNode*> out;
    for (const auto& [n, w] : windows_)
        if (w->st.visible) out.push_back(w.get());
    std::stable_sort(out.begin(), out.end(), [](const HNode* a, const HNode* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->raised > b->raised;
    });
    return out;
}

void WindowSystem::HideAll() {
    std::vector<HNode*> shown;
    for (const auto& [n, w] : windows_)
        if (w->st.visible) shown.push_back(w.get());
    // Shown again in the order they were first shown, so their stacking comes back too.
    std::stable_sort(shown.begin(), shown.end(), [](const HNode* a, const HNode* b) { return a->raised < b->raised; });
    // Each call starts the list afresh, so ShowAll brings back what the latest HideAll hid.
    hiddenByHideAll_.clear();
    for (HNode* w : shown) hiddenByHideAll_.push_back(w->st.name);
    note("window", "hide all");
    // Walks a copy, since an OffShow handler may itself call HideAll or ShowAll and so change the
    // list.
    for (const auto& n : std::vector<std::string>(hiddenByHideAll_)) ShowWindow(n, false);
}

void WindowSystem::ShowAll() {
    // The list is taken out before the first OnShow runs, so a handler that calls HideAll can fill
    // a new one without disturbing this loop.
    auto again = std::move(hiddenByHideAll_);
    hiddenByHideAll_.clear();
    note("window", "show all");
    for (const auto& n : again) ShowWindow(n, true);
}

void WindowSystem::AddActive(std::string_view name) {
    window(name);
    note("window", "active " + std::string(name));
}

// The serial goes up with every raise, so the window comes before all others of its priority, but
// not before those with a lower priority number.
void WindowSystem::MoveToTop(std::string_view name) { window(name).raised = ++raiseSerial_; }

void WindowSystem::EnableGameInput(bool on) {
    gameInput_ = on;
    note("input", on ? "on" : "off");
}

void WindowSystem::EnableMovieScreen(bool on) {
    movieScreen_ = on;
    note("moviescreen", on ? "on" : "off");
}

void WindowSystem::LoadFile(std::string_view path) {
    note("uiload", std::string(path));
    if (path != kLayoutFile || layoutLoaded_) return;
    // Set before any Init runs, so an Init that loads the layout file again does not start a
    // second round.
    layoutLoaded_ = true;
    if (core_.logic)
        for (auto& line : UnboundHandlers(*layout_, *core_.logic)) error(std::move(line));
    for (const auto& desc : *layout_) {
        if (desc.rowTemplate) continue;
        // Windows are created one by one in table order. An Init that asks for a window further
        // down still gets it, as window creates it on the spot; its own Init follows at its turn.
        HNode& w = window(desc.name);
        Value a[] = {Value(&w.ui())};
        raise(desc.name, "Init", a);
    }
    if (onLayoutLoaded) onLayoutLoaded();
}

void WindowSystem::LoadLanguageText(std::string_view path) { note("uitext", std::string(path)); }

bool WindowSystem::isVisible(std::string_view name) const {
    HNode* w = findFrame(name);
    return w && w->onScreen();
}

std::vector<std::string> WindowSystem::visibleWindows() const {
    std::vector<std::string> out;
    for (HNode* w : shownTopmostFirst()) out.push_back(w->st.name);
    return out;
}

// A control has at most one pending timer. Dropping the old entry from timers_ is not enough,
// because tick may already hold a copy of it in its due list; the new serial in armed_ makes that
// copy stale.
void WindowSystem::armTimer(HNode& control, double seconds) {
    long serial = ++timerSerial_;
    armed_[&control] = serial;  // a re-arm replaces the pending one
    std::erase_if(timers_, [&](const Timer& t) { return t.control == &control; });
    timers_.push_back({&control, seconds, serial});
}

// Advances one frame in a fixed order: effects, then timers, then the nodes that keep their own
// time. What a handler starts on the way waits in the live lists for the next tick.
void WindowSystem::tick(double dt) {
    // Rows retired since the last tick are freed here, before any handler of this frame runs.
    retired_.clear();
    // The lists of a frame are swapped with kept ones, so a frame allocates nothing once
    // warm; a handler that shows a window or arms a timer meanwhile adds to the live lists.
    std::vector<Effect> running;
    running.swap(runningScratch_);
    // After the two swaps running holds the waiting effects and effects_ is an empty list with
    // room to spare. An effect still waiting for a frame puts itself back there through runEffect.
    running.swap(effects_);
    for (auto& e : running) {
        e.elapsed += dt;
        runEffect(e);
    }
    running.clear();
    running.swap(runningScratch_);
    std::vector<Timer> due;
    due.swap(dueScratch_);
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->remaining -= dt;
        // Taking 0.1 from 1.0 ten times leaves about 1.4e-16 rather than 0. The slack lets that
        // timer fire on the tenth tick instead of the eleventh.
        if (it->remaining <= kTimerSlack) {
            due.push_back(*it);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Handlers run after the countdown loop is over, because they may arm timers and so change
    // timers_, which would invalidate its iterator.
    for (auto& t : due) {
        auto a = armed_.find(t.control);
        if (a == armed_.end() || a->second != t.serial) continue;  // re-armed by an earlier handler
        // Must come before the event: a handler that re-arms its own timer writes a new entry, and
        // erasing afterwards would lose it.
        armed_.erase(a);
        Value args[] = {Value(&t.control->ui())};
        raiseFor(*t.control, "OnTimingMsg", args);
    }
    due.clear();
    due.swap(dueScratch_);
    std::vector<HNode*> timed;
    timed.swap(timedScratch_);
    // Works on a copy, so timed_ may change during the loop. Rows retired meanwhile stay allocated
    // until the next tick.
    timed.assign(timed_.begin(), timed_.end());
    for (HNode* n : timed) n->tick(dt);
    timed.clear();
    timed.swap(timedScratch_);
}

void WindowSystem::sceneLoaded() {
    for (HNode* w : shownTopmostFirst()) {
        Value a[] = {Value(&w->ui())};
        raise(w->st.window, kLoadOverEvent, a);
    }
}

// Driver

bool WindowSystem::refuse(std::string_view what, std::string_view why) {
    note("click", "refused " + std::string(what) + ": " + std::string(why));
    return false;
}

// Walks down from the top until it meets the given window. Only what lies above can cover it; its
// own modal or full-screen state does not count against it. An empty answer means nothing is in
// the way.
std::string WindowSystem::coveredBy(const HNode& top) const {
    for (HNode* w : shownTopmostFirst()) {
        if (w == &top) return {};
        if (w->modal || (w->desc && w->desc->fullScreen)) return w->st.name;
    }
    return {};
}

// The gate for driver actions. The order of the tests decides which reason is noted when several
// hold: a hidden, greyed control is refused as hidden. Null means that the refusal has already
// been noted.
HNode* WindowSystem::reachable(std::string_view window, std::string_view control, std::string_view action) {
    std::string what = std::string(action) + " " + std::string(window) + (control.empty() ? "" : "." + std::string(control));
    HNode* w = findFrame(window);
    // A layout window that no one has asked for yet is created here, so the refusal says "hidden"
    // rather than "no such window".
    if (const WindowLayout* desc = layoutOf(window); !w && desc && !desc->rowTemplate) w = &this->window(window);
    if (!w) return refuse(what, "no such window"), nullptr;
    HNode* c = control.empty() ? w : w->find(control);
    if (!c) return refuse(what, "no such control"), nullptr;
    if (!c->onScreen()) return refuse(what, "hidden"), nullptr;
    if (!c->usableNow()) return refuse(what, "greyed"), nullptr;
    // Covering is judged on the top window, because a row is no entry of its own in the stacking.
    if (std::string by = coveredBy(TopOf(*c)); !by.empty()) return refuse(what, "covered by " + by), nullptr;
    return c;
}

bool WindowSystem::click(std::string_view window, std::string_view control) {
    HNode* c = reachable(window, control, "click");
    if (!c) return false;
    press(*c, std::string(window) + (control.empty() ? "" : "." + std::string(control)));
    return true;
}

// Does what a tap does once reachable has let it through: select the row, change the button's own
// state, then raise one kind of report. A handler from the layout goes before the row's report to
// its table.
void WindowSystem::press(HNode& c, std::string_view what) {
    note("click", std::string(what));
    Value self[] = {Value(&c.ui())};
    // A control has the handler of its layout entry, a window without parent its tap handler.
    // Nodes made outside the layout have none.
    std::string_view handler = c.controlLayout ? c.controlLayout->handler
                               : c.desc && !c.parent ? c.desc->tapHandler
                                                     : std::string_view();
    HNode& owner = c.ownerWindow();
    // A button inside a table row selects its row first.
    auto* table = owner.kind() == UiKind::TableItem ? dynamic_cast<HTable*>(owner.parent) : nullptr;
    if (table) {
        for (size_t i = 0; i < table->rows.size(); ++i)
            if (table->rows[i].item == &owner) {
                // Stored before the event, so OnItemSelect reads the new selection.
                table->selected = static_cast<double>(i);
                Value sel[] = {Value(&table->ui()), Value(static_cast<double>(i))};
                raiseFor(*table, "OnItemSelect", sel);
                // Needed for more than speed: OnItemSelect may rebuild the rows, so the loop must
                // not go back to them.
                break;
            }
    }
    if (c.kind() == UiKind::CheckButton) {
        auto& cb = static_cast<HCheckButton&>(c);
        // Toggled before the event, so the handler sees the new state.
        cb.checked = !cb.checked;
        raiseFor(c, handler.empty() ? "OnCheck" : handler, self);
        return;
    }
    if (c.kind() == UiKind::Button) static_cast<HButton&>(c).state = 1;
    if (!handler.empty()) {
        // A handler that the layout names but the logic lacks leaves a note; the raiseFor that
        // follows then does nothing.
        if (!answers(c, handler)) note("click", std::string(what) + " reaches no " + std::string(handler));
        raiseFor(c, handler, self);
        return;
    }
    if (table) {
        // A button inside a table row reports to the table under its caption.
        Value ev[] = {Value(&table->ui()), Value(c.st.name)};
        // Both reports are looked up from the pressed button, so the template's module gets the
        // first chance at each, although the first argument is the table.
        raiseFor(c, "OnEvent", ev);
        raiseFor(c, "OnEventOver", ev);
        return;
    }
    note("click", std::string(what) + " has no handler");
}

bool WindowSystem::check(std::string_view window, std::string_view control) {
    HNode* c = findControl(window, control);
    // A missing control is not refused here; click does that and notes the reason.
    if (c && c->kind() != UiKind::CheckButton)
        return refuse("check " + std::string(window) + "." + std::string(control), "not a check button");
    return click(window, control);
}

bool WindowSystem::rowEvent(std::string_view window, std::string_view table, double index, std::string_view control) {
    std::string what = "event " + std::string(window) + "." + std::string(table) + " " + FormatNumber(index) + " " +
                       std::string(control);
    HNode* t = reachable(window, table, "event");
    if (!t) return false;
    if (t->kind() != UiKind::Table) return refuse(what, "not a table");
    HTable::Row* r = static_cast<HTable&>(*t).row(index);
    if (!r) return refuse(what, "no such row");
    if (!r->enabled) return refuse(what, "greyed");
    // Rows are registered as frames under their own name, so that name can stand in the window's
    // place, and the control in the row goes through the usual tests.
    return click(r->item->st.name, control);
}

void WindowSystem::chooseLabel(HTabControl& tc, double index, bool touched) {
    HTabControl::Label* lb = tc.label(index);
    if (!lb) {
        error("tab control " + tc.st.window + "." + tc.st.name + " has no label " + FormatNumber(index));
        return;
    }
    // The label and its page change before any event, so handlers see the new tab already in
    // place.
    tc.current = index;
    showPages(tc, index);
    // A handler may choose another label while this one's events run. That choice switches label
    // and page but raises no events, which keeps two handlers from calling each other without end.
    if (tc.raising) return;
    tc.raising = true;
    Value a[] = {Value(&tc.ui()), Value(index)};
    // A player's touch raises OnClickLable first; a choice made by the logic goes straight to
    // OnSelectLable, whose answer is noted.
    if (touched) raiseFor(tc, "OnClickLable", a);
    Value answer = raiseFor(tc, "OnSelectLable", a);
    tc.raising = false;
    note("tab", tc.st.window + "." + tc.st.name + " " + FormatNumber(index) + " answered " +
                    (answer.isNil() ? std::string("nothing") : answer.toString()));
}

void WindowSystem::closeLabel(HTabControl& tc) {
    // No label has index -1, so every page is switched off. No select event is raised.
    tc.current = -1;
    showPages(tc, -1);
}

void WindowSystem::showPages(HTabControl& tc, double index) {
    for (size_t i = 0; i < tc.labels.size(); ++i) {
        const std::string& page = tc.labels[i].page;
        // These labels have no page to switch. The tab control's own name is skipped as well, or
        // the control would hide itself.
        if (page.empty() || page == tc.st.name || page == "NULL") continue;
        bool on = static_cast<double>(i) == index;
        // A page may be a window, a row frame or a control beside the tab control, tried in that
        // order. A window goes through ShowWindow with its events and effects; a sibling control
        // just changes its flag.
        if (const WindowLayout* d = layoutOf(page); (d && !d->rowTemplate) || frames_.count(page)) {
            ShowWindow(page, on);
        } else if (HNode* sibling = tc.parent ? tc.parent->find(page) : nullptr) {
            sibling->st.visible = on;
        } else {
            error("tab control " + tc.st.window + "." + tc.st.name + " has a page " + page + " that is not in the layout");
        }
    }
}

// Taps an entry by index, where the kind of control decides what an entry is. Tables, lists and
// tabs store the choice before raising the event; a chest strip leaves the outcome to the
// handler's answer.
bool WindowSystem::tapRow(std::string_view window, std::string_view control, double index) {
    HNode* c = reachable(window, control, "tap");
    if (!c) return false;
    std::string what = "tap " + std::string(window) + "." + std::string(control) + " " + FormatNumber(index);
    Value self(&c->ui());
    switch (c->kind()) {
        case UiKind::Table: {
            auto& t = static_cast<HTable&>(*c);
            HTable::Row* r = t.row(index);
            if (!r) return refuse(what, "no such row");
            // A row can be greyed in two ways, by its own enabled flag and through its item;
            // either one refuses the tap.
            if (!r->enabled || !r->item->st.usable) return refuse(what, "greyed");
            if (!r->item->st.visible) return refuse(what, "hidden");
            note("click", what);
            t.selected = index;
            Value a[] = {self, Value(index)};
            raiseFor(t, "OnItemSelect", a);
            return true;
        }
        case UiKind::List: {
            auto& l = static_cast<HList&>(*c);
            if (index < 0 || index >= static_cast<double>(l.count)) return refuse(what, "no such entry");
            note("click", what);
            l.selected = index;
            Value a[] = {self, Value(index)};
            // A list the layout binds to a handler of its own reports there.
            const std::string_view handler = l.controlLayout ? l.controlLayout->handler : std::string_view{};
            raiseFor(l, handler.empty() ? "OnSelect" : handler, a);
            return true;
        }
        case UiKind::TabControl: {
            auto& tc = static_cast<HTabControl&>(*c);
            HTabControl::Label* lb = tc.label(index);
            if (!lb) return refuse(what, "no such tab");
            // Tested here because chooseLabel does not look at it: the logic may choose a greyed
            // label, a tap may not.
            if (!lb->usable) return refuse(what, "greyed");
            note("click", what);
            chooseLabel(tc, index, true);
            return true;
        }
        case UiKind::ChestStrip: {
            auto& cs = static_cast<HChestStrip&>(*c);
            // For an empty strip the range runs from 0 to -1, so no index fits and the tap is
            // refused.
            const auto at = WholeIn(index, 0, static_cast<long long>(cs.items.size()) - 1);
            if (!at) return refuse(what, "no such chest");
            const auto i = static_cast<size_t>(*at);
            if (cs.open.count(static_cast<int>(i))) return refuse(what, "already open");
            note("click", what);
            auto v = cs.values.find(static_cast<int>(i));
            // A chest without a stored value is passed as 0, and one beyond the list of categories
            // with an empty category.
            Value a[] = {Value(index), Value(v == cs.values.end() ? 0.0 : v->second),
                         Value(i < cs.categories.size() ? cs.categories[i] : std::string()), Value(cs.items[i])};
            // An answer of 1 is noted as opened and anything else as shut. The set of open chests
            // is not changed here.
            Value opened = raiseFor(cs, "OnMouseDown", a);
            note("click", what + (opened.asNumber() == 1 ? " opened" : " stayed shut"));
            return true;
        }
        default: return refuse(what, "not a table, list, tab row or chest strip");
    }
}

bool WindowSystem::touch(std::string_view window, std::string_view control) {
    HNode* c = reachable(window, control, "touch");
    if (!c) return false;
    note("click", "touch " + std::string(window) + "." + std::string(control));
    Value a[] = {Value(&c->ui()), Value(c->rect.CenterX()), Value(c->rect.CenterY())};
    raiseFor(*c, "OnMouseDown", a);
    return true;
}

bool WindowSystem::drag(std::string_view window, std::string_view control, double dx, double dy) {
    HNode* c = reachable(window, control, "drag");
    if (!c) return false;
    note("click", "drag " + std::string(window) + "." + std::string(control) + " by " + FormatNumber(dx) + " " +
                      FormatNumber(dy));
    // Taken once, before the first event, since a handler may move the control. A centre of 120
    // with dx 30 gives 150 for both the motion and the release, even if the control has followed
    // the drag.
    const double x = c->rect.CenterX(), y = c->rect.CenterY();
    Value self(&c->ui());
    Value down[] = {self, Value(x), Value(y)};
    Value moved[] = {self, Value(x + dx), Value(y + dy)};
    raiseFor(*c, "OnMouseDown", down);
    raiseFor(*c, "OnMouseMotion", moved);
    raiseFor(*c, "OnMouseUp", moved);
    return true;
}

bool WindowSystem::scroll(std::string_view window, std::string_view table, double index) {
    HNode* c = reachable(window, table, "scroll");
    if (!c) return false;
    std::string what = "scroll " + std::string(window) + "." + std::string(table) + " to " + FormatNumber(index);
    if (c->kind() != UiKind::Table) return refuse(what, "not a table");
    auto& t = static_cast<HTable&>(*c);
    if (!t.row(index)) return refuse(what, "no such row");
    if (!t.scrollable) return refuse(what, "scrolling is off");
    note("click", what);
    t.scroll = index;
    Value a[] = {Value(&t.ui()), Value(index)};
    raiseFor(t, "OnScrollOver", a);
    return true;
}

bool WindowSystem::slide(std::string_view window, std::string_view control, double ratio) {
    HNode* c = reachable(window, control, "slide");
    if (!c) return false;
    std::string what = "slide " + std::string(window) + "." + std::string(control);
    if (c->kind() != UiKind::Slider) return refuse(what, "not a slider");
    note("click", what + " " + FormatNumber(ratio));
    // Stored as given, before OnSlider runs. The release then carries the same ratio.
    static_cast<HSlider&>(*c).ratio = ratio;
    Value a[] = {Value(&c->ui()), Value(ratio)};
    raiseFor(*c, "OnSlider", a);
    raiseFor(*c, "OnMouseUp", a);
    return true;
}

// The topmost shown window that defines OnKeyUp gets the key, and the search ends there. A false
// answer is returned to the caller and not offered to the windows below.
bool WindowSystem::pressKey(double key) {
    Entry* e = core_.logic;
    for (HNode* w : shownTopmostFirst()) {
        if (!e || !e->HasMethod(w->st.window, "OnKeyUp")) continue;
        note("key", FormatNumber(key) + " to " + w->st.name);
        Value a[] = {Value(&w->ui()), Value(key)};
        return raise(w->st.window, "OnKeyUp", a).truthy();
    }
    note("key", FormatNumber(key) + " unanswered");
    return false;
}

// Writes one line per visible control, indented two spaces per level. A hidden control drops out
// with all it contains. Rows are kept apart from a table's children, so they are walked separately
// and come after them.
void WindowSystem::describe(const HNode& node, int depth, std::string& out) const {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    auto line = [&](const HNode& c) {
        std::string s = indent + c.st.name + " (" + UiKindName(c.kind()) + ")";
        if (!c.st.shown.empty()) s += " \"" + c.st.shown + "\"";
        if (!c.st.image.empty()) s += " image " + c.st.image;
        if (std::string d = c.describe(); !d.empty()) s += " " + d;
        if (c.st.animation != 0) s += " animating";
        if (!c.st.usable) s += " greyed";
        out += s + "\n";
    };
    if (const auto* kids = node.children())
        for (const auto& k : *kids) {
            if (!k.node->st.visible) continue;
            line(*k.node);
            describe(*k.node, depth + 1, out);
        }
    if (node.kind() == UiKind::Table)
        for (const auto& r : static_cast<const HTable&>(node).rows) {
            if (!r.item->st.visible) continue;
            line(*r.item);
            describe(*r.item, depth + 1, out);
        }
}

// Lists what a player could use now, topmost window first. A covering window's own controls are
// collected before the loop stops; if that window is greyed it adds nothing but still ends the
// list.
std::vector<std::string> WindowSystem::answeringControls() const {
    std::vector<std::string> out;
    for (HNode* w : shownTopmostFirst()) {
        if (w->st.usable) collectAnswering(*w, out);
        // A dialog or full-screen window takes every touch from the windows beneath.
        if (w->modal || (w->desc && w->desc->fullScreen)) break;
    }
    return out;
}

void WindowSystem::collectAnswering(HNode& node, std::vector<std::string>& out) const {
    // Gives names the driver accepts: a button in a row is named after the row's frame, other
    // controls after the top window. A colon and an index mark a tab or row for tapRow.
    auto nameOf = [](HNode& c) {
        HNode& owner = c.ownerWindow();
        return (owner.kind() == UiKind::TableItem ? owner : TopOf(c)).st.name + "." + c.st.name;
    };
    auto visit = [&](HNode& c) {
        // Leaves before the recursion, so the contents of a hidden or greyed control are left out
        // too.
        if (!c.st.visible || !c.st.usable) return;
        switch (c.kind()) {
            case UiKind::Button:
            case UiKind::CheckButton: {
                // As press raises it: the layout's handler, else a row button's report to
                // its table, else a check button's toggle; a marker button answers nothing.
                const std::string_view handler = c.controlLayout ? c.controlLayout->handler : std::string_view();
                const bool inRow = c.ownerWindow().kind() == UiKind::TableItem;
                const bool answered = !handler.empty() ? answers(c, handler)
                                      : inRow          ? answers(c, "OnEvent") || answers(c, "OnEventOver")
                                                       : c.kind() == UiKind::CheckButton && answers(c, "OnCheck");
                if (answered) out.push_back(nameOf(c));
                break;
            }
            case UiKind::TabControl: {
                // Tabs are listed without asking answers, since choosing one switches its page
                // even when no handler exists.
                auto& tc = static_cast<HTabControl&>(c);
                for (size_t i = 0; i < tc.labels.size(); ++i)
                    if (tc.labels[i].usable) out.push_back(nameOf(c) + ":" + FormatNumber(static_cast<double>(i)));
                break;
            }
            case UiKind::Table: {
                auto& t = static_cast<HTable&>(c);
                if (!answers(t, "OnItemSelect")) break;
                for (size_t i = 0; i < t.rows.size(); ++i)
                    if (t.rows[i].enabled && t.rows[i].item->st.usable && t.rows[i].item->st.visible)
                        out.push_back(nameOf(c) + ":" + FormatNumber(static_cast<double>(i)));
                break;
            }
            default: break;
        }
        collectAnswering(c, out);
    };
    if (auto* kids = node.children())
        for (auto& k : *kids) visit(*k.node);
    if (node.kind() == UiKind::Table)
        for (auto& r : static_cast<HTable&>(node).rows)
            if (r.item->st.visible && r.item->st.usable) collectAnswering(*r.item, out);
}

// Works out which button a pointer window indicates, purely from geometry: a candidate's edge and
// centre must meet the pointer's rect as the image implies. Empty if there is no face or nothing
// fits.
std::string WindowSystem::pointedAt(const HNode& pointer) const {
    const HNode* face = pointer.find(pointer.st.name == "talkdialog" ? "talksym" : "Arrow_St");
    // A stopped arrow stays on the screen but points at nothing any more.
    if (!face || (pointer.st.name == "arrowfrm" && face->st.animation == 0)) return {};
    const std::string& image = face->st.image;
    const ScreenRect p = pointer.rect;
    // Compared with a tolerance, because the coordinates are sums and halves of doubles.
    auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    // Whether the pointer stands where its placement puts it against r.
    auto fits = [&](const ScreenRect& r) {
        if (pointer.st.name == "talkdialog") {
            if (image.size() < 2) return false;
            // The image name's last two characters choose the corner. L puts the target's centre
            // on the pointer's left edge, anything else on the right; T means the target ends at
            // the pointer's top, anything else that it begins at the bottom.
            const char h = image[image.size() - 2], v = image.back();
            const bool x = same(r.CenterX(), h == 'L' ? p.x : p.x + p.w);
            return x && (v == 'T' ? same(r.y + r.h, p.y) : same(r.y, p.y + p.h));
        }
        // With the pointer at x 300, a target at x 200 and width 100 fits, as 200 + 100 = 300,
        // provided both centres have the same y.
        if (image == "ui/arrow_l.uim") return same(r.x + r.w, p.x) && same(r.CenterY(), p.CenterY());
        if (image == "ui/arrow_up.uim") return same(r.y + r.h, p.y) && same(r.CenterX(), p.CenterX());
        if (image == "ui/arrow_r.uim") return same(r.x, p.x + p.w) && same(r.CenterY(), p.CenterY());
        if (image == "ui/arrow_down.uim") return same(r.y, p.y + p.h) && same(r.CenterX(), p.CenterX());
        return false;
    };
    // Several buttons may fit. The first animated one wins over a still one found earlier;
    // otherwise the first fit in stacking order is taken.
    std::string found, looping;
    auto visit = [&](auto& self, const HNode& n, const std::string& window) -> void {
        auto one = [&](const HNode& c, const std::string& in) {
            if (!c.st.visible) return;
            // Lessons point at buttons: the controls to press and the layouts' markers.
            const bool pressable = c.kind() == UiKind::Button || c.kind() == UiKind::CheckButton;
            if (pressable && fits(c.rect)) {
                const std::string name = in + "." + c.st.name;
                if (found.empty()) found = name;
                if (c.st.animation != 0 && looping.empty()) looping = name;
            }
            // Below a nested window the names take that window's name as prefix, in place of the
            // outer one.
            self(self, c, UiKindIsA(c.kind(), UiKind::Window) ? c.st.name : in);
        };
        if (const auto* kids = n.children())
            for (const auto& k : *kids) one(*k.node, window);
        if (n.kind() == UiKind::Table)
            for (const auto& r : static_cast<const HTable&>(n).rows)
                if (r.item && r.item->st.visible) self(self, *r.item, r.item->st.name);
    };
    for (HNode* w : shownTopmostFirst())
        if (w != &pointer) visit(visit, *w, w->st.name);
    return looping.empty() ? found : looping;
}

std::string WindowSystem::screen() const {
    std::string out = std::string("3D ") + (core_.render3d ? "drawn" : "off") + ", game input " +
                      (gameInput_ ? "on" : "off") + "\n";
    for (HNode* w : shownTopmostFirst()) {
        out += w->st.name;
        if (std::string d = w->describe(); !d.empty()) out += " " + d;
        if (!w->st.usable) out += " greyed";
        if (w->st.name == "talkdialog" || w->st.name == "arrowfrm")
            if (std::string at = pointedAt(*w); !at.empty()) out += " pointing at " + at;
        out += "\n";
        describe(*w, 1, out);
    }
    return out;
}

}  // namespace ck::headless
