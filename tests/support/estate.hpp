#pragma once

#include "core/ids/area.hpp"
#include "core/ids/place.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/map_tool.hpp"

namespace qingya {

// Gives the player an estate of empty ground by the capital, and puts the player there.
inline ref<home> settle_on_estate(int width = 3, int height = 2) {
    const auto estate = make_ref<home>();
    estate->name = "听松别业";
    estate->area_id = area_id::capital;
    estate->home_limit = estate->expansion_limit = doubles(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            estate->blocks.push_back(make_ref<home_block>(block_type::ordinary, doubles(x, y)));
    game().set_home(estate);
    map_tool::unlock_map(place_id::estate);
    map_tool::move_to_place(place_id::estate, false, false);
    return estate;
}

}  // namespace qingya
