#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/json_text.hpp"
#include "platform/record.hpp"
#include "platform/text.hpp"

// Records to and from JSON, through their field lists. Enumerations are numbers, but names where they key a map;
// pairs and tuples are objects with the members "Item1", "Item2" and so on.
namespace qingya::json {

struct write_options {
    // Members of these names are left out, in records of every type.
    std::vector<std::string> leave_out;
    bool skip_nulls = false;
};

// Saves may come from other versions, so their unknown members are ignored. In a table one is a spelling mistake.
enum class unknown_members { ignore, refuse };

namespace detail {

using namespace qingya::detail;

template <class T>
concept nullable = is_instance<T, ref> || is_instance<T, std::optional>;

template <class Key>
std::string key_text(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return enum_name(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key parse_key(std::string_view name) {
    std::optional<Key> key;
    if constexpr (std::is_enum_v<Key>) {
        key = enum_from_name<Key>(name);
    } else if constexpr (std::is_integral_v<Key>) {
        key = text::try_parse_int(name);
    } else {
        key = Key(name);
    }
    if (!key) throw error("not a key of this map");
    return *key;
}

// Calls visit(name, field) for each field of a record or part of a tuple.
template <class T, class Visit>
void for_each_member(T& value, Visit&& visit) {
    if constexpr (tuple_like<std::remove_const_t<T>>) {
        int position = 0;
        std::apply([&](auto&... parts) { (visit("Item" + std::to_string(++position), parts), ...); }, value);
    } else {
        T::for_each_field([&](std::string_view name, auto field) { visit(name, value.*field); });
    }
}

template <class T>
void write_value(writer& out, const T& value, const write_options& options) {
    if constexpr (nullable<T>) {
        value ? write_value(out, *value, options) : out.null();
    } else if constexpr (std::is_same_v<T, bool>) {
        out.boolean(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.whole(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out.real(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.string(value);
    } else if constexpr (is_instance<T, std::vector> || is_array<T>) {
        out.begin_array();
        for (const typename T::value_type& element : value) {
            if constexpr (is_instance<T, std::vector> && is_instance<typename T::value_type, ref>) {
                // Reading refuses this, and a save that cannot be read must not replace one that can.
                if (!element) throw error("a list of records holds a null");
            }
            write_value(out, element, options);
        }
        out.end_array();
    } else if constexpr (map_like<T>) {
        out.begin_object();
        for (const auto& [key, entry] : value) {
            out.key(key_text(key));
            write_value(out, entry, options);
        }
        out.end_object();
    } else {
        out.begin_object();
        for_each_member(value, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (nullable<Field>) {
                if (options.skip_nulls && !field) return;
            }
            if (!options.leave_out.empty() && contains(options.leave_out, name)) return;
            out.key(name);
            write_value(out, field, options);
        });
        out.end_object();
    }
}

// These two add the place of an error to its message as it passes through.
void read_elements(node in, const std::function<void(std::size_t index, node element)>& read);
void read_members(node in, const std::function<void(std::string_view name, node member)>& read);

template <class T>
void read_value(node in, T& value, unknown_members unknown) {
    if constexpr (is_instance<T, ref>) {
        value = in.is_null() ? nullptr : make_ref<std::remove_pointer_t<decltype(value.get())>>();
        if (value) read_value(in, *value, unknown);
    } else if constexpr (is_instance<T, std::optional>) {
        in.is_null() ? value.reset() : read_value(in, value.emplace(), unknown);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = in.boolean();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
        value = static_cast<T>(in.whole(limits::min(), limits::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = in.real();
    } else if (in.is_null()) {
        value = T();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = in.string();
    } else if constexpr (is_instance<T, std::vector>) {
        value.clear();
        value.reserve(in.element_count());
        read_elements(in, [&](std::size_t, node element) {
            typename T::value_type added{};
            read_value(element, added, unknown);
            if constexpr (is_instance<typename T::value_type, ref>) {
                if (!added) throw error("expected a record");
            }
            value.push_back(std::move(added));
        });
    } else if constexpr (is_array<T>) {
        if (in.element_count() != value.size()) throw error(text::format("expected {0} elements", value.size()));
        read_elements(in, [&](std::size_t index, node element) { read_value(element, value[index], unknown); });
    } else if constexpr (map_like<T>) {
        read_members(in, [&](std::string_view name, node member) {
            read_value(member, value[parse_key<typename T::key_type>(name)], unknown);
        });
    } else {
        read_members(in, [&](std::string_view name, node member) {
            bool known = false;
            for_each_member(value, [&](std::string_view field_name, auto& field) {
                if (field_name != name) return;
                known = true;
                read_value(member, field, unknown);
            });
            if (!known && unknown == unknown_members::refuse) throw error("unknown member");
        });
    }
}

}  // namespace detail

template <class T>
std::string write(const T& value, const write_options& options = {}) {
    writer out;
    detail::write_value(out, value, options);
    return out.text();
}

// Members that the text lacks keep their defaults. Throws `error`, which says where the text is wrong.
template <class T>
T read(std::string source, unknown_members unknown = unknown_members::ignore) {
    T value{};
    parse(std::move(source), [&](node root) { detail::read_value(root, value, unknown); });
    return value;
}

}  // namespace qingya::json
