#pragma once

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
};

}  // namespace qingya
