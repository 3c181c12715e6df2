// The object model and arithmetic every module leans on: copies of prototypes,
// vectors, draws from the host's uniform source, list merges and timed windows.
#pragma once

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "logic/core/callback_table.h"
#include "logic/core/module.h"

namespace ck {

inline constexpr int ENM_TP_MELEE = 0;
inline constexpr int ENM_TP_RANGE = 1;

// A dynamic field of a typed prototype. A plain Value shares its tables when it is
// copied; this one copies them, so that `New` of the prototype copies them too.
class CopiedValue : public Value {
public:
    using Value::Value;
    CopiedValue() = default;
    CopiedValue(const Value& v) : Value(v) {}
    CopiedValue(const CopiedValue& other) : Value(other.copy()) {}
    CopiedValue(CopiedValue&&) = default;
    CopiedValue& operator=(const CopiedValue& other) {
        if (this != &other) Value::operator=(other.copy());
        return *this;
    }
    CopiedValue& operator=(CopiedValue&&) = default;
    CopiedValue& operator=(const Value& v) {
        Value::operator=(v);
        return *this;
    }
};

// `new`: an independent copy of a prototype. A typed prototype holds its nested records
// by value (or in CopiedValue fields), so its C++ copy is copied at every depth, while
// host objects, held by pointer, stay shared. Anything that is not a record comes back as it is.
template <class T>
T New(const T& prototype) { return prototype; }
inline Value New(const Value& prototype) { return prototype.copy(); }
// A table held by shared pointer (a callback table) is copied, keeping its class.
template <class T>
std::shared_ptr<T> New(const std::shared_ptr<T>& prototype) {
    if (!prototype) return nullptr;
    if constexpr (std::is_base_of_v<CallbackTable, T>) return std::static_pointer_cast<T>(prototype->clone());
    else return std::make_shared<T>(*prototype);
}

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
    // The same for typed lists (they have no gaps); c to h are optional, nullptr when not given.
    template <class T>
    std::vector<T> MergeTableNew(const std::vector<T>& a, const std::vector<T>& b,
                                 std::type_identity_t<const std::vector<T>*> c = nullptr,
                                 std::type_identity_t<const std::vector<T>*> d = nullptr,
                                 std::type_identity_t<const std::vector<T>*> e = nullptr,
                                 std::type_identity_t<const std::vector<T>*> f = nullptr,
                                 std::type_identity_t<const std::vector<T>*> g = nullptr,
                                 std::type_identity_t<const std::vector<T>*> h = nullptr) const {
        std::vector<T> out = a;
        for (const auto* l : {&b, c, d, e, f, g, h})
            if (l) out.insert(out.end(), l->begin(), l->end());
        return out;
    }

    void ShowWindowFor(TextInfo& textInfo, std::string_view info, double t) const;
};

}  // namespace scripts
}  // namespace ck
