#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/json.hpp"

// The data tables under textasset/. Each is parsed once, on first use, and a member that its record lacks is an error.
// A table is one file, <table>/<table>.json, or pages of 50 records, <table>/<table>0.json and so on.
namespace qingya::textasset_datas {

inline constexpr int page_size = 50;

namespace detail {

// Calls `read` with the text of each of the table's files in order, and adds the file's name to any error.
void read_assets(std::string_view table, const std::function<void(std::string text)>& read);
// The place in the cache for a table read as one type; empty at first.
std::any& cache_entry(std::string_view table, std::type_index type);
[[noreturn]] void throw_no_record(std::string_view table, int id);

template <class T, class Load>
const T& cached(std::string_view table, Load load) {
    std::any& entry = cache_entry(table, typeid(T));
    if (!entry.has_value()) entry = load();
    return *std::any_cast<T>(&entry);
}

}  // namespace detail

// The records of all files of a table, one file after the other. They are shared: clone one before changing it.
template <class T>
const std::vector<T>& records(std::string_view table) {
    return detail::cached<std::vector<T>>(table, [&] {
        std::vector<T> all;
        detail::read_assets(table, [&](std::string text) {
            append(all, json::read<std::vector<T>>(std::move(text), json::unknown_members::refuse));
        });
        return all;
    });
}

// A copy that the caller owns. Throws when the table has no such record.
template <class T>
T record(std::string_view table, int id) {
    const std::vector<T>& all = records<T>(table);
    if (id < 0 || id >= count_of(all)) detail::throw_no_record(table, id);
    return clone(all[id]);
}

// Copies of up to `num` records from `first_id` on.
template <class T>
std::vector<T> slice(std::string_view table, int first_id, int num) {
    std::vector<T> part;
    const int end = std::min(first_id + num, count_of(records<T>(table)));
    for (int id = first_id; id < end; ++id) part.push_back(record<T>(table, id));
    return part;
}

// A table that is one JSON value rather than a list of records.
template <class T>
const T& whole(std::string_view table) {
    return detail::cached<T>(table, [&] {
        T value{};
        detail::read_assets(
            table, [&](std::string text) { value = json::read<T>(std::move(text), json::unknown_members::refuse); });
        return value;
    });
}

}  // namespace qingya::textasset_datas
