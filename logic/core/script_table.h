// Tables reachable by name. A table lists its callable methods once; a small
// adapter converts the call's values to the method's typed parameters.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/value.h"
#include "host/vector3.h"

namespace ck {

namespace detail {

template <class T>
struct FromValue;

template <>
struct FromValue<Value> {
    // By reference: a handler taking const Value& reads the call's own argument, uncopied.
    static const Value& get(const Value& v) { return v; }
};
template <>
struct FromValue<double> {
    static double get(const Value& v) { return v.asNumber(); }
};
template <>
struct FromValue<int> {
    // Out-of-range numbers saturate and NaN gives 0.
    static int get(const Value& v) {
        return static_cast<int>(
            ClampWhole(v.asNumber(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};
template <>
struct FromValue<bool> {
    static bool get(const Value& v) { return v.truthy(); }
};
template <>
struct FromValue<std::string> {
    static std::string get(const Value& v) { return v.isNumber() ? v.toString() : v.asString(); }
};
template <>
struct FromValue<std::string_view> {
    static std::string_view get(const Value& v) { return v.asString(); }
};
template <>
struct FromValue<Vector3> {
    static Vector3 get(const Value& v) { return Vector3::FromValue(v); }
};
template <class T>
struct FromValue<T*> {
    static T* get(const Value& v) { return v.template as<T>(); }
};

template <class T>
Value ToValue(T&& r) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Vector3>) return r.ToValue();
    else return Value(std::forward<T>(r));
}

inline const Value& ArgAt(Args args, size_t i) {
    static const Value nil;
    return i < args.size() ? args[i] : nil;
}

}  // namespace detail

class ScriptTable;
using MethodFn = std::function<Value(ScriptTable&, Args)>;

// A method is called on its table by name. A global function is a method that is
// also reached by its name alone (the entry points, accessors, host callbacks), so
// its name is written once, in its table's list.
enum class Reach { Method, Function };

struct MethodEntry {
    std::string name;
    MethodFn fn;
    Reach reach = Reach::Method;

    template <class T, class R, class... A>
    MethodEntry(std::string n, R (T::*m)(A...), Reach r = Reach::Method)
        : name(std::move(n)), fn(Bind<T, R, A...>(m)), reach(r) {}
    template <class T, class R, class... A>
    MethodEntry(std::string n, R (T::*m)(A...) const, Reach r = Reach::Method)
        : name(std::move(n)), fn(Bind<T, R, A...>(m)), reach(r) {}
    MethodEntry(std::string n, MethodFn f, Reach r = Reach::Method) : name(std::move(n)), fn(std::move(f)), reach(r) {}

private:
    template <class T, class R, class... A, class M>
    static MethodFn Bind(M m) {
        return [m](ScriptTable& self, Args args) -> Value {
            auto& obj = static_cast<T&>(self);
            return Invoke<R, A...>(obj, m, args, std::index_sequence_for<A...>{});
        };
    }
    template <class R, class... A, class O, class M, size_t... I>
    static Value Invoke(O& obj, M m, Args args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (obj.*m)(detail::FromValue<std::remove_cvref_t<A>>::get(detail::ArgAt(args, I))...);
            return Value();
        } else {
            return detail::ToValue((obj.*m)(detail::FromValue<std::remove_cvref_t<A>>::get(detail::ArgAt(args, I))...));
        }
    }
};

class MethodTable {
public:
    MethodTable(std::initializer_list<MethodEntry> entries) {
        for (const auto& e : entries) add(e);
    }
    // Derived tables extend their base's list.
    MethodTable(const MethodTable& base, std::initializer_list<MethodEntry> entries) : MethodTable(base) {
        for (const auto& e : entries) add(e);
    }
    const MethodEntry* find(std::string_view name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }
    const std::vector<MethodEntry>& entries() const { return entries_; }

private:
    void add(const MethodEntry& e) {
        auto it = index_.find(e.name);
        if (it != index_.end()) entries_[it->second] = e;
        else {
            index_.emplace(e.name, entries_.size());
            entries_.push_back(e);
        }
    }
    std::vector<MethodEntry> entries_;
    // Looked up by string_view, without a temporary string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
};

class ScriptTable;

// A method of a table as the host holds it once resolved: the method's entry and the
// table it was resolved on, which a call must name again.
struct ResolvedHandler {
    const LogicTable* table;
    ScriptTable* self;
    const MethodEntry* entry;
};

// The name of a handler that the host resolves once (a frame handler, a trigger's
// OnEnter): reads as a string, and every write counts, so the host sees that it
// has to resolve it again.
class HandlerName {
public:
    HandlerName() = default;
    HandlerName(const char* s) : name_(s ? s : "") {}
    HandlerName(std::string s) : name_(std::move(s)) {}
    HandlerName(const HandlerName&) = default;
    HandlerName& operator=(const HandlerName& o) { return *this = o.name_; }
    HandlerName& operator=(std::string s) {
        name_ = std::move(s);
        ++writes_;
        return *this;
    }
    HandlerName& operator=(const char* s) { return *this = std::string(s ? s : ""); }

    const std::string& str() const { return name_; }
    operator const std::string&() const { return name_; }
    bool empty() const { return name_.empty(); }
    unsigned long long writes() const { return writes_; }
    friend bool operator==(const HandlerName& a, std::string_view b) { return a.name_ == b; }
    friend std::string operator+(std::string a, const HandlerName& b) { return a += b.name_; }
    friend std::string operator+(const HandlerName& a, std::string_view b) { return a.name_ + std::string(b); }

private:
    std::string name_;
    unsigned long long writes_ = 0;
};

class ScriptTable : public LogicTable {
public:
    ScriptTable() = default;
    ScriptTable(const ScriptTable&) = default;
    ScriptTable& operator=(const ScriptTable&) = default;

    virtual const MethodTable& methods() const = 0;

    // The host's handle on one of this table's methods (nullptr for none); it lives as
    // long as the table. The handles of all its methods are made at once, on the first
    // resolution (when the host attaches the table), so that a handler the host first
    // meets in a running battle costs no allocation.
    const ResolvedHandler* resolve(const MethodEntry* method) {
        prepareHandles();
        const auto& entries = methods().entries();
        if (!method || entries.empty() || method < entries.data() || method >= entries.data() + entries.size())
            return nullptr;
        return &resolved_.list[static_cast<size_t>(method - entries.data())];
    }
    // Makes the handles of every method, once.
    void prepareHandles() {
        if (resolved_.list) return;
        const auto& entries = methods().entries();
        resolved_.list = std::make_unique<ResolvedHandler[]>(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) resolved_.list[i] = {this, this, &entries[i]};
    }

    bool hasMethod(std::string_view name) const { return methods().find(name) != nullptr; }
    // nullopt when the table has no such method.
    std::optional<Value> call(std::string_view method, Args args) {
        const MethodEntry* e = methods().find(method);
        if (!e) return std::nullopt;
        return e->fn(*this, args);
    }

private:
    // Handles belong to the one table they were made on: a copy starts without any.
    struct Resolved {
        Resolved() = default;
        Resolved(const Resolved&) {}
        Resolved& operator=(const Resolved&) { return *this; }
        std::unique_ptr<ResolvedHandler[]> list;  // one per method, in the list's order
    };
    Resolved resolved_;
};

// A table with no callable methods.
inline const MethodTable& NoMethods() {
    static const MethodTable t{};
    return t;
}

}  // namespace ck
