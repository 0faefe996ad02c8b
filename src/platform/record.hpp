#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/containers.hpp"
#include "platform/ref.hpp"

// Lists, inside a record, the fields that are written, read and copied, in their order in the JSON text.
#define QINGYA_FIELDS(record_type, ...)                 \
    static void for_each_field(auto&& visit) {          \
        using listed_record = record_type;              \
        QINGYA_RESCAN(QINGYA_VISIT_FIELDS(__VA_ARGS__)) \
    }

// Names the values of an enumeration that counts up from 0. Stands in the enumeration's namespace.
#define QINGYA_ENUM_NAMES(enum_type, ...) \
    constexpr std::string_view enum_name_list(enum_type) { return #__VA_ARGS__; }

#define QINGYA_VISIT_FIELDS(field, ...)                     \
    visit(std::string_view(#field), &listed_record::field); \
    __VA_OPT__(QINGYA_VISIT_LATER QINGYA_PARENS(__VA_ARGS__))
#define QINGYA_VISIT_LATER() QINGYA_VISIT_FIELDS
#define QINGYA_PARENS ()
// Each rescan expands one more field; these are enough for 150.
#define QINGYA_RESCAN(...) \
    QINGYA_RESCAN_2(QINGYA_RESCAN_2(QINGYA_RESCAN_2(QINGYA_RESCAN_2(QINGYA_RESCAN_2(__VA_ARGS__)))))
#define QINGYA_RESCAN_2(...) \
    QINGYA_RESCAN_1(QINGYA_RESCAN_1(QINGYA_RESCAN_1(QINGYA_RESCAN_1(QINGYA_RESCAN_1(__VA_ARGS__)))))
#define QINGYA_RESCAN_1(...) \
    QINGYA_RESCAN_0(QINGYA_RESCAN_0(QINGYA_RESCAN_0(QINGYA_RESCAN_0(QINGYA_RESCAN_0(__VA_ARGS__)))))
#define QINGYA_RESCAN_0(...) __VA_ARGS__

namespace qingya {

namespace detail {

struct any_visitor {
    void operator()(std::string_view, auto) const {}
};

// Entry `index` of a comma-separated list, or the index as text when the list is shorter.
std::string name_at(std::string_view list, int index);
std::optional<int> index_of_name(std::string_view list, std::string_view name);

template <class T, template <class...> class Template>
inline constexpr bool is_instance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool is_instance<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool is_array = false;
template <class T, std::size_t N>
inline constexpr bool is_array<std::array<T, N>> = true;

template <class T>
concept map_like = requires {
    typename T::mapped_type;
};
template <class T>
concept tuple_like = is_instance<T, std::pair> || is_instance<T, std::tuple>;

}  // namespace detail

template <class T>
concept listed_fields = requires {
    T::for_each_field(detail::any_visitor{});
};

template <class Enum>
std::string enum_name(Enum value) {
    return detail::name_at(enum_name_list(value), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> enum_from_name(std::string_view name) {
    const auto index = detail::index_of_name(enum_name_list(Enum{}), name);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

namespace detail {

template <class T>
void clone_into(T& to, const T& from) {
    if constexpr (is_instance<T, ref>) {
        using target = std::remove_pointer_t<decltype(from.get())>;
        to = from ? make_ref<target>() : nullptr;
        if (from) clone_into(*to, *from);
    } else if constexpr (listed_fields<T>) {
        T::for_each_field([&](std::string_view, auto field) { clone_into(to.*field, from.*field); });
    } else if constexpr (std::is_trivially_copyable_v<T> || std::is_same_v<T, std::vector<bool>>) {
        to = from;
    } else if constexpr (is_instance<T, std::vector> || is_array<T>) {
        if constexpr (!is_array<T>) to = T(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) clone_into(to[i], from[i]);
    } else if constexpr (map_like<T>) {
        to = from;
        if constexpr (!std::is_trivially_copyable_v<typename T::mapped_type>) {
            for (const auto& [key, value] : from) clone_into(to.at(key), value);
        }
    } else if constexpr (is_instance<T, std::optional>) {
        to.reset();
        if (from) clone_into(to.emplace(), *from);
    } else {
        to = from;
    }
}

}  // namespace detail

// A deep copy that holds what a save and a load would keep: fields that are not listed take their defaults.
template <class T>
T clone(const T& original) {
    T copy{};
    detail::clone_into(copy, original);
    return copy;
}

}  // namespace qingya
