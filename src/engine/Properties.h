#pragma once

#include <functional>
#include <optional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The template properties of a component class, declared once per class in one table: each entry
// names the key together with the member it sets, and both the loader (template -> component) and
// the saver (live component -> properties, for Instantiate of a live object) come from the table
// (ComponentTypes::Register<T>(name, table)). A key absent from a template leaves the member at
// its initial value.
//
//   static const engine::Properties<House> table{
//       engine::Field<&House::itemPrefabPath>("itemPrefab"),
//       engine::Field<&LoginPanels::refs, &LoginPanels::TemplateRefs::toggle>("Toggle"),
//   };
template <class T>
struct Property {
    std::string key;
    std::function<void(T&, const nlohmann::json& value)> read;  // the value at key, when present
    std::function<void(const T&, nlohmann::json& props)> write;  // sets props[key] (or leaves it out)
};

template <class T>
using Properties = std::vector<Property<T>>;

// A value as nlohmann/json converts it. A codec reads a template value into the member (its key
// given for error messages) and writes the member as a template value.
struct JsonCodec {
    template <class V>
    static void Read(const nlohmann::json& value, V& out, std::string_view /*key*/) {
        out = value.template get<V>();
    }
    template <class V>
    static nlohmann::json Write(const V& value) {
        return nlohmann::json(value);
    }
};

// The class and the type of a data member, from a pointer to it.
template <class M>
struct MemberOf;
template <class O, class V>
struct MemberOf<V O::*> {
    using Owner = O;
    using Value = V;
};

namespace properties_detail {

template <auto First, auto...>
struct FirstOf {
    using Owner = typename MemberOf<decltype(First)>::Owner;
};

template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

// The member at the end of a chain of members (a.*b.*c).
template <auto... Chain, class T>
decltype(auto) At(T& owner) {
    return (owner .* ... .* Chain);
}

} // namespace properties_detail

// The member at the end of the chain of member pointers (a member, or a member of a member),
// converted by the codec (an empty optional is left out of the saved properties).
template <auto... Chain, class Codec = JsonCodec>
auto Field(std::string key, Codec = {}) {
    using T = typename properties_detail::FirstOf<Chain...>::Owner;
    // The lambdas keep their own copies: the key is moved into the entry first.
    return Property<T>{key,
                       [key](T& owner, const nlohmann::json& value) {
                           auto& member = properties_detail::At<Chain...>(owner);
                           using V = std::remove_cvref_t<decltype(member)>;
                           if constexpr (properties_detail::IsOptional<V>::value) {
                               typename V::value_type v{};
                               Codec::Read(value, v, key);
                               member = std::move(v);
                           } else {
                               Codec::Read(value, member, key);
                           }
                       },
                       [key](const T& owner, nlohmann::json& props) {
                           const auto& member = properties_detail::At<Chain...>(owner);
                           using V = std::remove_cvref_t<decltype(member)>;
                           if constexpr (properties_detail::IsOptional<V>::value) {
                               if (member) props[key] = Codec::Write(*member);
                           } else {
                               props[key] = Codec::Write(member);
                           }
                       }};
}

// A value behind a getter and a setter.
template <class T, class G, class S, class Codec = JsonCodec>
Property<T> Accessor(std::string key, G (T::*get)() const, void (T::*set)(S), Codec = {}) {
    return Property<T>{key,
                       [key, set](T& owner, const nlohmann::json& value) {
                           std::remove_cvref_t<S> v{};
                           Codec::Read(value, v, key);
                           (owner.*set)(std::move(v));
                       },
                       [key, get](const T& owner, nlohmann::json& props) { props[key] = Codec::Write((owner.*get)()); }};
}

// The properties of a base class followed by the class's own.
template <class D, class B>
Properties<D> Including(const Properties<B>& base, std::initializer_list<Property<D>> own) {
    static_assert(std::is_base_of_v<B, D>, "a table includes the table of a base class");
    Properties<D> all;
    for (const Property<B>& p : base) {
        all.push_back(Property<D>{p.key, [read = p.read](D& d, const nlohmann::json& v) { read(d, v); },
                                  [write = p.write](const D& d, nlohmann::json& out) { write(d, out); }});
    }
    all.insert(all.end(), own);
    return all;
}

// Loads every property of the table the template names.
template <class T>
void LoadProperties(const Properties<T>& table, T& owner, const nlohmann::json& props) {
    for (const Property<T>& p : table) {
        if (auto it = props.find(p.key); it != props.end()) p.read(owner, *it);
    }
}

// Every property of the table, as a template would name it.
template <class T>
nlohmann::json SaveProperties(const Properties<T>& table, const T& owner) {
    nlohmann::json props = nlohmann::json::object();
    for (const Property<T>& p : table) p.write(owner, props);
    return props;
}

} // namespace engine
