#include "headless/sim/tutor_market.h"

#include "headless/headless_host.h"
#include "headless/ui/controls_tables.h"

namespace ck::headless {

namespace {

// What lies under each marker the lessons point at, as the real layout draws them: the
// marker sits over that control of its own window or row (over a tab label or a table's
// row, by its index; over its own row where the control is empty).
struct Marker {
    std::string_view window;  // the window, or the row template for a row's marker
    std::string_view marker;
    std::string_view control;
    double index = -1;
};
constexpr Marker kMarkers[] = {
    {"market", "StaffChoose", "TabControl", 2},
    {"market", "PetChoose", "TabControl", 5},
    {"market", "TowerTalentTeach", "TabControl", 1},
    {"market", "CloseTeach", "Close"},
    {"player_crystal_talent", "AddPlayerHPteach", "AddPlayerHPTalent"},
    {"player_crystal_talent", "AddCrystalHp", "AddCrystalHPTalent"},
    {"talenttree", "IceTalent", "TabControl", 1},
    {"talenttree", "ThunderTalent", "TabControl", 2},
    {"talenttree", "CloseTeach", "Close"},
    {"equipupgrade", "UpTeach", "GoldBt"},
    {"equipupgrade", "CloseTeach", "Close"},
    {"frameof3d", "FeedHamTeach", "DiaBt"},
    {"frameof3d", "Exp2Teach", "Exp2"},
    {"frameof3d", "Exit3dTeach", "Close"},
    {"stafftableitem", "EquipTeach", "goldpay"},
    {"stafftableitem", "UpgradeTeach", "diamondpay"},
    {"pettableitem", "SummonTeach", "goldpay"},
    {"pettableitem", "FeedTeach", "diamondpay"},
    {"peteggframe", "OpenEggTeach", "goldpayegg"},
    {"traplist", "Trap1", "TrapItemList", 0},
    {"traplist", "Ward2", "TrapItemList", 4},
    {"druglistFrm", "DrugTeach", ""},
};

}  // namespace

std::string PointedAt(HeadlessHost& host, WindowHandle& pointer) {
    WindowSystem& w = host.windows();
    HNode* frame = pointer.visible(w) ? pointer.frame(w) : nullptr;
    return frame ? w.pointedAt(*frame) : std::string();
}

std::optional<TapAim> AimOf(HeadlessHost& host, std::string_view target) {
    const size_t dot = target.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    TapAim aim{std::string(target.substr(0, dot)), std::string(target.substr(dot + 1)), -1, {}};
    HNode* frame = host.windows().findFrame(aim.window);
    if (!frame) return std::nullopt;
    // A row's frame is named by its template and index; its markers are the template's.
    const bool row = frame->kind() == UiKind::TableItem;
    const std::string_view kind = row ? std::string_view(frame->rowModule) : std::string_view(aim.window);
    for (const Marker& m : kMarkers)
        if (m.window == kind && m.marker == aim.control) {
            aim.control = m.control;
            if (m.index >= 0) {
                aim.index = m.index;
                return aim;
            }
            break;
        }
    if (row)
        if (auto* table = dynamic_cast<HTable*>(frame->parent))
            for (size_t i = 0; i < table->rows.size(); ++i)
                if (table->rows[i].item == frame) {
                    TapAim inRow{table->st.window, table->st.name, static_cast<double>(i), aim.control};
                    return inRow;
                }
    return aim;
}

bool TapAt(HeadlessHost& host, const TapAim& aim) {
    WindowSystem& w = host.windows();
    if (aim.index < 0) return w.click(aim.window, aim.control);
    if (aim.button.empty()) return w.tapRow(aim.window, aim.control, aim.index);
    return w.rowEvent(aim.window, aim.control, aim.index, aim.button);
}

bool TapAt(HeadlessHost& host, std::string_view target) {
    const std::optional<TapAim> aim = AimOf(host, target);
    return aim && TapAt(host, *aim);
}

bool MarketLessons::play(HeadlessHost& host) {
    WindowSystem& w = host.windows();
    if (!bubble_.visible(w) || (!market_.visible(w) && !talents_.visible(w))) return false;
    HNode* frame = bubble_.frame(w);
    if (!frame) return false;
    // A bubble that waits for its OK: the OK shows after its timer.
    if (HNode* ok = ok_.get(w); ok && ok->st.visible && ok->usableNow())
        return w.click("talkdialog", "OK");
    // A bubble at a bar or a label points at nothing to tap: its step moves on by itself.
    const std::string target = PointedAt(host, bubble_);
    if (target.empty()) return true;
    const double now = host.core().time;
    if (frame->epoch != epoch_ || target != target_) {
        epoch_ = frame->epoch;
        target_ = target;
        tries_ = 0;
    } else if (tries_ > 0 && now - tappedAt_ < kSwallowedSeconds) {
        return true;
    }
    // A refused tap is tried again at the next frame; a taken one only once the lesson has
    // let it pass for a while.
    if (tries_ < kTries && TapAt(host, target)) {
        ++tries_;
        tappedAt_ = now;
    }
    return true;
}

}  // namespace ck::headless
