#pragma once
// The operation registry: every operation and field that scenes bind and scripts call, by its
// member name ("GP2_GM::Select_chess07", "Score_RC::Victory_Ruling"). A call goes to the live
// behaviour of the operation's class; an operation that returns a Routine is started on it.
// Names without a class prefix belong to the default class. A name is registered once: a second
// registration of it is refused (the first stays) and kept in `errors()`.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/engine.h"

namespace plat {

using FieldValue = std::variant<bool, int, double, std::string>;

struct RegistryOp {
    std::string cls;
    std::string name;  // "Cls::Member"
    std::function<void(Behaviour&)> call;
};

class Registry {
public:
    using Call = std::function<void(Behaviour&)>;
    using Op = RegistryOp;
    enum class FieldType : uint8_t { Bool, Int, Float, Text };
    struct Field {
        std::string cls;
        FieldType type;
        std::function<void(Behaviour&, const FieldValue&)> set;
        std::function<FieldValue(Behaviour&)> get;
    };

    Registry() = default;
    // Movable only: the name indexes point into the operations' own names.
    Registry(Registry&&) = default;
    Registry& operator=(Registry&&) = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    void set_default_class(std::string cls);
    const std::string& default_class() const { return default_class_; }

    void add(std::string_view cls, std::string_view member, Call call);

    // `m` is a member function of T (a Behaviour with `static constexpr std::string_view kClass`)
    // taking no arguments and returning void or Routine.
    template <class T, class R>
    void op(std::string_view member, R (T::*m)()) {
        add(T::kClass, member, [m](Behaviour& b) {
            if constexpr (std::is_void_v<R>)
                (static_cast<T&>(b).*m)();
            else
                b.start((static_cast<T&>(b).*m)());
        });
    }
    // A family member: `fn(T&)` returns void or Routine.
    template <class T, class F>
    void op_fn(std::string_view member, F fn) {
        add(T::kClass, member, [fn](Behaviour& b) {
            if constexpr (std::is_void_v<decltype(fn(static_cast<T&>(b)))>)
                fn(static_cast<T&>(b));
            else
                b.start(fn(static_cast<T&>(b)));
        });
    }
    // Registers name(n) for n in [first, last]: `fn(T&, n)`.
    template <class T, class Name, class F>
    void family(int first, int last, Name name, F fn) {
        for (int n = first; n <= last; ++n) op_fn<T>(name(n), [fn, n](T& t) { return fn(t, n); });
    }

    template <class T, class V>
    void field(std::string_view name, V T::*member) {
        Field f;
        f.cls = std::string(T::kClass);
        if constexpr (std::is_same_v<V, bool>)
            f.type = FieldType::Bool;
        else if constexpr (std::is_integral_v<V>)
            f.type = FieldType::Int;
        else if constexpr (std::is_floating_point_v<V>)
            f.type = FieldType::Float;
        else
            f.type = FieldType::Text;
        f.set = [member](Behaviour& b, const FieldValue& v) { assign(static_cast<T&>(b).*member, v); };
        f.get = [member](Behaviour& b) -> FieldValue {
            const V& x = static_cast<T&>(b).*member;
            if constexpr (std::is_same_v<V, bool>)
                return x;
            else if constexpr (std::is_integral_v<V>)
                return static_cast<int>(x);
            else if constexpr (std::is_floating_point_v<V>)
                return static_cast<double>(x);
            else
                return std::string(x);
        };
        add_field(std::string(T::kClass) + "::" + std::string(name), std::move(f));
    }

    // "Cls::Member", or a bare member of the default class.
    std::string full_name(std::string_view name) const;
    const Op* find(std::string_view name) const;
    const Field* find_field(std::string_view name) const;

    // Calls the operation on the live behaviour of its class. False, with `err` set, when the name
    // is unknown or no such behaviour is live.
    bool call(Engine& e, std::string_view name, std::string* err) const;
    bool call(Engine& e, const Op& op, std::string* err) const;
    Behaviour* target(Engine& e, const std::string& cls) const { return e.find_behaviour(cls); }

    const std::map<std::string, Op, std::less<>>& ops() const { return ops_; }
    // One line per refused registration, naming it.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    void add_field(std::string name, Field f);

    template <class V>
    static void assign(V& dst, const FieldValue& v) {
        if constexpr (std::is_same_v<V, bool>) {
            if (auto* p = std::get_if<bool>(&v)) dst = *p;
        } else if constexpr (std::is_integral_v<V>) {
            if (auto* p = std::get_if<int>(&v)) dst = static_cast<V>(*p);
        } else if constexpr (std::is_floating_point_v<V>) {
            if (auto* p = std::get_if<double>(&v)) dst = static_cast<V>(*p);
            if (auto* p = std::get_if<int>(&v)) dst = static_cast<V>(*p);
        } else {
            if (auto* p = std::get_if<std::string>(&v)) dst = *p;
        }
    }

    void index_member(const Op& op);

    std::string default_class_;
    std::map<std::string, Op, std::less<>> ops_;
    // By full name, and the default class's by bare member name: a lookup makes no string.
    std::unordered_map<std::string_view, const Op*> by_name_;
    std::unordered_map<std::string_view, const Op*> by_member_;
    std::map<std::string, Field, std::less<>> fields_;
    std::vector<std::string> errors_;
};

}  // namespace plat
