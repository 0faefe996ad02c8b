#pragma once

#include "core/pairs.hpp"
#include "platform/record.hpp"

#include <string>
#include <vector>

namespace qingya {

// An area of the world map: one button, holding one or more places.
struct map_area_info {
    int id = 0;
    std::string name;
    doubles position;

    QINGYA_FIELDS(map_area_info, id, name, position)

    // One area; the drifting island is given where it is this month.
    static map_area_info get(int id);
    static std::vector<map_area_info> get_list();
};

}  // namespace qingya
