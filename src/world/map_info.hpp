#pragma once

#include "core/enums.hpp"
#include "core/ids/area.hpp"
#include "platform/record.hpp"

#include <string>
#include <vector>

namespace qingya {

// The definition of a place. Its id is its position in the table.
struct map_info {
    int id = 0;
    std::string name;
    int area = area_id::none;
    std::string info;
    map_type zhou = map_type::zhongzhou;

    QINGYA_FIELDS(map_info, id, name, area, info, zhou)

    // The name with its area in brackets.
    std::string _name() const;
    std::string color_name() const;
    // Any place name in the colour of place names.
    static std::string coloured(const std::string& place_name);

    // One place; the estate's place takes area, region and description from the player's estate.
    static map_info get(int id);
    static std::vector<map_info> get_list();
};

}  // namespace qingya
