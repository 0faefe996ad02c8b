#pragma once

#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"

namespace qingya {

// An amount of an item, as recipes, costs, gifts and shop lists name it.
struct material {
    int id = 0;
    item_type type = item_type::danyao;
    int num = 0;
    item_rank rank = item_rank::none;
    // The bag entry that this was made from, when the caller sets it. Never saved.
    ref<item> base_item;
    QINGYA_FIELDS(material, id, type, num, rank)

    material() = default;
    material(int item_id, item_type t, int count, item_rank r) : id(item_id), type(t), num(count), rank(r) {}
    explicit material(const ref<item>& source);

    static std::vector<material> get_num_great_zero_list(const std::vector<material>& list);
    // The first entry of exactly this id, type and rank (`none` matches only `none`), or null. It points into the list.
    static material* find(std::vector<material>& list, int id, item_type t, item_rank r);
    static material* find(std::vector<material>& list, const material& m) { return find(list, m.id, m.type, m.rank); }
    // Highest rank first.
    static void sort_material_by_rank(std::vector<material>& list);
};

}  // namespace qingya
