// The item detail panel. Until its controls and its 3D preview come with the detail
// panel, it keeps what a tab set on it for the next opening, and closes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "logic/core/window_module.h"

namespace ck::ui {

// What the panel's two buttons do.
struct EventType {
    static constexpr double STAFF_EQUIP_UPGRADE = 1, TRAP_TRAP_UPGRADE = 2, PET_FEED = 3, Drug_Buy = 4,
                            Hot_Buy = 5;
};

class frameof3d : public WindowModule {
public:
    static constexpr const char* kWindow = "frameof3d";
    explicit frameof3d(Game& game) : WindowModule(game, kWindow) {}

    struct AbilityRow {
        std::string key;
        Value value;
    };

    void SetItemNameSplicingText(const std::string& key, const std::string& text) { m_name = {key, text}; }
    void SetItemInfo(const std::string& key) { m_info = key; }
    void SetCurLable(double kind) { m_Lable = kind; }
    void ClearTags() { m_tags.clear(); }
    void AddItemTag(const std::string& title, const std::string& content) { m_tags.emplace_back(title, content); }
    void AddTrapAbilityInfo(bool clear, const std::string& key, const Value& value, double, double, double) {
        if (clear) m_abilities.clear();
        m_abilities.push_back({key, value});
    }
    void EnableShowRotArrow(bool on) { m_bRotArrow = on; }
    void EnableRotAuto(bool on) { m_bRotAuto = on; }
    void SetDistance(double d) { m_distance = d; }
    void Set3dInfo(const std::string&, const std::string& file, double) { m_model = file; }
    void SetCurEventType(double mode) { m_curEventType = mode; }
    void OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

    std::pair<std::string, std::string> m_name;  // text key, literal after it
    std::string m_info;
    double m_Lable = 100;
    std::vector<std::pair<std::string, std::string>> m_tags;
    std::vector<AbilityRow> m_abilities;
    bool m_bRotArrow = true, m_bRotAuto = false;
    double m_distance = 0;
    std::string m_model;
    double m_curEventType = 0;

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(),
                                   {{"SetItemNameSplicingText", &frameof3d::SetItemNameSplicingText},
                                    {"SetItemInfo", &frameof3d::SetItemInfo},
                                    {"SetCurLable", &frameof3d::SetCurLable},
                                    {"ClearTags", &frameof3d::ClearTags},
                                    {"AddItemTag", &frameof3d::AddItemTag},
                                    {"AddTrapAbilityInfo", &frameof3d::AddTrapAbilityInfo},
                                    {"EnableShowRotArrow", &frameof3d::EnableShowRotArrow},
                                    {"EnableRotAuto", &frameof3d::EnableRotAuto},
                                    {"SetDistance", &frameof3d::SetDistance},
                                    {"Set3dInfo", &frameof3d::Set3dInfo},
                                    {"SetCurEventType", &frameof3d::SetCurEventType},
                                    {"OnClose", &frameof3d::OnClose}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
