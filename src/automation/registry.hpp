#pragma once

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/loop/engine.hpp"

using json = nlohmann::json;

// A bad automation request (unknown name, wrong argument); answered with ok:false.
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace reg_detail {

// "an integer from 0 to 4", "a number from 0 to 86400", as an error names a range.
template <class T>
std::string rangeText(T lo, T hi) {
    auto text = [](T v) { return fmt::format("{}", v); };
    return std::string(std::is_integral_v<T> ? "an integer" : "a number") + " from " + text(lo) +
           " to " + text(hi);
}

template <class T>
T fromJson(const json& j, const std::string& what) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw RegistryError(what + " must be true or false");
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (!j.is_number_integer())
            throw RegistryError(what + " must be " + rangeText(Limits::min(), Limits::max()));
        // Never cut to fit: 4294967396 is no int, not 100.
        bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<uint64_t>())
                                           : std::in_range<T>(j.get<int64_t>());
        if (!fits)
            throw RegistryError(what + " must be " + rangeText(Limits::min(), Limits::max()));
        return j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw RegistryError(what + " must be a number");
        double v = j.get<double>();
        if (std::abs(v) > std::numeric_limits<T>::max())
            throw RegistryError(
                what + " must be " +
                rangeText(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
        return static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw RegistryError(what + " must be a text");
        return j.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "unsupported automation type");
    }
}

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
json toJson(const T& v) {
    return json(v);
}

// The values a field takes when they are fewer than its type's (each element's, for a list).
struct IntRange {
    long long lo, hi;
};

template <class T>
T fromJsonIn(const json& j, const std::string& what, const std::optional<IntRange>& range) {
    if (!range) return fromJson<T>(j, what);
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        auto within = [&](auto v) {
            return std::cmp_greater_equal(v, range->lo) && std::cmp_less_equal(v, range->hi);
        };
        bool in = j.is_number_unsigned() ? within(j.get<uint64_t>())
                                         : j.is_number_integer() && within(j.get<int64_t>());
        if (!in) throw RegistryError(what + " must be " + rangeText(range->lo, range->hi));
        return static_cast<T>(j.get<int64_t>());
    } else {
        throw std::logic_error(what + ": only an integer field has a range");
    }
}

// A list is written whole or, when one element is refused, not at all.
template <class T>
void assign(T& ref, const json& value, const std::string& name,
            const std::optional<IntRange>& range = std::nullopt) {
    if constexpr (IsArray<T>::value) {
        if (!value.is_array() || value.size() != ref.size())
            throw RegistryError(name + " takes a list of " + std::to_string(ref.size()));
        T next = ref;
        for (size_t i = 0; i < next.size(); ++i)
            next[i] = fromJsonIn<typename T::value_type>(
                value[i], name + "[" + std::to_string(i) + "]", range);
        ref = next;
    } else {
        ref = fromJsonIn<T>(value, name, range);
    }
}

template <class... A, size_t... I>
std::tuple<std::decay_t<A>...> argsFrom(const json& args, const std::string& name,
                                        std::index_sequence<I...>) {
    if (!args.is_array() || args.size() != sizeof...(A))
        throw RegistryError(name + " takes " + std::to_string(sizeof...(A)) + " argument(s)");
    return {fromJson<std::decay_t<A>>(args[I], name + " argument " + std::to_string(I + 1))...};
}

}  // namespace reg_detail

// Names the automation CLI can reach: fields, operations, scene nodes and the fields of the
// components that `find` reports, each by the game's own name ("App.total_gold").
class Registry {
  public:
    struct Field {
        std::function<json()> get;
        std::function<void(const json&)> set;
    };
    using Call = std::function<json(const json& args, const json& select)>;
    using NodeList = std::function<std::vector<Node*>()>;

    void field(const std::string& name, Field f) { fields_[name] = std::move(f); }
    void call(const std::string& name, Call c) { calls_[name] = std::move(c); }
    // A controller's node field: one node, or several for an array field.
    void node(const std::string& name, NodeList nodes) { nodes_[name] = std::move(nodes); }
    // Fields of a component that `find` and `state` report for a node, when it has one.
    void componentFields(std::function<json(Node&)> f) {
        component_fields_.push_back(std::move(f));
    }
    // Whole groups of fields that `state` reports ("App", "UI_Game").
    void stateGroup(const std::string& prefix) { state_groups_.push_back(prefix); }

