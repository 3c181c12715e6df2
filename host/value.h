// Dynamic value used only where the game's data is dynamic: calls by name,
// the mailbox, spawn-list entries, the level message field, numbered save fields.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ck {

// Every object the host owns (entities, windows, controls, items) derives from this,
// so a Value can refer to any of them without owning it.
class HostObject {
public:
    virtual ~HostObject() = default;

    // The interface families an object belongs to (bits of Entity::kFamily and its
    // kinds'), so that a value's entity is found without a run-time type search.
    unsigned families() const { return families_; }

protected:
    void joinFamily(unsigned f) { families_ |= f; }

private:
    unsigned families_ = 0;
};

// Every table of the logic that crosses to the host (an entity's callback table, a
// table passed in a call) derives from this. To the host it is opaque: it only
// holds it and hands it back.
class LogicTable {
public:
    virtual ~LogicTable() = default;
    // Rises with every write to a name the host resolves from the table (its frame
    // handler, its event map, a trigger's handlers): a host that holds resolved
    // handlers compares it and resolves again only when it has moved.
    virtual unsigned long long changeCount() const { return 0; }
};

class Table;
using TablePtr = std::shared_ptr<Table>;

// The game's one number style: whole numbers without a fraction, at most 14 significant digits.
inline std::string FormatNumber(double n) {
    if (std::isnan(n)) return "nan";
    if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
    if (n == 0) return "0";  // also folds -0
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

// Numbers from outside (the host, a call by name, a saved record) become indices and
// counts only through these: converting a NaN, an infinity or a number beyond the
// integer type is undefined behaviour. Bounds beyond 2^53 are held at 2^53, past which
// a double has no whole numbers of its own.
namespace detail {
inline constexpr double kWholeLimit = 9007199254740992.0;  // 2^53
inline double WholeBound(long long b) {
    const double d = static_cast<double>(b);
    return d > kWholeLimit ? kWholeLimit : d < -kWholeLimit ? -kWholeLimit : d;
}
}  // namespace detail

// The whole number n is, when it is one and lies within [lo, hi]; else nothing.
inline std::optional<long long> WholeIn(double n, long long lo, long long hi) {
    if (!(n >= detail::WholeBound(lo) && n <= detail::WholeBound(hi)) || std::trunc(n) != n) return std::nullopt;
    return static_cast<long long>(n);
}

// n cut toward zero and held within [lo, hi]; NaN gives nanValue.
inline long long ClampWhole(double n, long long lo, long long hi, long long nanValue = 0) {
    if (std::isnan(n)) return nanValue;
    const double t = std::trunc(n);
    if (t <= detail::WholeBound(lo)) return lo;
    if (t >= detail::WholeBound(hi)) return hi;
    return static_cast<long long>(t);
}

// A number as an int key (a slot, a group, a control's part): ClampWhole over int.
inline int IntKey(double n) {
    return static_cast<int>(ClampWhole(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A host interface that names its own family bit (an inherited one does not count).
template <class T>
concept OwnFamily = requires { typename T::FamilyClass; } && std::is_same_v<typename T::FamilyClass, T>;

class Value {
public:
    // The last kind is text the logic keeps for the whole run (a constant name), referred
    // to rather than copied; it reads as a string in every way.
    using Storage =
        std::variant<std::monostate, bool, double, std::string, TablePtr, HostObject*, LogicTable*, const std::string*>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(long i) : v_(static_cast<double>(i)) {}
    Value(long long i) : v_(static_cast<double>(i)) {}
    Value(unsigned i) : v_(static_cast<double>(i)) {}
    Value(unsigned long i) : v_(static_cast<double>(i)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    // A null pointer is nil. (Initialised, not assigned: g++ -O2 misreads the assignment.)
    Value(TablePtr t) : v_(t ? Storage(std::move(t)) : Storage()) {}
    Value(HostObject* h) : v_(h ? Storage(h) : Storage()) {}
    Value(LogicTable* t) : v_(t ? Storage(t) : Storage()) {}
    template <class T>
        requires(std::is_base_of_v<HostObject, T> && !std::is_same_v<T, HostObject>)
    Value(T* h) : Value(static_cast<HostObject*>(h)) {}
    template <class T>
        requires(std::is_base_of_v<LogicTable, T> && !std::is_same_v<T, LogicTable>)
    Value(T* t) : Value(static_cast<LogicTable*>(t)) {}

    static Value List(std::initializer_list<Value> items);
    // A string that costs no copy: `text` must outlive every value made from it.
    static Value Constant(const std::string& text) {
        Value v;
        v.v_.emplace<7>(&text);
        return v;
    }

    bool isNil() const { return v_.index() == 0; }
    bool isBool() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    bool isString() const { return v_.index() == 3 || v_.index() == 7; }
    bool isTable() const { return v_.index() == 4; }
    bool isHost() const { return v_.index() == 5; }
    bool isLogicTable() const { return v_.index() == 6; }

    // nil and false are false; everything else (0 included) is true.
    bool truthy() const { return !(isNil() || (isBool() && !std::get<bool>(v_))); }
    bool asBool() const { return truthy(); }
    double asNumber(double fallback = 0) const {
        if (isNumber()) return std::get<double>(v_);
        if (isBool()) return std::get<bool>(v_) ? 1 : 0;
        return fallback;
    }
    const std::string& asString() const {
        static const std::string empty;
        if (v_.index() == 7) return *std::get<7>(v_);
        return isString() ? std::get<std::string>(v_) : empty;
    }
    const TablePtr& asTable() const {
        static const TablePtr none;
        return isTable() ? std::get<TablePtr>(v_) : none;
    }
    HostObject* asHost() const { return isHost() ? std::get<HostObject*>(v_) : nullptr; }
    LogicTable* asLogicTable() const { return isLogicTable() ? std::get<LogicTable*>(v_) : nullptr; }
    // The referred object as its own kind, or nullptr when it is of another kind.
    template <class T>
    T* as() const {
        static_assert(std::is_base_of_v<HostObject, T> || std::is_base_of_v<LogicTable, T>,
                      "a Value refers only to host objects and logic tables");
        if constexpr (std::is_base_of_v<HostObject, T>) {
            HostObject* h = asHost();
            if constexpr (OwnFamily<T>) return h && (h->families() & T::kFamily) ? static_cast<T*>(h) : nullptr;
            else return dynamic_cast<T*>(h);
        } else {
            return dynamic_cast<T*>(asLogicTable());
        }
    }

    // Text as the game joins it into strings; tables and objects have no text.
    std::string toString() const {
        switch (v_.index()) {
            case 1: return std::get<bool>(v_) ? "true" : "false";
            case 2: return FormatNumber(std::get<double>(v_));
            case 3:
            case 7: return asString();
            case 0: return "nil";
            default: return "";
        }
    }
    bool startsWith(std::string_view prefix) const { return isString() && asString().starts_with(prefix); }

    // Deep copy: nested tables copied at every depth, object references shared.
    Value copy() const;

    // Value equality for scalars, identity for tables and objects.
    friend bool operator==(const Value& a, const Value& b) {
        return a.isString() && b.isString() ? a.asString() == b.asString() : a.v_ == b.v_;
    }

    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

using Args = std::span<const Value>;

// A record with numbered items 1..n (its length is the first gap) and keyed fields;
// integer keys outside the array part (0, negatives, beyond a gap) live apart.
class Table {
public:
    Table() = default;
    Table(std::initializer_list<Value> items) : array_(items) { trimNils(); }

    Value get(long long i) const {
        if (i >= 1 && i <= static_cast<long long>(array_.size())) return array_[i - 1];
        auto it = ints_.find(i);
        return it == ints_.end() ? Value() : it->second;
    }
    Value get(std::string_view key) const {
        auto it = fields_.find(key);
        return it == fields_.end() ? Value() : it->second;
    }
    void set(long long i, Value v) {
        auto n = static_cast<long long>(array_.size());
        if (i >= 1 && i <= n) {
            if (v.isNil()) {
                for (long long j = i + 1; j <= n; ++j) ints_[j] = std::move(array_[j - 1]);
                array_.resize(i - 1);
            } else {
                array_[i - 1] = std::move(v);
            }
            return;
        }
        if (v.isNil()) { ints_.erase(i); return; }
        if (i == n + 1) {
            array_.push_back(std::move(v));
            for (auto it = ints_.find(i + 1); it != ints_.end(); it = ints_.find(++i + 1)) {
                array_.push_back(std::move(it->second));
                ints_.erase(it);
            }
            return;
        }
        ints_[i] = std::move(v);
    }
    void set(std::string key, Value v) {
        if (v.isNil()) fields_.erase(key);
        else fields_[std::move(key)] = std::move(v);
    }
    void push(Value v) { set(length() + 1, std::move(v)); }
    long long length() const { return static_cast<long long>(array_.size()); }

    const std::vector<Value>& list() const { return array_; }
    const std::map<std::string, Value, std::less<>>& fields() const { return fields_; }
    const std::map<long long, Value>& intKeys() const { return ints_; }

    TablePtr copy() const {
        auto t = std::make_shared<Table>();
        t->array_.reserve(array_.size());
        for (const auto& v : array_) t->array_.push_back(v.copy());
        for (const auto& [k, v] : fields_) t->fields_.emplace(k, v.copy());
        for (const auto& [k, v] : ints_) t->ints_.emplace(k, v.copy());
        return t;
    }

private:
    void trimNils() {
        for (size_t i = 0; i < array_.size(); ++i)
            if (array_[i].isNil()) {
                for (size_t j = i + 1; j < array_.size(); ++j)
                    if (!array_[j].isNil()) ints_[static_cast<long long>(j + 1)] = array_[j];
                array_.resize(i);
                break;
            }
    }
    std::vector<Value> array_;
    std::map<std::string, Value, std::less<>> fields_;
    std::map<long long, Value> ints_;
};

inline Value Value::List(std::initializer_list<Value> items) { return Value(std::make_shared<Table>(items)); }
inline Value Value::copy() const { return isTable() ? Value(asTable()->copy()) : *this; }

}  // namespace ck
