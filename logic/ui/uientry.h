// Loads the window resources of the player's language.
#pragma once

#include "logic/core/module.h"

namespace ck {

inline constexpr int LANGUAGE_EN = 0;
inline constexpr int LANGUAGE_CHS = 1;
inline constexpr int LANGUAGE_CHT = 2;
inline constexpr int LANGUAGE_KR = 3;
inline constexpr int LANGUAGE_DE = 4;
inline constexpr int LANGUAGE_FR = 5;
inline constexpr int LANGUAGE_ES = 6;
inline constexpr int LANGUAGE_PT = 7;
inline constexpr int LANGUAGE_IT = 8;

namespace ui {

class uientry : public Module {
public:
    explicit uientry(Game& game);

    void Init() {}
    void SetConfig(double language);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    Value m_iLanguage;
    Value m_resolution;  // kept for reference; the layout set does not depend on it
};

}  // namespace ui
}  // namespace ck
