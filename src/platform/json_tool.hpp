#pragma once

#include "platform/files.hpp"
#include "platform/json.hpp"

// Records in plain JSON files. Saves are enciphered, and go through save_store instead.
namespace qingya::json_tool {

template <class T>
T load(const file_tool::path& file) {
    return json::read<T>(file_tool::read_all_text(file));
}

// With `props`, the members of those names are left out, and so are null members.
template <class T>
void save(const T& t, const file_tool::path& file, const std::vector<std::string>& props = {}) {
    file_tool::write_all_text(file, json::write(t, {.leave_out = props, .skip_nulls = !props.empty()}));
}

}  // namespace qingya::json_tool
