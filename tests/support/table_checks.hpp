#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/textasset_datas.hpp"
#include "platform/application.hpp"
#include "platform/files.hpp"

// Walks over the data tables whose failures name the file and the record.
namespace qingya::table_checks {

template <class T>
const T& fields_of(const T& record) {
    return record;
}

template <class T>
const T& fields_of(const ref<T>& record) {
    return *record;
}

inline file_tool::path folder_of(const std::string& table) {
    return application::resource_folder() / "textasset" / table;
}

inline std::string where(const std::string& table, int position) {
    if (file_tool::check_file(folder_of(table) / (table + ".json")))
        return text::format("{0}.json, record {1}", table, position);
    return text::format("{0}{1}.json, record {2}", table, position / textasset_datas::page_size, position);
}

// Reads the table as the game does, which throws on an unknown member or a wrong type. Calls `check` with every record
// but the nameless ones, which only keep a place, once its id has been held against its position.
template <class T, class Check>
void check_table(const std::string& table, Check check) {
    int position = -1;
    for (const T& entry : textasset_datas::records<T>(table)) {
        const auto& record = fields_of(entry);
        SCOPED_TRACE(where(table, ++position));
        if constexpr (requires { record.name; }) {
            if (record.name.empty()) continue;
        }
        if constexpr (requires { record.id; }) {
            EXPECT_EQ(record.id, position) << "id out of place";
        }
        EXPECT_NO_THROW(check(record));
    }
}

template <class T>
void check_table(const std::string& table) {
    check_table<T>(table, [](const auto&) {});
}

// A kind of reference: expects that the table has a named record for the id, or for each of the ids.
template <class T>
struct reference_to {
    std::string table;

    void operator()(int id) const {
        const auto& all = textasset_datas::records<T>(table);
        EXPECT_TRUE(id >= 0 && id < count_of(all) && !fields_of(all[id]).name.empty()) << "no " << table << " " << id;
    }

    void operator()(const std::vector<int>& ids) const {
        for (const int id : ids) (*this)(id);
    }
};

}  // namespace qingya::table_checks
