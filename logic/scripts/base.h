// The object model and arithmetic every module leans on: copies of prototypes,
// vectors, draws from the host's uniform source, list merges and timed windows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../core/module.h"

namespace ck {

inline constexpr int ENM_TP_MELEE = 0;
inline constexpr int ENM_TP_RANGE = 1;

// `new`: an independent copy of a prototype. C++ value semantics give the depth
// rules (nested records copied, host references shared); dynamic values copy deeply.
template <class T>
T New(const T& prototype) { return prototype; }
inline Value New(const Value& prototype) { return prototype.copy(); }

// A window shown for a while, then hidden by its owner's per-frame update.
struct TextInfo {
    bool m_bSwitchOn = false;
    double m_duration = 5;
    std::string m_info;
    double m_timer = 0;
    bool m_bFistFrame = true;

    void update(Game& game);
};

namespace scripts {

class base : public Module {
public:
    explicit base(Game& game);

    Vector3 GetVector3(const Vector3& v) const { return {v.x, v.y, v.z}; }
    Vector3 GetVector3To(const Vector3& pos1, const Vector3& pos2) const { return pos2.Sub(pos1); }
    double RandomFloat(double fmin, double fmax) const;
    double RandomInt(double imin, double imax) const;

    // A copy of a with the list elements of b and of each further given list appended
    // (up to the first gap); named fields of the appended lists are not taken.
    Value MergeTableNew(const Value& a, const Value& b, const Value& c = {}, const Value& d = {},
                        const Value& e = {}, const Value& f = {}, const Value& g = {}, const Value& h = {}) const;
    // The same for typed lists: optional lists that are absent are skipped.
    template <class T>
    std::vector<T> MergeTableNew(const std::vector<T>& a, std::initializer_list<const std::vector<T>*> rest) const {
        std::vector<T> out = a;
        for (const auto* l : rest)
            if (l) out.insert(out.end(), l->begin(), l->end());
        return out;
    }

    void ShowWindowFor(TextInfo& textInfo, std::string_view info, double t) const;
};

}  // namespace scripts
}  // namespace ck