    // A static field or a field reached through a pointer getter; `set` refuses a value outside
    // `range` when it has one.
    template <class T>
    void var(const std::string& name, T& ref,
             std::optional<reg_detail::IntRange> range = std::nullopt) {
        T* p = &ref;
        field(name, {[p] { return reg_detail::toJson(*p); },
                     [p, name, range](const json& v) { reg_detail::assign(*p, v, name, range); }});
    }
    // A field of the one live instance of a controller.
    template <class C, class T>
    void member(const std::string& name, T C::*m) {
        field(name,
              {[m, name] { return reg_detail::toJson(single<C>(name)->*m); },
               [m, name](const json& v) { reg_detail::assign(single<C>(name)->*m, v, name); }});
    }
    template <class R, class... A>
    void fn(const std::string& name, R (*f)(A...)) {
        call(name, [f, name](const json& args, const json&) -> json {
            auto tuple = reg_detail::argsFrom<A...>(args, name, std::index_sequence_for<A...>{});
            if constexpr (std::is_void_v<R>) {
                std::apply(f, tuple);
                return nullptr;
            } else {
                return json(std::apply(f, tuple));
            }
        });
    }
    // An operation of a controller; with several instances `select` picks one by a field.
    template <class C, class R, class... A>
    void method(const std::string& name, R (C::*m)(A...)) {
        call(name, [m, name](const json& args, const json& select) -> json {
            C* c = select.is_null() ? single<C>(name) : selected<C>(name, select);
            auto tuple = reg_detail::argsFrom<A...>(args, name, std::index_sequence_for<A...>{});
            auto bound = [c, m](auto&&... a) { return (c->*m)(a...); };
            if constexpr (std::is_void_v<R>) {
                std::apply(bound, tuple);
                return nullptr;
            } else {
                return json(std::apply(bound, tuple));
            }
        });
    }
    // Lets `select` pick instances of C by one of its integer fields.
    template <class C>
    void selectable(const std::string& field_name, int C::*m) {
        selectors_[typeid(C).name()][field_name] = [m](void* c) { return static_cast<C*>(c)->*m; };
    }
    // A controller node field: "UI_Plane.img_name" -> the node held by the one instance.
    template <class C>
    void nodeField(const std::string& name, Node* C::*m) {
        node(name, [m, name] { return std::vector<Node*>{single<C>(name)->*m}; });
    }
    template <class C, size_t N>
    void nodeArray(const std::string& name, std::array<Node*, N> C::*m) {
        node(name, [m, name] {
            auto& a = single<C>(name)->*m;
            return std::vector<Node*>(a.begin(), a.end());
        });
    }

    json get(const std::string& name) const;
    void set(const std::string& name, const json& value) const;
    json invoke(const std::string& name, const json& args, const json& select) const;
    std::vector<Node*> nodes(const std::string& name) const;
    json fieldsOf(Node& n) const;
    json stateOf(const std::string& prefix) const;
    const std::vector<std::string>& stateGroups() const { return state_groups_; }
    bool hasCall(const std::string& name) const { return calls_.count(name) != 0; }

    template <class C>
    static std::vector<C*> instances() {
        std::vector<C*> out;
        std::vector<Node*> stack{&Engine::get().scene.root()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            if (!n->alive()) continue;
            if (auto* c = n->get<C>()) out.push_back(c);
            for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
                stack.push_back(it->get());
        }
        return out;
    }

  private:
    template <class C>
    static C* single(const std::string& name) {
        auto all = instances<C>();
        if (all.empty()) throw RegistryError(name + ": no such controller in the scene");
        return all.front();
    }
    template <class C>
    static C* selected(const std::string& name, const json& select) {
        if (!select.is_object() || !select.contains("field") || !select.contains("value") ||
            !select["field"].is_string() || !select["value"].is_number_integer())
            throw RegistryError("select takes {\"field\": name, \"value\": integer}");
        auto& per_class = instance().selectors_[typeid(C).name()];
        auto it = per_class.find(select["field"].get<std::string>());
        if (it == per_class.end())
            throw RegistryError(name + ": cannot select by " + select["field"].get<std::string>());
        for (C* c : instances<C>())
            if (it->second(c) == select["value"].get<int>()) return c;
        throw RegistryError(name + ": no instance with " + select.dump());
    }

  public:
    // The registry the running game fills (one per process, like the engine).
    static Registry& instance();

  private:
    std::map<std::string, Field> fields_;
    std::map<std::string, Call> calls_;
    std::map<std::string, NodeList> nodes_;
    std::vector<std::function<json(Node&)>> component_fields_;
    std::vector<std::string> state_groups_;
    std::map<std::string, std::map<std::string, std::function<int(void*)>>> selectors_;
};
