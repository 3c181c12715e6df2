/*
 * Keeps what the composite panels show and what plays on them, and sums it up as text. Entries are
 * addressed by a number that arrives as a double and is turned into an integer key or a checked
 * list index. The mini-map's markers and the chests' openings are also written to the window
 * system's journal as they happen.
 */
#include "headless/ui/controls_panels.h"

#include "headless/sim/entities.h"
#include "headless/ui/window_system.h"

namespace ck::headless {

namespace {
std::string Num(double n) { return FormatNumber(n); }
}  // namespace

void HMiniMap::PlayAnimation(std::string_view n, double times, const Vector3& pos) {
    // Creates the entry when the name was never loaded. Its path is then empty, which describe
    // reports as "(never registered)" while the marker plays.
    auto& a = animations[std::string(n)];
    a.times = times;
    a.pos = pos;
    ws_.note("minimap", std::string(n) + " " + FormatNumber(times) + " at " + pos.ToString());
}

// The registered icon kinds and maps, then the markers playing.
std::string HMiniMap::describe() const {
    std::string out = sceneBox.empty() ? "" : "box " + sceneBox;
    // Puts a space between parts only once there is something before them, so the text never
    // begins with one.
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    auto list = [&](const char* what, const std::map<int, std::string>& m) {
        if (m.empty()) return;
        std::string part = what;
        for (const auto& [k, image] : m) part += " " + std::to_string(k) + ":" + image;
        add(part);
    };
    list("icons", icons);
    list("maps", maps);
    // Stopped markers stay in the map with times 0 and are passed over. A negative count reads as
    // "looping", and 3 reads as "x3".
    for (const auto& [n, a] : animations)
        if (a.times != 0)
            add("playing " + n + (a.times < 0 ? " looping" : " x" + FormatNumber(a.times)) +
                (a.path.empty() ? " (never registered)" : ""));
    return out;
}

void HChestStrip::Clear() {
    animations.clear();
    items.clear();
    categories.clear();
    values.clear();
    playing.clear();
    open.clear();
}

void HChestStrip::PlayAnimation(double index, double times) {
    const int i = IntKey(index);
    playing[i] = times;
    // Index -1 stands for the whole strip, so every chest shuts; any other index shuts just its
    // own.
    if (i == -1) open.clear();
    else open.erase(i);
}

void HChestStrip::StopAnimation(double index) {
    const int i = IntKey(index);
    // The sign is tested before the cast, as -1 would turn into a huge size_t. Only a chest that
    // was added can be opened: with three items, 0 to 2 pass, while 3 and -1 are logged as errors
    // and change nothing.
    if (i < 0 || static_cast<size_t>(i) >= items.size()) {
        ws_.error("chest strip " + st.window + "." + st.name + " has no chest " + Num(index) + " to open");
        return;
    }
    playing.erase(i);
    open.insert(i);
    ws_.note("chest", st.window + "." + st.name + " " + Num(index) + " opened");
}

std::string HChestStrip::describe() const {
    std::string out = "chests";
    for (size_t i = 0; i < items.size(); ++i) {
        // Amounts are keyed by position and may be set before the item is added. A chest without
        // one shows its name alone, and one with 5 shows "namex5".
        auto v = values.find(IntKey(i));
        out += " " + items[i] + (v == values.end() ? "" : "x" + Num(v->second));
        if (open.count(static_cast<int>(i))) out += " (open)";
    }
    return out;
}

std::string HBundlePanel::GetName(double i) {
    // The range is checked on the double before the cast, so a negative or too large index gives
    // an empty string. A fraction is cut: 1.9 reads entry 1.
    return i >= 0 && i < static_cast<double>(symbols.size()) ? symbols[static_cast<size_t>(i)] : std::string();
}

double HBundlePanel::GetValue(double i) {
    // Same bounds as GetName, but against its own list, which may differ in length; out of range
    // gives 0.
    return i >= 0 && i < static_cast<double>(dias.size()) ? dias[static_cast<size_t>(i)] : 0;
}

void HBundlePanel::StopAnimation(double index) {
    // Here too -1 means all entries; an index that is not playing is ignored.
    if (index == -1) playing.clear();
    else playing.erase(IntKey(index));
}

std::string HBundlePanel::describe() const {
    std::string out = "bundle";
    for (const auto& s : symbols) out += " " + s;
    return out + " for " + Num(total);
}

std::string HHelpList::describe() const {
    std::string out;
    for (const auto& e : entries) out += (out.empty() ? "" : "; ") + e;
    return out;
}

std::string H3dView::describe() const {
    // Without a model there is nothing to see, so distance and turn are left out even when set.
    if (effectFile.empty()) return "";
    return "model " + effectFile + ", distance " + Num(distance) + ", turn " + Num(rotX) + " " + Num(rotY) +
           (turnZ != 0 ? " " + Num(turnZ) : "") + (autoRot ? ", turning" : "");
}

std::string HTextTableBox::describe() const {
    std::string out;
    for (TextTable* t : rows) {
        // Rows of another implementation, and null pointers, come out as null and are skipped.
        auto* h = dynamic_cast<HTextTable*>(t);
        if (!h) continue;
        std::string line;
        for (const auto& c : h->cells) line += (line.empty() ? "" : " | ") + c;
        out += (out.empty() ? "" : "; ") + line;
    }
    return out;
}

}  // namespace ck::headless
