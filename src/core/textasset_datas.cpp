/*
 * Finds and reads the files behind a data table and keeps the cache in which the templates of the
 * header store their parsed results.
 */
#include "core/textasset_datas.hpp"

#include <map>
#include <stdexcept>

#include "platform/application.hpp"
#include "platform/files.hpp"

namespace qingya::textasset_datas::detail {
namespace {

std::vector<file_tool::path> asset_files(std::string_view table) {
    const auto file = [&](const std::string& page) {
        return application::resource_folder() / "textasset" / table / text::format("{0}{1}.json", table, page);
    };
    std::vector<file_tool::path> pages;
    // Pages are counted up from 0 until one is missing: with 0, 1 and 3 present, page 3 is not
    // read. Without a page 0 the unnumbered file is used, and its absence shows only on reading.
    while (file_tool::check_file(file(std::to_string(pages.size()))))
        pages.push_back(file(std::to_string(pages.size())));
    return pages.empty() ? std::vector{file("")} : pages;
}

}  // namespace

void read_assets(std::string_view table, const std::function<void(std::string)>& read) {
    for (const file_tool::path& file : asset_files(table)) {
        try {
            read(file_tool::read_all_text(file));
        } catch (const json::error& error) {
            throw std::runtime_error(text::format("{0}: {1}", file.filename().string(), error.what()));
        }
    }
}

// Map nodes do not move, so the returned reference stays valid while other tables are added.
std::any& cache_entry(std::string_view table, std::type_index type) {
    static std::map<std::string, std::map<std::type_index, std::any>, std::less<>> cache;
    auto found = cache.find(table);
    if (found == cache.end()) found = cache.try_emplace(std::string(table)).first;
    return found->second[type];
}

void throw_no_record(std::string_view table, int id) {
    throw std::out_of_range(text::format("the table {0} has no record {1}", table, id));
}

}  // namespace qingya::textasset_datas::detail
