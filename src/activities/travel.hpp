#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/pairs.hpp"

// What the world map offers: provinces, the areas with an open place, and what is known of a journey.
namespace qingya::travel {

struct province {
    map_type zhou;
    // How far the map is moved to bring the province into view: the opposite of where it lies.
    doubles offset;
};

// In the order of their buttons.
const std::array<province, 10>& provinces();

enum class area_kind { wilds, city, island };

struct open_area {
    int id = 0;
    map_type zhou = map_type::zhongzhou;
    std::string name;
    doubles position;
    area_kind kind = area_kind::wilds;

    bool operator==(const open_area&) const = default;
};

// An area with places in two provinces belongs to the first.
std::vector<open_area> open_areas();
std::vector<int> places_in(int area, map_type zhou);

// The place's description, with any rumour of a beast.
std::string describe(int place);
std::string cost_text(int place);

}  // namespace qingya::travel
