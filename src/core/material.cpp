/*
 * Builds material entries from items, and filters, searches and sorts lists of them.
 */
#include "core/material.hpp"

#include "core/item.hpp"

namespace qingya {

// Copies the four saved fields only; base_item stays null until a caller sets it.
material::material(const ref<item>& source) : material(source->id, source->type, source->num, source->rank) {}

std::vector<material> material::get_num_great_zero_list(const std::vector<material>& list) {
    return filter(list, [](const material& entry) { return entry.num > 0; });
}

material* material::find(std::vector<material>& list, int id, item_type t, item_rank r) {
    for (material& entry : list) {
        if (entry.id == id && entry.type == t && entry.rank == r) return &entry;
    }
    return nullptr;
}

void material::sort_material_by_rank(std::vector<material>& list) {
    // The stable sort keeps entries of equal rank in their earlier order.
    std::stable_sort(list.begin(), list.end(), [](const material& a, const material& b) { return a.rank > b.rank; });
}

}  // namespace qingya
