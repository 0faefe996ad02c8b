#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"

namespace qingya {

// A pill recipe. Its position in the table is the id of the pill that it makes.
struct danfang {
    // The exact points of each element that a furnace slot must total.
    ordered_map<element, int> element_point;
    // Herb id to the exact number of that herb.
    ordered_map<int, int> materials;

    QINGYA_FIELDS(danfang, element_point, materials)

    // The recipes that a slot can match: the table's first page.
    static std::vector<danfang> get_list();
    static danfang get_danfang_by_id(int id);

    // Whether a slot with these element totals and herb counts makes this pill. Unlisted herbs do no harm.
    bool check_danfang_material(const ordered_map<element, int>& ed, const ordered_map<int, int>& md) const;
    std::string get_string() const;
};

}  // namespace qingya
