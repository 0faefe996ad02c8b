/*
 * Reads pill recipes from the "danfang" table, tests a slot's totals against one, and spells a
 * recipe out for the player.
 */
#include "activities/danfang.hpp"

#include <algorithm>

#include "core/element_tool.hpp"
#include "core/item.hpp"
#include "core/num_tool.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

template <class Counts>
bool has_exactly(const Counts& held, const Counts& wanted) {
    // An absent key reads as -1, so it fails against a listed amount of 0 or more.
    return std::ranges::all_of(wanted,
                               [&](const auto& entry) { return value_or(held, entry.first, -1) == entry.second; });
}

}  // namespace

std::vector<danfang> danfang::get_list() {
    return textasset_datas::slice<danfang>("danfang", 0, textasset_datas::page_size);
}

danfang danfang::get_danfang_by_id(int id) { return textasset_datas::record<danfang>("danfang", id); }

bool danfang::check_danfang_material(const ordered_map<element, int>& ed, const ordered_map<int, int>& md) const {
    // Equal sizes plus a match for each listed element rule out an extra one: three totals fail a
    // two-element recipe. Herb sizes are not compared.
    return ed.size() == element_point.size() && has_exactly(md, materials) && has_exactly(ed, element_point);
}

std::string danfang::get_string() const {
    std::string line;
    for (const auto& [e, points] : element_point)
        line += element_tool::get_name(e) + num_tool::NumberToChineseByRecursion(points);
    for (const auto& [id, count] : materials)
        line += text::format(",{0}*{1}", item_name(item_type::lingbao, id), count);
    return line;
}

}  // namespace qingya
