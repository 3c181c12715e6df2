// One position/direction type shared by host and logic: the host takes and
// returns positions interchangeably with the logic's vectors.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "host/value.h"

namespace ck {

class Global;

struct Vector3 {
    double x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    // A placeholder whose owner fills it before reading (components unset).
    static Vector3 Unset() {
        constexpr double n = std::numeric_limits<double>::quiet_NaN();
        return {n, n, n};
    }
    bool isSet() const { return !(std::isnan(x) || std::isnan(y) || std::isnan(z)); }

    // Element access in the game's 1-based convention.
    double operator[](int i) const { return i == 1 ? x : i == 2 ? y : z; }

    Vector3 Add(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 Sub(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    // A zero vector has no direction; it is left as it is.
    void Normalize() {
        double len = Length();
        if (len == 0 || !std::isfinite(len)) return;
        double inv = 1 / len;
        x *= inv; y *= inv; z *= inv;
    }
    void Scale(double n) { x *= n; y *= n; z *= n; }
    double Distance(const Vector3& v) const { return std::sqrt(Distance2(v)); }
    double Distance2(const Vector3& v) const {
        double dx = x - v.x, dy = y - v.y, dz = z - v.z;
        return dx * dx + dy * dy + dz * dz;
    }
    double Length() const { return std::sqrt(Length2()); }
    double Length2() const { return x * x + y * y + z * z; }
    double Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    std::string ToString() const {
        return "(" + FormatNumber(x) + "," + FormatNumber(y) + "," + FormatNumber(z) + ")";
    }
    void Print(Global& global) const;  // defined with scripts/base

    Value ToValue() const { return Value::List({x, y, z}); }
    static Vector3 FromValue(const Value& v) {
        const auto& t = v.asTable();
        if (!t) return Unset();
        return {t->get(1).asNumber(), t->get(2).asNumber(), t->get(3).asNumber()};
    }

    friend bool operator==(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

}  // namespace ck
